#include "GeomFill_TestKit.hxx"

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_GuideTrihedronAC.hxx>
#include <GeomFill_GuideTrihedronPlan.hxx>
#include <GeomFill_LocationGuide.hxx>
#include <GeomFill_PlanFunc.hxx>
#include <GeomFill_SectionLaw.hxx>
#include <Standard_NotImplemented.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using GeomFill_TestKit::bezier;
using GeomFill_TestKit::expectOrthonormal;
using GeomFill_TestKit::expectVec;
using GeomFill_TestKit::FormulaCurve;
using GeomFill_TestKit::HFormulaCurve;

Handle(Adaptor3d_HCurve) adapt(const Handle(Geom_Curve)& theC)
{
  return new GeomAdaptor_HCurve(theC);
}

Handle(Adaptor3d_HCurve) segment(const gp_Pnt& theFrom, const gp_Dir& theDir, const double f, const double l)
{
  return adapt(new Geom_TrimmedCurve(new Geom_Line(theFrom, theDir), f, l));
}
} // namespace

TEST(GeomFill_GuideTrihedronAC, GuideMatchedByArcLength)
{
  // A guide translated from the path: the normal is the translation.
  Handle(GeomFill_GuideTrihedronAC) aLaw =
    new GeomFill_GuideTrihedronAC(segment(gp_Pnt(0, 2, 0), gp_Dir(1, 0, 0), 0, 4));
  aLaw->SetCurve(segment(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 0, 4));
  gp_Vec T, N, B;
  ASSERT_TRUE(aLaw->D0(1.5, T, N, B));
  expectVec(N, gp_Vec(0, 1, 0), 1e-9);
  expectVec(T, gp_Vec(1, 0, 0), 1e-9);
  EXPECT_NEAR(aLaw->CurrentPointOnGuide().Distance(gp_Pnt(1.5, 2, 0)), 0.0, 1e-7);

  // The start of the path paired with the middle of the guide.
  aLaw->Origine(0.5, 1.0);
  ASSERT_TRUE(aLaw->D0(0.0, T, N, B));
  EXPECT_NEAR(aLaw->CurrentPointOnGuide().Distance(gp_Pnt(2, 2, 0)), 0.0, 1e-7);
  Handle(GeomFill_TrihedronLaw) aCopy = aLaw->Copy();
  aCopy->D0(4.0, T, N, B);
  EXPECT_NEAR(Handle(GeomFill_TrihedronWithGuide)::DownCast(aCopy)->CurrentPointOnGuide().Distance(gp_Pnt(4, 2, 0)),
              0.0, 1e-7);

  // A path running straight at the guide has no binormal.
  Handle(GeomFill_GuideTrihedronAC) aHeadOn =
    new GeomFill_GuideTrihedronAC(segment(gp_Pnt(10, 0, 0), gp_Dir(0, 1, 0), 0, 4));
  aHeadOn->SetCurve(segment(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 0, 4));
  EXPECT_FALSE(aHeadOn->D0(0.0, T, N, B));
}

TEST(GeomFill_GuideTrihedronAC, GuideBreaksInThePathsAbscissa)
{
  // The guide breaks (for C1) at 6 of its length 10, that is at 0.6; with
  // the path matched to the guide's second half, that is 0.2 of the path:
  // t = 2 on the path (0, 0, t), t in [0, 10].
  TColgp_Array1OfPnt      aPoles(1, 3);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aPoles(1) = gp_Pnt(0, 2, 0);
  aPoles(2) = gp_Pnt(0, 2, 6);
  aPoles(3) = gp_Pnt(0, 2, 10);
  aKnots(1) = 0.0;
  aKnots(2) = 6.0;
  aKnots(3) = 10.0;
  aMults(1) = 2;
  aMults(2) = 1;
  aMults(3) = 2;
  Handle(GeomFill_GuideTrihedronAC) aLaw =
    new GeomFill_GuideTrihedronAC(adapt(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1)));
  aLaw->SetCurve(segment(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 0, 10));
  aLaw->Origine(0.5, 1.0);
  ASSERT_EQ(aLaw->NbIntervals(GeomAbs_C1), 2);
  TColStd_Array1OfReal aT(1, 3);
  aLaw->Intervals(aT, GeomAbs_C1);
  EXPECT_NEAR(aT(1), 0.0, 1e-9);
  EXPECT_NEAR(aT(2), 2.0, 1e-6);
  EXPECT_NEAR(aT(3), 10.0, 1e-9);
  // Matched with the guide's first half the break lies beyond the path.
  aLaw->Origine(0.0, 0.5);
  EXPECT_EQ(aLaw->NbIntervals(GeomAbs_C1), 1);
}

TEST(GeomFill_GuideTrihedronAC, DerivativesOnConcentricCircles)
{
  // Path radius 2, guide radius 3, about the same axis: the guide point has
  // the path's angle, N is radial, B = -Z and the binormal's second
  // derivative vanishes.
  Handle(GeomFill_GuideTrihedronAC) aLaw = new GeomFill_GuideTrihedronAC(adapt(new Geom_Circle(gp_Ax2(), 3.0)));
  aLaw->SetCurve(adapt(new Geom_Circle(gp_Ax2(), 2.0)));
  const double t = 1.1, c = std::cos(t), s = std::sin(t);
  gp_Vec       T, DT, D2T, N, DN, D2N, B, DB, D2B;
  EXPECT_FALSE(aLaw->D2(t, T, DT, D2T, N, DN, D2N, B, DB, D2B)); // filled, but answers false
  expectVec(N, gp_Vec(c, s, 0), 1e-6);
  expectVec(B, gp_Vec(0, 0, -1), 1e-6);
  expectVec(T, gp_Vec(-s, c, 0), 1e-6);
  expectVec(DN, gp_Vec(-s, c, 0), 1e-5);
  expectVec(D2N, gp_Vec(-c, -s, 0), 1e-5);
  expectVec(D2B, gp_Vec(0, 0, 0), 1e-5);
  expectVec(D2T, gp_Vec(s, -c, 0), 1e-5);
  ASSERT_TRUE(aLaw->D1(t, T, DT, N, DN, B, DB));
  expectVec(DT, gp_Vec(-c, -s, 0), 1e-5);
  expectVec(DB, gp_Vec(0, 0, 0), 1e-6);
}

TEST(GeomFill_GuideTrihedronAC, SecondDerivativeWithAGuideSubRange)
{
  // Path and guide both run along X at uneven speed, the guide 2 above,
  // and the path is matched with the first half of the guide: the guide
  // parameter's second derivative then differs from the case (0, 1).
  Handle(GeomFill_GuideTrihedronAC) aLaw =
    new GeomFill_GuideTrihedronAC(adapt(bezier({{0, 2, 0}, {0.25, 2, 0}, {1, 2, 0}})));
  aLaw->SetCurve(adapt(bezier({{0, 0, 0}, {0.25, 0, 0}, {1, 0, 0}})));
  aLaw->Origine(0.0, 0.5);
  const double t = 0.6, h = 1e-4;
  gp_Vec       T, DT, D2T, N, DN, D2N, B, DB, D2B;
  aLaw->D2(t, T, DT, D2T, N, DN, D2N, B, DB, D2B);
  gp_Vec Tm, DTm, Nm, DNm, Bm, DBm, Tp, DTp, Np, DNp, Bp, DBp;
  ASSERT_TRUE(aLaw->D1(t - h, Tm, DTm, Nm, DNm, Bm, DBm));
  ASSERT_TRUE(aLaw->D1(t + h, Tp, DTp, Np, DNp, Bp, DBp));
  expectVec(DN, (Np - Nm) / (2 * h), 1e-5);
  expectVec(D2N, (DNp - DNm) / (2 * h), 1e-4);
}

TEST(GeomFill_GuideTrihedronPlan, GuideMetByTheNormalPlanes)
{
  // A helix of radius 1 about the straight path along Z: the plane z = t
  // meets it at the angle t / c.
  const double             c      = 0.5;
  Handle(Adaptor3d_HCurve) aHelix = new HFormulaCurve(FormulaCurve(
    [c](const double w, const int n) {
      if (n == 0)
        return gp_Vec(std::cos(w), std::sin(w), c * w);
      const double a = w + n * M_PI / 2.0;
      return gp_Vec(std::cos(a), std::sin(a), n == 1 ? c : 0.0);
    },
    0.0, 6.0));
  Handle(GeomFill_GuideTrihedronPlan) aLaw = new GeomFill_GuideTrihedronPlan(aHelix);
  aLaw->SetCurve(segment(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 0.5, 2.5));
  EXPECT_EQ(aLaw->ErrorStatus(), GeomFill_LawOk);
  for (const double t : {0.5, 1.3, 2.5})
  {
    SCOPED_TRACE(t);
    gp_Vec T, DT, N, DN, B, DB;
    ASSERT_TRUE(aLaw->D1(t, T, DT, N, DN, B, DB));
    const double a = t / c;
    expectVec(T, gp_Vec(0, 0, 1), 1e-12);
    expectVec(N, gp_Vec(std::cos(a), std::sin(a), 0), 1e-6);
    expectVec(DN, gp_Vec(-std::sin(a), std::cos(a), 0) / c, 1e-5);
    expectOrthonormal(T, N, B);
  }
  EXPECT_FALSE(aLaw->IsConstant());
  gp_Vec T, DT, D2T, N, DN, D2N, B, DB, D2B;
  EXPECT_FALSE(aLaw->D2(1.0, T, DT, D2T, N, DN, D2N, B, DB, D2B));

  // A straight guide parallel to a straight path: a constant frame.
  Handle(GeomFill_GuideTrihedronPlan) aParallel =
    new GeomFill_GuideTrihedronPlan(segment(gp_Pnt(0, 3, 0), gp_Dir(1, 0, 0), -1, 5));
  aParallel->SetCurve(segment(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 0, 4));
  EXPECT_TRUE(aParallel->IsConstant());
  ASSERT_TRUE(aParallel->D0(2.0, T, N, B));
  expectVec(N, gp_Vec(0, 1, 0), 1e-9);
  EXPECT_NEAR(aParallel->CurrentPointOnGuide().Distance(gp_Pnt(2, 3, 0)), 0.0, 1e-6);

  // A guide that the first normal planes do not reach.
  Handle(GeomFill_GuideTrihedronPlan) aShort =
    new GeomFill_GuideTrihedronPlan(segment(gp_Pnt(0, 3, 0), gp_Dir(1, 0, 0), 2, 5));
  aShort->SetCurve(segment(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 0, 4));
  EXPECT_EQ(aShort->ErrorStatus(), GeomFill_PlaneMissesGuide);
}

TEST(GeomFill_PlanFunc, ValueAndSpeedAlongThePath)
{
  // The guide x = w, y = 1; the plane through P = (2, 0, 0) normal to
  // V = (1, 1, 0): E(w) = (w - 2) + 1.
  Handle(Adaptor3d_HCurve) aGuide = segment(gp_Pnt(0, 1, 0), gp_Dir(1, 0, 0), -10, 10);
  GeomFill_PlanFunc        aFunc(gp_Pnt(2, 0, 0), gp_Vec(1, 1, 0), aGuide);
  double                   F, D;
  aFunc.Values(3.0, F, D);
  EXPECT_DOUBLE_EQ(F, 2.0);
  EXPECT_DOUBLE_EQ(D, 1.0);
  // P moving along X at unit speed, V turning at (0, 1, 0):
  // dE/dt = (0, 1, 0).(G - P) - V.(1, 0, 0) = 1 - 1.
  double DF;
  aFunc.DEDT(3.0, gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), DF);
  EXPECT_DOUBLE_EQ(DF, 0.0);
}

namespace
{
// A frame fixed in space (T = Z, N = X, B = Y) that carries a guide.
class FixedFrameWithGuide : public GeomFill_TrihedronWithGuide
{
public:
  explicit FixedFrameWithGuide(const Handle(Adaptor3d_HCurve)& theGuide) { myGuide = theGuide; }
  Handle(GeomFill_TrihedronLaw) Copy() const override { return new FixedFrameWithGuide(myGuide); }
  Handle(Adaptor3d_HCurve)      Guide() const override { return myGuide; }
  void                          Origine(const double, const double) override {}
  Standard_Boolean              D0(const double, gp_Vec& T, gp_Vec& N, gp_Vec& B) override
  {
    T = gp_Vec(0, 0, 1);
    N = gp_Vec(1, 0, 0);
    B = gp_Vec(0, 1, 0);
    return Standard_True;
  }
  Standard_Boolean D1(const double t, gp_Vec& T, gp_Vec& DT, gp_Vec& N, gp_Vec& DN, gp_Vec& B, gp_Vec& DB) override
  {
    DT = DN = DB = gp_Vec(0, 0, 0);
    return D0(t, T, N, B);
  }
  Standard_Boolean D2(const double t, gp_Vec& T, gp_Vec& DT, gp_Vec& D2T, gp_Vec& N, gp_Vec& DN, gp_Vec& D2N,
                      gp_Vec& B, gp_Vec& DB, gp_Vec& D2B) override
  {
    D2T = D2N = D2B = gp_Vec(0, 0, 0);
    return D1(t, T, DT, N, DN, B, DB);
  }
  int  NbIntervals(const GeomAbs_Shape) const override { return 1; }
  void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    T(T.Lower())     = -2e100;
    T(T.Lower() + 1) = 2e100;
  }
  void GetAverageLaw(gp_Vec& T, gp_Vec& N, gp_Vec& B) override { D0(0.0, T, N, B); }
};

// The segment from the frame origin along its X axis, of length theLength,
// swept unchanged.
class SegmentSection : public GeomFill_SectionLaw
{
public:
  explicit SegmentSection(const double theLength) : myLength(theLength) {}
  Standard_Boolean D0(const double, TColgp_Array1OfPnt&, TColStd_Array1OfReal&) override { return Standard_True; }
  void SectionShape(int& NbPoles, int& NbKnots, int& Degree) const override
  {
    NbPoles = NbKnots = 2;
    Degree            = 1;
  }
  void             Knots(TColStd_Array1OfReal&) const override {}
  void             Mults(TColStd_Array1OfInteger&) const override {}
  Standard_Boolean IsRational() const override { return Standard_False; }
  Standard_Boolean IsUPeriodic() const override { return Standard_False; }
  Standard_Boolean IsVPeriodic() const override { return Standard_False; }
  int              NbIntervals(const GeomAbs_Shape) const override { return 1; }
  void             Intervals(TColStd_Array1OfReal&, const GeomAbs_Shape) const override {}
  void             SetInterval(const double, const double) override {}
  void             GetInterval(double&, double&) const override {}
  void             GetDomain(double&, double&) const override {}
  void   GetTolerance(const double, const double, const double, TColStd_Array1OfReal&) const override {}
  double MaximalSection() const override { return myLength; }
  Standard_Boolean IsConstant(double& Error) const override
  {
    Error = 0.0;
    return Standard_True;
  }
  Handle(Geom_Curve) ConstantSection() const override
  {
    return new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, myLength);
  }

private:
  double myLength;
};

Handle(Adaptor3d_HCurve) helixGuide(const double r, const double c)
{
  return new HFormulaCurve(FormulaCurve(
    [r, c](const double w, const int n) {
      if (n == 0)
        return gp_Vec(r * std::cos(w), r * std::sin(w), c * w);
      const double a = w + n * M_PI / 2.0;
      return gp_Vec(r * std::cos(a), r * std::sin(a), n == 1 ? c : 0.0);
    },
    -1.0, 7.0));
}
} // namespace

TEST(GeomFill_LocationGuide, SectionTurnedToTouchAStraightGuide)
{
  // A straight guide parallel to the path at distance 1, in the direction
  // N turned by alpha about T: every contact angle is alpha.
  const double alpha = 0.7;
  Handle(GeomFill_LocationGuide) aLaw = new GeomFill_LocationGuide(
    new FixedFrameWithGuide(segment(gp_Pnt(std::cos(alpha), std::sin(alpha), 0), gp_Dir(0, 0, 1), -1, 11)));
  aLaw->SetCurve(segment(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 0, 10));
  double aLast = 0.0;
  aLaw->Set(new SegmentSection(2.0), Standard_True, 0.0, 1.0, 0.0, aLast);
  ASSERT_EQ(aLaw->ErrorStatus(), GeomFill_LawOk);
  EXPECT_NEAR(aLast, alpha, 1e-6);

  gp_Mat M, DM;
  gp_Vec V, DV;
  ASSERT_TRUE(aLaw->D0(3.3, M, V));
  EXPECT_NEAR(M.Value(1, 1), std::cos(alpha), 1e-6);
  EXPECT_NEAR(M.Value(2, 1), std::sin(alpha), 1e-6);
  EXPECT_NEAR(M.Value(1, 2), -std::sin(alpha), 1e-6);
  EXPECT_NEAR(M.Value(3, 3), 1.0, 1e-12);
  TColgp_Array1OfPnt2d aP(1, 1);
  TColgp_Array1OfVec2d aDP(1, 1), aD2P(1, 1);
  gp_Mat               D2M;
  gp_Vec               D2V;
  EXPECT_FALSE(aLaw->D2(3.3, M, V, DM, DV, D2M, D2V, aP, aDP, aD2P));

  // Without rotation the frame is the trihedron's.
  aLaw->EraseRotation();
  ASSERT_TRUE(aLaw->D0(3.3, M, V));
  EXPECT_EQ(M.Value(1, 1), 1.0);
  double f, l;
  aLaw->SetInterval(2.0, 4.0);
  aLaw->GetInterval(f, l);
  EXPECT_EQ(l, 4.0);
  double aTolU, aTolV;
  aLaw->Resolution(5, 1e-3, aTolU, aTolV);
  EXPECT_DOUBLE_EQ(aTolU, 1e-5);
  gp_Pnt aCentre;
  EXPECT_THROW(aLaw->Rotation(aCentre), Standard_NotImplemented);
}

TEST(GeomFill_LocationGuide, TurningContactIsDifferentiated)
{
  // A helix guide of radius 1 about the path: at height t the contact
  // angle is t / c, and the turned normal (cos, sin, 0) of that angle
  // turns at 1 / c.
  const double                   c    = 0.5;
  Handle(GeomFill_LocationGuide) aLaw = new GeomFill_LocationGuide(new FixedFrameWithGuide(helixGuide(1.0, c)));
  aLaw->SetCurve(segment(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 0, 3));
  double aLast = 0.0;
  aLaw->Set(new SegmentSection(2.0), Standard_True, 0.0, 1.0, 0.0, aLast);
  ASSERT_EQ(aLaw->ErrorStatus(), GeomFill_LawOk);
  EXPECT_NEAR(aLast, 3.0 / c, 1e-6); // the table angles run on continuously

  gp_Mat               M, DM;
  gp_Vec               V, DV;
  TColgp_Array1OfPnt2d aP(1, 1);
  TColgp_Array1OfVec2d aDP(1, 1);
  for (const double t : {0.4, 1.7})
  {
    SCOPED_TRACE(t);
    ASSERT_TRUE(aLaw->D1(t, M, V, DM, DV, aP, aDP));
    const double u = t / c;
    EXPECT_NEAR(M.Value(1, 1), std::cos(u), 1e-6);
    EXPECT_NEAR(M.Value(2, 1), std::sin(u), 1e-6);
    EXPECT_NEAR(DM.Value(1, 1), -std::sin(u) / c, 1e-5);
    EXPECT_NEAR(DM.Value(2, 1), std::cos(u) / c, 1e-5);
    EXPECT_NEAR(DM.Value(1, 2), -std::cos(u) / c, 1e-5);
  }

  // The distance law from the path to the guide.
  Handle(TColgp_HArray1OfPnt2d) aRadii;
  EXPECT_EQ(aLaw->ComputeAutomaticLaw(aRadii), GeomFill_LawOk);
  EXPECT_EQ(aRadii->Length(), 21);
}
