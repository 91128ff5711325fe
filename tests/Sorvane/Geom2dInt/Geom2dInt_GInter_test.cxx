// Dispatch by curve types and the piece-by-piece walk of the general 2D
// curve intersector.
#include <Geom2dInt_GInter.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace
{
const double THE_PI = 3.14159265358979323846;

Handle(Geom2d_Curve) bezier(std::initializer_list<gp_Pnt2d> thePoles)
{
  TColgp_Array1OfPnt2d aPoles(1, int(thePoles.size()));
  int                  i = 1;
  for (const gp_Pnt2d& P : thePoles)
    aPoles(i++) = P;
  return new Geom2d_BezierCurve(aPoles);
}

// Degree 1 through (0,0), (1,1), (2,0), (3,1), knots 0 .. 3: three C1
// intervals.
Handle(Geom2d_Curve) zigzag()
{
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(1, 1);
  aPoles(3) = gp_Pnt2d(2, 0);
  aPoles(4) = gp_Pnt2d(3, 1);
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  for (int i = 1; i <= 4; i++)
  {
    aKnots(i) = i - 1;
    aMults(i) = (i == 1 || i == 4) ? 2 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

// A curve of two C1 pieces on [0, 2] that cannot be evaluated up to u = 1
// (its points are not numbers) and is the segment (u, u - 1.5) beyond.
class HalfBroken : public Adaptor2d_Curve2d
{
public:
  Standard_Real     FirstParameter() const override { return 0.0; }
  Standard_Real     LastParameter() const override { return 2.0; }
  GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }
  Standard_Integer  NbIntervals(const GeomAbs_Shape) const override { return 2; }
  void              Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    for (int i = 0; i < 3; i++)
      T(T.Lower() + i) = i;
  }
  Standard_Integer NbSamples() const override { return 20; }
  gp_Pnt2d         Value(const Standard_Real U) const override
  {
    return U <= 1.0 ? gp_Pnt2d(std::nan(""), std::nan("")) : gp_Pnt2d(U, U - 1.5);
  }
  void D0(const Standard_Real U, gp_Pnt2d& P) const override { P = Value(U); }
  void D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const override
  {
    P = Value(U);
    V = U <= 1.0 ? gp_Vec2d(std::nan(""), std::nan("")) : gp_Vec2d(1, 1);
  }
  void D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const override
  {
    D1(U, P, V1);
    V2 = gp_Vec2d(0, 0);
  }
};

IntRes2d_Domain domainOf(const Adaptor2d_Curve2d& C, double u0, double u1, double theTol = 1e-7)
{
  return IntRes2d_Domain(C.Value(u0), u0, theTol, C.Value(u1), u1, theTol);
}
} // namespace

TEST(Geom2dInt_GInter, CompositeWalkKeepsTheEndsOfTheDomain)
{
  // The zigzag on [0.5, 2.5] against the vertical segment x = c from
  // y = -1 to 2 (v = (y + 1) / 3).  For c = 2.5 the crossing (2.5, 0.5) is
  // the end of the caller's domain, so it stays an end, although it is
  // inside the curve.  For c = 1.5 it is inside the domain.  For c = 0.25
  // the crossing lies before the domain.
  Geom2dAdaptor_Curve C1(zigzag());
  ASSERT_EQ(C1.NbIntervals(GeomAbs_C1), 3);
  struct Case
  {
    double            c, y;
    IntRes2d_Position Pos;
    int               NbPoints;
  };
  for (const Case& k : {Case{2.5, 0.5, IntRes2d_End, 1}, Case{1.5, 0.5, IntRes2d_Middle, 1},
                        Case{0.25, 0.25, IntRes2d_Middle, 0}})
  {
    Geom2dAdaptor_Curve C2(bezier({gp_Pnt2d(k.c, -1), gp_Pnt2d(k.c, 2)}));
    Geom2dInt_GInter    I(C1, domainOf(C1, 0.5, 2.5), C2, domainOf(C2, 0, 1), 1e-7, 1e-7);
    ASSERT_TRUE(I.IsDone()) << k.c;
    ASSERT_EQ(I.NbPoints(), k.NbPoints) << k.c;
    if (k.NbPoints == 0)
      continue;
    const IntRes2d_IntersectionPoint& P = I.Point(1);
    EXPECT_NEAR(P.ParamOnFirst(), k.c, 1e-9);
    EXPECT_NEAR(P.ParamOnSecond(), (k.y + 1) / 3, 1e-9);
    EXPECT_EQ(P.TransitionOfFirst().PositionOnCurve(), k.Pos) << k.c;
    EXPECT_EQ(P.TransitionOfSecond().PositionOnCurve(), IntRes2d_Middle);
  }
}

TEST(Geom2dInt_GInter, EveryPieceSkipped)
{
  // A domain 1e-11 long at a knot: no piece is longer than 1e-10, nothing is
  // intersected and the result is not done.
  Geom2dAdaptor_Curve C1(zigzag());
  Geom2dAdaptor_Curve C2(bezier({gp_Pnt2d(1, -1), gp_Pnt2d(1, 2)}));
  Geom2dInt_GInter    I(C1, domainOf(C1, 1.0, 1.0 + 1e-11), C2, domainOf(C2, 0, 1), 1e-7, 1e-7);
  EXPECT_FALSE(I.IsDone());
  EXPECT_THROW(I.NbPoints(), StdFail_NotDone);
}

TEST(Geom2dInt_GInter, FailedPieceLeavesTheResultNotDone)
{
  // Against the x axis the second piece alone gives the point (1.5, 0); the
  // first piece's root search fails, so the whole result is not done, even
  // though the piece after it succeeded.
  HalfBroken          C1;
  Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  const IntRes2d_Domain aLineDom(gp_Pnt2d(-5, 0), -5.0, 1e-7, gp_Pnt2d(5, 0), 5.0, 1e-7);
  Geom2dInt_GInter    I;
  I.Perform(C1, IntRes2d_Domain(gp_Pnt2d(0, 0), 0.0, 1e-7, gp_Pnt2d(2, 0.5), 2.0, 1e-7), aLine, aLineDom, 1e-7,
            1e-7);
  EXPECT_FALSE(I.IsDone());

  // The second piece alone is found.
  I.Perform(C1, IntRes2d_Domain(gp_Pnt2d(1, -0.5), 1.0, 1e-7, gp_Pnt2d(2, 0.5), 2.0, 1e-7), aLine, aLineDom, 1e-7,
            1e-7);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 1);
  EXPECT_NEAR(I.Point(1).ParamOnFirst(), 1.5, 1e-9);
  EXPECT_NEAR(I.Point(1).ParamOnSecond(), 1.5, 1e-9);
}

TEST(Geom2dInt_GInter, TwoFreeFormCurves)
{
  // y = x^2 (x = 2u - 1) against y = 0.25 from x = -1 to 1: crossings at
  // u = v = 0.25 and 0.75, on the whole curves.
  Geom2dAdaptor_Curve C1(bezier({gp_Pnt2d(-1, 1), gp_Pnt2d(0, -1), gp_Pnt2d(1, 1)}));
  Geom2dAdaptor_Curve C2(bezier({gp_Pnt2d(-1, 0.25), gp_Pnt2d(1, 0.25)}));
  Geom2dInt_GInter    I(C1, C2, 1e-7, 1e-7);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 2);
  EXPECT_NEAR(I.Point(1).ParamOnFirst(), 0.25, 1e-9);
  EXPECT_NEAR(I.Point(2).ParamOnSecond(), 0.75, 1e-9);
}

TEST(Geom2dInt_GInter, ConicAndCurveInEitherOrder)
{
  // The parabola y = x^2 (x = 2u - 1) and the line y = 0.25 (parameter x):
  // u = 0.25, 0.75 and x = -0.5, 0.5, whichever curve comes first.
  Geom2dAdaptor_Curve aPar(bezier({gp_Pnt2d(-1, 1), gp_Pnt2d(0, -1), gp_Pnt2d(1, 1)}));
  Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0, 0.25), gp_Dir2d(1, 0)));
  for (bool isLineFirst : {false, true})
  {
    Geom2dInt_GInter I;
    if (isLineFirst)
      I.Perform(aLine, aPar, 1e-7, 1e-7);
    else
      I.Perform(aPar, aLine, 1e-7, 1e-7);
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbPoints(), 2) << isLineFirst;
    for (int i = 1; i <= 2; i++)
    {
      const IntRes2d_IntersectionPoint& P  = I.Point(i);
      const double                      u  = isLineFirst ? P.ParamOnSecond() : P.ParamOnFirst();
      const double                      x  = isLineFirst ? P.ParamOnFirst() : P.ParamOnSecond();
      EXPECT_NEAR(u, i == 1 ? 0.25 : 0.75, 1e-9);
      EXPECT_NEAR(x, 2 * u - 1, 1e-9);
    }
  }
}

TEST(Geom2dInt_GInter, LineAndCircleInEitherOrder)
{
  // The x axis and the unit circle meet at x = -1 (angle pi) and x = 1
  // (angle 0, that is 2 pi on the circle's domain [0, 2 pi]).  Whichever
  // comes first, each point pairs a line parameter x with an angle a of
  // cosine x, and points come ordered by the parameter on the first curve.
  Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  Geom2dAdaptor_Curve aCircle(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0));
  for (bool isLineFirst : {true, false})
  {
    Geom2dInt_GInter I;
    if (isLineFirst)
      I.Perform(aLine, aCircle, 1e-7, 1e-7);
    else
      I.Perform(aCircle, aLine, 1e-7, 1e-7);
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbPoints(), 2) << isLineFirst;
    double aSum = 0;
    for (int i = 1; i <= 2; i++)
    {
      const IntRes2d_IntersectionPoint& P = I.Point(i);
      const double x = isLineFirst ? P.ParamOnFirst() : P.ParamOnSecond();
      const double a = isLineFirst ? P.ParamOnSecond() : P.ParamOnFirst();
      EXPECT_NEAR(std::abs(x), 1.0, 1e-9);
      EXPECT_NEAR(std::cos(a), x, 1e-9);
      EXPECT_NEAR(std::sin(a), 0.0, 1e-9);
      EXPECT_NEAR(P.Value().X(), x, 1e-9);
      aSum += x;
    }
    EXPECT_NEAR(aSum, 0.0, 1e-9);
    EXPECT_LT(I.Point(1).ParamOnFirst(), I.Point(2).ParamOnFirst());
  }
}

TEST(Geom2dInt_GInter, ConicPairsPassedInTheOtherOrder)
{
  // The first curve comes after the second in the conic/conic order, so
  // the pair is passed swapped; the result still reads in the caller's
  // order.  x^2/4 + y^2 = 1 against y = 0: (+-2, 0), angles 0 (or 2 pi) and
  // pi, line parameters +-2.  x^2 - y^2 = 1 (x = cosh t, y = sinh t) against
  // x = y^2 (x = u^2, y = u): u^2 = phi, the golden ratio, so
  // t = +-asinh(sqrt(phi)) and u = +-sqrt(phi).
  const gp_Ax2d anAxis(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const double  phi = (1 + std::sqrt(5.0)) / 2;
  struct Case
  {
    Handle(Geom2d_Curve) First, Second;
    double               U[2], V[2];
  };
  const Case aCases[] = {
    {new Geom2d_Ellipse(anAxis, 2.0, 1.0), new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), {0.0, THE_PI}, {2, -2}},
    {new Geom2d_Hyperbola(anAxis, 1.0, 1.0), new Geom2d_Parabola(anAxis, 0.25),
     {-std::asinh(std::sqrt(phi)), std::asinh(std::sqrt(phi))}, {-std::sqrt(phi), std::sqrt(phi)}}};
  for (const Case& c : aCases)
  {
    Geom2dAdaptor_Curve C1(c.First), C2(c.Second);
    Geom2dInt_GInter    I(C1, C2, 1e-7, 1e-7);
    ASSERT_TRUE(I.IsDone());
    ASSERT_EQ(I.NbPoints(), 2) << C1.GetType();
    for (int i = 1; i <= 2; i++)
    {
      const IntRes2d_IntersectionPoint& P = I.Point(i);
      // Angles are read modulo a turn.
      const double u = P.ParamOnFirst();
      const double du = C1.GetType() == GeomAbs_Ellipse ? std::remainder(u - c.U[i - 1], 2 * THE_PI) : u - c.U[i - 1];
      EXPECT_NEAR(du, 0.0, 1e-8) << i;
      EXPECT_NEAR(P.ParamOnSecond(), c.V[i - 1], 1e-8) << i;
      EXPECT_NEAR(C1.Value(u).Distance(P.Value()), 0.0, 1e-8);
      EXPECT_NEAR(C2.Value(P.ParamOnSecond()).Distance(P.Value()), 0.0, 1e-8);
    }
  }
}

TEST(Geom2dInt_GInter, ComputeDomain)
{
  const Geom2dInt_GInter I;
  Geom2dAdaptor_Curve    anArc(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0), 1.0, 2.0);
  const IntRes2d_Domain  D = I.ComputeDomain(anArc, 1e-6);
  ASSERT_TRUE(D.HasFirstPoint() && D.HasLastPoint());
  EXPECT_TRUE(D.IsClosed());
  EXPECT_DOUBLE_EQ(D.FirstParameter(), 1.0);
  EXPECT_DOUBLE_EQ(D.LastParameter(), 2.0);
  EXPECT_DOUBLE_EQ(D.FirstTolerance(), 1e-6);
  double p0, p1;
  D.EquivalentParameters(p0, p1);
  EXPECT_DOUBLE_EQ(p0, 1.0);
  EXPECT_DOUBLE_EQ(p1, 1.0 + THE_PI + THE_PI);
  EXPECT_NEAR(D.LastPoint().X(), 2 * std::cos(2.0), 1e-15);

  Geom2dAdaptor_Curve   aLine(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  const IntRes2d_Domain L = I.ComputeDomain(aLine, 1e-6);
  EXPECT_FALSE(L.HasFirstPoint());
  EXPECT_FALSE(L.HasLastPoint());
  Geom2dAdaptor_Curve   aRay(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 3.0, 1e200);
  const IntRes2d_Domain R = I.ComputeDomain(aRay, 1e-6);
  EXPECT_TRUE(R.HasFirstPoint());
  EXPECT_FALSE(R.HasLastPoint());
  EXPECT_FALSE(R.IsClosed());
}

TEST(Geom2dInt_GInter, SelfIntersection)
{
  // A conic never crosses itself.
  Geom2dAdaptor_Curve aCircle(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0));
  Geom2dInt_GInter    I(aCircle, 1e-7, 1e-7);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());

  // The loop with poles (0,-1), (2,3), (2,-3), (0,1) crosses itself at
  // (0.6, 0), u = 1/2 -/+ sqrt(15) / 10 (x = 6u(1-u), y odd about u = 1/2).
  Geom2dAdaptor_Curve aLoop(bezier({gp_Pnt2d(0, -1), gp_Pnt2d(2, 3), gp_Pnt2d(2, -3), gp_Pnt2d(0, 1)}));
  I.Perform(aLoop, 1e-7, 1e-7);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbPoints(), 1);
  EXPECT_NEAR(I.Point(1).Value().X(), 0.6, 1e-9);
  EXPECT_NEAR(std::abs(I.Point(1).ParamOnFirst() - I.Point(1).ParamOnSecond()), std::sqrt(15.0) / 5, 1e-9);
}
