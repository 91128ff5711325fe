// Sampling, deflection, thinning to a box and refinement of the 2D curve
// polygon.
#include <Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
typedef Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter Polygon;

// y = x^2 for x = 2u - 1, u in [0, 1].
Handle(Geom2d_Curve) parabola()
{
  TColgp_Array1OfPnt2d aPoles(1, 3);
  aPoles(1) = gp_Pnt2d(-1, 1);
  aPoles(2) = gp_Pnt2d(0, -1);
  aPoles(3) = gp_Pnt2d(1, 1);
  return new Geom2d_BezierCurve(aPoles);
}

IntRes2d_Domain domainOf(const Adaptor2d_Curve2d& C, double u0, double u1)
{
  return IntRes2d_Domain(C.Value(u0), u0, 1e-7, C.Value(u1), u1, 1e-7);
}

Bnd_Box2d wideBox()
{
  Bnd_Box2d aBox;
  aBox.Update(-100, -100, 100, 100);
  return aBox;
}

// On y = x^2, the chord over [a, a + h] lies h^2 / 4 above the curve at its
// middle, that is h^2 / 4 / sqrt(1 + s^2) away, s = 2a + h being its slope.
double parabolaDeviation(double a, double h)
{
  const double s = 2 * a + h;
  return h * h / 4 / std::sqrt(1 + s * s);
}
} // namespace

TEST(Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter, SamplesAndEstimate)
{
  Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 2);
  // Fewer than 3 requested points give the first, middle and last parameter.
  for (int n : {0, 1, 2})
  {
    Polygon aPoly(aLine, n, domainOf(aLine, 0, 2), 1e-8);
    ASSERT_EQ(aPoly.NbSegments(), 2) << n;
    gp_Pnt2d P1, P2;
    aPoly.Segment(2, P1, P2);
    EXPECT_NEAR(P1.X(), 1.0, 1e-15);
    EXPECT_NEAR(P2.X(), 2.0, 1e-15);
    EXPECT_DOUBLE_EQ(aPoly.ApproxParamOnCurve(2, 0.5), 1.5);
    // A straight line: the estimate is min(1e-9, Tol / 100).
    EXPECT_DOUBLE_EQ(aPoly.DeflectionOverEstimation(), 1e-10);
    double x0, y0, x1, y1;
    aPoly.Bounding().Get(x0, y0, x1, y1);
    EXPECT_NEAR(x0, -1.5e-10, 1e-20);
    EXPECT_NEAR(y1, 1.5e-10, 1e-20);
  }
  Polygon aCoarse(aLine, 5, domainOf(aLine, 0, 2), 1.0);
  EXPECT_DOUBLE_EQ(aCoarse.DeflectionOverEstimation(), 1e-9);

  // Five samples of the parabola: x steps of 0.5, the two middle chords
  // stray most.
  Geom2dAdaptor_Curve aPar(parabola());
  Polygon             aPoly(aPar, 5, domainOf(aPar, 0, 1), 1e-7);
  EXPECT_EQ(aPoly.NbSegments(), 4);
  EXPECT_NEAR(aPoly.DeflectionOverEstimation(), parabolaDeviation(0, 0.5), 1e-15);
  EXPECT_DOUBLE_EQ(aPoly.FirstKeptParameter(), 0.0);
  EXPECT_DOUBLE_EQ(aPoly.LastKeptParameter(), 1.0);
  // The last vertex is the end of the last segment; segment 0 is read as
  // the start of segment 1.
  EXPECT_DOUBLE_EQ(aPoly.ApproxParamOnCurve(5, 0.0), 1.0);
  EXPECT_DOUBLE_EQ(aPoly.ApproxParamOnCurve(0, 0.7), 0.0);
  EXPECT_DOUBLE_EQ(aPoly.ApproxParamOnCurve(3, 0.25), 0.5625);

  // The parabola turns back against its first segment, the line never does.
  EXPECT_TRUE(aPoly.AutoIntersectionIsPossible());
  EXPECT_FALSE(aCoarse.AutoIntersectionIsPossible());
}

TEST(Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter, Errors)
{
  Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  IntRes2d_Domain     aHalf(gp_Pnt2d(0, 0), 0.0, 1e-7, Standard_True);
  EXPECT_THROW(Polygon(aLine, 10, aHalf, 1e-7), Standard_DomainError);

  Polygon  aPoly(aLine, 4, domainOf(aLine, 0, 3), 1e-7);
  gp_Pnt2d P1(9, 9), P2(9, 9);
  EXPECT_THROW(aPoly.Segment(4, P1, P2), Standard_OutOfRange);
  EXPECT_NEAR(P1.X(), 3.0, 1e-15); // written before the check
  EXPECT_DOUBLE_EQ(P2.X(), 9.0);
}

TEST(Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter, ComputeWithBoxThinning)
{
  // A box apart from the polygon: two kept points, a void box, the estimate
  // unchanged.
  Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 2);
  Polygon             aFar(aLine, 10, domainOf(aLine, 0, 2), 1e-7);
  Bnd_Box2d           aBox;
  aBox.Update(5, 5, 6, 6);
  aFar.ComputeWithBox(aLine, aBox);
  EXPECT_EQ(aFar.NbSegments(), 1);
  EXPECT_TRUE(aFar.Bounding().IsVoid());
  EXPECT_DOUBLE_EQ(aFar.DeflectionOverEstimation(), 1e-9);

  // An L: (0,0) - (10,0) - (10,10).  The box [0,2] x [8,10] lies within the
  // polygon's box, but no segment can reach it.
  TColgp_Array1OfPnt2d aPoles(1, 3);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(10, 0);
  aPoles(3) = gp_Pnt2d(10, 10);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0, aKnots(2) = 1, aKnots(3) = 2;
  aMults(1) = 2, aMults(2) = 1, aMults(3) = 2;
  Geom2dAdaptor_Curve anL(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1));
  Polygon             aPoly(anL, 3, domainOf(anL, 0, 2), 1e-7);
  Bnd_Box2d           aCorner;
  aCorner.Update(0, 8, 2, 10);
  ASSERT_FALSE(aPoly.Bounding().IsOut(aCorner));
  aPoly.ComputeWithBox(anL, aCorner);
  EXPECT_EQ(aPoly.NbSegments(), -1);
  EXPECT_TRUE(aPoly.Bounding().IsVoid());
  EXPECT_DOUBLE_EQ(aPoly.DeflectionOverEstimation(), 1.5e-9);

  // A box reached by the second leg only: its two vertices stay.
  Polygon   aLeg(anL, 3, domainOf(anL, 0, 2), 1e-7);
  Bnd_Box2d aRight;
  aRight.Update(9, 4, 11, 6);
  aLeg.ComputeWithBox(anL, aRight);
  ASSERT_EQ(aLeg.NbSegments(), 1);
  EXPECT_DOUBLE_EQ(aLeg.FirstKeptParameter(), 1.0);
  EXPECT_DOUBLE_EQ(aLeg.LastKeptParameter(), 2.0);
}

TEST(Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter, ComputeWithBoxRefinement)
{
  // Five samples of the parabola in a box holding them all: each of the four
  // chords strays more than half the estimate, their halves do not, and the
  // tables of 10 take exactly four midpoints.
  Geom2dAdaptor_Curve aPar(parabola());
  Polygon             aPoly(aPar, 5, domainOf(aPar, 0, 1), 1e-7);
  const double        anEst = parabolaDeviation(0, 0.5);
  aPoly.ComputeWithBox(aPar, wideBox());
  ASSERT_EQ(aPoly.NbSegments(), 8);
  for (int k = 1; k <= 8; k++)
  {
    EXPECT_DOUBLE_EQ(aPoly.ApproxParamOnCurve(k, 0.0), (k - 1) * 0.125) << k;
    gp_Pnt2d P1, P2;
    aPoly.Segment(k, P1, P2);
    const double x = -1 + (k - 1) * 0.25;
    EXPECT_NEAR(P1.X(), x, 1e-14);
    EXPECT_NEAR(P1.Y(), x * x, 1e-14);
  }
  EXPECT_NEAR(aPoly.DeflectionOverEstimation(), 1.5 * anEst, 1e-15);
}

TEST(Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter, FullTablesRaiseTheEstimate)
{
  // Three samples (tables of 6) with a small estimate: the first chord is
  // cut twice and the tables are full; the chord over x in [0, 1] stays, and
  // the curve lies 0.25 / sqrt(2) from it.  The estimate must still bound
  // that distance.
  Geom2dAdaptor_Curve aPar(parabola());
  Polygon             aPoly(aPar, 3, domainOf(aPar, 0, 1), 1e-7);
  aPoly.DeflectionOverEstimation(1e-3);
  aPoly.ComputeWithBox(aPar, wideBox());
  ASSERT_EQ(aPoly.NbSegments(), 4);
  EXPECT_DOUBLE_EQ(aPoly.ApproxParamOnCurve(4, 0.0), 0.5);
  const double aGap = parabolaDeviation(0, 1);
  EXPECT_NEAR(aGap, 0.25 / std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(aPoly.DeflectionOverEstimation(), 1.5 * aGap, 1e-15);
}
