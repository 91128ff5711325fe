// Local projection solver: the equations and Jacobian against finite
// differences, feet of normals against closed forms on a plane and a sphere,
// the snapping onto the box and the rejection outside it.
#include <ProjLib_PrjFunc.hxx>
#include <ProjLib_PrjResolve.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
Handle(Geom_BSplineCurve) wavyCurve()
{
  TColgp_Array1OfPnt P(1, 4);
  P(1) = gp_Pnt(1.5, -0.4, 0.3);
  P(2) = gp_Pnt(1.8, 0.6, 0.9);
  P(3) = gp_Pnt(0.9, 1.7, 0.2);
  P(4) = gp_Pnt(0.2, 1.9, -0.6);
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  K(1) = 0;
  K(2) = 1;
  M(1) = M(2) = 4;
  return new Geom_BSplineCurve(P, K, M, 3);
}
} // namespace

TEST(ProjLib_PrjFuncTest, JacobianMatchesFiniteDifferencesForEveryFixedIndex)
{
  const GeomAdaptor_Curve   C(wavyCurve());
  const GeomAdaptor_Surface S(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0.1, 0.2, 0.0), gp_Dir(0, 0, 1)), 1.0));
  const Adaptor3d_Curve*    pc = &C;
  const Adaptor3d_Surface*  ps = &S;
  // (t, u, v) and the two free variables for each fixed index.
  const Standard_Real t = 0.37, u = 0.9, v = 0.3;
  const Standard_Real fixed[3]   = {t, u, v};
  const Standard_Real vars[3][2] = {{u, v}, {t, v}, {t, u}};
  for (Standard_Integer fix = 1; fix <= 3; ++fix)
  {
    ProjLib_PrjFunc F(pc, fixed[fix - 1], ps, fix);
    EXPECT_EQ(F.NbVariables(), 2);
    EXPECT_EQ(F.NbEquations(), 2);
    math_Vector X(1, 2), Fv(1, 2), Fp(1, 2), Fm(1, 2);
    math_Matrix D(1, 2, 1, 2);
    X(1) = vars[fix - 1][0];
    X(2) = vars[fix - 1][1];
    ASSERT_TRUE(F.Values(X, Fv, D));
    EXPECT_NEAR(F.Solution().X(), X(1), 1e-15);
    EXPECT_NEAR(F.Solution().Y(), X(2), 1e-15);
    // Residuals from the definition: (S - C).Su and (S - C).Sv.
    gp_Pnt Pc, Ps;
    gp_Vec Su, Sv;
    const Standard_Real tt = fix == 1 ? t : X(1);
    const Standard_Real uu = fix == 1 ? X(1) : (fix == 2 ? u : X(2));
    const Standard_Real vv = fix == 3 ? v : X(2);
    Pc                     = C.Value(tt);
    S.D1(uu, vv, Ps, Su, Sv);
    EXPECT_NEAR(Fv(1), gp_Vec(Pc, Ps).Dot(Su), 1e-14);
    EXPECT_NEAR(Fv(2), gp_Vec(Pc, Ps).Dot(Sv), 1e-14);
    const Standard_Real h = 1e-6;
    for (Standard_Integer j = 1; j <= 2; ++j)
    {
      math_Vector Xp = X, Xm = X;
      Xp(j) += h;
      Xm(j) -= h;
      F.Value(Xp, Fp);
      F.Value(Xm, Fm);
      for (Standard_Integer i = 1; i <= 2; ++i)
        EXPECT_NEAR(D(i, j), (Fp(i) - Fm(i)) / (2 * h), 1e-7) << "fix " << fix << " D(" << i << "," << j << ")";
    }
  }
}

TEST(ProjLib_PrjFuncTest, ResidualsScaledBySurfaceResolution)
{
  // A sphere of radius 4 has a resolution 1/4 for a length 1.
  const GeomAdaptor_Curve   C(wavyCurve());
  const GeomAdaptor_Surface S(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 4.0));
  const Adaptor3d_Curve*    pc = &C;
  const Adaptor3d_Surface*  ps = &S;
  const Standard_Real       k  = std::min(1.0, std::min(S.UResolution(1.0), S.VResolution(1.0)));
  ASSERT_LT(k, 1.0);
  ProjLib_PrjFunc F(pc, 0.5, ps, 1);
  math_Vector     X(1, 2), Fv(1, 2);
  X(1) = 0.4;
  X(2) = 0.2;
  F.Value(X, Fv);
  gp_Pnt Ps;
  gp_Vec Su, Sv;
  S.D1(0.4, 0.2, Ps, Su, Sv);
  EXPECT_NEAR(Fv(1), k * gp_Vec(C.Value(0.5), Ps).Dot(Su), 1e-13);
  EXPECT_NEAR(Fv(2), k * gp_Vec(C.Value(0.5), Ps).Dot(Sv), 1e-13);
}

TEST(ProjLib_PrjResolveTest, BadFixedIndexAndNotDone)
{
  const GeomAdaptor_Curve   C(wavyCurve());
  const GeomAdaptor_Surface S(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const Adaptor3d_Curve*    pc = &C;
  const Adaptor3d_Surface*  ps = &S;
  EXPECT_THROW(ProjLib_PrjResolve(C, S, 0), Standard_ConstructionError);
  EXPECT_THROW(ProjLib_PrjResolve(C, S, 4), Standard_ConstructionError);
  EXPECT_THROW(ProjLib_PrjFunc(pc, 0.0, ps, 0), Standard_ConstructionError);
  EXPECT_THROW(ProjLib_PrjFunc(pc, 0.0, ps, 4), Standard_ConstructionError);
  ProjLib_PrjResolve R(C, S, 1);
  EXPECT_FALSE(R.IsDone());
  EXPECT_THROW(R.Solution(), StdFail_NotDone);
}

TEST(ProjLib_PrjResolveTest, FootOfNormalOnSphereMatchesClosedForm)
{
  // The foot from P on a sphere of centre O lies along P - O.
  const gp_Pnt              O(0.1, 0.2, 0.0);
  const GeomAdaptor_Curve   C(wavyCurve());
  const GeomAdaptor_Surface S(new Geom_SphericalSurface(gp_Ax3(O, gp_Dir(0, 0, 1)), 1.0));
  ProjLib_PrjResolve        R(C, S, 1);
  for (const Standard_Real t : {0.0, 0.25, 0.5, 0.8})
  {
    const gp_Vec        d = gp_Vec(O, C.Value(t)).Normalized();
    const Standard_Real u = std::atan2(d.Y(), d.X()) + (d.Y() < 0 ? 2 * M_PI : 0.0);
    const Standard_Real v = std::asin(d.Z());
    for (const Standard_Boolean strict : {Standard_False, Standard_True})
    {
      R.Perform(t, u + 0.2, v - 0.1, gp_Pnt2d(1e-9, 1e-9), gp_Pnt2d(0, -M_PI / 2), gp_Pnt2d(2 * M_PI, M_PI / 2),
                1e-10, strict);
      ASSERT_TRUE(R.IsDone()) << t;
      EXPECT_NEAR(R.Solution().X(), u, 1e-8);
      EXPECT_NEAR(R.Solution().Y(), v, 1e-8);
    }
  }
}

TEST(ProjLib_PrjResolveTest, FixedSurfaceParameterGivesCurveParameter)
{
  // Line C(t) = (t, 2t, 3) over the plane z = 0 (u = x, v = y): holding u = c
  // gives t = c and v = 2c; holding v = c gives t = c/2 and u = c/2.
  const GeomAdaptor_Curve   C(new Geom_Line(gp_Pnt(0, 0, 3), gp_Dir(gp_Vec(1, 2, 0))), 0.0, 10.0);
  const GeomAdaptor_Surface S(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const Standard_Real       s = std::sqrt(5.0); // line parameter per unit of x
  ProjLib_PrjResolve        RU(C, S, 2), RV(C, S, 3);
  RU.Perform(1.0, 0.7, 0.0, gp_Pnt2d(1e-10, 1e-10), gp_Pnt2d(0, -10), gp_Pnt2d(10, 10), 1e-10, Standard_False);
  ASSERT_TRUE(RU.IsDone());
  EXPECT_NEAR(RU.Solution().X(), 0.7 * s, 1e-9);
  EXPECT_NEAR(RU.Solution().Y(), 1.4, 1e-9);
  RV.Perform(1.0, 0.0, 0.7, gp_Pnt2d(1e-10, 1e-10), gp_Pnt2d(0, -10), gp_Pnt2d(10, 10), 1e-10, Standard_False);
  ASSERT_TRUE(RV.IsDone());
  EXPECT_NEAR(RV.Solution().X(), 0.35 * s, 1e-9);
  EXPECT_NEAR(RV.Solution().Y(), 0.35, 1e-9);
}

TEST(ProjLib_PrjResolveTest, AnswerNearTheBoxIsSnappedFartherIsRejected)
{
  // On the plane the foot of C(t) = (t, 2t, 3) is exactly (x, y) = C(t).
  const GeomAdaptor_Curve   C(new Geom_Line(gp_Pnt(0, 0, 3), gp_Dir(1, 0, 0)), -10.0, 10.0);
  const GeomAdaptor_Surface S(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  ProjLib_PrjResolve        R(C, S, 1);
  const Standard_Real       tol = 1e-3;
  struct Case
  {
    Standard_Real    inf;      // lower u bound of the box; the foot is at u = 0.5
    Standard_Boolean done;     // accepted
    Standard_Real    expected; // resulting u
  } cases[] = {
    {0.5 + tol / 2, Standard_True, 0.5 + tol / 2}, // half a tolerance out: moved onto the side
    {0.5 + 5 * tol, Standard_False, 0.0},          // five tolerances out: rejected
    {0.5 - 0.25, Standard_True, 0.5},              // inside: untouched
  };
  for (const Case& c : cases)
  {
    R.Perform(0.5, c.inf + 0.01, 0.0, gp_Pnt2d(tol, tol), gp_Pnt2d(c.inf, -1), gp_Pnt2d(2, 1), -1);
    EXPECT_EQ(R.IsDone(), c.done) << c.inf;
    if (c.done)
    {
      EXPECT_NEAR(R.Solution().X(), c.expected, 1e-12) << c.inf;
    }
  }
  // Exactly one tolerance out is neither moved nor rejected (comparisons are
  // strict); 0.75 + 0.25 is exact in binary.
  R.Perform(0.5, 0.8, 0.0, gp_Pnt2d(0.25, 0.25), gp_Pnt2d(0.75, -1), gp_Pnt2d(2, 1), -1);
  ASSERT_TRUE(R.IsDone());
  EXPECT_EQ(R.Solution().X(), 0.5);
}
