/*
 * Checks a section curve scaled about the origin by a law along v, against values worked out by
 * hand. Two helpers build the linear and constant laws that drive the scaling. The first test
 * rebuilds the section at one v as a B-spline from the poles, weights, knots and multiplicities;
 * the second covers periodicity, barycentre and size on a straight segment.
 */
#include <GeomFill_EvolvedSection.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Law_Constant.hxx>
#include <Law_Linear.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Arguments alternate parameter and value: linear(0, 1, 4, 3) is 1 at 0 and 3 at 4, so 1.5 at v =
// 1.
Handle(Law_Function) linear(double f, double vf, double l, double vl)
{
  Handle(Law_Linear) L = new Law_Linear();
  L->Set(f, vf, l, vl);
  return L;
}
// The value comes first here, then the range, unlike linear().
Handle(Law_Function) constant(double v, double f, double l)
{
  Handle(Law_Constant) L = new Law_Constant();
  L->Set(v, f, l);
  return L;
}
} // namespace

TEST(GeomFill_EvolvedSection, SectionIsScaledAboutTheOrigin)
{
  // A unit circle centred at (3, 0, 0), scaled by 1 + v / 2 on [0, 4].
  Handle(Geom_Circle)             C = new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  Handle(GeomFill_EvolvedSection) S = new GeomFill_EvolvedSection(C, linear(0, 1, 4, 3));
  int                             NbP, NbK, Deg;
  // Must come before the arrays, which take their sizes from NbP and NbK.
  S->SectionShape(NbP, NbK, Deg);
  TColgp_Array1OfPnt      P(1, NbP);
  TColgp_Array1OfVec      D(1, NbP), DD(1, NbP);
  TColStd_Array1OfReal    W(1, NbP), DW(1, NbP), DDW(1, NbP), K(1, NbK);
  TColStd_Array1OfInteger M(1, NbK);
  S->Knots(K);
  S->Mults(M);
  ASSERT_TRUE(S->D2(1.0, P, D, DD, W, DW, DDW));
  const double f = 1.5;
  Handle(Geom_BSplineCurve) B = new Geom_BSplineCurve(P, W, K, M, Deg, S->IsUPeriodic());
  for (int k = 0; k < 10; ++k)
  {
    const gp_Pnt Q = B->Value(K(1) + (K(NbK) - K(1)) * k / 10.0);
    // the circle of radius 1.5 centred at (4.5, 0, 0)
    EXPECT_NEAR(Q.Distance(gp_Pnt(3 * f, 0, 0)), f, 1e-12);
  }
  for (int i = 1; i <= NbP; ++i)
  {
    // The poles are the law times fixed points, so their derivative is the slope 0.5 times P / f.
    EXPECT_LT((D(i).XYZ() - (0.5 / f) * P(i).XYZ()).Modulus(), 1e-12);
    EXPECT_EQ(DD(i).Magnitude(), 0.0);
    // Scaling moves the poles but leaves the weights alone.
    EXPECT_EQ(DW(i), 0.0);
  }
  EXPECT_TRUE(S->IsRational());
  EXPECT_FALSE(S->IsVPeriodic());
  EXPECT_TRUE(S->BSplineSurface().IsNull());
  Standard_Real Err = 1;
  EXPECT_FALSE(S->IsConstant(Err));
  EXPECT_THROW(S->ConstantSection(), StdFail_NotDone);
  // Length 2 pi of the unit circle times the law's largest value, 3 at v = 4.
  EXPECT_NEAR(S->MaximalSection(), 2 * M_PI * 3, 1e-9);

  S->SetInterval(1.0, 2.0);
  double a, b;
  S->GetInterval(a, b);
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 2.0);
  // The domain stays that of the whole law, whatever interval is set.
  S->GetDomain(a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 4.0);
}

TEST(GeomFill_EvolvedSection, PeriodicityBarycentreAndSize)
{
  Handle(Geom_Curve) Seg = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 2);
  EXPECT_TRUE((new GeomFill_EvolvedSection(Seg, constant(2, 0, 1)))->IsVPeriodic());
  // End values 1e-6 apart are already enough to lose periodicity.
  EXPECT_FALSE((new GeomFill_EvolvedSection(Seg, linear(0, 2, 1, 2 + 1e-6)))->IsVPeriodic());
  // Mean of the law 1 + v/2 on [0, 4] is 2, mean of the segment (1, 0, 0).
  Handle(GeomFill_EvolvedSection) S = new GeomFill_EvolvedSection(Seg, linear(0, 1, 4, 3));
  EXPECT_LT(S->BarycentreOfSurf().Distance(gp_Pnt(2, 0, 0)), 1e-12);
  EXPECT_NEAR(S->MaximalSection(), 2 * 3, 1e-12);
  // A negative law gives 0, not -2 or 2.
  EXPECT_EQ((new GeomFill_EvolvedSection(Seg, constant(-1, 0, 1)))->MaximalSection(), 0.0);
  TColStd_Array1OfReal W(1, 2);
  S->GetMinimalWeight(W);
  EXPECT_EQ(W(1), 1.0);
}
