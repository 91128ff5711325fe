// Curves bent at their ends by a linear blend of the two moves in the
// parameter: B(t) = C(t) + (1 - s) dA + s dB, s = (t - first) / (last -
// first), exact for lines and polynomial B-splines, in the plane and in
// space; a rational B-spline keeps its ends exact, the points between
// moved by a mean of the two moves.
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeFix_CurveBend.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// The poles of the test B-splines, in space; the plane ones take x and y.
const gp_Pnt THE_POLES[8] = {gp_Pnt(0, 0, 0),     gp_Pnt(1, 2, -1),     gp_Pnt(2.5, 2.2, 0.5), gp_Pnt(3, -1, 1),
                             gp_Pnt(4, 0.5, 2),   gp_Pnt(5.5, 1, -0.5), gp_Pnt(6, -2, 0.3),    gp_Pnt(7, 0.4, 1.1)};

// A cubic over [0, 3] with the uneven inner knots 0.2, 0.35 (double) and
// 2.6: 8 poles.
template <class BSpline, class Poles>
Standard_Handle<BSpline> unevenCubic(const Poles& thePoles)
{
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  aKnots(1) = 0.0, aKnots(2) = 0.2, aKnots(3) = 0.35, aKnots(4) = 2.6, aKnots(5) = 3.0;
  aMults(1) = aMults(5) = 4, aMults(2) = aMults(4) = 1, aMults(3) = 2;
  return new BSpline(thePoles, aKnots, aMults, 3);
}

// A periodic cubic of period 4 with the knots 0, 0.5, 1.7, 2, 3.1, 4 (the
// last the first again): 5 poles used cyclically.
template <class BSpline, class Poles>
Standard_Handle<BSpline> periodicCubic(const Poles& thePoles)
{
  TColStd_Array1OfReal    aKnots(1, 6);
  TColStd_Array1OfInteger aMults(1, 6);
  aMults.Init(1);
  aKnots(1) = 0.0, aKnots(2) = 0.5, aKnots(3) = 1.7, aKnots(4) = 2.0, aKnots(5) = 3.1, aKnots(6) = 4.0;
  return new BSpline(thePoles, aKnots, aMults, 3, Standard_True);
}

TColgp_Array1OfPnt poles3d(const int theNb)
{
  TColgp_Array1OfPnt aPoles(1, theNb);
  for (int i = 1; i <= theNb; ++i)
    aPoles(i) = THE_POLES[i - 1];
  return aPoles;
}
TColgp_Array1OfPnt2d poles2d(const int theNb)
{
  TColgp_Array1OfPnt2d aPoles(1, theNb);
  for (int i = 1; i <= theNb; ++i)
    aPoles(i) = gp_Pnt2d(THE_POLES[i - 1].X(), THE_POLES[i - 1].Y());
  return aPoles;
}

// The largest distance, at 401 parameters of [theF, theL], between the
// bent curve and the closed form C(t) + (1 - s) dA + s dB.
template <class Curve, class Vec>
double blendError(const Curve& theBent, const Curve& theSource, const double theF, const double theL,
                  const Vec& theA, const Vec& theB)
{
  double aMax = 0.0;
  for (int k = 0; k <= 400; ++k)
  {
    const double t = theF + (theL - theF) * k / 400.0, s = (t - theF) / (theL - theF);
    aMax = std::max(aMax, theBent->Value(t).Distance(theSource->Value(t).Translated(theA * (1.0 - s) + theB * s)));
  }
  return aMax;
}
} // namespace

// Lines (the basis itself, a trimmed piece) and polynomial B-splines (a
// cubic with uneven knots, a double knot among them, over its whole range
// and over a piece; a periodic cubic over a piece of its first period,
// over a piece across the end of its period and over a piece one period
// on): the bent curve is the closed form at every parameter, in space and
// in the plane, and a B-spline keeps its degree and its knots in the range.
TEST(ShapeFix_CurveBend, LinesAndPolynomialBSplinesAreBentByTheLinearBlend)
{
  const gp_Vec   aA(0.003, -0.002, 0.001), aB(-0.001, 0.004, 0.002);
  const gp_Vec2d aA2(aA.X(), aA.Y()), aB2(aB.X(), aB.Y());
  const Handle(Geom_Curve)   aLine  = new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, -1, 2));
  const Handle(Geom2d_Curve) aLine2 = new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(1, -1));
  const struct
  {
    const char*          name;
    Handle(Geom_Curve)   curve;
    Handle(Geom2d_Curve) curve2d;
    double               first, last;
  } THE_CASES[] = {
    {"line", aLine, aLine2, -1.0, 2.5},
    {"trimmed line", new Geom_TrimmedCurve(aLine, -2.0, 4.0), new Geom2d_TrimmedCurve(aLine2, -2.0, 4.0), 0.5, 3.0},
    {"uneven cubic", unevenCubic<Geom_BSplineCurve>(poles3d(8)), unevenCubic<Geom2d_BSplineCurve>(poles2d(8)), 0.0,
     3.0},
    {"uneven cubic, a piece", unevenCubic<Geom_BSplineCurve>(poles3d(8)),
     unevenCubic<Geom2d_BSplineCurve>(poles2d(8)), 0.27, 2.8},
    {"periodic cubic, in its period", periodicCubic<Geom_BSplineCurve>(poles3d(5)),
     periodicCubic<Geom2d_BSplineCurve>(poles2d(5)), 0.3, 3.6},
    {"periodic cubic, across its end", periodicCubic<Geom_BSplineCurve>(poles3d(5)),
     periodicCubic<Geom2d_BSplineCurve>(poles2d(5)), 2.5, 5.5},
    {"periodic cubic, a period on", periodicCubic<Geom_BSplineCurve>(poles3d(5)),
     periodicCubic<Geom2d_BSplineCurve>(poles2d(5)), 4.6, 7.2},
    {"trimmed periodic cubic", new Geom_TrimmedCurve(periodicCubic<Geom_BSplineCurve>(poles3d(5)), 3.0, 6.0),
     new Geom2d_TrimmedCurve(periodicCubic<Geom2d_BSplineCurve>(poles2d(5)), 3.0, 6.0), 3.0, 6.0},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.name);
    const Handle(Geom_Curve) aBent = ShapeFix_CurveBend::Bent(aCase.curve, aCase.first, aCase.last, aA, aB);
    ASSERT_FALSE(aBent.IsNull());
    EXPECT_LT(blendError(aBent, aCase.curve, aCase.first, aCase.last, aA, aB), 1e-12);
    const Handle(Geom2d_Curve) aBent2 = ShapeFix_CurveBend::Bent(aCase.curve2d, aCase.first, aCase.last, aA2, aB2);
    ASSERT_FALSE(aBent2.IsNull());
    EXPECT_LT(blendError(aBent2, aCase.curve2d, aCase.first, aCase.last, aA2, aB2), 1e-12);
    EXPECT_TRUE(ShapeFix_CurveBend::IsBendable(aCase.curve));

    // The source's knots inside the range are the bent curve's.
    Handle(Geom_Curve) aBasis = aCase.curve;
    while (!Handle(Geom_TrimmedCurve)::DownCast(aBasis).IsNull())
      aBasis = Handle(Geom_TrimmedCurve)::DownCast(aBasis)->BasisCurve();
    const Handle(Geom_BSplineCurve) aSource = Handle(Geom_BSplineCurve)::DownCast(aBasis);
    const Handle(Geom_BSplineCurve) aSpline = Handle(Geom_BSplineCurve)::DownCast(aBent);
    ASSERT_FALSE(aSpline.IsNull());
    if (aSource.IsNull())
    {
      EXPECT_EQ(aSpline->Degree(), 1);
      continue;
    }
    EXPECT_EQ(aSpline->Degree(), 3);
    const double aPeriod = aSource->IsPeriodic() ? 4.0 : 0.0;
    for (int i = 1; i <= aSource->NbKnots(); ++i)
      for (int aTurn = -2; aTurn <= 2; ++aTurn)
      {
        const double aKnot = aSource->Knot(i) + aTurn * aPeriod;
        if (!(aKnot > aCase.first && aKnot < aCase.last) || (aPeriod == 0.0 && aTurn != 0))
          continue;
        bool isKept = false;
        for (int j = 1; j <= aSpline->NbKnots(); ++j)
          isKept = isKept || std::abs(aSpline->Knot(j) - aKnot) <= 1e-12;
        EXPECT_TRUE(isKept) << aKnot;
      }
  }
}

// A rational quadratic (the quarter of the unit circle, the middle weight
// 1 / sqrt 2) over its whole range and over a piece: the bent curve ends
// where its ends were moved to, and between them each point moves by a
// mean of the two moves (on the segment from dA to dB), never as far as
// either beyond.
TEST(ShapeFix_CurveBend, ARationalBSplineKeepsItsEndsExact)
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(1, 0, 0), aPoles(2) = gp_Pnt(1, 1, 0), aPoles(3) = gp_Pnt(0, 1, 0);
  TColStd_Array1OfReal aWeights(1, 3);
  aWeights(1) = aWeights(3) = 1.0, aWeights(2) = std::sqrt(0.5);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0, aMults(1) = aMults(2) = 3;
  const Handle(Geom_Curve) anArc = new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 2);
  ASSERT_TRUE(Handle(Geom_BSplineCurve)::DownCast(anArc)->IsRational());
  const gp_Vec aA(0.004, 0.0, 0.001), aB(0.0, -0.002, 0.003);
  for (const auto& aRange : {std::make_pair(0.0, 1.0), std::make_pair(0.15, 0.8)})
  {
    SCOPED_TRACE(aRange.first);
    const double             f = aRange.first, l = aRange.second;
    const Handle(Geom_Curve) aBent = ShapeFix_CurveBend::Bent(anArc, f, l, aA, aB);
    ASSERT_FALSE(aBent.IsNull());
    EXPECT_LT(aBent->Value(f).Distance(anArc->Value(f).Translated(aA)), 1e-14);
    EXPECT_LT(aBent->Value(l).Distance(anArc->Value(l).Translated(aB)), 1e-14);
    const gp_Vec aAB = aB - aA;
    for (int k = 1; k < 20; ++k)
    {
      const double t = f + (l - f) * k / 20.0;
      const gp_Vec aMove(anArc->Value(t), aBent->Value(t));
      const double s = (aMove - aA).Dot(aAB) / aAB.SquareMagnitude();
      EXPECT_LT((aMove - aA - aAB * s).Magnitude(), 1e-14) << t;
      EXPECT_GE(s, -1e-12) << t;
      EXPECT_LE(s, 1.0 + 1e-12) << t;
    }
  }
}

// Curves other than lines and B-splines (a circle, a trimmed circle), an
// empty range and a segment bent to no length give no curve.
TEST(ShapeFix_CurveBend, OtherCurvesEmptyRangesAndSegmentsOfNoLengthGiveNothing)
{
  const Handle(Geom_Curve) aCircle = new Geom_Circle(gp_Ax2(), 2.0);
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(aCircle, 0.0, 1.0, gp_Vec(0.001, 0, 0), gp_Vec()).IsNull());
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(new Geom_TrimmedCurve(aCircle, 0.0, 1.0), 0.0, 1.0, gp_Vec(0.001, 0, 0),
                                       gp_Vec())
                .IsNull());
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(Handle(Geom2d_Curve)(new Geom2d_Circle(gp_Ax2d(), 2.0)), 0.0, 1.0,
                                       gp_Vec2d(0.001, 0), gp_Vec2d())
                .IsNull());
  EXPECT_FALSE(ShapeFix_CurveBend::IsBendable(aCircle));
  EXPECT_FALSE(ShapeFix_CurveBend::IsBendable(new Geom_TrimmedCurve(aCircle, 0.0, 1.0)));
  EXPECT_FALSE(ShapeFix_CurveBend::IsBendable(Handle(Geom_Curve)()));
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(Handle(Geom_Curve)(), 0.0, 1.0, gp_Vec(), gp_Vec()).IsNull());

  const Handle(Geom_Curve) aLine = new Geom_Line(gp::Origin(), gp::DX());
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(aLine, 1.0, 1.0, gp_Vec(), gp_Vec()).IsNull());
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(aLine, 1.0, 0.5, gp_Vec(), gp_Vec()).IsNull());
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(unevenCubic<Geom_BSplineCurve>(poles3d(8)), 2.0, 2.0, gp_Vec(), gp_Vec())
                .IsNull());
  // The segment from (0, 0, 0) to (1, 0, 0) with its end moved back onto
  // its start.
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(aLine, 0.0, 1.0, gp_Vec(), gp_Vec(-1, 0, 0)).IsNull());
  EXPECT_TRUE(ShapeFix_CurveBend::Bent(Handle(Geom2d_Curve)(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1))), 0.0,
                                       1.0, gp_Vec2d(0, 1), gp_Vec2d())
                .IsNull());
}
