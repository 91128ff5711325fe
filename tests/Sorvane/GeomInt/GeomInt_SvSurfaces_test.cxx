// The evaluators of a pair of surfaces at a walking point: their answers on
// a plane/cylinder section against its closed form, the quadric/parametric
// evaluator in both orders and its range and period handling, and the
// two-entry cache.
#include "GeomInt_TestSection.hxx"

#include <GeomInt_CachedSvSurfaces.hxx>
#include <GeomInt_TheImpPrmSvSurfacesOfWLApprox.hxx>
#include <GeomInt_ThePrmPrmSvSurfacesOfWLApprox.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Checks a Compute result at the section's parameter a against the closed
// form: the point on the ellipse, T unit along dP/da (same sign as the 2D
// tangents), each 2D tangent mapped through its surface equal to T.
void expectOnSection(const GeomInt_TestSection& theSec, const double a, const gp_Pnt& P, const gp_Vec& T,
                     const gp_Vec2d& T1,
                     const gp_Vec2d& T2)
{
  EXPECT_LT(P.Distance(theSec.point(a)), 1e-7);
  const gp_Vec aDir = theSec.tangent(a).Normalized();
  EXPECT_NEAR(T.Magnitude(), 1.0, 1e-12);
  const double aSign = T.Dot(aDir) > 0 ? 1.0 : -1.0;
  EXPECT_LT((T - aSign * aDir).Magnitude(), 1e-7);
  // dP/da = |dP/da| * aDir, and T = aSign * aDir: the parameter-plane
  // tangents are the closed-form ones scaled by aSign / |dP/da|.
  const double aK = aSign / theSec.tangent(a).Magnitude();
  EXPECT_LT((T1 - aK * theSec.tangentOnPlane(a)).Magnitude(), 1e-7);
  EXPECT_LT((T2 - aK * theSec.tangentOnCylinder(a)).Magnitude(), 1e-7);
}
} // namespace

TEST(GeomInt_ThePrmPrmSvSurfacesOfWLApprox, RefinesOntoTheSectionWithItsTangents)
{
  const GeomInt_TestSection        aSec;
  const Handle(Adaptor3d_HSurface) aS1 = aSec.planeSurface(), aS2 = aSec.cylinderSurface();
  GeomInt_ThePrmPrmSvSurfacesOfWLApprox anEval(aS1, aS2);
  for (const double a : {0.3, 1.7, 4.0})
  {
    // A start off the section by about 1e-3 in every parameter.
    Standard_Real u1 = aSec.onPlane(a).X() + 1e-3, v1 = aSec.onPlane(a).Y() - 1e-3;
    Standard_Real u2 = aSec.onCylinder(a).X() + 1e-3, v2 = aSec.onCylinder(a).Y() + 1e-3;
    gp_Pnt        P;
    gp_Vec        T;
    gp_Vec2d      T1, T2;
    ASSERT_TRUE(anEval.Compute(u1, v1, u2, v2, P, T, T1, T2)) << a;
    // The refined parameters lie on both surfaces at the returned point.
    EXPECT_LT(aS1->Value(u1, v1).Distance(P), 1e-7);
    EXPECT_LT(aS2->Value(u2, v2).Distance(P), 1e-7);
    const double aOnLine = u2; // the cylinder's U is the section's parameter
    expectOnSection(aSec, aOnLine, P, T, T1, T2);
  }
}

TEST(GeomInt_ThePrmPrmSvSurfacesOfWLApprox, TangentSurfacesFail)
{
  // The plane x = R touches the cylinder along a line.
  const GeomInt_TestSection        aSec;
  const Handle(Adaptor3d_HSurface) aS1 =
      new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(aSec.R, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0))), -5,
                               5, -5, 5);
  const Handle(Adaptor3d_HSurface)      aS2 = aSec.cylinderSurface();
  GeomInt_ThePrmPrmSvSurfacesOfWLApprox anEval(aS1, aS2);
  Standard_Real                         u1 = 0.0, v1 = 0.5, u2 = 0.0, v2 = 0.5;
  gp_Vec                                T;
  EXPECT_FALSE(anEval.Tangency(u1, v1, u2, v2, T));
}

TEST(GeomInt_TheImpPrmSvSurfacesOfWLApprox, BothOrdersGiveTheSameSectionWithSwappedTangents)
{
  // The cylinder as the quadric, the plane as the parametric surface.
  const GeomInt_TestSection        aSec;
  const Handle(Adaptor3d_HSurface) aPlane = aSec.planeSurface();
  const IntSurf_Quadric            aCyl(aSec.cylinder());
  GeomInt_TheImpPrmSvSurfacesOfWLApprox aPQ(aPlane, aCyl), aQP(aCyl, aPlane);

  const double  a = 1.1;
  const double  du = 2e-4, dv = -3e-4; // start off the section in the plane
  Standard_Real u1 = aSec.onPlane(a).X() + du, v1 = aSec.onPlane(a).Y() + dv;
  Standard_Real u2 = aSec.onCylinder(a).X(), v2 = aSec.onCylinder(a).Y();
  gp_Pnt        P, Q;
  gp_Vec        T, TQ;
  gp_Vec2d      T1, T2, Q1, Q2;
  ASSERT_TRUE(aPQ.Compute(u1, v1, u2, v2, P, T, T1, T2));
  Standard_Real w1 = aSec.onCylinder(a).X(), x1 = aSec.onCylinder(a).Y();
  Standard_Real w2 = aSec.onPlane(a).X() + du, x2 = aSec.onPlane(a).Y() + dv;
  ASSERT_TRUE(aQP.Compute(w1, x1, w2, x2, Q, TQ, Q1, Q2));

  // The root is on the section at the cylinder's returned U.
  expectOnSection(aSec, u2, P, T, T1, T2);
  EXPECT_LT(P.Distance(Q), 1e-12);
  EXPECT_LT((T - TQ).Magnitude(), 1e-12); // the quadric's normal first in both orders
  EXPECT_LT((T1 - Q2).Magnitude(), 1e-12);
  EXPECT_LT((T2 - Q1).Magnitude(), 1e-12);
  EXPECT_DOUBLE_EQ(u1, w2);
  EXPECT_DOUBLE_EQ(u2, w1);

  // The point output is the quadric's point at the returned quadric pair,
  // Pnt the parametric surface's point at the root.
  EXPECT_LT(P.Distance(aCyl.Value(u2, v2)), 1e-15);
  gp_Pnt aPnt;
  aPQ.Pnt(aSec.onPlane(a).X() + du, aSec.onPlane(a).Y() + dv, aSec.onCylinder(a).X(), aSec.onCylinder(a).Y(),
          aPnt);
  EXPECT_LT(aPnt.Distance(aPlane->Value(u1, v1)), 1e-15);
}

TEST(GeomInt_TheImpPrmSvSurfacesOfWLApprox, QuadricUStaysWithinPiOfTheUGiven)
{
  const GeomInt_TestSection        aSec;
  const Handle(Adaptor3d_HSurface) aPlane = aSec.planeSurface();
  const IntSurf_Quadric            aCyl(aSec.cylinder());
  GeomInt_TheImpPrmSvSurfacesOfWLApprox anEval(aPlane, aCyl);
  const double  a  = 6.2; // the cylinder's own parameter of that point
  Standard_Real u1 = aSec.onPlane(a).X(), v1 = aSec.onPlane(a).Y(), u2 = 0.1, v2 = 0.0;
  gp_Pnt        P;
  gp_Vec        T;
  gp_Vec2d      T1, T2;
  ASSERT_TRUE(anEval.Compute(u1, v1, u2, v2, P, T, T1, T2));
  EXPECT_NEAR(u2, 6.2 - 2.0 * M_PI, 1e-9);
  EXPECT_NEAR(v2, aSec.onCylinder(a).Y(), 1e-9);
}

TEST(GeomInt_TheImpPrmSvSurfacesOfWLApprox, ParametricRangeAndPeriod)
{
  // The plane z = c + t x as the quadric, the cylinder as the parametric
  // surface (U-periodic on [0, 2 pi]).  At U = pi (and -pi) the section is
  // at V = c - t R = 0 and the distance to the plane does not vary with U
  // there, so the root moves V only.
  const GeomInt_TestSection aSec;
  const IntSurf_Quadric     aPln(aSec.plane());
  struct Case
  {
    const char* what;
    double      vmin; // lower V bound of the cylinder
    double      u, v; // start on the cylinder
    bool        ok;
  };
  const Case aCases[] = {
      {"v below the non-periodic range by 1e-9", 0.0, M_PI, -1e-9, false},
      {"v below the non-periodic range by 1e-11", 0.0, M_PI, -1e-11, true},
      {"start 0.5 away from the root", -10.0, M_PI, 0.5, false},
      {"u a period below the periodic range", -10.0, -M_PI, 1e-4, true},
      {"u on the lower bound", -10.0, 0.0, 2.0 + 1e-4, true},
  };
  for (const Case& aC : aCases)
  {
    const Handle(Adaptor3d_HSurface) aCylS =
        new GeomAdaptor_HSurface(new Geom_CylindricalSurface(aSec.cylinder()), 0.0, 2.0 * M_PI, aC.vmin, 10.0);
    GeomInt_TheImpPrmSvSurfacesOfWLApprox anEval(aPln, aCylS);
    Standard_Real u1 = 0.0, v1 = 0.0, u2 = aC.u, v2 = aC.v;
    gp_Pnt        P;
    gp_Vec        T;
    gp_Vec2d      T1, T2;
    EXPECT_EQ(anEval.Compute(u1, v1, u2, v2, P, T, T1, T2), aC.ok) << aC.what;
    if (aC.ok)
    {
      // U comes back in the caller's period (a start on the bound is nudged
      // inward by 1e-7 first).
      EXPECT_NEAR(u2, aC.u, 1.1e-7) << aC.what;
      EXPECT_NEAR(v2, aSec.onCylinder(u2).Y(), 1e-8) << aC.what;
      EXPECT_LT(P.Distance(aSec.point(u2)), 1e-7) << aC.what;
    }
  }
}

TEST(GeomInt_TheImpPrmSvSurfacesOfWLApprox, TangentSurfacesFail)
{
  const GeomInt_TestSection             aSec;
  const Handle(Adaptor3d_HSurface)      aCylS = aSec.cylinderSurface();
  const IntSurf_Quadric aPln(gp_Pln(gp_Ax3(gp_Pnt(aSec.R, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0))));
  GeomInt_TheImpPrmSvSurfacesOfWLApprox anEval(aPln, aCylS);
  Standard_Real                         u1 = 0.0, v1 = 0.0, u2 = 1e-4, v2 = 0.5;
  gp_Pnt                                P;
  gp_Vec                                T;
  gp_Vec2d                              T1, T2;
  EXPECT_FALSE(anEval.Compute(u1, v1, u2, v2, P, T, T1, T2));
}

namespace
{
// The cache alone: an evaluation counts itself and answers the point
// (U1, V1, U2) with the parameters moved by 1; the quadruple with U1 < 0
// fails.
class CountingEvaluator : public GeomInt_CachedSvSurfaces
{
public:
  int myCount = 0;

protected:
  Standard_Boolean Evaluate(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2, gp_Pnt& P,
                            gp_Vec& Tg, gp_Vec2d& T1, gp_Vec2d& T2, Entry& theEntry) override
  {
    ++myCount;
    P              = gp_Pnt(U1, V1, U2);
    theEntry.Point = P;
    if (U1 < 0)
      return Standard_False;
    Tg = gp_Vec(1, 0, 0);
    T1 = gp_Vec2d(U1, 1);
    T2 = gp_Vec2d(U2, 1);
    U1 += 1;
    V1 += 1;
    U2 += 1;
    V2 += 1;
    return Standard_True;
  }
};
} // namespace

TEST(GeomInt_CachedSvSurfaces, TwoEntriesKeyedByTheReceivedValues)
{
  // Each sequence of U1 values (V1 = U2 = V2 = 0) with the number of
  // evaluations it takes.
  struct Case
  {
    const char*         what;
    std::vector<double> seq;
    int                 evaluations;
  };
  const Case aCases[] = {
      {"a repeat is a hit", {1, 1}, 1},
      {"the returned values are a new key", {1, 2}, 2}, // 1 returns U1 = 2
      {"P1 P2 P1 P2 swap the entries", {1, 5, 1, 5, 1}, 2},
      {"entry B keeps P1 while A moves on", {1, 5, 7, 1, 5}, 4},
      {"a failure empties both entries", {1, -1, 1}, 3},
  };
  for (const Case& aC : aCases)
  {
    CountingEvaluator anEval;
    for (const double u : aC.seq)
    {
      Standard_Real u1 = u, v1 = 0, u2 = 0, v2 = 0;
      gp_Pnt        P;
      gp_Vec        T;
      gp_Vec2d      T1, T2;
      EXPECT_EQ(anEval.Compute(u1, v1, u2, v2, P, T, T1, T2), u >= 0) << aC.what;
    }
    EXPECT_EQ(anEval.myCount, aC.evaluations) << aC.what;
  }
}

TEST(GeomInt_CachedSvSurfaces, AHitWritesWhatTheEvaluationWrote)
{
  CountingEvaluator anEval;
  for (int aPass = 0; aPass < 3; ++aPass)
  {
    // The third pass is answered from entry B after an exchange.
    const double  u  = aPass == 1 ? 5.0 : 3.0;
    Standard_Real u1 = u, v1 = 0.5, u2 = 0.25, v2 = 0.0;
    gp_Pnt        P(-9, -9, -9);
    gp_Vec        T(-9, -9, -9);
    gp_Vec2d      T1(-9, -9), T2(-9, -9);
    ASSERT_TRUE(anEval.Compute(u1, v1, u2, v2, P, T, T1, T2));
    Standard_Real w1 = u, x1 = 0.5, w2 = 0.25, x2 = 0.0;
    gp_Pnt        Q(-9, -9, -9);
    gp_Vec        TQ(-9, -9, -9);
    gp_Vec2d      Q1(-9, -9), Q2(-9, -9);
    ASSERT_TRUE(anEval.Compute(w1, x1, w2, x2, Q, TQ, Q1, Q2));
    EXPECT_EQ(u1, w1);
    EXPECT_EQ(v1, x1);
    EXPECT_EQ(u2, w2);
    EXPECT_EQ(v2, x2);
    EXPECT_EQ(u1, u + 1);
    EXPECT_EQ(P.Distance(Q), 0.0);
    EXPECT_EQ(P.Distance(gp_Pnt(u, 0.5, 0.25)), 0.0);
    EXPECT_EQ((T - TQ).Magnitude(), 0.0);
    EXPECT_EQ((T - gp_Vec(1, 0, 0)).Magnitude(), 0.0);
    EXPECT_EQ((T1 - Q1).Magnitude(), 0.0);
    EXPECT_EQ((T2 - Q2).Magnitude(), 0.0);
  }
  EXPECT_EQ(anEval.myCount, 2);
}

TEST(GeomInt_CachedSvSurfaces, QueriesReadEntryA)
{
  CountingEvaluator anEval;
  gp_Vec            T;
  gp_Vec2d          T1, T2;
  gp_Pnt            P;
  EXPECT_TRUE(anEval.Tangency(2, 0, 3, 0, T));
  EXPECT_TRUE(anEval.TangencyOnSurf1(2, 0, 3, 0, T1));
  EXPECT_TRUE(anEval.TangencyOnSurf2(2, 0, 3, 0, T2));
  anEval.Pnt(2, 0, 3, 0, P);
  EXPECT_EQ(anEval.myCount, 1);
  EXPECT_EQ((T - gp_Vec(1, 0, 0)).Magnitude(), 0.0);
  EXPECT_EQ((T1 - gp_Vec2d(2, 1)).Magnitude(), 0.0);
  EXPECT_EQ((T2 - gp_Vec2d(3, 1)).Magnitude(), 0.0);
  EXPECT_EQ(P.Distance(gp_Pnt(2, 0, 3)), 0.0);
  // After a failure Pnt still copies the point of the failed attempt.
  EXPECT_FALSE(anEval.Tangency(-4, 0, 0, 0, T));
  anEval.Pnt(-4, 1, 0, 0, P);
  EXPECT_EQ(P.Distance(gp_Pnt(-4, 1, 0)), 0.0);
}
