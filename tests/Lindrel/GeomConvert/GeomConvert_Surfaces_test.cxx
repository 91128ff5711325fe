// Surface to B-spline and the composition of Bezier patches: shapes checked
// against the closed forms of the original surfaces.

#include "GeomConvert_TestTools.hxx"

#include <GeomConvert.hxx>
#include <GeomConvert_BSplineSurfaceToBezierSurface.hxx>
#include <GeomConvert_CompBezierSurfacesToBSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace GeomConvertTest;

namespace
{
// The frame is off the origin and tilted, so a mix-up of world and local axes would show in the
// results. The direction (0, 0.6, 0.8) has unit length and is square to the X direction, which
// makes the Y direction (0, 0.8, -0.6).
const gp_Ax3 THE_FRAME(gp_Pnt(1.0, 2.0, -1.0), gp_Dir(0.0, 0.6, 0.8), gp_Dir(1.0, 0.0, 0.0));

// Coordinates of P in THE_FRAME, from dot products with its three axes. In them the frame's axis
// is the Z axis, which lets the residuals be written as for a surface standing at the origin.
gp_XYZ local(const gp_Pnt& P)
{
  const gp_XYZ aD = P.XYZ() - THE_FRAME.Location().XYZ();
  return gp_XYZ(aD.Dot(THE_FRAME.XDirection().XYZ()), aD.Dot(THE_FRAME.YDirection().XYZ()),
                aD.Dot(THE_FRAME.Direction().XYZ()));
}

// Largest value of theF over a 17 x 17 grid spanning the whole bounds of S, which must be finite.
// It measures shape alone: a rational arc does not run at the speed of the angle, so comparing
// points at equal parameters would show a gap even for an exact conversion.
double maxResidual(const Handle(Geom_Surface)& S, const std::function<double(const gp_XYZ&)>& theF)
{
  Standard_Real u1, u2, v1, v2;
  S->Bounds(u1, u2, v1, v2);
  double aMax = 0.0;
  for (int i = 0; i <= 16; ++i)
    for (int j = 0; j <= 16; ++j)
      aMax = std::max(aMax, theF(local(S->Value(u1 + (u2 - u1) * i / 16.0, v1 + (v2 - v1) * j / 16.0))));
  return aMax;
}

// The B-spline's corners are those of the trimmed surface.
double cornerGap(const Handle(Geom_Surface)& B, const Handle(Geom_Surface)& S)
{
  // Each surface is read at its own bounds, since the two ranges need not agree. A swapped or
  // reversed direction or a wrong extent, which a residual cannot see, shows up here.
  Standard_Real a1, a2, b1, b2, c1, c2, d1, d2;
  B->Bounds(a1, a2, b1, b2);
  S->Bounds(c1, c2, d1, d2);
  return std::max({B->Value(a1, b1).Distance(S->Value(c1, d1)), B->Value(a2, b1).Distance(S->Value(c2, d1)),
                   B->Value(a1, b2).Distance(S->Value(c1, d2)), B->Value(a2, b2).Distance(S->Value(c2, d2))});
}

// A smooth bicubic surface on [0, 2] x [0, 2] with simple interior knots.
Handle(Geom_BSplineSurface) smoothBicubic()
{
  TColgp_Array2OfPnt aP(1, 5, 1, 5);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      aP(i, j) = gp_Pnt(i, j, 0.3 * std::sin(i + 0.7 * j));
  return new Geom_BSplineSurface(aP, reals({0, 1, 2}), reals({0, 1, 2}), ints({4, 1, 4}), ints({4, 1, 4}), 3, 3);
}
} // namespace

TEST(GeomConvert_SurfaceToBSpline, ElementarySurfacesAreExact)
{
  const double R = 2.0, r = 0.5, a = 0.3;
  struct Case
  {
    const char*                          name;
    Handle(Geom_Surface)                 surface;
    // Distance of a local point from the exact surface, zero on it. The cone takes the horizontal
    // gap to the radius at that height, 2 + tan(0.3) or about 2.309 at height 1, and cos(a) turns
    // it into the distance square to the slope.
    std::function<double(const gp_XYZ&)> residual;
  } aCases[] = {
      {"cylinder, trimmed in U and V", new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(THE_FRAME, R), 0.5, 2.5, -1.0, 2.0),
       [R](const gp_XYZ& L) { return std::abs(std::hypot(L.X(), L.Y()) - R); }},
      {"cylinder, closed in U", new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(THE_FRAME, R), -1.0, 2.0, Standard_False),
       [R](const gp_XYZ& L) { return std::abs(std::hypot(L.X(), L.Y()) - R); }},
      {"cone", new Geom_RectangularTrimmedSurface(new Geom_ConicalSurface(THE_FRAME, a, R), 0.0, 4.0, -1.0, 1.5),
       [R, a](const gp_XYZ& L) { return std::abs(std::hypot(L.X(), L.Y()) - (R + L.Z() * std::tan(a)) ) * std::cos(a); }},
      {"sphere, trimmed in V", new Geom_RectangularTrimmedSurface(new Geom_SphericalSurface(THE_FRAME, R), -0.5, 1.0, Standard_False),
       [R](const gp_XYZ& L) { return std::abs(L.Modulus() - R); }},
      {"sphere, whole", new Geom_SphericalSurface(THE_FRAME, R), [R](const gp_XYZ& L) { return std::abs(L.Modulus() - R); }},
      {"torus, trimmed in U", new Geom_RectangularTrimmedSurface(new Geom_ToroidalSurface(THE_FRAME, R, r), 0.5, 3.0, Standard_True),
       [R, r](const gp_XYZ& L) { return std::abs(std::hypot(std::hypot(L.X(), L.Y()) - R, L.Z()) - r); }},
      {"torus, whole", new Geom_ToroidalSurface(THE_FRAME, R, r),
       [R, r](const gp_XYZ& L) { return std::abs(std::hypot(std::hypot(L.X(), L.Y()) - R, L.Z()) - r); }},
      {"plane", new Geom_RectangularTrimmedSurface(new Geom_Plane(THE_FRAME), -1.0, 2.0, 0.5, 3.0),
       [](const gp_XYZ& L) { return std::abs(L.Z()); }},
      {"offset of a plane", new Geom_RectangularTrimmedSurface(new Geom_OffsetSurface(new Geom_Plane(THE_FRAME), 0.25), -1.0, 2.0, 0.5, 3.0),
       [](const gp_XYZ& L) { return std::abs(L.Z() - 0.25); }},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const Handle(Geom_BSplineSurface) aB = GeomConvert::SurfaceToBSplineSurface(aCase.surface);
    EXPECT_LT(maxResidual(aB, aCase.residual), 1e-12);
    EXPECT_LT(cornerGap(aB, aCase.surface), 1e-12);
  }
}

TEST(GeomConvert_SurfaceToBSpline, SweptBezierAndBSplineSurfaces)
{
  // Revolution of a segment about the frame's axis: a point keeps its height
  // and its distance to the axis.
  const gp_Ax1                    anAxis = THE_FRAME.Axis();
  // The segment starts 2 away from the axis and leaves at 45 degrees, so radius and height grow
  // alike: at parameter 1 the height is about 0.707 and the radius 2.707. Hence the residual
  // below, radius less 2 + height.
  const Handle(Geom_TrimmedCurve) aMer   = new Geom_TrimmedCurve(
      new Geom_Line(THE_FRAME.Location().Translated(gp_Vec(THE_FRAME.XDirection()) * 2.0),
                    gp_Dir(gp_Vec(THE_FRAME.XDirection()) + gp_Vec(THE_FRAME.Direction()))),
      0.0, 1.0);
  const auto onRevolution = [](const gp_XYZ& L) { return std::abs(std::hypot(L.X(), L.Y()) - (2.0 + L.Z())); };
  const Handle(Geom_SurfaceOfRevolution) aRev = new Geom_SurfaceOfRevolution(aMer, anAxis);
  const Handle(Geom_BSplineSurface)      aQuarter =
      GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(aRev, 0.3, 0.3 + M_PI / 2.0, 0.0, 1.0));
  // A quarter turn fits in one rational quadratic span: three poles, end knots of multiplicity 3
  // and a middle weight equal to the cosine of half the angle, cos(45 degrees) or about 0.707.
  EXPECT_EQ(aQuarter->NbUPoles(), 3);
  EXPECT_EQ(aQuarter->UMultiplicity(1), 3);
  EXPECT_NEAR(aQuarter->Weight(2, 1), std::cos(M_PI / 4.0), 1e-15);
  EXPECT_LT(maxResidual(aQuarter, onRevolution), 1e-12);
  const Handle(Geom_BSplineSurface) aWhole = GeomConvert::SurfaceToBSplineSurface(aRev);
  EXPECT_TRUE(aWhole->IsUPeriodic());
  // The full turn is made of three arcs of 120 degrees. Each adds two poles, as the end of one is
  // the start of the next and the last closes on the first: 3 x 2 = 6.
  EXPECT_EQ(aWhole->NbUPoles(), 6);
  EXPECT_NEAR(aWhole->UKnot(2) - aWhole->UKnot(1), 2.0 * M_PI / 3.0, 1e-15);
  EXPECT_LT(maxResidual(aWhole, onRevolution), 1e-12);

  // Extrusion of an arc along the frame's axis over [-1, 2].
  const Handle(Geom_SurfaceOfLinearExtrusion) anExt =
      new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(THE_FRAME.Ax2(), 1.5), THE_FRAME.Direction());
  const Handle(Geom_RectangularTrimmedSurface) anExtT = new Geom_RectangularTrimmedSurface(anExt, 0.2, 2.0, -1.0, 2.0);
  const Handle(Geom_BSplineSurface)            aE     = GeomConvert::SurfaceToBSplineSurface(anExtT);
  EXPECT_LT(maxResidual(aE, [](const gp_XYZ& L) { return std::abs(std::hypot(L.X(), L.Y()) - 1.5); }), 1e-12);
  EXPECT_LT(cornerGap(aE, anExtT), 1e-12);
  // Without trimming, the extrusion has no end in V and the plane none in either direction; such
  // infinite bounds are refused.
  EXPECT_THROW(GeomConvert::SurfaceToBSplineSurface(anExt), Standard_DomainError);
  EXPECT_THROW(GeomConvert::SurfaceToBSplineSurface(new Geom_Plane(THE_FRAME)), Standard_DomainError);

  // A trimmed Bezier patch runs over [0, 1] x [0, 1]; a B-spline trimmed
  // beyond its bounds is clamped to them.
  TColgp_Array2OfPnt aP(1, 3, 1, 4);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      aP(i, j) = gp_Pnt(i, j, (i - 2) * (j - 2));
  const Handle(Geom_BezierSurface)  aBez = new Geom_BezierSurface(aP);
  const Handle(Geom_BSplineSurface) aBB =
      GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(aBez, 0.2, 0.6, 0.1, 0.9));
  Standard_Real u1, u2, v1, v2;
  aBB->Bounds(u1, u2, v1, v2);
  EXPECT_EQ(u1, 0.0);
  EXPECT_EQ(v2, 1.0);
  // The trimmed ranges are stretched to [0, 1]: halfway through [0.2, 0.6] is 0.4, a quarter
  // through [0.1, 0.9] is 0.3.
  EXPECT_LT(aBB->Value(0.5, 0.25).Distance(aBez->Value(0.4, 0.3)), 1e-14);
  const Handle(Geom_BSplineSurface) aS = smoothBicubic();
  const Handle(Geom_BSplineSurface) aClamped =
      GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(aS, 0.5, 1.5, 0.25, 2.0));
  aClamped->Bounds(u1, u2, v1, v2);
  EXPECT_EQ(u1, 0.5);
  EXPECT_EQ(v2, 2.0);
  // Unlike the Bezier case, a B-spline keeps its parameters, so both surfaces are read at the same
  // (1.2, 1.7).
  EXPECT_LT(aClamped->Value(1.2, 1.7).Distance(aS->Value(1.2, 1.7)), 1e-14);
}

TEST(GeomConvert_CompBezierSurfaces, PolesKnotsAndMeans)
{
  // A 2 x 2 grid cut from one bicubic surface; patch (2, 2) has its corner
  // pole moved by d: the shared centre pole is the mean of the four.
  GeomConvert_BSplineSurfaceToBezierSurface aCut(smoothBicubic());
  TColGeom_Array2OfBezierSurface            aGrid(1, 2, 1, 2);
  aCut.Patches(aGrid);
  // Poles run 1 to 4 in a bicubic patch, so (4, 4) is the last corner of patch (1, 1), the point
  // where all four patches meet. It is taken before the move below, which changes the patch held
  // in the grid.
  const gp_Pnt aCentre = aGrid(1, 1)->Pole(4, 4);
  const gp_Vec d(0.0, 0.0, 0.4);
  aGrid(2, 2)->SetPole(1, 1, aCentre.Translated(d));
  GeomConvert_CompBezierSurfacesToBSplineSurface aComp(aGrid);
  EXPECT_TRUE(aComp.IsDone());
  // Two cubic patches in a row share their border poles: 4 + 4 - 1 = 7, with the shared centre at
  // (4, 4). One of four corners moved by 0.4 shifts the mean by 0.1.
  ASSERT_EQ(aComp.NbUPoles(), 7);
  ASSERT_EQ(aComp.NbVPoles(), 7);
  EXPECT_LT(aComp.Poles()->Value(4, 4).Distance(aCentre.Translated(d / 4.0)), 1e-15);
  EXPECT_EQ(aComp.UMultiplicities()->Value(2), 3);
  EXPECT_EQ(aComp.UKnots()->Value(3), 2.0);
  // The corner goes back because the cases below use the same grid, and the displaced pole would
  // spoil its C2 joints.
  aGrid(2, 2)->SetPole(1, 1, aCentre);

  // Given knots and continuity C2: the original surface comes back.
  GeomConvert_CompBezierSurfacesToBSplineSurface aC2(aGrid, reals({0, 1, 2}), reals({0, 1, 2}), GeomAbs_C2, GeomAbs_C2,
                                                     1e-9);
  EXPECT_TRUE(aC2.IsDone());
  // Degree 3 less continuity 2 leaves multiplicity 1.
  EXPECT_EQ(aC2.UMultiplicities()->Value(2), 1);
  const Handle(Geom_BSplineSurface) aRebuilt =
      new Geom_BSplineSurface(aC2.Poles()->Array2(), aC2.UKnots()->Array1(), aC2.VKnots()->Array1(),
                              aC2.UMultiplicities()->Array1(), aC2.VMultiplicities()->Array1(), 3, 3);
  EXPECT_LT(aRebuilt->Value(0.7, 1.3).Distance(smoothBicubic()->Value(0.7, 1.3)), 1e-9);

  // Estimated knots (equal speeds: equal spans) and knot removal down to 1,
  // or 2 without it.
  for (const bool aRemove : {true, false})
  {
    GeomConvert_CompBezierSurfacesToBSplineSurface anEst(aGrid, 1e-6, aRemove);
    // Multiplicity 2 is the C1 joint of a cubic; removal can take out one more knot because the
    // pieces come from a C2 surface.
    EXPECT_EQ(anEst.UMultiplicities()->Value(2), aRemove ? 1 : 2);
    EXPECT_NEAR(anEst.UKnots()->Value(3) - anEst.UKnots()->Value(2), anEst.UKnots()->Value(2), 1e-9);
  }

  try
  {
    GeomConvert_CompBezierSurfacesToBSplineSurface(aGrid, reals({0, 1, 2}), reals({0, 1, 2}), GeomAbs_G2, GeomAbs_C0,
                                                   1e-9);
    ADD_FAILURE();
  }
  catch (const Standard_ConstructionError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "GeomConvert_CompBezierSurfacesToBSpl:: UContinuity error");
  }
  TColStd_Array2OfReal aW(1, 4, 1, 4);
  aW.Init(1.0);
  aW(2, 2) = 2.0;
  aGrid(1, 2) = new Geom_BezierSurface(aGrid(1, 2)->Poles(), aW);
  // One rational patch among the four is enough. The braces matter: with round brackets the
  // statement would declare a new variable named aGrid instead of passing the grid.
  EXPECT_THROW(GeomConvert_CompBezierSurfacesToBSplineSurface{aGrid}, Standard_NotImplemented);
}

TEST(GeomConvert_CompBezierSurfaces, CommonDegreesAndLowDegreeContinuity)
{
  // Patches of degrees (2, 3) and (3, 1) along U: common degrees (3, 3),
  // the caller's patches raised in place without changing shape.
  TColgp_Array2OfPnt aP1(1, 3, 1, 4), aP2(1, 4, 1, 2);
  // Both patches have the same border at X = 1, with Y from 0 to 3 and Z = 0. The first is flat
  // over X from 0 to 1, the second climbs to Z = 0.3 at X = 2.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      aP1(i, j) = gp_Pnt(0.5 * (i - 1), j - 1.0, 0.0);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 2; ++j)
      aP2(i, j) = gp_Pnt(1.0 + (i - 1) / 3.0, 3.0 * (j - 1), 0.1 * (i - 1));
  TColGeom_Array2OfBezierSurface aGrid(1, 2, 1, 1);
  aGrid(1, 1) = new Geom_BezierSurface(aP1);
  aGrid(2, 1) = new Geom_BezierSurface(aP2);
  const gp_Pnt aBefore = aGrid(2, 1)->Value(0.3, 0.6);
  GeomConvert_CompBezierSurfacesToBSplineSurface aComp(aGrid);
  EXPECT_EQ(aComp.UDegree(), 3);
  EXPECT_EQ(aComp.VDegree(), 3);
  EXPECT_EQ(aGrid(1, 1)->UDegree(), 3);
  EXPECT_EQ(aGrid(2, 1)->VDegree(), 3);
  EXPECT_LT(aGrid(2, 1)->Value(0.3, 0.6).Distance(aBefore), 1e-14);

  // Bilinear patches cannot be C2 across a U knot.
  TColgp_Array2OfPnt aL(1, 2, 1, 2);
  aL(1, 1) = gp_Pnt(0, 0, 0);
  aL(1, 2) = gp_Pnt(0, 1, 0);
  aL(2, 1) = gp_Pnt(1, 0, 0);
  aL(2, 2) = gp_Pnt(1, 1, 0);
  TColGeom_Array2OfBezierSurface aLin(1, 2, 1, 1);
  aLin(1, 1) = new Geom_BezierSurface(aL);
  TColgp_Array2OfPnt aL2(aL);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      aL2(i, j).SetX(aL(i, j).X() + 1.0);
  aLin(2, 1) = new Geom_BezierSurface(aL2);
  try
  {
    // Degree 1 less continuity 2 would ask for a multiplicity of -1. The message differs from the
    // one for G2 above, so the test also tells the two refusals apart.
    GeomConvert_CompBezierSurfacesToBSplineSurface(aLin, reals({0, 1, 2}), reals({0, 1}), GeomAbs_C2, GeomAbs_C0, 1e-9);
    ADD_FAILURE();
  }
  catch (const Standard_ConstructionError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "GeomConvert_CompBezierSurfacesToBSpl:: UContinuity or Udeg error");
  }
}
