// The local curve/curve extremum: its equations and the solvers.
#include <Extrema_CCLocFOfLocECC.hxx>
#include <Extrema_CCLocFOfLocECC2d.hxx>
#include <Extrema_GenLocateExtCC.hxx>
#include <Extrema_LocECC.hxx>
#include <Extrema_LocateExtCC.hxx>
#include <Extrema_LocateExtCC2d.hxx>

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
Handle(Geom_BezierCurve) bezier(std::initializer_list<gp_Pnt> thePoles)
{
  TColgp_Array1OfPnt aPoles(1, static_cast<int>(thePoles.size()));
  int                i = 1;
  for (const gp_Pnt& aP : thePoles)
    aPoles(i++) = aP;
  return new Geom_BezierCurve(aPoles);
}

Handle(Geom2d_BezierCurve) bezier2d(std::initializer_list<gp_Pnt2d> thePoles)
{
  TColgp_Array1OfPnt2d aPoles(1, static_cast<int>(thePoles.size()));
  int                  i = 1;
  for (const gp_Pnt2d& aP : thePoles)
    aPoles(i++) = aP;
  return new Geom2d_BezierCurve(aPoles);
}

math_Vector uv(const double u, const double v)
{
  math_Vector X(1, 2);
  X(1) = u;
  X(2) = v;
  return X;
}
} // namespace

//=============================================================================
// Equations
//=============================================================================

TEST(Extrema_CurveCurve_CCLocF, ValuesAndJacobianOfRegularCurves)
{
  // A circle of radius 2 and a cubic: F(1) = W . Du / |Du|,
  // F(2) = W . Dv / |Dv|; the Jacobian against central differences.
  GeomAdaptor_Curve aC1(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0));
  GeomAdaptor_Curve aC2(bezier({gp_Pnt(-1, 3, 1), gp_Pnt(0, -2, 0), gp_Pnt(3, 4, -1), gp_Pnt(4, 0, 2)}));
  Extrema_CCLocFOfLocECC aF(aC1, aC2);
  EXPECT_EQ(aF.NbVariables(), 2);
  EXPECT_EQ(aF.NbEquations(), 2);
  const double u = 0.8, v = 0.3, h = 1e-6;
  math_Vector  F(1, 2), Fp(1, 2), Fm(1, 2);
  math_Matrix  D(1, 2, 1, 2);
  ASSERT_TRUE(aF.Values(uv(u, v), F, D));
  gp_Pnt P1, P2;
  gp_Vec D1, D2;
  aC1.D1(u, P1, D1);
  aC2.D1(v, P2, D2);
  const gp_Vec W(P1, P2);
  EXPECT_NEAR(F(1), W.Dot(D1) / D1.Magnitude(), 1e-14);
  EXPECT_NEAR(F(2), W.Dot(D2) / D2.Magnitude(), 1e-14);
  for (int j = 1; j <= 2; ++j)
  {
    ASSERT_TRUE(aF.Value(uv(u + (j == 1 ? h : 0), v + (j == 2 ? h : 0)), Fp));
    ASSERT_TRUE(aF.Value(uv(u - (j == 1 ? h : 0), v - (j == 2 ? h : 0)), Fm));
    for (int i = 1; i <= 2; ++i)
      EXPECT_NEAR(D(i, j), (Fp(i) - Fm(i)) / (2 * h), 1e-7) << i << j;
  }
  math_Matrix D2m(1, 2, 1, 2);
  ASSERT_TRUE(aF.Derivatives(uv(u, v), D2m));
  EXPECT_EQ(D2m(1, 2), D(1, 2));

  // Values restores the state: GetStateNumber records nothing away from a
  // solution.
  EXPECT_EQ(aF.GetStateNumber(), 0);
  EXPECT_EQ(aF.NbExt(), 0);
}

TEST(Extrema_CurveCurve_CCLocF, DegenerateTangentsAreSubstituted)
{
  // A line along Y through (0.5, 0, 0) as the second curve; the first
  // curves start with a vanishing derivative.
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0.5, -1, 0), gp_Dir(0, 1, 0)), -10, 10);
  struct Case
  {
    Handle(Geom_BezierCurve) Curve;
    gp_Dir                   Expected; // the tangent direction used at u = 0
  };
  const Case aCases[] = {
    // C'(0) = 0, C''(0) = 6 (1, 0, 0).
    {bezier({gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 1, 0)}), gp_Dir(1, 0, 0)},
    // C'(0) = C''(0) = 0, C'''(0) = 6 (1, 1, 0).
    {bezier({gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0)}), gp_Dir(1, 1, 0)},
    // C(u) = u^4 (1, 1, 0): three vanishing derivatives; the forward
    // difference -3 C(0) + 4 C(h) - C(2h) = -12 h^4 (1, 1, 0).
    {bezier({gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0)}),
     gp_Dir(-1, -1, 0)},
  };
  for (const Case& aCase : aCases)
  {
    GeomAdaptor_Curve      aC1(aCase.Curve);
    Extrema_CCLocFOfLocECC aF(aC1, aLine);
    math_Vector            F(1, 2);
    ASSERT_TRUE(aF.Value(uv(0.0, 1.0), F));
    // W from C1(0) = origin to the line point (0.5, 0, 0).
    EXPECT_NEAR(F(1), gp_Vec(0.5, 0, 0).Dot(gp_Vec(aCase.Expected)), 1e-12);
    math_Matrix D(1, 2, 1, 2);
    ASSERT_TRUE(aF.Values(uv(0.0, 1.0), F, D));
    EXPECT_TRUE(std::isfinite(D(1, 1)) && std::isfinite(D(1, 2)));
  }
}

TEST(Extrema_CurveCurve_CCLocF, ToleranceSearchAndCurveRanks)
{
  // Unit-speed line on [0, 4]: 1e-12 of the speed.
  GeomAdaptor_Curve      aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 4);
  GeomAdaptor_Curve      aFast(bezier({gp_Pnt(0, 0, 0), gp_Pnt(5, 0, 0)}));
  GeomAdaptor_Curve      anOther(bezier({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)}));
  Extrema_CCLocFOfLocECC aF(aLine, aFast);
  EXPECT_NEAR(aF.SearchOfTolerance(&aLine), 1e-12, 1e-24);
  EXPECT_NEAR(aF.SearchOfTolerance(&aFast), 5e-12, 1e-24);
  EXPECT_EQ(aF.SearchOfTolerance(&anOther), 1e-20);

  try
  {
    aF.SetCurve(3, anOther);
    FAIL() << "no exception";
  }
  catch (const Standard_OutOfRange& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "Extrema_FuncExtCC::SetCurve()");
  }

  // Built without curves: both are given afterwards.
  Extrema_CCLocFOfLocECC2d aF2d;
  Geom2dAdaptor_Curve      aD1(bezier2d({gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)}));
  Geom2dAdaptor_Curve      aD2(bezier2d({gp_Pnt2d(1, -1), gp_Pnt2d(1, 1)}));
  aF2d.SetCurve(1, aD1);
  aF2d.SetCurve(2, aD2);
  math_Vector F(1, 2);
  ASSERT_TRUE(aF2d.Value(uv(0.5, 0.5), F));
  EXPECT_NEAR(F(1), 0.0, 1e-15);
  EXPECT_NEAR(F(2), 0.0, 1e-15);
  EXPECT_EQ(aF2d.GetStateNumber(), 0);
  ASSERT_EQ(aF2d.NbExt(), 1);
  EXPECT_NEAR(aF2d.SquareDistance(1), 0.0, 1e-24);
  Extrema_POnCurv2d aP1, aP2;
  aF2d.Points(1, aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), 0.5, 1e-15);
  EXPECT_NEAR(aP2.Value().X(), 1.0, 1e-15);
}

TEST(Extrema_CurveCurve_CCLocF, ElementaryCurveWithoutTangentFails)
{
  // A circle of radius 0 has no tangent anywhere, and no substitute.
  GeomAdaptor_Curve      aPointCircle(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.0));
  GeomAdaptor_Curve      aLine(new Geom_Line(gp_Pnt(0, 1, 0), gp_Dir(1, 0, 0)), -1, 1);
  Extrema_CCLocFOfLocECC aF(aPointCircle, aLine);
  math_Vector            F(1, 2, 7.0);
  EXPECT_FALSE(aF.Value(uv(1.0, 0.0), F));
}

//=============================================================================
// Solvers
//=============================================================================

TEST(Extrema_CurveCurve_LocECC, CrossingLinesFromANearbyStart)
{
  GeomAdaptor_Curve aL1(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), -5, 5);
  GeomAdaptor_Curve aL2(new Geom_Line(gp_Pnt(2, -3, 0), gp_Dir(0, 1, 0)), -5, 5);
  Extrema_LocECC    aLoc(aL1, aL2, 1.7, 3.4, 1e-9, 1e-9);
  ASSERT_TRUE(aLoc.IsDone());
  EXPECT_NEAR(aLoc.SquareDistance(), 0.0, 1e-18);
  Extrema_POnCurv aP1, aP2;
  aLoc.Point(aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), 2.0, 1e-9);
  EXPECT_NEAR(aP2.Parameter(), 3.0, 1e-9);
}

namespace
{
// The equations of two curves whose values, once a solution is recorded,
// come out as (-1, -1): a recorded pair that fails the final check.
class NegativeResidualFunc : public Extrema_CCLocFOfLocECC
{
public:
  NegativeResidualFunc(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2, const double theTol)
      : Extrema_CCLocFOfLocECC(C1, C2, theTol)
  {
  }

  Standard_Boolean Value(const math_Vector& X, math_Vector& F) override
  {
    if (NbExt() == 0)
      return Extrema_CCLocFOfLocECC::Value(X, F);
    F(F.Lower())     = -1.0;
    F(F.Lower() + 1) = -1.0;
    return Standard_True;
  }
};
} // namespace

TEST(Extrema_CurveCurve_LocECC, ResidualsAreTestedByTheirMagnitude)
{
  GeomAdaptor_Curve aL1(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), -5, 5);
  GeomAdaptor_Curve aL2(new Geom_Line(gp_Pnt(2, -3, 1), gp_Dir(0, 1, 0)), -5, 5);
  const Extrema_GenLocateExtCC<Extrema_CurveTool, Extrema_POnCurv, NegativeResidualFunc> aLoc(aL1, aL2, 1.0, 1.0,
                                                                                              1e-9, 1e-9);
  EXPECT_FALSE(aLoc.IsDone());
  // The same pair with the true equations is a solution.
  const Extrema_LocECC aTrue(aL1, aL2, 1.0, 1.0, 1e-9, 1e-9);
  ASSERT_TRUE(aTrue.IsDone());
  EXPECT_NEAR(aTrue.SquareDistance(), 1.0, 1e-18);
}

TEST(Extrema_CurveCurve_LocateExtCC, LocalMinimumNearTheStart)
{
  // Circle of radius 1 in the plane z = 0 and the line x = 3 at height 1
  // along Y: the squared distance (3 - cos u)^2 + (v - sin u)^2 + 1 has its
  // minimum at u = 0, v = 0 (squared distance 5); from a start near
  // u = pi the nearest extremum is the maximum in u: u = pi, v = 0.
  GeomAdaptor_Curve   aC(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  GeomAdaptor_Curve   aL(new Geom_Line(gp_Pnt(3, 0, 1), gp_Dir(0, 1, 0)), -10, 10);
  Extrema_LocateExtCC aNear(aC, aL, 0.3, 0.4);
  ASSERT_TRUE(aNear.IsDone());
  EXPECT_NEAR(aNear.SquareDistance(), 5.0, 1e-12);
  Extrema_POnCurv aP1, aP2;
  aNear.Point(aP1, aP2);
  EXPECT_NEAR(aP1.Parameter(), 0.0, 1e-8);
  EXPECT_NEAR(aP2.Parameter(), 0.0, 1e-8);

  Extrema_LocateExtCC aFar(aC, aL, 2.9, -0.2);
  ASSERT_TRUE(aFar.IsDone());
  EXPECT_NEAR(aFar.SquareDistance(), 17.0, 1e-12);

  // Plane: a circle and a segment crossing it.
  Geom2dAdaptor_Curve aD1(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Dir2d(0, 1)), 1.0));
  Geom2dAdaptor_Curve aD2(bezier2d({gp_Pnt2d(-2, 0.5), gp_Pnt2d(2, 0.5)}));
  Extrema_LocateExtCC2d aCross(aD1, aD2, 0.6, 0.7);
  ASSERT_TRUE(aCross.IsDone());
  EXPECT_NEAR(aCross.SquareDistance(), 0.0, 1e-18);
  Extrema_POnCurv2d aQ1, aQ2;
  aCross.Point(aQ1, aQ2);
  EXPECT_NEAR(aQ1.Parameter(), M_PI / 6, 1e-8);
}

TEST(Extrema_CurveCurve_LocateExtCC, NoPerpendicularPairNearTheStart)
{
  // The lines meet at (1.5, 0), outside the first segment [0, 1] x {0}:
  // no pair of the two segments is perpendicular to both.
  Geom2dAdaptor_Curve   aD1(bezier2d({gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)}));
  Geom2dAdaptor_Curve   aD2(bezier2d({gp_Pnt2d(2, 1), gp_Pnt2d(3, 3)}));
  Extrema_LocateExtCC2d aLoc(aD1, aD2, 0.5, 0.5);
  EXPECT_FALSE(aLoc.IsDone());
  EXPECT_THROW(aLoc.SquareDistance(), StdFail_NotDone);
  Extrema_POnCurv2d aP1, aP2;
  EXPECT_THROW(aLoc.Point(aP1, aP2), StdFail_NotDone);
}
