// The curve/surface distance equations, the local search built on them and
// the objective of the global curve/surface search.
#include <Extrema_FuncExtCS.hxx>
#include <Extrema_GenLocateExtCS.hxx>
#include <Extrema_GlobOptFuncCS.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// An ellipse against a sphere: both with non-zero second derivatives, the
// sphere with a non-zero cross derivative.
struct EllipseSphere
{
  // The two-argument gp_Ax2 lets the library choose the X direction, so where t = 0 falls is not
  // fixed here; the tests using this fixture compare against the adaptors' own values instead of
  // hand-computed points.
  GeomAdaptor_Curve   myCurve{new Geom_Ellipse(gp_Ax2(gp_Pnt(0.5, 0, 3), gp_Dir(1, 1, 1)), 3.0, 1.5)};
  GeomAdaptor_Surface mySurface{new Geom_SphericalSurface(gp_Ax3(gp_Pnt(1, -1, 0), gp_Dir(0.2, 0, 1)), 2.0)};
};

// Builds the point (t, u, v) with a chosen lower index: 1 by default, 0 where a test needs a
// vector numbered from zero.
math_Vector vec3(const double a, const double b, const double c, const int theLower = 1)
{
  math_Vector X(theLower, theLower + 2);
  X(theLower)     = a;
  X(theLower + 1) = b;
  X(theLower + 2) = c;
  return X;
}

// Each row is (t, u, v), strictly inside the ranges of the ellipse and the sphere. The nearest
// bound is u = 0, 0.1 away from the third start, so finite-difference steps of 1e-5 or less stay
// in range.
const double THE_STARTS[][3] = {{0.3, 1.0, 0.2}, {2.5, 4.0, -0.7}, {5.0, 0.1, 1.1}};
} // namespace

//=============================================================================
// Extrema_FuncExtCS
//=============================================================================

TEST(Extrema_CurveSurface_FuncExtCS, JacobianMatchesCentralDifferences)
{
  EllipseSphere     aFix;
  Extrema_FuncExtCS aFunc(aFix.myCurve, aFix.mySurface);
  EXPECT_EQ(aFunc.NbVariables(), 3);
  EXPECT_EQ(aFunc.NbEquations(), 3);
  // Central differences err by about h^2 = 1e-12 plus rounding divided by h, around 1e-9 here;
  // both are well below the 1e-6 tolerance. A much smaller h would let the rounding part grow.
  const double h = 1e-6;
  for (const auto& aStart : THE_STARTS)
  {
    const math_Vector X = vec3(aStart[0], aStart[1], aStart[2]);
    math_Vector       F(1, 3), F2(1, 3);
    math_Matrix       D(1, 3, 1, 3), D2(1, 3, 1, 3);
    // The three entry points are evaluated at the same X, so the comparisons below can demand
    // equality to within rounding whichever way a caller asks for the values.
    ASSERT_TRUE(aFunc.Values(X, F, D));
    ASSERT_TRUE(aFunc.Value(X, F2));
    ASSERT_TRUE(aFunc.Derivatives(X, D2));

    // F is (C - S) . (Ct, Su, Sv) with the adaptors' own derivatives.
    gp_Pnt aPC, aPS;
    gp_Vec aCt, aSu, aSv;
    aFix.myCurve.D1(X(1), aPC, aCt);
    aFix.mySurface.D1(X(2), X(3), aPS, aSu, aSv);
    // gp_Vec(P1, P2) runs from P1 to P2, so this is C - S; swapping the arguments would flip the
    // sign of all three expected values.
    const gp_Vec W(aPS, aPC);
    EXPECT_NEAR(F(1), W.Dot(aCt), 1e-12);
    EXPECT_NEAR(F(2), W.Dot(aSu), 1e-12);
    EXPECT_NEAR(F(3), W.Dot(aSv), 1e-12);

    for (int i = 1; i <= 3; ++i)
    {
      EXPECT_DOUBLE_EQ(F2(i), F(i));
      for (int j = 1; j <= 3; ++j)
      {
        // Fresh copies for each column, so that just variable j is displaced. Row i is the
        // equation and column j the variable: D(2, 1) is the change of (C - S) . Su with t.
        math_Vector Xp = X, Xm = X, Fp(1, 3), Fm(1, 3);
        Xp(j) += h;
        Xm(j) -= h;
        aFunc.Value(Xp, Fp);
        aFunc.Value(Xm, Fm);
        EXPECT_NEAR(D(i, j), (Fp(i) - Fm(i)) / (2.0 * h), 1e-6) << "D(" << i << ", " << j << ")";
        EXPECT_DOUBLE_EQ(D2(i, j), D(i, j));
      }
    }
  }
}

TEST(Extrema_CurveSurface_FuncExtCS, RepeatsAreJudgedOnTheCurveParameterAlone)
{
  EllipseSphere     aFix;
  Extrema_FuncExtCS aFunc(aFix.myCurve, aFix.mySurface);
  math_Vector       F(1, 3);
  // GetStateNumber takes no point: it records the one left by the last Value, so the evaluation
  // has to come first.
  const auto        record = [&](const double t, const double u, const double v) {
    aFunc.Value(vec3(t, u, v), F);
    return aFunc.GetStateNumber();
  };
  EXPECT_EQ(record(1.0, 0.5, 0.2), 0);
  ASSERT_EQ(aFunc.NbExt(), 1);
  // Within 1e-9 in t: a repeat, whatever the surface point.
  record(1.0 + 5e-10, 2.5, -1.0);
  EXPECT_EQ(aFunc.NbExt(), 1);
  // 2e-9 from the stored t = 1.0 exceeds the 1e-9 limit, so it counts as new although u and v
  // equal those of the first point.
  record(1.0 + 2e-9, 0.5, 0.2);
  ASSERT_EQ(aFunc.NbExt(), 2);

  // The store holds the evaluated points and their squared distance.
  const Extrema_POnCurv& aPC = aFunc.PointOnCurve(2);
  const Extrema_POnSurf& aPS = aFunc.PointOnSurface(2);
  double                 u = 0.0, v = 0.0;
  aPS.Parameters(u, v);
  // Index 2 is the third point recorded: the repeat in between took no place in the store.
  EXPECT_DOUBLE_EQ(aPC.Parameter(), 1.0 + 2e-9);
  EXPECT_DOUBLE_EQ(u, 0.5);
  EXPECT_DOUBLE_EQ(v, 0.2);
  EXPECT_LT(aPC.Value().Distance(aFix.myCurve.Value(1.0 + 2e-9)), 1e-15);
  EXPECT_LT(aPS.Value().Distance(aFix.mySurface.Value(0.5, 0.2)), 1e-15);
  EXPECT_DOUBLE_EQ(aFunc.SquareDistance(2), aPC.Value().SquareDistance(aPS.Value()));
  EXPECT_THROW(aFunc.SquareDistance(3), Standard_OutOfRange);
  EXPECT_THROW(aFunc.PointOnSurface(0), Standard_OutOfRange);

  // Initializing again empties the store even with the same curve and surface; aPC and aPS refer
  // to stored results, so they are read before this.
  aFunc.Initialize(aFix.myCurve, aFix.mySurface);
  EXPECT_EQ(aFunc.NbExt(), 0);
}

TEST(Extrema_CurveSurface_FuncExtCS, UnsetFunctionRaisesTypeMismatch)
{
  Extrema_FuncExtCS aFunc;
  math_Vector       F(1, 3);
  math_Matrix       D(1, 3, 1, 3);
  const math_Vector X = vec3(0, 0, 0);
  // Counting is allowed on an unset function and gives 0, unlike the calls below.
  EXPECT_EQ(aFunc.NbExt(), 0);
  EXPECT_THROW(aFunc.Value(X, F), Standard_TypeMismatch);
  EXPECT_THROW(aFunc.Values(X, F, D), Standard_TypeMismatch);
  EXPECT_THROW(aFunc.Derivatives(X, D), Standard_TypeMismatch);
  EXPECT_THROW(aFunc.GetStateNumber(), Standard_TypeMismatch);
  // Index 1 is also beyond the empty store, yet the type mismatch is what is raised: being unset
  // takes precedence over the range.
  EXPECT_THROW(aFunc.SquareDistance(1), Standard_TypeMismatch);
  EXPECT_THROW(aFunc.PointOnCurve(1), Standard_TypeMismatch);
  EXPECT_THROW(aFunc.PointOnSurface(1), Standard_TypeMismatch);
}

//=============================================================================
// Extrema_GenLocateExtCS
//=============================================================================

TEST(Extrema_CurveSurface_GenLocateExtCS, LineCrossingPlaneConvergesToTheCrossing)
{
  // z = -3 + t / sqrt 3 vanishes at t = 3 sqrt 3, the point (3, 3, 0).
  const GeomAdaptor_Curve      aLine(new Geom_Line(gp_Pnt(0, 0, -3), gp_Dir(1, 1, 1)), 0.0, 10.0);
  // The explicit X direction makes the plane's u and v equal to x and y, so the crossing (3, 3, 0)
  // is expected at u = v = 3.
  const GeomAdaptor_Surface    aPlane(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
  // The start is t = 4, u = v = 1, against the solution t = 5.196, u = v = 3. For a line and a
  // plane the first derivatives are constant, so the distance equations are linear and have a
  // single root here.
  const Extrema_GenLocateExtCS anExt(aLine, aPlane, 4.0, 1.0, 1.0, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_NEAR(anExt.SquareDistance(), 0.0, 1e-20);
  EXPECT_NEAR(anExt.PointOnCurve().Parameter(), 3.0 * std::sqrt(3.0), 1e-9);
  double u = 0.0, v = 0.0;
  anExt.PointOnSurface().Parameters(u, v);
  EXPECT_NEAR(u, 3.0, 1e-9);
  EXPECT_NEAR(v, 3.0, 1e-9);
  EXPECT_LT(anExt.PointOnCurve().Value().Distance(gp_Pnt(3, 3, 0)), 1e-9);
  EXPECT_LT(anExt.PointOnSurface().Value().Distance(gp_Pnt(3, 3, 0)), 1e-9);
}

TEST(Extrema_CurveSurface_GenLocateExtCS, SegmentPassingASphere)
{
  // The segment y = 2, z = 0 passes the unit sphere at the origin; the
  // nearest pair is (0, 2, 0) at t = 5 and (0, 1, 0) at u = pi / 2, v = 0.
  const GeomAdaptor_Curve   aLine(new Geom_Line(gp_Pnt(-5, 2, 0), gp_Dir(1, 0, 0)), 0.0, 10.0);
  const GeomAdaptor_Surface aSphere(
    new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
  // A good start, and a start outside the curve's range, searched within it.
  for (const double aT0 : {4.5, 12.0})
  {
    Extrema_GenLocateExtCS anExt;
    // The start u = 1.4, v = 0.1 lies near the wanted root. The opposite point (0, -1, 0) at u = 3
    // pi / 2 also satisfies the equations, with squared distance 9.
    anExt.Perform(aLine, aSphere, aT0, 1.4, 0.1, 1e-10, 1e-10);
    ASSERT_TRUE(anExt.IsDone()) << aT0;
    EXPECT_NEAR(anExt.SquareDistance(), 1.0, 1e-12);
    EXPECT_NEAR(anExt.PointOnCurve().Parameter(), 5.0, 1e-9);
    double u = 0.0, v = 0.0;
    anExt.PointOnSurface().Parameters(u, v);
    EXPECT_NEAR(u, M_PI / 2.0, 1e-9);
    EXPECT_NEAR(v, 0.0, 1e-9);
  }
}

TEST(Extrema_CurveSurface_GenLocateExtCS, NotDoneRaises)
{
  // Default construction runs no search, so each result accessor has to raise instead of returning
  // a value.
  const Extrema_GenLocateExtCS anExt;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.SquareDistance(), StdFail_NotDone);
  EXPECT_THROW(anExt.PointOnCurve(), StdFail_NotDone);
  EXPECT_THROW(anExt.PointOnSurface(), StdFail_NotDone);
}

//=============================================================================
// Extrema_GlobOptFuncCS
//=============================================================================

TEST(Extrema_CurveSurface_GlobOptFuncCS, GradientAndHessianAreThoseOfHalfTheSquare)
{
  EllipseSphere         aFix;
  // The adaptors are passed by address; aFix is declared first and so outlives aFunc.
  Extrema_GlobOptFuncCS aFunc(&aFix.myCurve, &aFix.mySurface);
  EXPECT_EQ(aFunc.NbVariables(), 3);
  const double h = 1e-5;
  for (const auto& aStart : THE_STARTS)
  {
    // A vector numbered from 0: read by position, G and H still at 1..3.
    const math_Vector X = vec3(aStart[0], aStart[1], aStart[2], 0);
    double            F = 0.0, F2 = 0.0;
    math_Vector       G(1, 3), G2(1, 3);
    math_Matrix       H(1, 3, 1, 3);
    ASSERT_TRUE(aFunc.Values(X, F, G, H));
    ASSERT_TRUE(aFunc.Values(X, F2, G2));
    EXPECT_NEAR(F, aFix.myCurve.Value(aStart[0]).SquareDistance(aFix.mySurface.Value(aStart[1], aStart[2])),
                1e-12);
    EXPECT_DOUBLE_EQ(F2, F);
    for (int j = 0; j < 3; ++j)
    {
      math_Vector Xp = X, Xm = X, Gp(1, 3), Gm(1, 3);
      Xp(j) += h;
      Xm(j) -= h;
      double Fp = 0.0, Fm = 0.0;
      aFunc.Value(Xp, Fp);
      aFunc.Value(Xm, Fm);
      aFunc.Gradient(Xp, Gp);
      aFunc.Gradient(Xm, Gm);
      // F is the full squared distance but G is (C - S) . (Ct, Su, Sv), half its gradient, hence
      // the 0.5. H is the plain derivative of G, so it carries the same half and a Newton step
      // from G and H is unchanged.
      EXPECT_NEAR(G(j + 1), 0.5 * (Fp - Fm) / (2.0 * h), 1e-6) << "G(" << j + 1 << ")";
      EXPECT_DOUBLE_EQ(G2(j + 1), G(j + 1));
      for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(H(i, j + 1), (Gp(i) - Gm(i)) / (2.0 * h), 1e-5) << "H(" << i << ", " << j + 1 << ")";
    }
  }
}

TEST(Extrema_CurveSurface_GlobOptFuncCS, OutsideTheRangesAnswersFalse)
{
  // The curve is [0, 10], the sphere u in [0, 2 pi], v in [-pi/2, pi/2].
  const GeomAdaptor_Curve   aLine(new Geom_Line(gp_Pnt(-5, 2, 0), gp_Dir(1, 0, 0)), 0.0, 10.0);
  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  Extrema_GlobOptFuncCS     aFunc(&aLine, &aSphere);
  // Each row breaks one bound: t above 10, t below 0, u = 7 above 2 pi = 6.283, v = 1.6 above pi /
  // 2 = 1.571.
  const double              aBad[][3] = {{10.5, 1.0, 0.0}, {-0.1, 1.0, 0.0}, {5.0, 7.0, 0.0}, {5.0, 1.0, 1.6}};
  for (const auto& aX : aBad)
  {
    // The outputs are filled with -7 beforehand so that the exact comparisons below show a refused
    // call leaves them untouched.
    double      F = -7.0;
    math_Vector G(1, 3, -7.0);
    math_Matrix H(1, 3, 1, 3, -7.0);
    EXPECT_FALSE(aFunc.Value(vec3(aX[0], aX[1], aX[2]), F));
    EXPECT_FALSE(aFunc.Values(vec3(aX[0], aX[1], aX[2]), F, G, H));
    EXPECT_EQ(F, -7.0);
    EXPECT_EQ(G(1), -7.0);
    EXPECT_EQ(H(2, 2), -7.0);
  }
  double F = 0.0;
  // The bounds themselves belong to the range: t at its upper end, u at its lower end and v at the
  // pole are accepted together.
  EXPECT_TRUE(aFunc.Value(vec3(10.0, 0.0, M_PI / 2.0), F));
}
