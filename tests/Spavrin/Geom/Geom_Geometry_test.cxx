// The root and the small objects: copies, kinds and type descriptors, the
// virtual slots the system's own surfaces rely on, points, vectors,
// directions and transformations.
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Direction.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_Transformation.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_UndefinedValue.hxx>
#include <Geom_VectorWithMagnitude.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_Type.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A clamped quadratic: end multiplicities of degree + 1 = 3 make the curve start at the first pole
// and end at the last. The multiplicities must sum to poles + degree + 1, here 3 + 3 = 3 + 2 + 1,
// so a new pole or another degree needs the knots changed with it.
Handle(Geom_BSplineCurve) smallBSpline()
{
  TColgp_Array1OfPnt      aP(1, 3);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aP(1) = gp_Pnt(0, 0, 0);
  aP(2) = gp_Pnt(1, 1, 0);
  aP(3) = gp_Pnt(2, 0, 1);
  aK(1) = 0;
  aK(2) = 1;
  aM(1) = aM(2) = 3;
  return new Geom_BSplineCurve(aP, aK, aM, 2);
}

// A bilinear patch on [0, 1] x [0, 1], with the same knots and multiplicities passed for U and V.
// The raised last pole gives S(u, v) = (u, v, uv), so the patch is not flat.
Handle(Geom_BSplineSurface) smallBSplineSurface()
{
  TColgp_Array2OfPnt      aP(1, 2, 1, 2);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aP(1, 1) = gp_Pnt(0, 0, 0);
  aP(1, 2) = gp_Pnt(0, 1, 0);
  aP(2, 1) = gp_Pnt(1, 0, 0);
  aP(2, 2) = gp_Pnt(1, 1, 1);
  aK(1) = 0;
  aK(2) = 1;
  aM(1) = aM(2) = 2;
  return new Geom_BSplineSurface(aP, aK, aK, aM, aM, 1, 1);
}

// Every kind of geometry, each with a point that a motion moves.
std::vector<Handle(Geom_Geometry)> everyKind()
{
  // The frame sits away from the origin, so scaling about the origin moves its location as well.
  const gp_Ax2 anA(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
  TColgp_Array1OfPnt aP(1, 2);
  aP(1) = gp_Pnt(0, 0, 0);
  aP(2) = gp_Pnt(1, 2, 3);
  TColgp_Array2OfPnt aN(1, 2, 1, 2);
  aN(1, 1) = gp_Pnt(0, 0, 0);
  aN(1, 2) = gp_Pnt(0, 1, 0);
  aN(2, 1) = gp_Pnt(1, 0, 0);
  aN(2, 2) = gp_Pnt(1, 1, 1);
  // Trimmed, offset and swept kinds get a basis of their own instead of sharing one, so moving one
  // entry cannot disturb another.
  return {new Geom_CartesianPoint(gp_Pnt(1, 2, 3)),
          new Geom_VectorWithMagnitude(gp_Vec(1, 2, 3)),
          new Geom_Direction(gp_Dir(1, 2, 3)),
          new Geom_Line(anA.Axis()),
          new Geom_Circle(anA, 2.0),
          new Geom_Ellipse(anA, 2.0, 1.0),
          new Geom_Hyperbola(anA, 2.0, 1.0),
          new Geom_Parabola(anA, 1.0),
          new Geom_BezierCurve(aP),
          smallBSpline(),
          new Geom_TrimmedCurve(new Geom_Circle(anA, 2.0), 0.5, 1.5),
          new Geom_OffsetCurve(new Geom_Circle(anA, 2.0), 0.5, anA.Direction()),
          new Geom_Plane(gp_Ax3(anA)),
          new Geom_CylindricalSurface(gp_Ax3(anA), 1.0),
          new Geom_ConicalSurface(gp_Ax3(anA), 0.3, 1.0),
          new Geom_SphericalSurface(gp_Ax3(anA), 1.0),
          new Geom_ToroidalSurface(gp_Ax3(anA), 3.0, 1.0),
          new Geom_SurfaceOfRevolution(smallBSpline(), gp_Ax1()),
          new Geom_SurfaceOfLinearExtrusion(smallBSpline(), gp_Dir(0, 1, 0)),
          new Geom_BezierSurface(aN),
          smallBSplineSurface(),
          new Geom_RectangularTrimmedSurface(new Geom_SphericalSurface(gp_Ax3(anA), 1.0), 0.0, 1.0, 0.0, 1.0),
          new Geom_OffsetSurface(new Geom_SphericalSurface(gp_Ax3(anA), 1.0), 0.5)};
}

// A point of the geometry that follows its motions.
gp_Pnt probe(const Handle(Geom_Geometry)& theG)
{
  // DownCast gives a null handle when the kind does not match, so control falls through to the
  // next test. The last cast is dereferenced unchecked: the argument must be a point, vector,
  // curve or surface.
  if (Handle(Geom_Point) aP = Handle(Geom_Point)::DownCast(theG))
    return aP->Pnt();
  // The components are read as a point, which scaling a vector changes but a translation does not.
  if (Handle(Geom_Vector) aV = Handle(Geom_Vector)::DownCast(theG))
    return gp_Pnt(aV->Vec().XYZ());
  // The fixed parameters here and below must stay inside the ranges built by everyKind: 0.7 is
  // within the trimmed circle's [0.5, 1.5] and the splines' [0, 1], and (0.3, 0.4) within the
  // trimmed sphere's unit square.
  if (Handle(Geom_Curve) aC = Handle(Geom_Curve)::DownCast(theG))
    return aC->Value(0.7);
  return Handle(Geom_Surface)::DownCast(theG)->Value(0.3, 0.4);
}

// The vtable offset of a virtual member function (Itanium ABI: the pointer
// holds 1 + the offset in bytes).
template <class F>
std::ptrdiff_t slot(F theF)
{
  // Takes a pointer to a virtual member; for a non-virtual one the first word is a code address
  // and the result means nothing. The second word, the adjustment of this, is not looked at. The
  // bytes are copied because the language has no cast from a member pointer to an integer.
  std::ptrdiff_t aRep[2];
  static_assert(sizeof(theF) == sizeof(aRep), "a member function pointer of two words");
  std::memcpy(aRep, &theF, sizeof(aRep));
  // With 8-byte pointers a stored 17 gives offset 16, the third slot.
  return aRep[0] - 1;
}
} // namespace

TEST(Geom_Geometry, CopyIsDeepAndOfTheSameKind)
{
  // The temporary vector lives until the loop ends, which keeps the reference valid.
  for (const Handle(Geom_Geometry)& aG : everyKind())
  {
    const std::string           aName = aG->DynamicType()->Name();
    const Handle(Geom_Geometry) aCopy = aG->Copy();
    // Fatal, because the lines below dereference the copy; a null copy ends the test for the
    // remaining kinds too.
    ASSERT_FALSE(aCopy.IsNull()) << aName;
    EXPECT_NE(aCopy.get(), aG.get()) << aName;
    EXPECT_EQ(aCopy->DynamicType(), aG->DynamicType()) << aName;
    // Compared without tolerance: the same stored numbers put through the same evaluation give the
    // same bits.
    EXPECT_EQ(probe(aCopy).Distance(probe(aG)), 0.0) << aName;
    // Moving the copy leaves the original where it was.
    const gp_Pnt aBefore = probe(aG);
    // For kinds built on another curve or surface this is the real test of depth: a basis shared
    // with the copy would move along, and the original's probe would change.
    aCopy->Translate(gp_Vec(1.0, -2.0, 0.5));
    EXPECT_EQ(probe(aG).Distance(aBefore), 0.0) << aName;
    // Vectors are free: a translation does not move them.
    if (!aG->IsKind(STANDARD_TYPE(Geom_Vector)))
    {
      // A tolerance is needed here, since moving the poles or the frame before evaluating rounds
      // differently from moving the evaluated point.
      EXPECT_NEAR(probe(aCopy).Distance(aBefore.Translated(gp_Vec(1.0, -2.0, 0.5))), 0.0, 1e-13) << aName;
    }
    // The -ed motions give moved copies.
    const Handle(Geom_Geometry) aScaled = aG->Scaled(gp_Pnt(0, 0, 0), 2.0);
    // The scaled position is not compared, because scaling can change parameters too: the point of
    // a line at 0.7 lies at 1.4 on the line scaled by 2.
    EXPECT_EQ(aScaled->DynamicType(), aG->DynamicType()) << aName;
    EXPECT_EQ(probe(aG).Distance(aBefore), 0.0) << aName;
  }
}

TEST(Geom_Geometry, KindsAndDescriptors)
{
  const Handle(Geom_Geometry) aPlane = new Geom_Plane(gp_Ax3());
  EXPECT_TRUE(aPlane->IsKind(STANDARD_TYPE(Geom_ElementarySurface)));
  EXPECT_TRUE(aPlane->IsKind(STANDARD_TYPE(Geom_Surface)));
  EXPECT_TRUE(aPlane->IsKind(STANDARD_TYPE(MMgt_TShared)));
  EXPECT_FALSE(aPlane->IsKind(STANDARD_TYPE(Geom_BoundedSurface)));
  // A cast across to another branch of the hierarchy yields null and does not throw.
  EXPECT_TRUE(Handle(Geom_Curve)::DownCast(aPlane).IsNull());

  // Geom_Surface's ancestors, nearest first.
  const Handle(Standard_Type)& aType = STANDARD_TYPE(Geom_Surface);
  EXPECT_STREQ(aType->Name(), "Geom_Surface");
  std::vector<std::string> aChain;
  // Starts at the parent, so Geom_Surface itself is not in the list, and stops after the root,
  // whose parent is null.
  for (Handle(Standard_Type) aT = aType->Parent(); !aT.IsNull(); aT = aT->Parent())
    aChain.push_back(aT->Name());
  // The outer parentheses keep the commas of the braced list from splitting the macro's arguments.
  EXPECT_EQ(aChain, (std::vector<std::string>{"Geom_Geometry", "MMgt_TShared", "Standard_Transient"}));

  struct Case
  {
    Handle(Geom_Geometry) g;
    Handle(Standard_Type) parent;
  };
  const Case aCases[] = {{smallBSpline(), STANDARD_TYPE(Geom_BoundedCurve)},
                         {new Geom_Circle(gp_Ax2(), 1.0), STANDARD_TYPE(Geom_Conic)},
                         {new Geom_SurfaceOfRevolution(smallBSpline(), gp_Ax1()), STANDARD_TYPE(Geom_SweptSurface)},
                         {smallBSplineSurface(), STANDARD_TYPE(Geom_BoundedSurface)},
                         {new Geom_CartesianPoint(gp_Pnt()), STANDARD_TYPE(Geom_Point)},
                         {new Geom_Direction(gp_Dir()), STANDARD_TYPE(Geom_Vector)}};
  // Parent() must be the immediate ancestor, which is stricter than IsKind, where a more distant
  // one would also pass.
  for (const Case& aC : aCases)
    EXPECT_EQ(aC.g->DynamicType()->Parent(), aC.parent) << aC.g->DynamicType()->Name();
  // SubType asks the descriptors alone, so no exception or transformation object has to be made.
  EXPECT_TRUE(STANDARD_TYPE(Geom_UndefinedValue)->SubType(STANDARD_TYPE(Standard_Failure)));
  EXPECT_TRUE(STANDARD_TYPE(Geom_Transformation)->SubType(STANDARD_TYPE(MMgt_TShared)));
  EXPECT_FALSE(STANDARD_TYPE(Geom_Transformation)->SubType(STANDARD_TYPE(Geom_Geometry)));
}

TEST(Geom_Geometry, SurfaceVirtualSlotsInTheirFixedOrder)
{
  // After the four slots of Standard_Transient (the destructor taking two),
  // Geom_Geometry adds Transform and Copy, then Geom_Surface its own, one
  // slot each and in this order.
  typedef Standard_Real R;
  typedef Standard_Integer I;
  // The casts from D0 on name the full signature, so a changed parameter list stops the build
  // instead of picking another overload. No member is called, so no surface is needed.
  const std::ptrdiff_t aSlots[] = {
    slot(&Standard_Transient::This),
    slot(&Geom_Geometry::Transform),
    slot(&Geom_Geometry::Copy),
    slot(&Geom_Surface::UReverse),
    slot(&Geom_Surface::UReversedParameter),
    slot(&Geom_Surface::VReverse),
    slot(&Geom_Surface::VReversedParameter),
    slot(&Geom_Surface::TransformParameters),
    slot(&Geom_Surface::ParametricTransformation),
    slot(&Geom_Surface::Bounds),
    slot(&Geom_Surface::IsUClosed),
    slot(&Geom_Surface::IsVClosed),
    slot(&Geom_Surface::IsUPeriodic),
    slot(&Geom_Surface::UPeriod),
    slot(&Geom_Surface::IsVPeriodic),
    slot(&Geom_Surface::VPeriod),
    slot(&Geom_Surface::UIso),
    slot(&Geom_Surface::VIso),
    slot(&Geom_Surface::Continuity),
    slot(&Geom_Surface::IsCNu),
    slot(&Geom_Surface::IsCNv),
    slot(static_cast<void (Geom_Surface::*)(R, R, gp_Pnt&) const>(&Geom_Surface::D0)),
    slot(static_cast<void (Geom_Surface::*)(R, R, gp_Pnt&, gp_Vec&, gp_Vec&) const>(&Geom_Surface::D1)),
    slot(static_cast<void (Geom_Surface::*)(R, R, gp_Pnt&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&) const>(
      &Geom_Surface::D2)),
    slot(static_cast<void (Geom_Surface::*)(R, R, gp_Pnt&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&, gp_Vec&,
                                            gp_Vec&, gp_Vec&, gp_Vec&) const>(&Geom_Surface::D3)),
    slot(static_cast<gp_Vec (Geom_Surface::*)(R, R, I, I) const>(&Geom_Surface::DN))};
  // The two destructor entries fill slots 0 and 1, which puts Delete at byte 16 with 8-byte
  // pointers.
  EXPECT_EQ(slot(&Standard_Transient::Delete), 2 * static_cast<std::ptrdiff_t>(sizeof(void*)));
  // Each entry is checked against the one before it, hence the start at 1. A virtual inserted
  // between two listed ones would show as a step of 16 bytes instead of 8, and swapped ones as a
  // negative step.
  for (size_t i = 1; i < sizeof(aSlots) / sizeof(aSlots[0]); ++i)
    EXPECT_EQ(aSlots[i], aSlots[i - 1] + static_cast<std::ptrdiff_t>(sizeof(void*))) << "slot " << i;
}

TEST(Geom_Geometry, PointsVectorsAndDirections)
{
  Geom_CartesianPoint aP(1, 2, 3);
  // A quarter turn about Z takes (x, y) to (-y, x), so (1, 2, 3) becomes (-2, 1, 3).
  aP.Rotate(gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1)), M_PI / 2);
  EXPECT_NEAR(aP.X(), -2.0, 1e-15);
  EXPECT_NEAR(aP.Y(), 1.0, 1e-15);
  // The handle gets a new heap object because it deletes its target when the last reference goes,
  // which must not happen to the local aP.
  EXPECT_TRUE(Handle(Geom_Geometry)(new Geom_CartesianPoint(aP.Pnt()))->IsInstance(STANDARD_TYPE(Geom_CartesianPoint)));

  // A direction has unit coordinates whatever it is made from, and a null
  // one is refused.
  Geom_Direction aD(3, 0, 4);
  double         x, y, z;
  aD.Coord(x, y, z);
  EXPECT_NEAR(x, 0.6, 1e-16);
  EXPECT_NEAR(z, 0.8, 1e-16);
  EXPECT_EQ(aD.Magnitude(), 1.0);
  EXPECT_THROW(Geom_Direction(0, 0, 0), Standard_ConstructionError);
  // The refused call must leave the direction unchanged, as the Z expected after the scaling below
  // still comes from 0.8.
  EXPECT_THROW(aD.SetCoord(0, 0, 0), Standard_ConstructionError);
  // Just the sign of the factor matters to a direction: -3 reverses it and the length stays 1.
  aD.Scale(gp_Pnt(), -3.0);
  EXPECT_NEAR(aD.Z(), -0.8, 1e-15);
  EXPECT_NEAR(aD.Vec().Magnitude(), 1.0, 1e-15);
  const Handle(Geom_Direction) aX = new Geom_Direction(1, 0, 0);
  // Both arguments normalise to X, so the cross product is null and has no direction.
  EXPECT_THROW(aX->Crossed(new Geom_Direction(2, 0, 0)), Standard_ConstructionError);
  const Handle(Geom_Vector) aZ = aX->Crossed(new Geom_Direction(0, 3, 0));
  EXPECT_TRUE(aZ->IsKind(STANDARD_TYPE(Geom_Direction)));
  EXPECT_NEAR(aZ->Z(), 1.0, 1e-16);

  // A vector keeps its magnitude; the kind test puts it apart from a
  // direction.
  const Handle(Geom_Vector) aV = new Geom_VectorWithMagnitude(gp_Pnt(1, 1, 1), gp_Pnt(4, 5, 1));
  EXPECT_TRUE(aV->IsKind(STANDARD_TYPE(Geom_VectorWithMagnitude)));
  EXPECT_FALSE(aV->IsKind(STANDARD_TYPE(Geom_Direction)));
  EXPECT_EQ(aV->Magnitude(), 5.0);
  // A second handle to the same object, so scaling through aW also changes aV; the checks on aV
  // therefore come first.
  Handle(Geom_VectorWithMagnitude) aW = Handle(Geom_VectorWithMagnitude)::DownCast(aV);
  EXPECT_NEAR(aW->Added(aX)->X(), 4.0, 1e-15);
  EXPECT_NEAR(aW->Normalized()->Magnitude(), 1.0, 1e-15);
  EXPECT_NEAR(aV->Dot(aX), 3.0, 1e-15);
  // The centre has no effect on a free vector: (3, 4, 0) becomes (6, 8, 0), of length 10.
  aW->Scale(gp_Pnt(7, 7, 7), 2.0);
  EXPECT_EQ(aW->Magnitude(), 10.0);
  EXPECT_THROW(Geom_VectorWithMagnitude(0, 0, 0).Normalize(), Standard_ConstructionError);
}

TEST(Geom_Geometry, TransformationObjects)
{
  // The setters give the gp_Trsf ones: the mirror about a point has scale
  // factor -1 and translation 2P.
  Geom_Transformation aT;
  EXPECT_EQ(aT.Form(), gp_Identity);
  const gp_Pnt aP(1.0, -2.0, 0.5);
  aT.SetMirror(aP);
  EXPECT_EQ(aT.ScaleFactor(), -1.0);
  // Reversing three axes gives a negative determinant, (-1)^3.
  EXPECT_TRUE(aT.IsNegative());
  // Column 4 holds the translation, here 2P = (2, -4, 1).
  EXPECT_NEAR(aT.Value(1, 4), 2.0, 1e-15);
  EXPECT_NEAR(aT.Value(2, 4), -4.0, 1e-15);
  EXPECT_NEAR(aT.Value(3, 4), 1.0, 1e-15);
  Geom_Transformation aTr;
  aTr.SetTranslation(gp_Pnt(1, 1, 1), gp_Pnt(2, 3, 4));
  double x = 0, y = 0, z = 0;
  // Transforms overwrites its arguments, so the origin comes back as the translation (1, 2, 3).
  aTr.Transforms(x, y, z);
  EXPECT_EQ(gp_Pnt(x, y, z).Distance(gp_Pnt(1, 2, 3)), 0.0);
  // Composition: Multiplied applies its argument first.
  const Handle(Geom_Transformation) aRot = new Geom_Transformation();
  aRot->SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1)), M_PI / 2);
  // The origin goes to (1, 2, 3) and is then turned to (-2, 1, 3). In the other order the rotation
  // would leave the origin in place and the result would be (1, 2, 3).
  const Handle(Geom_Transformation) aBoth = aRot->Multiplied(new Geom_Transformation(aTr.Trsf()));
  x = y = z = 0;
  aBoth->Transforms(x, y, z);
  EXPECT_NEAR(x, -2.0, 1e-15);
  EXPECT_NEAR(y, 1.0, 1e-15);
  const Handle(Geom_Transformation) anInv = aBoth->Inverted();
  // x, y and z still hold the image from aBoth, so the inverse has to bring them back to the
  // origin.
  anInv->Transforms(x, y, z);
  EXPECT_NEAR(gp_Pnt(x, y, z).Distance(gp_Pnt()), 0.0, 1e-15);
  EXPECT_NE(aBoth->Copy().get(), aBoth.get());
}
