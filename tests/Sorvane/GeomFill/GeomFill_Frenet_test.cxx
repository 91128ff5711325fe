#include "GeomFill_TestKit.hxx"

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_Frenet.hxx>
#include <GeomFill_SnglrFunc.hxx>
#include <Geom_Circle.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_RangeError.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
using GeomFill_TestKit::bezier;
using GeomFill_TestKit::FormulaCurve;
using GeomFill_TestKit::HFormulaCurve;
using GeomFill_TestKit::helix;

using GeomFill_TestKit::expectOrthonormal;
using GeomFill_TestKit::expectVec;
} // namespace

TEST(GeomFill_Frenet, HelixFrameAndDerivativesInClosedForm)
{
  const double            r = 2.0, c = 0.5, L = std::sqrt(r * r + c * c);
  Handle(GeomFill_Frenet) aLaw = new GeomFill_Frenet();
  aLaw->SetCurve(helix(r, c));
  EXPECT_EQ(aLaw->NbIntervals(GeomAbs_C0), 1); // C' ^ C'' never vanishes
  for (const double t : {0.3, 1.7, 4.0})
  {
    gp_Vec T, DT, D2T, N, DN, D2N, B, DB, D2B;
    ASSERT_TRUE(aLaw->D2(t, T, DT, D2T, N, DN, D2N, B, DB, D2B));
    const double s = std::sin(t), co = std::cos(t);
    expectVec(T, gp_Vec(-r * s, r * co, c) / L, 1e-12);
    expectVec(N, gp_Vec(-co, -s, 0.0), 1e-12);
    expectVec(B, gp_Vec(c * s, -c * co, r) / L, 1e-12);
    expectVec(DT, gp_Vec(-r * co, -r * s, 0.0) / L, 1e-12);
    expectVec(DN, gp_Vec(s, -co, 0.0), 1e-12);
    expectVec(DB, gp_Vec(c * co, c * s, 0.0) / L, 1e-12);
    expectVec(D2T, gp_Vec(r * s, -r * co, 0.0) / L, 1e-12);
    expectVec(D2N, gp_Vec(co, s, 0.0), 1e-12);
    expectVec(D2B, gp_Vec(-c * s, c * co, 0.0) / L, 1e-12);

    gp_Vec T0, N0, B0, T1, DT1, N1, DN1, B1, DB1;
    ASSERT_TRUE(aLaw->D0(t, T0, N0, B0));
    ASSERT_TRUE(aLaw->D1(t, T1, DT1, N1, DN1, B1, DB1));
    expectVec(T0, T, 1e-14);
    expectVec(DN1, DN, 1e-12);
    expectOrthonormal(T0, N0, B0);
  }
}

TEST(GeomFill_Frenet, InflectionIsSingularAndKeepsTheOrientationOfItsSide)
{
  // x = 3t, y = 3t(1-t)(1-2t): y'' = 36t - 18 vanishes at t = 1/2 only.
  Handle(GeomFill_Frenet) aLaw = new GeomFill_Frenet();
  aLaw->SetCurve(new GeomAdaptor_HCurve(bezier({{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 0, 0}})));
  ASSERT_EQ(aLaw->NbIntervals(GeomAbs_C0), 2);
  TColStd_Array1OfReal aBounds(1, 3);
  aLaw->Intervals(aBounds, GeomAbs_C0);
  EXPECT_DOUBLE_EQ(aBounds(1), 0.0);
  EXPECT_NEAR(aBounds(2), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(aBounds(3), 1.0);

  // Before the inflection the curve turns clockwise: binormal -Z.  At the
  // inflection the frame comes from the third derivative, oriented like
  // the frame just before it (towards the middle of [0, 1]).
  gp_Vec T, N, B;
  ASSERT_TRUE(aLaw->D0(0.4, T, N, B));
  expectVec(B, gp_Vec(0, 0, -1), 1e-12);
  const double s = aBounds(2);
  ASSERT_TRUE(aLaw->D0(s, T, N, B));
  expectVec(T, gp_Vec(2.0, -1.0, 0.0) / std::sqrt(5.0), 1e-9);
  expectVec(B, gp_Vec(0, 0, -1), 1e-12);
  expectOrthonormal(T, N, B);
  ASSERT_TRUE(aLaw->D0(0.6, T, N, B));
  expectVec(B, gp_Vec(0, 0, 1), 1e-12);

  gp_Vec DT, DN, DB;
  ASSERT_TRUE(aLaw->D1(s, T, DT, N, DN, B, DB));
  expectVec(B, gp_Vec(0, 0, -1), 1e-12);
  // The tangent turns at the rate |x'y'' - y'x''| / |C'|^2 = 0 there, and
  // DT follows C''' : d/dt (C'/|C'|) at the inflection is (C'' - T(T.C''))/|C'| = 0.
  EXPECT_NEAR(DT.Magnitude(), 0.0, 1e-9);

  // No singular parameter for a conic or a line.
  Handle(GeomFill_Frenet) aCircleLaw = new GeomFill_Frenet();
  aCircleLaw->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(), 2.0)));
  EXPECT_EQ(aCircleLaw->NbIntervals(GeomAbs_C0), 1);
  EXPECT_TRUE(aCircleLaw->IsOnlyBy3dCurve());
  EXPECT_FALSE(aCircleLaw->IsConstant());
  EXPECT_THROW(aCircleLaw->NbIntervals(GeomAbs_G1), Standard_OutOfRange);
}

TEST(GeomFill_Frenet, AverageLawCopyAndInterval)
{
  Handle(GeomFill_Frenet) aLaw = new GeomFill_Frenet();
  aLaw->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(), 2.0)));
  aLaw->SetInterval(0.0, M_PI / 2.0);
  double f, l;
  aLaw->GetInterval(f, l);
  EXPECT_DOUBLE_EQ(l, M_PI / 2.0);

  // The samples are symmetric about pi/4: mean tangent along (-1, 1), mean
  // normal along (-1, -1), binormal Z.
  gp_Vec T, N, B;
  aLaw->GetAverageLaw(T, N, B);
  expectVec(T, gp_Vec(-1, 1, 0) / std::sqrt(2.0), 1e-12);
  expectVec(N, gp_Vec(-1, -1, 0) / std::sqrt(2.0), 1e-12);
  expectVec(B, gp_Vec(0, 0, 1), 1e-12);

  // A copy holds the whole path.
  Handle(GeomFill_TrihedronLaw) aCopy = aLaw->Copy();
  aCopy->GetInterval(f, l);
  EXPECT_DOUBLE_EQ(f, 0.0);
  EXPECT_DOUBLE_EQ(l, 2.0 * M_PI);
  // SetCurve puts the whole path back.
  aLaw->SetCurve(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(), 2.0)));
  aLaw->GetInterval(f, l);
  EXPECT_DOUBLE_EQ(l, 2.0 * M_PI);
}

TEST(GeomFill_Frenet, VanishingTangentOnAStraightStretch)
{
  // x = (t - 1/2)^3 on a line: the tangent vanishes at 1/2, where the
  // third derivative gives its direction; the stretch is straight, so no
  // singular parameter is kept and the fallback frame is used.
  Handle(GeomFill_Frenet) aLaw = new GeomFill_Frenet();
  aLaw->SetCurve(
    new GeomAdaptor_HCurve(bezier({{-0.125, 0, 0}, {0.125, 0, 0}, {-0.125, 0, 0}, {0.125, 0, 0}})));
  EXPECT_EQ(aLaw->NbIntervals(GeomAbs_C0), 1);
  gp_Vec T, N, B;
  ASSERT_TRUE(aLaw->D0(0.5, T, N, B));
  expectVec(T, gp_Vec(1, 0, 0), 1e-12);
  expectOrthonormal(T, N, B);
}

TEST(GeomFill_Frenet, TwoVanishingTangentsTenStepsApartEnd)
{
  // The tangent vanishes near 0.005 and near 0.015: from the first the
  // frame is sought ten steps forward, where it vanishes again, and from
  // there ten steps back.  The law shifts once and reports false.
  auto aFlat = [](const double t) { return std::abs(t - 0.005) < 1e-4 || std::abs(t - 0.015) < 1e-4; };
  Handle(Adaptor3d_HCurve) aPath = new HFormulaCurve(FormulaCurve(
    [aFlat](const double t, const int n) {
      if (n == 0)
        return gp_Vec(t, 0.0, 0.0);
      return n == 1 && !aFlat(t) ? gp_Vec(1.0, 0.0, 0.0) : gp_Vec(0.0, 0.0, 0.0);
    },
    0.0, 1.0));
  Handle(GeomFill_Frenet) aLaw = new GeomFill_Frenet();
  aLaw->SetCurve(aPath);
  gp_Vec T, N, B;
  EXPECT_FALSE(aLaw->D0(0.005, T, N, B));
  // A single vanishing point is still treated.
  ASSERT_TRUE(aLaw->D0(0.5, T, N, B));
  expectVec(T, gp_Vec(1, 0, 0), 1e-12);
}

TEST(GeomFill_SnglrFunc, DerivativesAgreeWithDifferencesAndErrors)
{
  const double       r = 2.0, c = 0.5;
  GeomFill_SnglrFunc F(helix(r, c));
  F.SetRatio(0.5);
  // C' ^ C'' = (r c sin t, -r c cos t, r^2), scaled by the ratio.
  const double t = 0.7;
  const gp_Pnt aP = F.Value(t);
  EXPECT_NEAR(aP.X(), 0.5 * r * c * std::sin(t), 1e-14);
  EXPECT_NEAR(aP.Y(), -0.5 * r * c * std::cos(t), 1e-14);
  EXPECT_NEAR(aP.Z(), 0.5 * r * r, 1e-14);

  const double h = 1e-5;
  gp_Pnt       P;
  gp_Vec       V1, V2, V3, V1m, V2m, V1p, V2p;
  F.D3(t, P, V1, V2, V3);
  F.D2(t - h, P, V1m, V2m);
  F.D2(t + h, P, V1p, V2p);
  expectVec(V1, gp_Vec(F.Value(t - h), F.Value(t + h)) / (2 * h), 1e-8);
  expectVec(V2, (V1p - V1m) / (2 * h), 1e-8);
  expectVec(V3, (V2p - V2m) / (2 * h), 1e-8);
  expectVec(F.DN(t, 3), V3, 1e-15);

  EXPECT_THROW(F.DN(t, 4), Standard_NotImplemented);
  EXPECT_THROW(F.DN(t, 0), Standard_RangeError);
  EXPECT_THROW(F.NbIntervals(GeomAbs_CN), Standard_DomainError);
  EXPECT_EQ(F.GetType(), GeomAbs_OtherCurve);
}
