// The conic/curve front: type dispatch, kind order of conic pairs, and the
// walk over the C1 pieces of a curve.  The conic/conic intersector is
// replaced by a stand-in that records how it is called.
#include <Geom2dInt_GenIntConicCurve.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
int kind(const gp_Lin2d&) { return 0; }
int kind(const gp_Circ2d&) { return 1; }
int kind(const gp_Elips2d&) { return 2; }
int kind(const gp_Parab2d&) { return 3; }
int kind(const gp_Hypr2d&) { return 4; }

struct Call
{
  int  first, second;
  bool reversed;
};
std::vector<Call> theCalls;

// Answers one point at the first parameters of its two domains.
class StandInConicConic : public IntRes2d_Intersection
{
public:
  template <class A, class B>
  void Perform(const A& K1, const IntRes2d_Domain& D1, const B& K2, const IntRes2d_Domain& D2, double, double)
  {
    ResetFields();
    theCalls.push_back(Call{kind(K1), kind(K2), ReversedParameters() == Standard_True});
    const IntRes2d_Transition T;
    Insert(IntRes2d_IntersectionPoint(gp_Pnt2d(0, 0), D1.FirstParameter(), D2.FirstParameter(), T, T,
                                      ReversedParameters()));
    done = Standard_True;
  }
};

typedef Geom2dInt_GenIntConicCurve<StandInConicConic> Front;

const gp_Ax2d THE_AXIS(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));

IntRes2d_Domain domainOf(const Adaptor2d_Curve2d& C, const double a, const double b)
{
  return IntRes2d_Domain(C.Value(a), a, 1e-7, C.Value(b), b, 1e-7);
}

// A degree-1 B-spline through the given points, knots 0, 1, ..., n - 1: one
// C1 piece per span.
Geom2dAdaptor_Curve polyline(const std::vector<gp_Pnt2d>& thePoints)
{
  const int            n = static_cast<int>(thePoints.size());
  TColgp_Array1OfPnt2d aPoles(1, n);
  TColStd_Array1OfReal    aKnots(1, n);
  TColStd_Array1OfInteger aMults(1, n);
  for (int i = 1; i <= n; ++i)
  {
    aPoles(i) = thePoints[i - 1];
    aKnots(i) = i - 1;
    aMults(i) = (i == 1 || i == n) ? 2 : 1;
  }
  return Geom2dAdaptor_Curve(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1));
}

// Crosses the x axis at x = 0.5, 1.5 and 2.5 (parameters the same).
Geom2dAdaptor_Curve zigzag()
{
  return polyline({gp_Pnt2d(0, 1), gp_Pnt2d(1, -1), gp_Pnt2d(2, 1), gp_Pnt2d(3, -1)});
}

// The zigzag, with points that cannot be evaluated (NaN) on its first span
// (its end included),
// seen as a general curve.
class BrokenFirstSpan : public Adaptor2d_Curve2d
{
public:
  BrokenFirstSpan() : myCurve(zigzag()) {}
  Standard_Real     FirstParameter() const override { return 0.0; }
  Standard_Real     LastParameter() const override { return 3.0; }
  GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }
  Standard_Integer  NbIntervals(const GeomAbs_Shape) const override { return 3; }
  void              Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    for (int i = 0; i <= 3; ++i)
      T(T.Lower() + i) = i;
  }
  Standard_Integer NbSamples() const override { return 10; }
  gp_Pnt2d         Value(const Standard_Real U) const override
  {
    gp_Pnt2d P;
    D0(U, P);
    return P;
  }
  void D0(const Standard_Real U, gp_Pnt2d& P) const override
  {
    gp_Vec2d V;
    D1(U, P, V);
  }
  void D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const override
  {
    gp_Vec2d W;
    D2(U, P, V, W);
  }
  void D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const override
  {
    myCurve.D2(U, P, V1, V2);
    if (U <= 1.0)
      P.SetCoord(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
  }

private:
  Geom2dAdaptor_Curve myCurve;
};
} // namespace

// A curve that is itself a conic goes to the conic/conic intersector with
// the two kinds in the order line, circle, ellipse, parabola, hyperbola;
// the result lists the front's conic first either way.
TEST(Geom2dInt_IntConicCurveOfGInter, ConicPairsInKindOrder)
{
  const gp_Lin2d   aLin(THE_AXIS);
  const gp_Circ2d  aCirc(THE_AXIS, 1.0);
  const gp_Elips2d anEl(THE_AXIS, 2.0, 1.0);
  const gp_Hypr2d  aHyp(THE_AXIS, 2.0, 1.0);
  const Geom2dAdaptor_Curve aCircle(new Geom2d_Circle(aCirc));
  const Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), -2.0, 2.0);
  const Geom2dAdaptor_Curve aParab(new Geom2d_Parabola(THE_AXIS, 1.0), -2.0, 2.0);
  const IntRes2d_Domain     D1(gp_Pnt2d(0, 0), 0.25, 1e-7, gp_Pnt2d(0, 0), 2.0, 1e-7);
  const IntRes2d_Domain     D2(gp_Pnt2d(0, 0), -1.5, 1e-7, gp_Pnt2d(0, 0), 1.5, 1e-7);

  struct Case
  {
    std::function<void(Front&)> run;
    Call                        expected;
  };
  const Case aCases[] = {
    {[&](Front& F) { F.Perform(anEl, D1, aCircle, D2, 1e-7, 1e-7); }, {1, 2, true}},
    {[&](Front& F) { F.Perform(aLin, D1, aCircle, D2, 1e-7, 1e-7); }, {0, 1, false}},
    {[&](Front& F) { F.Perform(aHyp, D1, aParab, D2, 1e-7, 1e-7); }, {3, 4, true}},
    {[&](Front& F) { F.Perform(aCirc, D1, aCircle, D2, 1e-7, 1e-7); }, {1, 1, false}},
    {[&](Front& F) { F.Perform(aCirc, D1, aLine, D2, 1e-7, 1e-7); }, {0, 1, true}},
  };
  for (const Case& c : aCases)
  {
    theCalls.clear();
    Front aFront;
    c.run(aFront);
    ASSERT_EQ(theCalls.size(), 1u);
    EXPECT_EQ(theCalls[0].first, c.expected.first);
    EXPECT_EQ(theCalls[0].second, c.expected.second);
    EXPECT_EQ(theCalls[0].reversed, c.expected.reversed);
    ASSERT_TRUE(aFront.IsDone());
    ASSERT_EQ(aFront.NbPoints(), 1);
    EXPECT_DOUBLE_EQ(aFront.Point(1).ParamOnFirst(), 0.25);
    EXPECT_DOUBLE_EQ(aFront.Point(1).ParamOnSecond(), -1.5);
  }
}

// A line against a B-spline of three C1 pieces covering the whole curve:
// one crossing per piece, merged in order, all in the middle of the curve.
TEST(Geom2dInt_IntConicCurveOfGInter, PiecesOfACompositeCurve)
{
  const Geom2dAdaptor_Curve aZig = zigzag();
  const Front aFront(gp_Lin2d(THE_AXIS), IntRes2d_Domain(), aZig, domainOf(aZig, 0.0, 3.0), 1e-7, 1e-7);
  ASSERT_TRUE(aFront.IsDone());
  ASSERT_EQ(aFront.NbPoints(), 3);
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_NEAR(aFront.Point(i).ParamOnFirst(), i - 0.5, 1e-9);
    EXPECT_NEAR(aFront.Point(i).ParamOnSecond(), i - 0.5, 1e-9);
    EXPECT_EQ(aFront.Point(i).TransitionOfSecond().PositionOnCurve(), IntRes2d_Middle);
  }
  EXPECT_THROW(Front(gp_Lin2d(THE_AXIS), IntRes2d_Domain(), aZig, IntRes2d_Domain(), 1e-7, 1e-7),
               Standard_DomainError);
}

// A point at the end of a restricted curve domain stays at the end when the
// pieces are merged: the B-spline through (0,0), (1,1), (2,0), (3,1) on
// [0.5, 2.5] meets x = 2.5 at (2.5, 0.5), its domain end.
TEST(Geom2dInt_IntConicCurveOfGInter, DomainEndKeepsItsPosition)
{
  const Geom2dAdaptor_Curve aCurve = polyline({gp_Pnt2d(0, 0), gp_Pnt2d(1, 1), gp_Pnt2d(2, 0), gp_Pnt2d(3, 1)});
  const gp_Lin2d            aCut(gp_Pnt2d(2.5, 0), gp_Dir2d(0, 1));
  const Front aFront(aCut, IntRes2d_Domain(), aCurve, domainOf(aCurve, 0.5, 2.5), 1e-7, 1e-7);
  ASSERT_TRUE(aFront.IsDone());
  ASSERT_EQ(aFront.NbPoints(), 1);
  const IntRes2d_IntersectionPoint& P = aFront.Point(1);
  EXPECT_NEAR(P.Value().Distance(gp_Pnt2d(2.5, 0.5)), 0.0, 1e-12);
  EXPECT_NEAR(P.ParamOnFirst(), 0.5, 1e-12);
  EXPECT_NEAR(P.ParamOnSecond(), 2.5, 1e-12);
  EXPECT_EQ(P.TransitionOfSecond().PositionOnCurve(), IntRes2d_End);
}

// A domain beginning after the first piece: that piece is passed over and
// the walk goes on; a domain beside the curve yields no piece and the
// result is not done.
TEST(Geom2dInt_IntConicCurveOfGInter, PiecesBeforeTheDomain)
{
  const Geom2dAdaptor_Curve aZig = zigzag();
  Front aFront(gp_Lin2d(THE_AXIS), IntRes2d_Domain(), aZig, domainOf(aZig, 1.2, 3.0), 1e-7, 1e-7);
  ASSERT_TRUE(aFront.IsDone());
  ASSERT_EQ(aFront.NbPoints(), 2);
  EXPECT_NEAR(aFront.Point(1).ParamOnSecond(), 1.5, 1e-9);
  EXPECT_NEAR(aFront.Point(2).ParamOnSecond(), 2.5, 1e-9);

  aFront.Perform(gp_Lin2d(THE_AXIS), IntRes2d_Domain(), aZig, domainOf(aZig, 5.0, 6.0), 1e-7, 1e-7);
  EXPECT_FALSE(aFront.IsDone());
}

// A piece that cannot be intersected leaves the whole result not done, even
// when a later piece succeeds.
TEST(Geom2dInt_IntConicCurveOfGInter, FailedPieceIsNotHidden)
{
  const BrokenFirstSpan aCurve;
  const IntRes2d_Domain D2(gp_Pnt2d(0, 1), 0.0, 1e-7, gp_Pnt2d(3, -1), 3.0, 1e-7);
  Geom2dInt_TheIntConicCurveOfGInter aPiece;
  aPiece.Perform(gp_Lin2d(THE_AXIS), IntRes2d_Domain(), aCurve,
                 IntRes2d_Domain(gp_Pnt2d(0, 1), 0.0, 1e-7, gp_Pnt2d(1, -1), 1.0, 1e-7), 1e-7, 1e-7);
  ASSERT_FALSE(aPiece.IsDone());
  const Front aFront(gp_Lin2d(THE_AXIS), IntRes2d_Domain(), aCurve, D2, 1e-7, 1e-7);
  EXPECT_FALSE(aFront.IsDone());
}
