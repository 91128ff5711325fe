// Reversed end tangents of B-spline curves, in space and in the plane.
#include <GeomLib_Check2dBSplineCurve.hxx>
#include <GeomLib_CheckBSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A cubic B-spline on the given poles (uniform knots, clamped), in space or
// in the plane.
template <class CurveT, class PoleArray, class PntT>
Standard_Handle<CurveT> cubicOn(const std::vector<PntT>& thePoles)
{
  const int               n = static_cast<int>(thePoles.size());
  PoleArray               P(1, n);
  TColStd_Array1OfReal    K(1, n - 2);
  TColStd_Array1OfInteger M(1, n - 2);
  for (int i = 1; i <= n; ++i)
    P(i) = thePoles[i - 1];
  for (int i = 1; i <= n - 2; ++i)
  {
    K(i) = i;
    M(i) = (i == 1 || i == n - 2) ? 4 : 1;
  }
  return new CurveT(P, K, M, 3);
}

Handle(Geom_BSplineCurve) curve3d(const std::vector<gp_Pnt>& thePoles)
{
  return cubicOn<Geom_BSplineCurve, TColgp_Array1OfPnt>(thePoles);
}

Handle(Geom2d_BSplineCurve) curve2d(const std::vector<gp_Pnt2d>& thePoles)
{
  return cubicOn<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(thePoles);
}
} // namespace

TEST(GeomLibCheckBSplineCurve, HookedFirstEndsAndTheirCorrection)
{
  struct Case
  {
    gp_Pnt p2;
    double tol, angTol;
    bool   flagged;
    gp_Pnt fixed;
  };
  // P1 = (0,0,0), P3 = (2,0,0); the rest of the curve runs on along +x.
  const std::vector<Case> aCases = {
    {gp_Pnt(-1, 0, 0), 0.001, 0.1, true, gp_Pnt(1, 0, 0)},      // factor 1
    {gp_Pnt(-3, 0, 0), 0.001, 0.1, true, gp_Pnt(1, 0, 0)},      // factor 1/3: half way to P3
    // |t| just above |v| / 2: the mirrored leg is cut to |v| / 2; negative tolerances count as positive
    {gp_Pnt(-1, 0.01, 0), -0.001, -0.1, true, gp_Pnt(1 / std::sqrt(1.0001), -0.01 / std::sqrt(1.0001), 0)},
    {gp_Pnt(-1, 0.5, 0), 0.001, 0.1, false, gp_Pnt()},          // |s| = 0.47 not below 0.1
    {gp_Pnt(-1e-4, 0, 0), 0.001, 0.1, false, gp_Pnt()},         // leg not longer than the tolerance
    {gp_Pnt(0, 1, 0), 0.001, 10.0, false, gp_Pnt()},            // right angle: t.v = 0
  };
  for (const Case& c : aCases)
  {
    const Handle(Geom_BSplineCurve) C =
      curve3d({gp_Pnt(0, 0, 0), c.p2, gp_Pnt(2, 0, 0), gp_Pnt(3, 1, 0), gp_Pnt(4, 1, 0), gp_Pnt(5, 0, 0)});
    GeomLib_CheckBSplineCurve aChk(C, c.tol, c.angTol);
    bool                      f = !c.flagged, l = true;
    aChk.NeedTangentFix(f, l);
    EXPECT_EQ(f, c.flagged) << c.p2.X() << " " << c.p2.Y();
    EXPECT_FALSE(l);
    const Handle(Geom_BSplineCurve) aFixed = aChk.FixedTangent(true, true);
    EXPECT_EQ(aFixed.IsNull(), !c.flagged);
    EXPECT_LT(C->Pole(2).Distance(c.p2), 1e-15); // the held curve kept its pole
    if (c.flagged)
    {
      EXPECT_LT(aFixed->Pole(2).Distance(c.fixed), 1e-15);
      aChk.FixTangent(true, true);
      EXPECT_LT(C->Pole(2).Distance(c.fixed), 1e-15); // in place, seen through every handle
    }
  }
}

TEST(GeomLibCheckBSplineCurve, BothEndsEachOnRequest)
{
  // Hooked at both ends, 4 poles: the first end reads poles 1..3, the last
  // end poles 4 down to 2.
  const Handle(Geom_BSplineCurve) C =
    curve3d({gp_Pnt(0, 0, 0), gp_Pnt(-1, 0, 0), gp_Pnt(5, 0, 0), gp_Pnt(4, 0, 0)});
  const Handle(Geom_BSplineCurve) aShared = C;
  GeomLib_CheckBSplineCurve       aChk(C, 1e-3, 0.1);
  bool                            f = false, l = false;
  aChk.NeedTangentFix(f, l);
  EXPECT_TRUE(f);
  EXPECT_TRUE(l);
  // Last end: t = P3 - P4 = (1,0,0), v = P2 - P4 = (-5,0,0): factor 1, P3 -> (3,0,0).
  const Handle(Geom_BSplineCurve) aLastOnly = aChk.FixedTangent(false, true);
  EXPECT_LT(aLastOnly->Pole(3).Distance(gp_Pnt(3, 0, 0)), 1e-15);
  EXPECT_LT(aLastOnly->Pole(2).Distance(gp_Pnt(-1, 0, 0)), 1e-15);
  aChk.FixTangent(false, true);
  EXPECT_LT(aShared->Pole(3).Distance(gp_Pnt(3, 0, 0)), 1e-15);
  EXPECT_LT(aShared->Pole(2).Distance(gp_Pnt(-1, 0, 0)), 1e-15);

  // Only the last end hooked: asking for the first end gives nothing.
  const Handle(Geom_BSplineCurve) D =
    curve3d({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(5, 0, 0), gp_Pnt(4, 0, 0)});
  GeomLib_CheckBSplineCurve aChkD(D, 1e-3, 0.1);
  EXPECT_TRUE(aChkD.FixedTangent(true, false).IsNull());

  // Periodic curves and curves of 3 poles are not examined.
  TColgp_Array1OfPnt      P(1, 3);
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  P(1) = gp_Pnt(0, 0, 0), P(2) = gp_Pnt(-1, 0, 0), P(3) = gp_Pnt(2, 0, 0);
  K(1) = 0, K(2) = 1, M(1) = M(2) = 3;
  GeomLib_CheckBSplineCurve aThree(new Geom_BSplineCurve(P, K, M, 2), 1e-3, 0.1);
  aThree.NeedTangentFix(f, l);
  EXPECT_FALSE(f || l);
  TColgp_Array1OfPnt      Q(1, 5);
  TColStd_Array1OfReal    KP(1, 6);
  TColStd_Array1OfInteger MP(1, 6);
  Q(1) = gp_Pnt(0, 0, 0), Q(2) = gp_Pnt(-1, 0, 0), Q(3) = gp_Pnt(2, 0, 0), Q(4) = gp_Pnt(2, 2, 0),
  Q(5) = gp_Pnt(0, 2, 0);
  for (int i = 1; i <= 6; ++i)
    KP(i) = i, MP(i) = 1;
  GeomLib_CheckBSplineCurve aPer(new Geom_BSplineCurve(Q, KP, MP, 3, Standard_True), 1e-3, 0.1);
  aPer.NeedTangentFix(f, l);
  EXPECT_FALSE(f || l);
  EXPECT_TRUE(aPer.FixedTangent(true, true).IsNull());
}

TEST(GeomLibCheck2dBSplineCurve, SameRulesInThePlane)
{
  const Handle(Geom2d_BSplineCurve) C =
    curve2d({gp_Pnt2d(0, 0), gp_Pnt2d(-3, 0), gp_Pnt2d(2, 0), gp_Pnt2d(3, 1), gp_Pnt2d(5, 1), gp_Pnt2d(6, 1)});
  GeomLib_Check2dBSplineCurve aChk(C, 1e-3, 0.1);
  bool                        f = false, l = true;
  aChk.NeedTangentFix(f, l);
  EXPECT_TRUE(f);
  EXPECT_FALSE(l);
  EXPECT_TRUE(aChk.FixedTangent(false, true).IsNull());
  const Handle(Geom2d_BSplineCurve) aFixed = aChk.FixedTangent(true, false);
  EXPECT_LT(aFixed->Pole(2).Distance(gp_Pnt2d(1, 0)), 1e-15);
  EXPECT_LT(C->Pole(2).Distance(gp_Pnt2d(-3, 0)), 1e-15);
  aChk.FixTangent(true, true);
  EXPECT_LT(C->Pole(2).Distance(gp_Pnt2d(1, 0)), 1e-15);
  EXPECT_LT(C->Pole(5).Distance(gp_Pnt2d(5, 1)), 1e-15);
}
