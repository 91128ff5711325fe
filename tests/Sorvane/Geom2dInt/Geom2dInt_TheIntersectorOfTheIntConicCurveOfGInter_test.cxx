// Intersection of an implicit conic with an adaptor curve.
#include <Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter.hxx>
#include <Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter.hxx>

#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double THE_2PI = 6.283185307179586;

typedef Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter Intersector;

gp_Circ2d circle(const double theRadius)
{
  return gp_Circ2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), theRadius);
}

// The segment from A to B, parameters 0 to |AB|.
Geom2dAdaptor_Curve segment(const gp_Pnt2d& A, const gp_Pnt2d& B)
{
  return Geom2dAdaptor_Curve(new Geom2d_Line(A, gp_Dir2d(B.XY() - A.XY())), 0.0, A.Distance(B));
}

IntRes2d_Domain domainOf(const Adaptor2d_Curve2d& C, const double theTol = 1e-7)
{
  return IntRes2d_Domain(C.Value(C.FirstParameter()), C.FirstParameter(), theTol, C.Value(C.LastParameter()),
                         C.LastParameter(), theTol);
}

// A closed domain over one turn of a circle.
IntRes2d_Domain turnOf(const gp_Circ2d& C, const double theFirst = 0.0)
{
  IntRes2d_Domain D(ElCLib::Value(theFirst, C), theFirst, 1e-7, ElCLib::Value(theFirst + THE_2PI, C),
                    theFirst + THE_2PI, 1e-7);
  D.SetEquivalentParameters(theFirst, theFirst + THE_2PI);
  return D;
}
} // namespace

// The line y = 1 from x = -3 to 3 crosses the circle of radius 2 at
// (+-sqrt 3, 1): circle parameters pi/6 and 5pi/6, line parameters 3 -+ sqrt 3.
TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, LineCrossesCircleTwice)
{
  const gp_Circ2d           aCirc = circle(2.0);
  const Geom2dAdaptor_Curve aLine = segment(gp_Pnt2d(-3, 1), gp_Pnt2d(3, 1));
  const double              r3    = std::sqrt(3.0);
  for (const bool isReversed : {false, true})
  {
    Intersector anInter;
    anInter.SetReversedParameters(isReversed);
    anInter.Perform(IntCurve_IConicTool(aCirc), turnOf(aCirc), aLine, domainOf(aLine), 1e-7, 1e-7);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(anInter.NbPoints(), 2);
    EXPECT_EQ(anInter.NbSegments(), 0);
    // Ordered along the first curve of the result: the circle, or the line
    // when reversed.
    const double aCircPar[2] = {M_PI / 6.0, 5.0 * M_PI / 6.0};
    const double aLinePar[2] = {3.0 - r3, 3.0 + r3};
    for (int i = 0; i < 2; ++i)
    {
      // Not reversed: the circle's points at pi/6 then 5pi/6, i.e. line
      // parameters 3 + sqrt 3 then 3 - sqrt 3; reversed: the other order.
      const int                         k = isReversed ? 1 - i : i;
      const IntRes2d_IntersectionPoint& P = anInter.Point(i + 1);
      const double                      u = aCircPar[k], s = aLinePar[1 - k];
      EXPECT_NEAR(P.ParamOnFirst(), isReversed ? s : u, 1e-9);
      EXPECT_NEAR(P.ParamOnSecond(), isReversed ? u : s, 1e-9);
      EXPECT_NEAR(P.Value().Distance(gp_Pnt2d(k == 0 ? r3 : -r3, 1.0)), 0.0, 1e-9);
      // Tangents: circle 2(-sin u, cos u), line (1, 0); their cross product
      // is -2 cos u, negative at pi/6: the circle goes In, the line Out.
      const IntRes2d_Transition& aCircTr = isReversed ? P.TransitionOfSecond() : P.TransitionOfFirst();
      const IntRes2d_Transition& aLineTr = isReversed ? P.TransitionOfFirst() : P.TransitionOfSecond();
      EXPECT_EQ(aCircTr.TransitionType(), k == 0 ? IntRes2d_In : IntRes2d_Out);
      EXPECT_EQ(aLineTr.TransitionType(), k == 0 ? IntRes2d_Out : IntRes2d_In);
      EXPECT_EQ(aCircTr.PositionOnCurve(), IntRes2d_Middle);
    }
  }
}

// A curve point beyond the conic's domain end is kept when it lies within
// that end's tolerance, dropped otherwise.
TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, ConicDomainTolerance)
{
  const gp_Lin2d        anAxis(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const IntRes2d_Domain D1(gp_Pnt2d(0, 0), 0.0, 1e-3, gp_Pnt2d(1, 0), 1.0, 1e-3);
  struct Case
  {
    double x;
    int    nb;
  };
  for (const Case& c : {Case{0.5, 1}, Case{1.0005, 1}, Case{1.01, 0}, Case{-0.0009, 1}, Case{-0.002, 0}})
  {
    const Geom2dAdaptor_Curve aCut = segment(gp_Pnt2d(c.x, -1), gp_Pnt2d(c.x, 1));
    const Intersector         anInter(IntCurve_IConicTool(anAxis), D1, aCut, domainOf(aCut), 1e-7, 1e-7);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(anInter.NbPoints(), c.nb) << c.x;
    if (c.nb == 1)
    {
      EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), c.x, 1e-12);
      EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), 1.0, 1e-9);
      const IntRes2d_Position aPos = anInter.Point(1).TransitionOfFirst().PositionOnCurve();
      EXPECT_EQ(aPos, c.x > 1.0 ? IntRes2d_End : c.x < 0.0 ? IntRes2d_Head : IntRes2d_Middle);
    }
  }
}

// A curve coincident with the circle over an arc through the parameter 0:
// two segments, on the circle parameters [0, 0.5] and [6, 2 pi].
TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, CoincidentArcAcrossTheSeam)
{
  const gp_Circ2d           aCirc = circle(3.0);
  const Geom2dAdaptor_Curve anArc(new Geom2d_Circle(aCirc), 6.0, 0.5 + THE_2PI);
  const Intersector anInter(IntCurve_IConicTool(aCirc), turnOf(aCirc), anArc, domainOf(anArc), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  EXPECT_EQ(anInter.NbPoints(), 0);
  ASSERT_EQ(anInter.NbSegments(), 2);
  const IntRes2d_IntersectionSegment& S1 = anInter.Segment(1);
  const IntRes2d_IntersectionSegment& S2 = anInter.Segment(2);
  EXPECT_NEAR(S1.FirstPoint().ParamOnFirst(), 0.0, 1e-9);
  EXPECT_NEAR(S1.LastPoint().ParamOnFirst(), 0.5, 1e-9);
  EXPECT_NEAR(S1.FirstPoint().ParamOnSecond(), THE_2PI, 1e-7);
  EXPECT_NEAR(S1.LastPoint().ParamOnSecond(), 0.5 + THE_2PI, 1e-9);
  EXPECT_NEAR(S2.FirstPoint().ParamOnFirst(), 6.0, 1e-9);
  EXPECT_NEAR(S2.LastPoint().ParamOnFirst(), THE_2PI, 1e-9);
  EXPECT_NEAR(S2.FirstPoint().ParamOnSecond(), 6.0, 1e-9);
  EXPECT_NEAR(S2.LastPoint().ParamOnSecond(), THE_2PI, 1e-7);
  EXPECT_FALSE(S1.IsOpposite());
  EXPECT_FALSE(S2.IsOpposite());
  EXPECT_EQ(S1.FirstPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(S2.LastPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_End);
  EXPECT_EQ(S2.FirstPoint().TransitionOfSecond().PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(S1.LastPoint().TransitionOfSecond().PositionOnCurve(), IntRes2d_End);
  EXPECT_TRUE(S1.FirstPoint().TransitionOfFirst().IsTangent());
}

// A segment running against the line's direction over a bounded stretch of
// it: one opposite segment, clipped to the line's domain.
TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, OppositeOverlapClippedToTheConicDomain)
{
  const gp_Lin2d            anAxis(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const IntRes2d_Domain     D1(gp_Pnt2d(0, 0), 0.0, 1e-7, gp_Pnt2d(2, 0), 2.0, 1e-7);
  const Geom2dAdaptor_Curve aBack = segment(gp_Pnt2d(3, 0), gp_Pnt2d(1, 0));
  const Intersector         anInter(IntCurve_IConicTool(anAxis), D1, aBack, domainOf(aBack), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  EXPECT_EQ(anInter.NbPoints(), 0);
  ASSERT_EQ(anInter.NbSegments(), 1);
  const IntRes2d_IntersectionSegment& S = anInter.Segment(1);
  EXPECT_TRUE(S.IsOpposite());
  // Increasing line parameter: from x = 1 (segment parameter 2) to the
  // domain end x = 2 (segment parameter 1).
  EXPECT_NEAR(S.FirstPoint().ParamOnFirst(), 1.0, 1e-9);
  EXPECT_NEAR(S.FirstPoint().ParamOnSecond(), 2.0, 1e-9);
  EXPECT_NEAR(S.LastPoint().ParamOnFirst(), 2.0, 1e-9);
  EXPECT_NEAR(S.LastPoint().ParamOnSecond(), 1.0, 1e-9);
  EXPECT_EQ(S.LastPoint().TransitionOfFirst().PositionOnCurve(), IntRes2d_End);
}

// A coincident stretch shorter than the confusion tolerance on a conic whose
// domain is not closed is one point.
TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, TinyOverlapIsAPoint)
{
  const gp_Lin2d            anAxis(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const Geom2dAdaptor_Curve aBit = segment(gp_Pnt2d(0.25, 0), gp_Pnt2d(0.25 + 5e-8, 0));
  const Intersector anInter(IntCurve_IConicTool(anAxis), IntRes2d_Domain(), aBit, domainOf(aBit, 1e-9), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  EXPECT_EQ(anInter.NbSegments(), 0);
  ASSERT_EQ(anInter.NbPoints(), 1);
  EXPECT_NEAR(anInter.Point(1).ParamOnFirst(), 0.25, 1e-12);
  EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), 0.0, 1e-12);
}

// A curve ending near the conic's domain end, off the conic by more than the
// intersection tolerance (so no root there): a point at that end when the
// two domain ends meet within their tolerances, nothing otherwise.
TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, MeetingDomainEnds)
{
  const gp_Lin2d        anAxis(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const IntRes2d_Domain D1(gp_Pnt2d(0, 0), 0.0, 1e-3, gp_Pnt2d(1, 0), 1.0, 1e-3);
  for (const double aGap : {1e-5, 1e-2})
  {
    const Geom2dAdaptor_Curve aDrop = segment(gp_Pnt2d(1, 1), gp_Pnt2d(1, aGap));
    const Intersector         anInter(IntCurve_IConicTool(anAxis), D1, aDrop, domainOf(aDrop), 1e-7, 1e-7);
    ASSERT_TRUE(anInter.IsDone());
    if (aGap > 1e-3)
    {
      EXPECT_EQ(anInter.NbPoints(), 0);
      continue;
    }
    ASSERT_EQ(anInter.NbPoints(), 1);
    const IntRes2d_IntersectionPoint& P = anInter.Point(1);
    EXPECT_DOUBLE_EQ(P.ParamOnFirst(), 1.0);
    EXPECT_DOUBLE_EQ(P.ParamOnSecond(), 1.0 - aGap);
    EXPECT_EQ(P.Value().Distance(gp_Pnt2d(1, 0)), 0.0);
    EXPECT_EQ(P.TransitionOfFirst().PositionOnCurve(), IntRes2d_End);
    EXPECT_EQ(P.TransitionOfSecond().PositionOnCurve(), IntRes2d_End);
    // The curve runs along -y through the x axis: cross product of (1, 0)
    // and (0, -1) is -1, the line goes In.
    EXPECT_EQ(P.TransitionOfFirst().TransitionType(), IntRes2d_In);
  }
}

// The line y = 2 touches the circle of radius 2 at (0, 2).
TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, TangentContact)
{
  const gp_Circ2d           aCirc = circle(2.0);
  const Geom2dAdaptor_Curve aLine = segment(gp_Pnt2d(-3, 2), gp_Pnt2d(2, 2));
  const Intersector anInter(IntCurve_IConicTool(aCirc), turnOf(aCirc), aLine, domainOf(aLine), 1e-7, 1e-7);
  ASSERT_TRUE(anInter.IsDone());
  ASSERT_EQ(anInter.NbPoints(), 1);
  const IntRes2d_IntersectionPoint& P = anInter.Point(1);
  EXPECT_NEAR(P.ParamOnFirst(), M_PI / 2.0, 1e-6);
  EXPECT_NEAR(P.ParamOnSecond(), 3.0, 2e-6);
  EXPECT_EQ(P.TransitionOfFirst().TransitionType(), IntRes2d_Touch);
  EXPECT_EQ(P.TransitionOfSecond().TransitionType(), IntRes2d_Touch);
  // The circle at (0, 2) runs in -x, against the line: opposite; the line
  // lies outside the circle.
  EXPECT_TRUE(P.TransitionOfFirst().IsOpposite());
  EXPECT_EQ(P.TransitionOfSecond().Situation(), IntRes2d_Outside);
}

TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, CurveDomainMustBeBounded)
{
  const gp_Circ2d           aCirc = circle(2.0);
  const Geom2dAdaptor_Curve aLine = segment(gp_Pnt2d(-3, 1), gp_Pnt2d(3, 1));
  Intersector               anInter(IntCurve_IConicTool(aCirc), turnOf(aCirc), aLine, domainOf(aLine), 1e-7, 1e-7);
  ASSERT_EQ(anInter.NbPoints(), 2);
  const IntRes2d_Domain aHalf(gp_Pnt2d(-3, 1), 0.0, 1e-7, Standard_True);
  try
  {
    anInter.Perform(IntCurve_IConicTool(aCirc), turnOf(aCirc), aLine, aHalf, 1e-7, 1e-7);
    FAIL() << "no exception";
  }
  catch (const Standard_ConstructionError& e)
  {
    EXPECT_STREQ(e.GetMessageString(), "Domaine sur courbe incorrect");
  }
  EXPECT_FALSE(anInter.IsDone());
  EXPECT_THROW(anInter.Perform(IntCurve_IConicTool(aCirc), turnOf(aCirc), aLine, IntRes2d_Domain(), 1e-7, 1e-7),
               Standard_ConstructionError);
}

// Degenerate curve domains and tolerances end, done: a domain of zero
// length on the crossing, one given backwards, tolerances of zero or below.
TEST(Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter, DegenerateInput)
{
  const gp_Lin2d            anAxis(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const Geom2dAdaptor_Curve aCut = segment(gp_Pnt2d(0.5, -2), gp_Pnt2d(0.5, 2));
  const IntCurve_IConicTool aTool(anAxis);
  const IntRes2d_Domain     aPoint(aCut.Value(2.0), 2.0, 1e-7, aCut.Value(2.0), 2.0, 1e-7);
  const Intersector         onPoint(aTool, IntRes2d_Domain(), aCut, aPoint, 1e-7, 1e-7);
  ASSERT_TRUE(onPoint.IsDone());
  ASSERT_EQ(onPoint.NbPoints(), 1);
  EXPECT_DOUBLE_EQ(onPoint.Point(1).ParamOnFirst(), 0.5);

  const IntRes2d_Domain aBackwards(aCut.Value(3.0), 3.0, 1e-7, aCut.Value(1.0), 1.0, 1e-7);
  const Intersector     onBackwards(aTool, IntRes2d_Domain(), aCut, aBackwards, 1e-7, 1e-7);
  ASSERT_TRUE(onBackwards.IsDone());
  ASSERT_EQ(onBackwards.NbPoints(), 1);
  EXPECT_NEAR(onBackwards.Point(1).ParamOnSecond(), 2.0, 1e-9);

  // Bounds of an unbounded line: the crossing is still found on the axis.
  const Geom2dAdaptor_Curve aWhole(new Geom2d_Line(gp_Pnt2d(0.5, -2), gp_Dir2d(0, 1)));
  const IntRes2d_Domain     aHuge(aWhole.Value(-1e100), -1e100, 1e-7, aWhole.Value(1e100), 1e100, 1e-7);
  const Intersector         onHuge(aTool, IntRes2d_Domain(), aWhole, aHuge, 1e-7, 1e-7);
  ASSERT_TRUE(onHuge.IsDone());
  ASSERT_EQ(onHuge.NbPoints(), 1);
  EXPECT_NEAR(onHuge.Point(1).ParamOnFirst(), 0.5, 1e-9);

  for (const double aTol : {0.0, -1.0})
  {
    const Intersector anInter(aTool, IntRes2d_Domain(), aCut, domainOf(aCut), aTol, aTol);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(anInter.NbPoints(), 1);
    EXPECT_NEAR(anInter.Point(1).ParamOnSecond(), 2.0, 1e-9);
  }
}

// The function: the implicit value along the curve and its derivative,
// against a difference quotient.
TEST(Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter, ValueAndDerivative)
{
  const gp_Circ2d                                                  aCirc = circle(2.0);
  const Geom2dAdaptor_Curve                                        aLine = segment(gp_Pnt2d(-3, 1), gp_Pnt2d(3, 1));
  Geom2dInt_MyImpParToolOfTheIntersectorOfTheIntConicCurveOfGInter F(IntCurve_IConicTool(aCirc), aLine);
  const IntCurve_IConicTool                                        aTool(aCirc);
  for (const double s : {0.5, 2.0, 4.7})
  {
    double f = 0, d = 0, f2 = 0, d2 = 0;
    ASSERT_TRUE(F.Values(s, f, d));
    EXPECT_DOUBLE_EQ(f, aTool.Distance(aLine.Value(s)));
    const double h = 1e-6;
    F.Value(s + h, f2);
    double fm = 0;
    F.Value(s - h, fm);
    EXPECT_NEAR(d, (f2 - fm) / (2 * h), 1e-6);
    ASSERT_TRUE(F.Derivative(s, d2));
    EXPECT_DOUBLE_EQ(d2, d);
  }
}
