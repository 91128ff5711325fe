// Lifting 2D curves onto a plane, general 2D transformations, same range
// and the 3D curves of curves on surfaces.  Expected points are computed
// here from the definitions (a lifted point is O + x X + y Y; an affinity
// acts on the coordinates).
#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Mat2d.hxx>
#include <gp_Parab2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A tilted frame: origin (1, 2, 3), X and Y orthonormal, not along the axes.
gp_Ax2 tiltedFrame()
{
  // The X direction given is perpendicular to the normal (1 - 1 + 0 = 0), so it is kept as it
  // stands. Y is normal cross X, which is (1, 1, -2) normalized.
  return gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
}

// Restates the lifting with plain vector arithmetic, so that the expected points do not depend on
// the conversion being tested.
gp_Pnt lift(const gp_Ax2& A, const gp_Pnt2d& p)
{
  return gp_Pnt(A.Location().XYZ() + p.X() * A.XDirection().XYZ() + p.Y() * A.YDirection().XYZ());
}

// With simple knots, a periodic curve needs as many poles as knots less one: 5 knots, 4 poles,
// period 4. The weights run 1.5, 2, 2.5, 3; since they differ, the curve is truly rational, and a
// lost or misplaced weight moves its points.
Handle(Geom2d_BSplineCurve) periodicRational2d()
{
  TColgp_Array1OfPnt2d    P(1, 4);
  TColStd_Array1OfReal    W(1, 4), K(1, 5);
  TColStd_Array1OfInteger M(1, 5);
  const gp_Pnt2d          aPts[] = {gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), gp_Pnt2d(2, 1), gp_Pnt2d(0, 2)};
  for (int i = 1; i <= 4; ++i)
  {
    P(i) = aPts[i - 1];
    W(i) = 1.0 + 0.5 * i;
  }
  for (int i = 1; i <= 5; ++i)
  {
    K(i) = i - 1;
    M(i) = 1;
  }
  return new Geom2d_BSplineCurve(P, W, K, M, 2, Standard_True);
}

// The middle weight of 2 against 1 at the ends pulls the curve towards (1, 2), so dropping the
// weights would show in the sampled points.
Handle(Geom2d_BezierCurve) rationalBezier2d()
{
  TColgp_Array1OfPnt2d P(1, 3);
  TColStd_Array1OfReal W(1, 3);
  P(1) = gp_Pnt2d(0, 0);
  P(2) = gp_Pnt2d(1, 2);
  P(3) = gp_Pnt2d(3, 0);
  W(1) = 1;
  W(2) = 2;
  W(3) = 1;
  return new Geom2d_BezierCurve(P, W);
}

// A class derived from a line: the lifting does not know it.
class DerivedLine2d;
DEFINE_STANDARD_HANDLE(DerivedLine2d, Geom2d_Line)
class DerivedLine2d : public Geom2d_Line
{
public:
  // Geometrically a plain line along X. Its dynamic type is not Geom2d_Line itself, so a lookup by
  // exact type misses it, while a test by kind would accept it.
  DerivedLine2d() : Geom2d_Line(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0))) {}
  DEFINE_STANDARD_RTTI(DerivedLine2d)
};
IMPLEMENT_STANDARD_RTTI(DerivedLine2d, Geom2d_Line)

// The affinity (x, y) -> (2x + 1, y - 1).
gp_GTrsf2d stretchX()
{
  // The matrix is given by columns: (2, 0) is the image of X and (0, 1) the image of Y. Unequal
  // scales on the two axes make this no similarity. The point (1, 1) goes to (3, 0).
  gp_GTrsf2d T(gp_Mat2d(gp_XY(2, 0), gp_XY(0, 1)), gp_XY(1, -1));
  return T;
}

gp_Pnt2d stretched(const gp_Pnt2d& p)
{
  return gp_Pnt2d(2 * p.X() + 1, p.Y() - 1);
}
} // namespace

TEST(GeomLibTo3d, EveryListedTypeTracesTheLiftedPointsAtTheSameParameters)
{
  const gp_Ax2                      A = tiltedFrame();
  const gp_Ax22d                    F(gp_Pnt2d(0.5, -1), gp_Dir2d(1, 1));
  // Y is (1, -1), clockwise from X, so the circle built on this frame runs clockwise. Its lifted
  // circle has to run against the plane's normal to keep the same parameters.
  const gp_Ax22d                    Fi(gp_Pnt2d(0.5, -1), gp_Dir2d(1, 1), gp_Dir2d(1, -1)); // indirect
  const Handle(Geom2d_Line)         aLine = new Geom2d_Line(gp_Pnt2d(1, 1), gp_Dir2d(3, 4));
  const std::vector<Handle(Geom2d_Curve)> aCurves = {
    new Geom2d_TrimmedCurve(new Geom2d_Circle(gp_Circ2d(F, 2.0)), 0.3, 2.5),
    new Geom2d_OffsetCurve(new Geom2d_Circle(gp_Circ2d(F, 2.0)), 0.25),
    rationalBezier2d(),
    periodicRational2d(),
    aLine,
    new Geom2d_Circle(gp_Circ2d(Fi, 1.5)),
    new Geom2d_Ellipse(gp_Elips2d(F, 3.0, 1.0)),
    new Geom2d_Parabola(gp_Parab2d(F, 0.7)),
    new Geom2d_Hyperbola(gp_Hypr2d(F, 2.0, 1.0)),
  };
  // Same order as aCurves; the two lists are matched by index, and the checks after the loop also
  // pick curves by position.
  const std::vector<const char*> aTypes = {"Geom_TrimmedCurve", "Geom_OffsetCurve", "Geom_BezierCurve",
                                           "Geom_BSplineCurve", "Geom_Line",        "Geom_Circle",
                                           "Geom_Ellipse",      "Geom_Parabola",    "Geom_Hyperbola"};
  for (size_t k = 0; k < aCurves.size(); ++k)
  {
    const Handle(Geom2d_Curve)& C2 = aCurves[k];
    const Handle(Geom_Curve)    C3 = GeomLib::To3d(A, C2);
    ASSERT_FALSE(C3.IsNull());
    EXPECT_STREQ(C3->DynamicType()->Name(), aTypes[k]) << k;
    // Lines, parabolas and hyperbolas have practically infinite ends, so sampling is cut to [-2,
    // 2]. The trimmed circle, for example, is sampled from 0.3 to 2.
    const double f = std::max(C2->FirstParameter(), -2.0), l = std::min(C2->LastParameter(), 2.0);
    // End parameters are compared for the non-periodic curves and, whatever it says of its
    // periodicity, for the trimmed one, whose ends 0.3 and 2.5 are its own data.
    if (!C2->IsPeriodic() || C2->DynamicType() == STANDARD_TYPE(Geom2d_TrimmedCurve))
    {
      EXPECT_DOUBLE_EQ(C3->FirstParameter(), C2->FirstParameter()) << k;
      EXPECT_DOUBLE_EQ(C3->LastParameter(), C2->LastParameter()) << k;
    }
    for (int i = 0; i <= 10; ++i)
    {
      const double u = f + (l - f) * i / 10.0;
      EXPECT_LT(C3->Value(u).Distance(lift(A, C2->Value(u))), 1e-12) << k << " at " << u;
    }
  }
  // Weights, periodicity and the offset's reference direction.
  const Handle(Geom_BSplineCurve) aBS = Handle(Geom_BSplineCurve)::DownCast(GeomLib::To3d(A, aCurves[3]));
  EXPECT_TRUE(aBS->IsPeriodic());
  EXPECT_TRUE(aBS->IsRational());
  // Weight 3 was set to 1 + 0.5 * 3 = 2.5.
  EXPECT_DOUBLE_EQ(aBS->Weight(3), 2.5);
  const Handle(Geom_BezierCurve) aBz = Handle(Geom_BezierCurve)::DownCast(GeomLib::To3d(A, aCurves[2]));
  EXPECT_DOUBLE_EQ(aBz->Weight(2), 2.0);
  const Handle(Geom_OffsetCurve) aOff = Handle(Geom_OffsetCurve)::DownCast(GeomLib::To3d(A, aCurves[1]));
  // The side of a 3D offset depends on this direction. With the plane's normal the lifted offset
  // lies on the same side as in 2D; the opposite direction would put it on the other side.
  EXPECT_TRUE(aOff->Direction().IsEqual(A.Direction(), 1e-15));
  EXPECT_DOUBLE_EQ(aOff->Offset(), 0.25);
}

TEST(GeomLibTo3d, CircleOnAPlaneIsTheClosedFormCircle)
{
  // A circle of radius 2 about (3, -1), counter-clockwise, on the tilted
  // plane: P(u) = O + (3 + 2 cos u) X + (-1 + 2 sin u) Y.
  const gp_Ax2                      A  = tiltedFrame();
  const Handle(Geom2d_TrimmedCurve) C2 = new Geom2d_TrimmedCurve(
    new Geom2d_Circle(gp_Circ2d(gp_Ax2d(gp_Pnt2d(3, -1), gp_Dir2d(1, 0)), 2.0)), 0.5, 4.0);
  const Handle(Geom_TrimmedCurve) C3 = Handle(Geom_TrimmedCurve)::DownCast(GeomLib::To3d(A, C2));
  ASSERT_FALSE(C3.IsNull());
  // The trimming must wrap a real circle, not a B-spline approximation of one. Each downcast gives
  // a null handle on a type mismatch, so it is asserted before use.
  const Handle(Geom_Circle) aCirc = Handle(Geom_Circle)::DownCast(C3->BasisCurve());
  ASSERT_FALSE(aCirc.IsNull());
  EXPECT_DOUBLE_EQ(aCirc->Radius(), 2.0);
  // Counter-clockwise in the plane means turning about the normal itself, not its opposite.
  EXPECT_TRUE(aCirc->Axis().Direction().IsEqual(A.Direction(), 1e-15));
  EXPECT_DOUBLE_EQ(C3->FirstParameter(), 0.5);
  EXPECT_DOUBLE_EQ(C3->LastParameter(), 4.0);
  const gp_XYZ O = A.Location().XYZ(), X = A.XDirection().XYZ(), Y = A.YDirection().XYZ();
  for (double u = 0.5; u <= 4.0; u += 0.25)
  {
    const gp_XYZ aExp = O + (3 + 2 * std::cos(u)) * X + (-1 + 2 * std::sin(u)) * Y;
    EXPECT_LT(C3->Value(u).XYZ().Subtracted(aExp).Modulus(), 1e-12) << u;
  }
}

TEST(GeomLibTo3d, UnknownAndDerivedTypesRaise)
{
  EXPECT_THROW(GeomLib::To3d(gp_Ax2(), new DerivedLine2d()), Standard_NotImplemented);
  // A null curve must raise the same exception as an unsupported type, not be dereferenced.
  EXPECT_THROW(GeomLib::To3d(gp_Ax2(), Handle(Geom2d_Curve)()), Standard_NotImplemented);
}

TEST(GeomLibGTransform, SimilaritiesKeepTheType)
{
  gp_Trsf2d aRot;
  aRot.SetRotation(gp_Pnt2d(1, 0), 0.7);
  // Built from a rotation, the general transformation still knows that it is a similarity.
  // Parabolas, offsets and hyperbolas can then keep their type; under a true affinity the same
  // types give null in the next test.
  const gp_GTrsf2d                  T(aRot);
  const gp_Ax22d                    F(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const std::vector<Handle(Geom2d_Curve)> aCurves = {new Geom2d_Parabola(gp_Parab2d(F, 1.0)),
                                                     new Geom2d_OffsetCurve(new Geom2d_Circle(gp_Circ2d(F, 1)), 0.5),
                                                     new Geom2d_Hyperbola(gp_Hypr2d(F, 2, 1))};
  for (const Handle(Geom2d_Curve)& C : aCurves)
  {
    const Handle(Geom2d_Curve) R = GeomLib::GTransform(C, T);
    ASSERT_FALSE(R.IsNull());
    EXPECT_EQ(R->DynamicType(), C->DynamicType());
    // A rotation keeps lengths, so the image is compared at the same parameter, 0.4.
    EXPECT_LT(R->Value(0.4).Distance(C->Value(0.4).Transformed(aRot)), 1e-12);
  }
}

TEST(GeomLibGTransform, AffinityTransformsPointsExactlyOrGivesNull)
{
  const gp_GTrsf2d T = stretchX();
  // Guards the rest of the test: if the form were recognized as a similarity, the checks below
  // would run through the wrong case.
  ASSERT_EQ(T.Form(), gp_Other);
  const gp_Ax22d F(gp_Pnt2d(0.5, 0.25), gp_Dir2d(1, 1));

  // A full circle becomes a B-spline on the stretched circle: its points
  // satisfy ((x - 1) / 2 - cx)^2 + (y + 1 - cy)^2 = r^2.
  const Handle(Geom2d_Circle) aCirc = new Geom2d_Circle(gp_Circ2d(F, 1.5));
  const Handle(Geom2d_Curve)  R1    = GeomLib::GTransform(aCirc, T);
  ASSERT_FALSE(R1.IsNull());
  EXPECT_EQ(R1->DynamicType(), STANDARD_TYPE(Geom2d_BSplineCurve));
  for (int i = 0; i <= 40; ++i)
  {
    const double   u = R1->FirstParameter() + (R1->LastParameter() - R1->FirstParameter()) * i / 40.0;
    const gp_Pnt2d p = R1->Value(u);
    // Undoes the affinity on each point and measures its distance to the old centre (0.5, 0.25).
    // This checks the shape and not the parameters, since a rational B-spline does not run along a
    // circle by angle.
    EXPECT_NEAR(std::hypot((p.X() - 1) / 2 - 0.5, p.Y() + 1 - 0.25), 1.5, 1e-12);
  }

  // Pole-based curves: same parameters, transformed points.
  const Handle(Geom2d_Curve) aBS = periodicRational2d();
  // An affinity maps poles and keeps weights and knots, so the image can be compared parameter by
  // parameter, here over the period from 0 to 4.
  const Handle(Geom2d_Curve) R2  = GeomLib::GTransform(aBS, T);
  for (double u = 0; u < 4; u += 0.3)
    EXPECT_LT(R2->Value(u).Distance(stretched(aBS->Value(u))), 1e-12);
  // Compared with a freshly built curve, because the transformation must work on a copy.
  EXPECT_DOUBLE_EQ(aBS->Value(0.3).X(), periodicRational2d()->Value(0.3).X()); // input untouched

  // A trimmed parabola becomes a B-spline on the image of the arc.
  const Handle(Geom2d_Parabola) aPar = new Geom2d_Parabola(gp_Parab2d(F, 0.7));
  const Handle(Geom2d_Curve)    R3   = GeomLib::GTransform(new Geom2d_TrimmedCurve(aPar, -1.0, 2.0), T);
  ASSERT_FALSE(R3.IsNull());
  EXPECT_EQ(R3->DynamicType(), STANDARD_TYPE(Geom2d_BSplineCurve));
  EXPECT_LT(R3->Value(R3->FirstParameter()).Distance(stretched(aPar->Value(-1.0))), 1e-12);
  EXPECT_LT(R3->Value(R3->LastParameter()).Distance(stretched(aPar->Value(2.0))), 1e-12);

  // A trimmed line: ends exactly the images of the old ends.
  const Handle(Geom2d_Line)   aLine = new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(1, 3));
  // The affinity stretches this direction by sqrt(13 / 10), about 1.14, but a line always has unit
  // speed. The old parameters -1 and 2.5 cannot both be kept, so the ends are compared as points.
  const Handle(Geom2d_Curve)  R4    = GeomLib::GTransform(new Geom2d_TrimmedCurve(aLine, -1.0, 2.5), T);
  const Handle(Geom2d_TrimmedCurve) aTL = Handle(Geom2d_TrimmedCurve)::DownCast(R4);
  ASSERT_FALSE(aTL.IsNull());
  EXPECT_EQ(aTL->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom2d_Line));
  EXPECT_LT(aTL->StartPoint().Distance(stretched(aLine->Value(-1.0))), 1e-12);
  EXPECT_LT(aTL->EndPoint().Distance(stretched(aLine->Value(2.5))), 1e-12);

  // Types the affinity cannot keep exactly.
  EXPECT_TRUE(GeomLib::GTransform(aPar, T).IsNull());
  EXPECT_TRUE(GeomLib::GTransform(new Geom2d_Hyperbola(gp_Hypr2d(F, 2, 1)), T).IsNull());
  EXPECT_TRUE(GeomLib::GTransform(new Geom2d_OffsetCurve(aCirc, 0.5), T).IsNull());
  EXPECT_TRUE(GeomLib::GTransform(new Geom2d_TrimmedCurve(new Geom2d_OffsetCurve(aCirc, 0.5), 0, 1), T).IsNull());
  // The circle went through the direct, offset and trimmed offset calls and must still have its
  // own radius.
  EXPECT_DOUBLE_EQ(aCirc->Radius(), 1.5);
}

TEST(GeomLibSameRange, ShiftsRotatesRetrimsOrConverts)
{
  Handle(Geom2d_Curve) aNew;

  // Both ends within the tolerance: the same handle.
  const Handle(Geom2d_Curve) aLine = new Geom2d_Line(gp_Pnt2d(1, 1), gp_Dir2d(3, 4));
  // The arguments are tolerance, curve, its used range, the requested range and the result. Both
  // ends move by 1e-8, below the tolerance of 1e-7.
  GeomLib::SameRange(1e-7, aLine, 0, 1, 1e-8, 1 + 1e-8, aNew);
  EXPECT_EQ(aNew.get(), aLine.get());

  // A line moved from [0, 1] to [5, 6].
  GeomLib::SameRange(1e-7, aLine, 0, 1, 5, 6, aNew);
  ASSERT_EQ(aNew->DynamicType(), STANDARD_TYPE(Geom2d_Line));
  // The origin slides back by 5 along (0.6, 0.8), from (1, 1) to (-2, -3), so that parameter 5
  // lands on the old start.
  EXPECT_LT(aNew->Value(5).Distance(aLine->Value(0)), 1e-12);
  EXPECT_LT(aNew->Value(6).Distance(aLine->Value(1)), 1e-12);
  EXPECT_TRUE(Handle(Geom2d_Line)::DownCast(aNew)->Direction().IsEqual(gp_Dir2d(3, 4), 1e-15));

  // Circles: direct turned by -2, indirect by +2; both trace at t + 2 the
  // point the input traces at t.
  const gp_Pnt2d              c(1, -2);
  const Handle(Geom2d_Circle) aDirect = new Geom2d_Circle(gp_Circ2d(gp_Ax22d(c, gp_Dir2d(1, 0), gp_Dir2d(0, 1)), 3));
  const Handle(Geom2d_Circle) aIndir  = new Geom2d_Circle(gp_Circ2d(gp_Ax22d(c, gp_Dir2d(1, 0), gp_Dir2d(0, -1)), 3));
  for (const Handle(Geom2d_Circle)& C : {aDirect, aIndir})
  {
    GeomLib::SameRange(1e-7, C, 0, 1, 2, 3, aNew);
    ASSERT_EQ(aNew->DynamicType(), STANDARD_TYPE(Geom2d_Circle));
    for (double t = 0; t <= 1; t += 0.25)
      EXPECT_LT(aNew->Value(t + 2).Distance(C->Value(t)), 1e-12);
    const gp_Dir2d aX  = Handle(Geom2d_Circle)::DownCast(aNew)->XAxis().Direction();
    // The new angle at t + 2 has to equal the old one at t. A direct circle gets this from an X
    // axis turned by -2; on an indirect one the parameter runs clockwise, so the turn changes
    // sign.
    const double   aRot = C == aDirect ? -2.0 : 2.0;
    EXPECT_NEAR(gp_Dir2d(1, 0).Angle(aX), aRot, 1e-12);
  }

  // A trimmed circle with an equal range length: re-trimmed on a rotated circle.
  const Handle(Geom2d_TrimmedCurve) aTC = new Geom2d_TrimmedCurve(aDirect, 0.5, 2.0);
  // Both ranges are 1.5 long, so a shift by 2.5 is enough and no conversion is needed.
  GeomLib::SameRange(1e-7, aTC, 0.5, 2.0, 3.0, 4.5, aNew);
  const Handle(Geom2d_TrimmedCurve) aRT = Handle(Geom2d_TrimmedCurve)::DownCast(aNew);
  ASSERT_FALSE(aRT.IsNull());
  EXPECT_EQ(aRT->BasisCurve()->DynamicType(), STANDARD_TYPE(Geom2d_Circle));
  EXPECT_DOUBLE_EQ(aRT->FirstParameter(), 3.0);
  EXPECT_DOUBLE_EQ(aRT->LastParameter(), 4.5);
  EXPECT_LT(aRT->StartPoint().Distance(aTC->StartPoint()), 1e-12);
  EXPECT_LT(aRT->EndPoint().Distance(aTC->EndPoint()), 1e-12);

  // Another length: a B-spline from 0 to 2 on the piece, mapped linearly.
  const Handle(Geom2d_Ellipse) aEl = new Geom2d_Ellipse(gp_Elips2d(gp_Ax22d(c, gp_Dir2d(1, 1)), 3, 1));
  // The used length is 1 and the requested one 2. A shift cannot change the length, which forces
  // the conversion.
  GeomLib::SameRange(1e-7, aEl, 0, 1, 0, 2, aNew);
  const Handle(Geom2d_BSplineCurve) aBS = Handle(Geom2d_BSplineCurve)::DownCast(aNew);
  ASSERT_FALSE(aBS.IsNull());
  EXPECT_DOUBLE_EQ(aBS->FirstParameter(), 0.0);
  EXPECT_DOUBLE_EQ(aBS->LastParameter(), 2.0);
  EXPECT_LT(aBS->Value(2).Distance(aEl->Value(1)), 1e-12);
  EXPECT_LT(aBS->Value(0).Distance(aEl->Value(0)), 1e-12);
  // Every point of the result lies on the ellipse's arc.
  for (double t = 0; t <= 2; t += 0.125)
  {
    gp_Pnt2d       p = aBS->Value(t);
    const gp_Vec2d d(c, p);
    // Coordinates along the ellipse's own axes, major (1, 1) and minor (-1, 1) normalized. With
    // radii 3 and 1 the equation is x^2 / 9 + y^2 = 1.
    const double   x = d.Dot(gp_Vec2d(gp_Dir2d(1, 1))), y = d.Dot(gp_Vec2d(gp_Dir2d(-1, 1)));
    EXPECT_NEAR(x * x / 9 + y * y, 1.0, 1e-12);
  }

  // The result may be written into the curve's own handle.
  Handle(Geom2d_Curve) aSelf = aLine;
  GeomLib::SameRange(1e-7, aSelf, 0, 1, 5, 6, aSelf);
  EXPECT_LT(aSelf->Value(5).Distance(aLine->Value(0)), 1e-12);
}

TEST(GeomLibSameRange, NullAndDegenerateRanges)
{
  Handle(Geom2d_Curve) aNew;
  EXPECT_THROW(GeomLib::SameRange(1e-7, Handle(Geom2d_Curve)(), 0, 1, 2, 3, aNew), Standard_Failure);
  EXPECT_TRUE(aNew.IsNull());

  // An empty used range on a curve that can only be converted: the input
  // handle, also when the requested ends add up to 0 and inside a trimmed
  // curve (no trimmed curve on an empty range, none on an unwritten result).
  const Handle(Geom2d_Curve) aEl =
    new Geom2d_Ellipse(gp_Elips2d(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 3, 1));
  GeomLib::SameRange(1e-7, aEl, 0.5, 0.5, 3, 3, aNew);
  EXPECT_EQ(aNew.get(), aEl.get());
  // Zero ends come out as zero in any sum or product of them, so this range is tried as well as 3,
  // 3.
  GeomLib::SameRange(1e-7, aEl, 0.5, 0.5, 0, 0, aNew);
  EXPECT_EQ(aNew.get(), aEl.get());
  const Handle(Geom2d_Curve) aTrim = new Geom2d_TrimmedCurve(aEl, 0.0, 2.0);
  // The result must be the trimmed curve itself, not the ellipse inside it.
  EXPECT_NO_THROW(GeomLib::SameRange(1e-7, aTrim, 0.5, 0.5, 0, 0, aNew));
  EXPECT_EQ(aNew.get(), aTrim.get());
}

TEST(GeomLibBuildCurve3d, LinesOnPlanesAreLiftedExactly)
{
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0)));
  const Handle(Geom2d_Line) aLine = new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(1, 1));
  // The trimmed plane must be seen through to its basis plane and give the same line.
  for (const Handle(Geom_Surface)& S :
       {Handle(Geom_Surface)(aPlane), Handle(Geom_Surface)(new Geom_RectangularTrimmedSurface(aPlane, -5.0, 5.0, -5.0, 5.0))})
  {
    Adaptor3d_CurveOnSurface aCOS(new Geom2dAdaptor_HCurve(aLine, 0, 3), new GeomAdaptor_HSurface(S));
    Handle(Geom_Curve)       aRes;
    // Starting at -1, the zeros expected below prove that both deviations were written.
    double                   aMax = -1, aAvg = -1;
    GeomLib::BuildCurve3d(1e-3, aCOS, 0, 3, aRes, aMax, aAvg, GeomAbs_C2, 3, 1);
    ASSERT_FALSE(aRes.IsNull());
    EXPECT_EQ(aRes->DynamicType(), STANDARD_TYPE(Geom_Line));
    EXPECT_EQ(aMax, 0.0);
    EXPECT_EQ(aAvg, 0.0);
    // The samples go beyond the range [0, 3], which works because the result is an unbounded line.
    // The direction (1, 1) is normalized, so parameter u advances each plane coordinate by u /
    // sqrt(2).
    for (double u = -2; u <= 4; u += 1)
      EXPECT_LT(aRes->Value(u).Distance(aPlane->Value(1 + u / std::sqrt(2.0), 2 + u / std::sqrt(2.0))), 1e-12);
  }
}

TEST(GeomLibBuildCurve3d, HelixOnACylinderIsApproximatedWithinItsDeviation)
{
  // u = t, v = t on a cylinder of radius 2 about Z: the helix
  // (2 cos t, 2 sin t, t).
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  const Handle(Geom2d_Line) aLine = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 1));
  const double              s     = std::sqrt(2.0);
  // The 2D line has unit speed, so parameter p gives t = p / sqrt(2). A range up to 4 sqrt(2)
  // therefore covers t from 0 to 4.
  Adaptor3d_CurveOnSurface  aCOS(new Geom2dAdaptor_HCurve(aLine, 0, 4 * s), new GeomAdaptor_HSurface(aCyl));
  Handle(Geom_Curve)        aRes;
  double                    aMax = -1, aAvg = -1;
  GeomLib::BuildCurve3d(1e-6, aCOS, 0, 4 * s, aRes, aMax, aAvg, GeomAbs_C2, 10, 20);
  ASSERT_FALSE(aRes.IsNull());
  EXPECT_EQ(aRes->DynamicType(), STANDARD_TYPE(Geom_BSplineCurve));
  // A helix has no exact B-spline form, so a deviation of zero would mean that the error was not
  // measured.
  EXPECT_GT(aMax, 0.0);
  EXPECT_LE(aMax, 1e-6);
  EXPECT_LE(aAvg, aMax);
  EXPECT_DOUBLE_EQ(aRes->FirstParameter(), 0.0);
  EXPECT_DOUBLE_EQ(aRes->LastParameter(), 4 * s);
  double aGap = 0;
  for (int i = 0; i <= 400; ++i)
  {
    const double p = 4 * s * i / 400.0, t = p / s;
    aGap           = std::max(aGap, aRes->Value(p).Distance(gp_Pnt(2 * std::cos(t), 2 * std::sin(t), t)));
  }
  // The gap measured at 401 parameters is held against the reported deviation, not the looser
  // tolerance, so the reported value has to be a true bound at these samples.
  EXPECT_LE(aGap, aMax);
}
