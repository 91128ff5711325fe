// Intersection of two 2D curves, and self-intersection of one, by the
// polygon method.
#include <Geom2dInt_TheIntPCurvePCurveOfGInter.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
typedef Geom2dInt_TheIntPCurvePCurveOfGInter Inter;

Handle(Geom2d_Curve) bezier(std::initializer_list<gp_Pnt2d> thePoles)
{
  TColgp_Array1OfPnt2d aPoles(1, int(thePoles.size()));
  int                  i = 1;
  for (const gp_Pnt2d& P : thePoles)
    aPoles(i++) = P;
  return new Geom2d_BezierCurve(aPoles);
}

IntRes2d_Domain domainOf(const Adaptor2d_Curve2d& C, double theTol = 1e-7)
{
  const double u0 = C.FirstParameter(), u1 = C.LastParameter();
  return IntRes2d_Domain(C.Value(u0), u0, theTol, C.Value(u1), u1, theTol);
}

// y = x^2 for x = 2u - 1, u in [0, 1].
Handle(Geom2d_Curve) parabola()
{
  return bezier({gp_Pnt2d(-1, 1), gp_Pnt2d(0, -1), gp_Pnt2d(1, 1)});
}
} // namespace

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, TransversalCrossings)
{
  // The parabola y = x^2 and the line y = 0.25 from x = -1 to 1 (v = (x+1)/2)
  // cross at x = -0.5 and 0.5, that is u = v = 0.25 and 0.75.  Tolerances
  // given as 0 are raised before the search.
  Geom2dAdaptor_Curve C1(parabola());
  Geom2dAdaptor_Curve C2(bezier({gp_Pnt2d(-1, 0.25), gp_Pnt2d(1, 0.25)}));
  for (double aTol : {1e-7, 0.0})
  {
    Inter I;
    I.Perform(C1, domainOf(C1), C2, domainOf(C2), aTol, aTol);
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbPoints(), 2) << aTol;
    EXPECT_EQ(I.NbSegments(), 0);
    const double aU[2] = {0.25, 0.75};
    for (int i = 1; i <= 2; i++)
    {
      const IntRes2d_IntersectionPoint& P = I.Point(i);
      EXPECT_NEAR(P.ParamOnFirst(), aU[i - 1], 1e-9);
      EXPECT_NEAR(P.ParamOnSecond(), aU[i - 1], 1e-9);
      EXPECT_NEAR(P.Value().X(), 2 * aU[i - 1] - 1, 1e-9);
      EXPECT_NEAR(P.Value().Y(), 0.25, 1e-9);
      EXPECT_EQ(P.TransitionOfFirst().PositionOnCurve(), IntRes2d_Middle);
      EXPECT_EQ(P.TransitionOfSecond().PositionOnCurve(), IntRes2d_Middle);
      // Each curve enters where the other leaves.
      EXPECT_NE(P.TransitionOfFirst().TransitionType(), P.TransitionOfSecond().TransitionType());
      EXPECT_NE(P.TransitionOfFirst().TransitionType(), IntRes2d_Touch);
    }
    // The parabola goes down through the line, then up.
    EXPECT_NE(I.Point(1).TransitionOfFirst().TransitionType(), I.Point(2).TransitionOfFirst().TransitionType());
  }
}

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, TenCrossingsOfTwoCubicBSplines)
{
  // 50 poles at x = (i - 1) / 49: y = cos(10 pi x) for the wave, y = 0 for
  // the other.  The wave's control polygon changes sign 10 times and, the
  // curve diminishing variation, so does the curve: 10 crossings on y = 0,
  // each curve alternately going in and out.
  const auto cubic = [](double theAmplitude) {
    const int               n = 50, aNbKnots = n - 2;
    TColgp_Array1OfPnt2d    aPoles(1, n);
    TColStd_Array1OfReal    aKnots(1, aNbKnots);
    TColStd_Array1OfInteger aMults(1, aNbKnots);
    for (int i = 1; i <= n; i++)
    {
      const double x = double(i - 1) / (n - 1);
      aPoles(i)      = gp_Pnt2d(x, theAmplitude * std::cos(10 * 3.14159265358979323846 * x));
    }
    for (int k = 1; k <= aNbKnots; k++)
    {
      aKnots(k) = double(k - 1) / (aNbKnots - 1);
      aMults(k) = (k == 1 || k == aNbKnots) ? 4 : 1;
    }
    return Handle(Geom2d_Curve)(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3));
  };
  Geom2dAdaptor_Curve C1(cubic(1.0)), C2(cubic(0.0));
  Inter               I;
  I.Perform(C1, domainOf(C1), C2, domainOf(C2), 1e-9, 1e-9);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 10);
  for (int i = 1; i <= 10; i++)
  {
    const IntRes2d_IntersectionPoint& P = I.Point(i);
    EXPECT_NEAR(C1.Value(P.ParamOnFirst()).Distance(C2.Value(P.ParamOnSecond())), 0.0, 1e-9);
    EXPECT_NEAR(P.Value().Y(), 0.0, 1e-9);
    // The crossings lie near those of cos(10 pi x), x = 0.05 + (i - 1) / 10.
    EXPECT_NEAR(P.Value().X(), 0.05 + 0.1 * (i - 1), 0.01);
    if (i > 1)
    {
      EXPECT_GT(P.ParamOnFirst(), I.Point(i - 1).ParamOnFirst());
      EXPECT_NE(P.TransitionOfFirst().TransitionType(), I.Point(i - 1).TransitionOfFirst().TransitionType());
    }
  }
}

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, MeetingAtTheEnds)
{
  // Two segments from (0,0): they meet at their first ends only.
  Geom2dAdaptor_Curve C1(bezier({gp_Pnt2d(0, 0), gp_Pnt2d(1, 1)}));
  Geom2dAdaptor_Curve C2(bezier({gp_Pnt2d(0, 0), gp_Pnt2d(1, -1)}));
  Inter               I;
  I.Perform(C1, domainOf(C1), C2, domainOf(C2), 1e-7, 1e-7);
  ASSERT_EQ(I.NbPoints(), 1);
  const IntRes2d_IntersectionPoint& P = I.Point(1);
  EXPECT_NEAR(P.ParamOnFirst(), 0.0, 1e-12);
  EXPECT_NEAR(P.ParamOnSecond(), 0.0, 1e-12);
  EXPECT_EQ(P.TransitionOfFirst().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(P.TransitionOfSecond().PositionOnCurve(), IntRes2d_Head);

  // Curve 2 ending where curve 1 starts.
  Geom2dAdaptor_Curve C3(bezier({gp_Pnt2d(1, -1), gp_Pnt2d(0.5, -0.2), gp_Pnt2d(0, 0)}));
  I.Perform(C1, domainOf(C1), C3, domainOf(C3), 1e-7, 1e-7);
  ASSERT_EQ(I.NbPoints(), 1);
  EXPECT_NEAR(I.Point(1).ParamOnSecond(), 1.0, 1e-12);
  EXPECT_EQ(I.Point(1).TransitionOfFirst().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(I.Point(1).TransitionOfSecond().PositionOnCurve(), IntRes2d_End);
}

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, Overlaps)
{
  // Along y = 0: C1 from x = 0 to 2, C2 from x = 1 to 3 (or back); they
  // share x in [1, 2], that is u in [0.5, 1] and v in [0, 0.5] (or [0.5, 1]).
  Geom2dAdaptor_Curve C1(bezier({gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)}));
  struct Case
  {
    gp_Pnt2d From, To;
    double   V1, V2;
    bool     Opposite;
  };
  for (const Case& c : {Case{gp_Pnt2d(1, 0), gp_Pnt2d(3, 0), 0.0, 0.5, false},
                        Case{gp_Pnt2d(3, 0), gp_Pnt2d(1, 0), 1.0, 0.5, true}})
  {
    Geom2dAdaptor_Curve C2(bezier({c.From, c.To}));
    Inter               I;
    I.Perform(C1, domainOf(C1), C2, domainOf(C2), 1e-7, 1e-7);
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbSegments(), 1) << c.Opposite;
    const IntRes2d_IntersectionSegment& S = I.Segment(1);
    EXPECT_EQ(S.IsOpposite(), c.Opposite);
    ASSERT_TRUE(S.HasFirstPoint() && S.HasLastPoint());
    EXPECT_NEAR(S.FirstPoint().ParamOnFirst(), 0.5, 1e-7);
    EXPECT_NEAR(S.FirstPoint().ParamOnSecond(), c.V1, 1e-7);
    EXPECT_NEAR(S.LastPoint().ParamOnFirst(), 1.0, 1e-7);
    EXPECT_NEAR(S.LastPoint().ParamOnSecond(), c.V2, 1e-7);
  }
}

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, UnboundedDomain)
{
  Geom2dAdaptor_Curve C1(parabola());
  Inter               I;
  const IntRes2d_Domain aHalf(C1.Value(0), 0.0, 1e-7, Standard_True);
  EXPECT_THROW(I.Perform(C1, aHalf, C1, domainOf(C1), 1e-7, 1e-7), Standard_DomainError);
  EXPECT_THROW(I.Perform(C1, aHalf, 1e-7, 1e-7), Standard_DomainError);
}

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, SelfIntersection)
{
  // The cubic with poles (0,-1), (2,3), (2,-3), (0,1) is symmetric under
  // u -> 1 - u with y -> -y, x = 6 u (1 - u) and y = (u - 1/2)(20 u^2 -
  // 20 u + 2): it crosses itself at (0.6, 0), u = 1/2 -/+ sqrt(15) / 10.
  Geom2dAdaptor_Curve C(bezier({gp_Pnt2d(0, -1), gp_Pnt2d(2, 3), gp_Pnt2d(2, -3), gp_Pnt2d(0, 1)}));
  Inter               I;
  I.Perform(C, domainOf(C), 1e-7, 1e-7);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 1);
  const IntRes2d_IntersectionPoint& P = I.Point(1);
  const double                      r = std::sqrt(15.0) / 10;
  EXPECT_NEAR(std::min(P.ParamOnFirst(), P.ParamOnSecond()), 0.5 - r, 1e-9);
  EXPECT_NEAR(std::max(P.ParamOnFirst(), P.ParamOnSecond()), 0.5 + r, 1e-9);
  EXPECT_NEAR(P.Value().X(), 0.6, 1e-9);
  EXPECT_NEAR(P.Value().Y(), 0.0, 1e-9);

  // A curve that never turns back has no self-intersection.
  Geom2dAdaptor_Curve aPar(parabola());
  I.Perform(aPar, domainOf(aPar), 1e-7, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_EQ(I.NbPoints(), 0);
}

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, ClosedCurveDoesNotCrossItselfAtItsClosure)
{
  // A periodic cubic B-spline on the square (1,0), (0,1), (-1,0), (0,-1):
  // a convex loop, C(0) = C(4).
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(1, 0);
  aPoles(2) = gp_Pnt2d(0, 1);
  aPoles(3) = gp_Pnt2d(-1, 0);
  aPoles(4) = gp_Pnt2d(0, -1);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (int i = 1; i <= 5; i++)
  {
    aKnots(i) = i - 1;
    aMults(i) = 1;
  }
  Geom2dAdaptor_Curve C(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3, Standard_True));
  ASSERT_NEAR(C.Value(C.FirstParameter()).Distance(C.Value(C.LastParameter())), 0.0, 1e-12);
  Inter I;
  I.Perform(C, domainOf(C), 1e-7, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_EQ(I.NbPoints(), 0);
}

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, TangencyIsTheStretchWithinTolerance)
{
  // y = x^2 touches y = 0 at x = 0; the curves lie within TolConf where
  // x^2 <= TolConf, that is u = (x + 1) / 2 within sqrt(TolConf) / 2 of 1/2.
  // The finer searches on the tangent zones end in that one segment.
  Geom2dAdaptor_Curve C1(parabola());
  Geom2dAdaptor_Curve C2(bezier({gp_Pnt2d(-1, 0), gp_Pnt2d(1, 0)}));
  const double        aTolConf = 1e-7;
  Inter               I;
  I.Perform(C1, domainOf(C1), C2, domainOf(C2), aTolConf, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_EQ(I.NbPoints(), 0);
  ASSERT_EQ(I.NbSegments(), 1);
  const IntRes2d_IntersectionSegment& S = I.Segment(1);
  const double                        h = std::sqrt(aTolConf) / 2;
  EXPECT_NEAR(S.FirstPoint().ParamOnFirst(), 0.5 - h, 0.02 * h);
  EXPECT_NEAR(S.LastPoint().ParamOnFirst(), 0.5 + h, 0.02 * h);
  EXPECT_NEAR(S.FirstPoint().ParamOnSecond(), 0.5 - h, 0.02 * h);
  EXPECT_NEAR(S.LastPoint().ParamOnSecond(), 0.5 + h, 0.02 * h);
  EXPECT_FALSE(S.IsOpposite());
}

TEST(Geom2dInt_TheIntPCurvePCurveOfGInter, DegenerateInput)
{
  // A curve against itself: one segment over the whole of both, with
  // tolerances given or 0.
  Geom2dAdaptor_Curve C1(parabola());
  Geom2dAdaptor_Curve C2(parabola());
  Inter               I;
  for (double aTol : {1e-7, 0.0})
  {
    I.Perform(C1, domainOf(C1), C2, domainOf(C2), aTol, aTol);
    ASSERT_TRUE(I.IsDone());
    EXPECT_EQ(I.NbPoints(), 0);
    ASSERT_EQ(I.NbSegments(), 1);
    EXPECT_NEAR(I.Segment(1).FirstPoint().ParamOnFirst(), 0.0, 1e-9);
    EXPECT_NEAR(I.Segment(1).LastPoint().ParamOnFirst(), 1.0, 1e-9);
    EXPECT_NEAR(I.Segment(1).LastPoint().ParamOnSecond(), 1.0, 1e-9);
    EXPECT_FALSE(I.Segment(1).IsOpposite());
  }

  // A domain reduced to one parameter, off the other curve: nothing, done.
  Geom2dAdaptor_Curve   C3(bezier({gp_Pnt2d(-1, 0.25), gp_Pnt2d(1, 0.25)}));
  const IntRes2d_Domain aPoint(C1.Value(0.5), 0.5, 1e-7, C1.Value(0.5), 0.5, 1e-7);
  I.Perform(C1, aPoint, C3, domainOf(C3), 1e-7, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
  I.Perform(C1, aPoint, 1e-7, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());

  // Negative tolerances are raised like null ones.
  I.Perform(C1, domainOf(C1), C3, domainOf(C3), -1.0, -1.0);
  ASSERT_TRUE(I.IsDone());
  EXPECT_EQ(I.NbPoints(), 2);
}
