// The surface/surface extremum equations and the two numeric solvers: the
// equations against closed forms and finite differences, the sampling
// solver and the local solver against a brute-force reference, and the
// errors.

#include "Extrema_SurfaceSurface_Fixtures.hxx"

#include <Extrema_FuncExtSS.hxx>
#include <Extrema_GenExtSS.hxx>
#include <Extrema_GenLocateExtSS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>
#include <gp_Ax3.hxx>
#include <gp_Vec.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

math_Vector params(const double u1, const double v1, const double u2, const double v2)
{
  math_Vector X(1, 4);
  X(1) = u1;
  X(2) = v1;
  X(3) = u2;
  X(4) = v2;
  return X;
}

// The plane z = theZ, parametrised by (u, v) -> (u, v, theZ).
GeomAdaptor_Surface planeZ(const double theZ, const double theMin = 0.0, const double theMax = 1.0)
{
  return GeomAdaptor_Surface(new Geom_Plane(gp_Ax3(gp_Pnt(0.0, 0.0, theZ), gp_Dir(0.0, 0.0, 1.0),
                                                   gp_Dir(1.0, 0.0, 0.0))),
                             theMin, theMax, theMin, theMax);
}

// A dome over [0, 1]^2 peaking off-centre, and a hanging bump above it,
// shifted sideways: their nearest points are inside both patches.
Handle(Geom_BSplineSurface) dome()
{
  return ssfix::heightField({{0, 0, 0, 0, 0},
                             {0, 0.3, 0.5, 0.2, 0},
                             {0, 0.6, 1.1, 0.5, 0},
                             {0, 0.2, 0.4, 0.1, 0},
                             {0, 0, 0, 0, 0}});
}

Handle(Geom_BSplineSurface) hangingBump(const double theTop = 1.6)
{
  const double b[5][5] = {{0, 0, 0, 0, 0},
                          {0, 0.2, 0.4, 0.3, 0},
                          {0, 0.4, 0.9, 0.5, 0},
                          {0, 0.3, 0.6, 0.2, 0},
                          {0, 0, 0, 0, 0}};
  std::vector<std::vector<double>> h(5, std::vector<double>(5));
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      h[i][j] = theTop - b[i][j];
  return ssfix::heightField(h, 0.1, -0.05);
}

// |W . S1u|, |W . S1v|, |W . S2u|, |W . S2v| with unit tangents: zero at an
// extremum.
double worstNormality(const Adaptor3d_Surface& S1, const Extrema_POnSurf& P1, const Adaptor3d_Surface& S2,
                      const Extrema_POnSurf& P2)
{
  double u1, v1, u2, v2;
  P1.Parameters(u1, v1);
  P2.Parameters(u2, v2);
  gp_Pnt Q1, Q2;
  gp_Vec D1u, D1v, D2u, D2v;
  S1.D1(u1, v1, Q1, D1u, D1v);
  S2.D1(u2, v2, Q2, D2u, D2v);
  const gp_Vec W(Q2, Q1);
  return std::max({std::fabs(W.Dot(D1u.Normalized())), std::fabs(W.Dot(D1v.Normalized())),
                   std::fabs(W.Dot(D2u.Normalized())), std::fabs(W.Dot(D2v.Normalized()))});
}

const ssfix::Box THE_UNIT{0.0, 1.0, 0.0, 1.0};

} // namespace

//=============================================================================
// Equations
//=============================================================================

// Two parallel planes (u, v, 0) and (u, v, 1): W = (u1 - u2, v1 - v2, -1), so
// F = (u1 - u2, v1 - v2, u1 - u2, v1 - v2), and the Jacobian is constant.
TEST(Extrema_SurfaceSurface_Function, ValuesAndJacobianOnTwoPlanes)
{
  GeomAdaptor_Surface S1 = planeZ(0.0), S2 = planeZ(1.0);
  Extrema_FuncExtSS   aF(S1, S2);
  EXPECT_EQ(aF.NbVariables(), 4);
  EXPECT_EQ(aF.NbEquations(), 4);

  math_Vector F(1, 4), G(1, 4);
  math_Matrix DF(1, 4, 1, 4);
  ASSERT_TRUE(aF.Values(params(0.7, 0.2, 0.3, 0.9), F, DF));
  const double aExpF[4] = {0.4, -0.7, 0.4, -0.7};
  const double aExpJ[4][4] = {{1, 0, -1, 0}, {0, 1, 0, -1}, {1, 0, -1, 0}, {0, 1, 0, -1}};
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_NEAR(F(i), aExpF[i - 1], 1e-15) << i;
    for (int j = 1; j <= 4; ++j)
      EXPECT_NEAR(DF(i, j), aExpJ[i - 1][j - 1], 1e-15) << i << "," << j;
  }
  ASSERT_TRUE(aF.Value(params(0.7, 0.2, 0.3, 0.9), G));
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(G(i), aExpF[i - 1], 1e-15);
}

// On two curved patches the Jacobian matches central differences of the
// values, in every entry, at points off any symmetry.
TEST(Extrema_SurfaceSurface_Function, JacobianMatchesFiniteDifferences)
{
  GeomAdaptor_Surface S1(dome()), S2(hangingBump());
  Extrema_FuncExtSS   aF(S1, S2);
  const double        aPoints[3][4] = {{0.3, 0.7, 0.6, 0.2}, {0.55, 0.45, 0.5, 0.5}, {0.1, 0.9, 0.85, 0.35}};
  const double        h             = 1e-6;
  for (const auto& X0 : aPoints)
  {
    math_Vector X = params(X0[0], X0[1], X0[2], X0[3]);
    math_Vector F(1, 4), Fp(1, 4), Fm(1, 4);
    math_Matrix DF(1, 4, 1, 4), DF2(1, 4, 1, 4);
    ASSERT_TRUE(aF.Values(X, F, DF));
    ASSERT_TRUE(aF.Derivatives(X, DF2));
    for (int j = 1; j <= 4; ++j)
    {
      math_Vector Xp = X, Xm = X;
      Xp(j) += h;
      Xm(j) -= h;
      aF.Value(Xp, Fp);
      aF.Value(Xm, Fm);
      for (int i = 1; i <= 4; ++i)
      {
        EXPECT_NEAR(DF(i, j), (Fp(i) - Fm(i)) / (2.0 * h), 1e-6) << "row " << i << " col " << j;
        EXPECT_EQ(DF2(i, j), DF(i, j));
      }
    }
  }
}

// Every call of GetStateNumber records the last pair (no duplicate test);
// Initialize forgets them.
TEST(Extrema_SurfaceSurface_Function, RecordsEachConvergenceUntilInitialize)
{
  GeomAdaptor_Surface S1 = planeZ(0.0), S2 = planeZ(1.0);
  Extrema_FuncExtSS   aF(S1, S2);
  math_Vector         F(1, 4);
  aF.Value(params(0.7, 0.2, 0.3, 0.9), F);
  EXPECT_EQ(aF.GetStateNumber(), 0);
  aF.GetStateNumber();
  ASSERT_EQ(aF.NbExt(), 2);
  // 0.4^2 + 0.7^2 + 1.
  EXPECT_NEAR(aF.SquareDistance(1), 1.65, 1e-14);
  double u, v;
  aF.PointOnS1(1).Parameters(u, v);
  EXPECT_EQ(u, 0.7);
  EXPECT_EQ(v, 0.2);
  aF.PointOnS2(2).Parameters(u, v);
  EXPECT_EQ(u, 0.3);
  EXPECT_EQ(v, 0.9);
  EXPECT_TRUE(aF.PointOnS2(2).Pnt().IsEqual(gp_Pnt(0.3, 0.9, 1.0), 1e-15));
  EXPECT_THROW(aF.SquareDistance(3), Standard_OutOfRange);
  EXPECT_THROW(aF.PointOnS1(0), Standard_OutOfRange);

  aF.Initialize(S1, S2);
  EXPECT_EQ(aF.NbExt(), 0);
}

TEST(Extrema_SurfaceSurface_Function, UnsetSurfacesRaiseTypeMismatch)
{
  Extrema_FuncExtSS aF;
  math_Vector       F(1, 4);
  math_Matrix       DF(1, 4, 1, 4);
  EXPECT_EQ(aF.NbExt(), 0);
  EXPECT_THROW(aF.Value(params(0, 0, 0, 0), F), Standard_TypeMismatch);
  EXPECT_THROW(aF.Values(params(0, 0, 0, 0), F, DF), Standard_TypeMismatch);
  EXPECT_THROW(aF.GetStateNumber(), Standard_TypeMismatch);
  EXPECT_THROW(aF.SquareDistance(1), Standard_TypeMismatch);
  EXPECT_THROW(aF.PointOnS1(1), Standard_TypeMismatch);
  EXPECT_THROW(aF.PointOnS2(1), Standard_TypeMismatch);
}

//=============================================================================
// Sampling solver
//=============================================================================

// Two curved bicubic patches: the nearest pair agrees with an exhaustive
// search over two dense grids, and is a true extremum (the joining segment
// is normal to both patches).
TEST(Extrema_SurfaceSurface_GenExtSS, TwoBSplinePatchesMatchBruteForce)
{
  GeomAdaptor_Surface  S1(dome()), S2(hangingBump());
  const ssfix::PairRef aRef = ssfix::bruteForceMin(S1, THE_UNIT, S2, THE_UNIT);
  ASSERT_GT(aRef.U1, 0.05);
  ASSERT_LT(aRef.U1, 0.95);

  Extrema_GenExtSS anExt(S1, S2, 10, 10, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  ASSERT_LE(anExt.NbExt(), 2);
  int aBest = 1;
  for (int i = 1; i <= anExt.NbExt(); ++i)
  {
    EXPECT_LT(worstNormality(S1, anExt.PointOnS1(i), S2, anExt.PointOnS2(i)), 1e-8) << i;
    EXPECT_NEAR(anExt.PointOnS1(i).Pnt().SquareDistance(anExt.PointOnS2(i).Pnt()), anExt.SquareDistance(i),
                1e-14);
    if (anExt.SquareDistance(i) < anExt.SquareDistance(aBest))
      aBest = i;
  }
  EXPECT_NEAR(anExt.SquareDistance(aBest), aRef.SqDist, 1e-10);
  EXPECT_LE(anExt.SquareDistance(aBest), aRef.SqDist + 1e-13);
  double u1, v1, u2, v2;
  anExt.PointOnS1(aBest).Parameters(u1, v1);
  anExt.PointOnS2(aBest).Parameters(u2, v2);
  EXPECT_NEAR(u1, aRef.U1, 1e-3);
  EXPECT_NEAR(v1, aRef.V1, 1e-3);
  EXPECT_NEAR(u2, aRef.U2, 1e-3);
  EXPECT_NEAR(v2, aRef.V2, 1e-3);
}

// The samples of the second surface are kept: later Performs with other
// first surfaces replace the results, each agreeing with a fresh solver.
TEST(Extrema_SurfaceSurface_GenExtSS, SecondSurfaceReusedAcrossPerforms)
{
  GeomAdaptor_Surface S1(dome()), S2(hangingBump()), S1b = planeZ(-0.5);
  Extrema_GenExtSS    anExt;
  anExt.Initialize(S2, 10, 10, 1e-10);
  for (const Adaptor3d_Surface* aS1 : {&S1, &S1b, &S1})
  {
    anExt.Perform(*aS1, 1e-10);
    ASSERT_TRUE(anExt.IsDone());
    Extrema_GenExtSS aFresh(*aS1, S2, 10, 10, 1e-10, 1e-10);
    ASSERT_GE(anExt.NbExt(), 1);
    ASSERT_EQ(anExt.NbExt(), aFresh.NbExt());
    for (int i = 1; i <= anExt.NbExt(); ++i)
      EXPECT_EQ(anExt.SquareDistance(i), aFresh.SquareDistance(i));
  }
}

// Two parallel unit plane patches: every pair (i, j) = (k, l) of samples is
// at the least distance, and the first in loop order, (1, 1, 1, 1), is the
// start.  It is already a root, so the first solution is that sample: the
// grid starts at 1/2000 of the box, not on its edge.
TEST(Extrema_SurfaceSurface_GenExtSS, TieTakesFirstSampleInsideTheBox)
{
  GeomAdaptor_Surface S1 = planeZ(0.0), S2 = planeZ(1.0);
  Extrema_GenExtSS    anExt(S1, S2, 10, 10, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  ASSERT_LE(anExt.NbExt(), 2);
  double u, v;
  anExt.PointOnS1(1).Parameters(u, v);
  EXPECT_NEAR(u, 0.0005, 1e-15);
  EXPECT_NEAR(v, 0.0005, 1e-15);
  anExt.PointOnS2(1).Parameters(u, v);
  EXPECT_NEAR(u, 0.0005, 1e-15);
  EXPECT_NEAR(v, 0.0005, 1e-15);
  for (int i = 1; i <= anExt.NbExt(); ++i)
    EXPECT_NEAR(anExt.SquareDistance(i), 1.0, 1e-14);
}

// The box of each surface bounds both the samples and the refinement: on
// [0.5, 1] x [0, 1] of the dome the result agrees with a brute-force search
// of that box, and lies in it.
TEST(Extrema_SurfaceSurface_GenExtSS, BoxesBoundTheSearch)
{
  GeomAdaptor_Surface  S1(dome()), S2(hangingBump());
  const ssfix::Box     aBox1{0.5, 1.0, 0.0, 1.0};
  const ssfix::PairRef aRef = ssfix::bruteForceMin(S1, aBox1, S2, THE_UNIT);
  Extrema_GenExtSS     anExt(S1, S2, 10, 10, 0.5, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  double aMin = DBL_MAX;
  for (int i = 1; i <= anExt.NbExt(); ++i)
  {
    double u, v;
    anExt.PointOnS1(i).Parameters(u, v);
    EXPECT_GE(u, 0.5 - 1e-10);
    aMin = std::min(aMin, anExt.SquareDistance(i));
  }
  // The nearest pair of the box (just inside its edge u = 0.5, not the
  // nearest pair of the whole patches) is found.
  ASSERT_GT(aRef.U1, 0.5);
  EXPECT_NEAR(aMin, aRef.SqDist, 1e-10);
  EXPECT_LE(aMin, aRef.SqDist + 1e-13);
}

TEST(Extrema_SurfaceSurface_GenExtSS, Errors)
{
  Extrema_GenExtSS anExt;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);
  EXPECT_THROW(anExt.PointOnS1(1), StdFail_NotDone);
  EXPECT_THROW(anExt.PointOnS2(1), StdFail_NotDone);
  GeomAdaptor_Surface S1 = planeZ(0.0);
  EXPECT_THROW(anExt.Perform(S1, 1e-10), StdFail_NotDone);

  GeomAdaptor_Surface S2 = planeZ(1.0);
  anExt.Initialize(S2, 10, 10, 1e-10);
  anExt.Perform(S1, 1e-10);
  EXPECT_THROW(anExt.SquareDistance(anExt.NbExt() + 1), Standard_OutOfRange);
}

//=============================================================================
// Local solver
//=============================================================================

// From a start near the nearest pair, the local solver reaches it.
TEST(Extrema_SurfaceSurface_GenLocateExtSS, ConvergesFromANearbyStart)
{
  GeomAdaptor_Surface    S1(dome()), S2(hangingBump());
  const ssfix::PairRef   aRef = ssfix::bruteForceMin(S1, THE_UNIT, S2, THE_UNIT);
  Extrema_GenLocateExtSS aLoc(S1, S2, aRef.U1 + 0.05, aRef.V1 - 0.04, aRef.U2 - 0.03, aRef.V2 + 0.05, 1e-10,
                              1e-10);
  ASSERT_TRUE(aLoc.IsDone());
  EXPECT_NEAR(aLoc.SquareDistance(), aRef.SqDist, 1e-10);
  EXPECT_LT(worstNormality(S1, aLoc.PointOnS1(), S2, aLoc.PointOnS2()), 1e-8);
  EXPECT_NEAR(aLoc.PointOnS1().Pnt().SquareDistance(aLoc.PointOnS2().Pnt()), aLoc.SquareDistance(), 1e-14);
}

// A plane patch [0, 1]^2 and a cylinder whose nearest line lies over x = 3:
// no extremum inside the domains, so the local solver is not done.
TEST(Extrema_SurfaceSurface_GenLocateExtSS, NoRootInsideTheDomainsIsNotDone)
{
  GeomAdaptor_Surface S1 = planeZ(0.0);
  GeomAdaptor_Surface S2(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(3.0, 0.0, 2.0), gp_Dir(0.0, 1.0, 0.0)), 0.5),
                         0.0, 2.0 * M_PI, 0.0, 1.0);
  Extrema_GenLocateExtSS aLoc(S1, S2, 0.9, 0.5, 4.0, 0.5, 1e-10, 1e-10);
  EXPECT_FALSE(aLoc.IsDone());
  EXPECT_THROW(aLoc.SquareDistance(), StdFail_NotDone);
  EXPECT_THROW(aLoc.PointOnS1(), StdFail_NotDone);
  EXPECT_THROW(aLoc.PointOnS2(), StdFail_NotDone);

  Extrema_GenLocateExtSS anEmpty;
  EXPECT_FALSE(anEmpty.IsDone());
  EXPECT_THROW(anEmpty.SquareDistance(), StdFail_NotDone);
}
