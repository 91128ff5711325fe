// Knot removal of fitted B-splines, checked against the closed forms of the
// curves the B-splines represent.
#include <BSplCLib.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// C(t) = (t, t^2 - t^3, 2 t^3 + 1) + theShift on [0, 1], a cubic.
gp_Pnt cubic(const double t, const gp_XYZ& theShift)
{
  return gp_Pnt(gp_XYZ(t, t * t - t * t * t, 2 * t * t * t + 1) + theShift);
}

// The cubic as a Bezier curve with the knots theInner inserted theMult
// times each: the same curve, with poles that carry nothing.
Handle(Geom_BSplineCurve) cubicWithKnots(const std::vector<double>& theInner, const int theMult,
                                         const gp_XYZ& theShift)
{
  // Bezier poles of the cubic: (0,0,1), (1/3,0,1), (2/3,1/3,1), (1,0,3).
  TColgp_Array1OfPnt aBezier(1, 4);
  aBezier(1) = gp_Pnt(gp_XYZ(0, 0, 1) + theShift);
  aBezier(2) = gp_Pnt(gp_XYZ(1.0 / 3, 0, 1) + theShift);
  aBezier(3) = gp_Pnt(gp_XYZ(2.0 / 3, 1.0 / 3, 1) + theShift);
  aBezier(4) = gp_Pnt(gp_XYZ(1, 0, 3) + theShift);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.0;
  aK(2) = 1.0;
  aM.Init(4);
  Handle(Geom_BSplineCurve) aC = new Geom_BSplineCurve(aBezier, aK, aM, 3);
  for (const double u : theInner)
    aC->InsertKnot(u, theMult);
  return aC;
}

double distanceToCubic(const Geom_Curve& theC, const gp_XYZ& theShift)
{
  double aMax = 0.0;
  for (int i = 0; i <= 1000; ++i)
    aMax = std::max(aMax, theC.Value(i / 1000.0).Distance(cubic(i / 1000.0, theShift)));
  return aMax;
}
} // namespace

TEST(ShapeConstruct_Curve, RemoveKnotsTakesOffTheKnotsACurveDoesNotNeed)
{
  // Knots of multiplicity 1, 2 and 3 (C0) in a cubic that has none, near the
  // origin and 3e6 from it: every one goes for a budget far below the
  // curve's size, and the curve stays the cubic.
  for (const gp_XYZ aShift : {gp_XYZ(0, 0, 0), gp_XYZ(3.0e6, -2.0e6, 1.0e6)})
    for (const int aMult : {1, 2, 3})
    {
      const Handle(Geom_BSplineCurve) aC = cubicWithKnots({0.1, 0.35, 0.5, 0.8}, aMult, aShift);
      ASSERT_EQ(aC->NbPoles(), 4 + 4 * aMult);
      double                          aMove  = -1.0;
      const Handle(Geom_BSplineCurve) aLight = ShapeConstruct_Curve::RemoveKnots(
        aC->Poles(), aC->Knots(), aC->Multiplicities(), aC->Degree(), 1.0e-6, aMove);
      EXPECT_EQ(aLight->NbPoles(), 4) << aMult;
      EXPECT_EQ(aLight->NbKnots(), 2) << aMult;
      EXPECT_LE(aMove, 1.0e-6) << aMult;
      EXPECT_LE(distanceToCubic(*aLight, aShift), 1.0e-12 * (1.0 + aShift.Modulus())) << aMult;
    }
}

TEST(ShapeConstruct_Curve, RemoveKnotsKeepsACornerUnlessTheBudgetCoversItsMove)
{
  // The polyline (0, 0) - (1, 1) - (2, 0) of degree 1: its corner knot
  // cannot go without moving the curve.  Taken off, the segment (0, 0) -
  // (2, 0) remains, whose distance to the corner is 1 at t = 1; the move
  // reported bounds the true one.
  TColgp_Array1OfPnt2d aPoles(1, 3);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(1, 1);
  aPoles(3) = gp_Pnt2d(2, 0);
  TColStd_Array1OfReal    aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  aK(1) = 0.0, aK(2) = 1.0, aK(3) = 2.0;
  aM(1) = 2, aM(2) = 1, aM(3) = 2;
  double                            aMove = -1.0;
  const Handle(Geom2d_BSplineCurve) aKept = ShapeConstruct_Curve::RemoveKnots(aPoles, aK, aM, 1, 0.5, aMove);
  EXPECT_EQ(aKept->NbPoles(), 3);
  EXPECT_EQ(aMove, 0.0);
  const Handle(Geom2d_BSplineCurve) aGone = ShapeConstruct_Curve::RemoveKnots(aPoles, aK, aM, 1, 2.0, aMove);
  ASSERT_EQ(aGone->NbPoles(), 2);
  double aTrue = 0.0;
  for (int i = 0; i <= 200; ++i)
  {
    const double t = 2.0 * i / 200;
    aTrue          = std::max(aTrue, aGone->Value(t).Distance(gp_Pnt2d(t, t <= 1.0 ? t : 2.0 - t)));
  }
  EXPECT_NEAR(aTrue, 1.0, 1.0e-12);
  EXPECT_GE(aMove, aTrue - 1.0e-12);
  EXPECT_LE(aMove, 2.0);
}

TEST(ShapeConstruct_Curve, RemoveKnotsSharesTheBudgetBetweenNeighbouringMoves)
{
  // t -> (t, sin 3t) on [0, 2] sampled into a C1 cubic with a double knot
  // every 0.1 (a Hermite interpolation of values and slopes): lowering the
  // knots moves the curve, and the moves of neighbouring knots add up.  The
  // curve lies within the fit's error plus the budget of the sine.
  const int            aN = 20;
  TColgp_Array1OfPnt   aPoles(1, 2 * aN + 2);
  TColStd_Array1OfReal aK(1, aN + 1);
  TColStd_Array1OfInteger aM(1, aN + 1);
  const double            h = 2.0 / aN;
  for (int i = 0; i <= aN; ++i)
  {
    aK(i + 1) = i * h;
    aM(i + 1) = i == 0 || i == aN ? 4 : 2;
  }
  // Poles of the cubic Hermite pieces: P(2i+1) = f(t_i), and the inner
  // Bezier poles f(t_i) +- h/3 f'(t_i), shared by the double knots.
  const auto f  = [](const double t) { return gp_Pnt(t, std::sin(3 * t), 0); };
  const auto df = [](const double t) { return gp_Vec(1, 3 * std::cos(3 * t), 0); };
  aPoles(1)     = f(0);
  for (int i = 0; i < aN; ++i)
  {
    const double a = i * h, b = a + h;
    aPoles(2 * i + 2) = f(a).Translated(df(a) * (h / 3));
    aPoles(2 * i + 3) = f(b).Translated(df(b) * (-h / 3));
  }
  aPoles(2 * aN + 2) = f(2.0);
  // A Hermite cubic on a step h misses the sine by about h^4 / 384 max |f''''| = 81 h^4 / 384.
  const double aFitError = 81.0 * std::pow(h, 4) / 384.0;
  for (const double aBudget : {1.0e-5, 1.0e-4, 1.0e-3})
  {
    double                          aMove  = -1.0;
    const Handle(Geom_BSplineCurve) aLight = ShapeConstruct_Curve::RemoveKnots(aPoles, aK, aM, 3, aBudget, aMove);
    EXPECT_LT(aLight->NbPoles(), aPoles.Length()) << aBudget;
    EXPECT_LE(aMove, aBudget) << aBudget;
    // The distance to the sine at the same parameter, checked densely.
    double aMax = 0.0;
    for (int i = 0; i <= 2000; ++i)
    {
      const double t = 2.0 * i / 2000;
      aMax           = std::max(aMax, aLight->Value(t).Distance(f(t)));
    }
    EXPECT_LE(aMax, aFitError + aMove + 1.0e-12) << aBudget;
  }
}
