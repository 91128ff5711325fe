// The sweep function interface and the approximation of swept surfaces.

#include "Approx_TestTools.hxx"

#include <Approx_SweepApproximation.hxx>
#include <Approx_SweepFunction.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NotImplemented.hxx>
#include <StdFail_NotDone.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

using namespace Approx_TestTools;

// Sections of fixed knots whose poles move as P_i(v) = A_i + v B_i + sin(v) C_i;
// rational with constant weights when weights are given.  One optional 2D
// curve runs along (u0, v).
DEFINE_STANDARD_HANDLE(TestSweep, Approx_SweepFunction)

class TestSweep : public Approx_SweepFunction
{
public:
  DEFINE_STANDARD_RTTI(TestSweep)

  std::vector<gp_XYZ> A, B, C;
  std::vector<double> W; // empty: not rational
  std::vector<double> Knots_;
  std::vector<int>    Mults_;
  int                 Degree_ = 1;
  bool                With2d  = false;
  double              U0      = 1.0;
  double              ScaleU  = 1.0; // Resolution: TolU = Tol / ScaleU, TolV = Tol
  double              WeightWave = 0.0; // all weights times 1 + WeightWave sin v
  // When one of these is false, the call of that order goes to the base class, which raises
  // Standard_NotImplemented. That differs from an answer of false, which reports a failed
  // evaluation.
  bool                HasD1 = true, HasD2 = true;
  // Compared exactly with the parameter, so a test must ask for the very same double. The default
  // lies far outside the ranges used here and therefore makes no evaluation fail.
  double              FailAt = -1.e300; // D0, D1 and D2 answer false there
  bool                FailD1Probe = false, FailD2Probe = false; // false answers before SetTolerance
  std::vector<double> Breaks;           // C2 and C3 breaks inside the range, if any
  // Highest derivative order asked since SetTolerance; it stays -1 while nothing has been asked
  // after that call. Calls passed on to the base class are not recorded.
  int                 MaxOrderAsked = -1;
  // NbRationalQueries adds up the calls of BarycentreOfSurf, MaximalSection and GetMinimalWeight,
  // which a sweep without weights should not receive. The others count calls of the operation they
  // are named after, failed ones included.
  int                 NbResolution = 0, NbRationalQueries = 0, NbD0 = 0, NbD1 = 0, NbD2 = 0;
  double              Tol3dSet = -1.0, Tol2dSet = -1.0;
  // Separates the trial calls from the evaluations of the fit. SetTolerance turns it on and
  // nothing turns it off, so a test that needs false answers at the probe must start from a new
  // TestSweep.
  bool                Evaluating = false;

  int NbPoles() const { return int(A.size()); }

  // Evaluates everything up to order k. The pointers for orders above k may be null, as they are
  // not read; those up to k must be valid. Poles are given plain, not multiplied by their weights.
  void fill(const double v, const int k, TColgp_Array1OfPnt& P, TColgp_Array1OfVec* DP, TColgp_Array1OfVec* D2P,
            TColgp_Array1OfPnt2d& P2, TColgp_Array1OfVec2d* DP2, TColgp_Array1OfVec2d* D2P2,
            TColStd_Array1OfReal& Wt, TColStd_Array1OfReal* DW, TColStd_Array1OfReal* D2W) const
  {
    for (int i = 1; i <= NbPoles(); ++i)
    {
      // A, B and C need equal lengths, since the count comes from A alone. For the second pole of
      // makeWave at v = 1.5 this gives (1, 0, 0) + 1.5 (0, 0, 1) + sin 1.5 (0, 2, 0) = (1, 2 sin
      // 1.5, 1.5).
      P(i).SetXYZ(A[i - 1] + B[i - 1] * v + C[i - 1] * std::sin(v));
      if (k >= 1)
        DP->ChangeValue(i).SetXYZ(B[i - 1] + C[i - 1] * std::cos(v));
      if (k >= 2)
        D2P->ChangeValue(i).SetXYZ(C[i - 1] * -std::sin(v));
      const double w = W.empty() ? 1.0 : W[i - 1];
      // One factor common to all weights leaves the section unchanged but moves the homogeneous
      // poles, so the product rule for the derivatives comes into play. With WeightWave = 0.3 the
      // factor stays between 0.7 and 1.3.
      Wt(i)          = w * (1.0 + WeightWave * std::sin(v));
      if (k >= 1)
        DW->ChangeValue(i) = w * WeightWave * std::cos(v);
      if (k >= 2)
        D2W->ChangeValue(i) = -w * WeightWave * std::sin(v);
    }
    if (With2d)
    {
      P2(1).SetCoord(U0, v);
      if (k >= 1)
        DP2->ChangeValue(1).SetCoord(0.0, 1.0);
      if (k >= 2)
        D2P2->ChangeValue(1).SetCoord(0.0, 0.0);
    }
  }

  bool note(const double Param, const int k)
  {
    // Orders asked during the probe are left out: the probe may try an order that the fit then
    // gives up.
    if (Evaluating)
      MaxOrderAsked = std::max(MaxOrderAsked, k);
    return Param != FailAt;
  }

  Standard_Boolean D0(const Standard_Real Param, const Standard_Real, const Standard_Real, TColgp_Array1OfPnt& Poles,
                      TColgp_Array1OfPnt2d& Poles2d, TColStd_Array1OfReal& Weights) override
  {
    ++NbD0;
    // The arrays are filled even when the answer will be false. A caller that kept them after a
    // failure would hold plausible values, which the test of failed evaluations relies on.
    fill(Param, 0, Poles, nullptr, nullptr, Poles2d, nullptr, nullptr, Weights, nullptr, nullptr);
    return note(Param, 0);
  }
  Standard_Boolean D1(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                      TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles, TColgp_Array1OfPnt2d& Poles2d,
                      TColgp_Array1OfVec2d& DPoles2d, TColStd_Array1OfReal& Weights,
                      TColStd_Array1OfReal& DWeights) override
  {
    if (!HasD1)
      return Approx_SweepFunction::D1(Param, First, Last, Poles, DPoles, Poles2d, DPoles2d, Weights, DWeights);
    ++NbD1;
    fill(Param, 1, Poles, &DPoles, nullptr, Poles2d, &DPoles2d, nullptr, Weights, &DWeights, nullptr);
    // note comes first so that the order is recorded whatever the answer. The probe flag then has
    // an effect only until SetTolerance has been called.
    return note(Param, 1) && !(FailD1Probe && !Evaluating);
  }
  Standard_Boolean D2(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                      TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                      TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d,
                      TColgp_Array1OfVec2d& D2Poles2d, TColStd_Array1OfReal& Weights,
                      TColStd_Array1OfReal& DWeights, TColStd_Array1OfReal& D2Weights) override
  {
    if (!HasD2)
      return Approx_SweepFunction::D2(Param, First, Last, Poles, DPoles, D2Poles, Poles2d, DPoles2d, D2Poles2d,
                                      Weights, DWeights, D2Weights);
    ++NbD2;
    fill(Param, 2, Poles, &DPoles, &D2Poles, Poles2d, &DPoles2d, &D2Poles2d, Weights, &DWeights, &D2Weights);
    return note(Param, 2) && !(FailD2Probe && !Evaluating);
  }
  Standard_Integer Nb2dCurves() const override { return With2d ? 1 : 0; }
  void SectionShape(Standard_Integer& NbP, Standard_Integer& NbK, Standard_Integer& Deg) const override
  {
    NbP = NbPoles();
    NbK = int(Knots_.size());
    Deg = Degree_;
  }
  void Knots(TColStd_Array1OfReal& T) const override
  {
    // The length comes from the caller's array, so it has to agree with the number of knots
    // answered by SectionShape; a longer array would read past the end of Knots_.
    for (int i = 1; i <= T.Length(); ++i)
      T(i) = Knots_[i - 1];
  }
  void Mults(TColStd_Array1OfInteger& M) const override
  {
    for (int i = 1; i <= M.Length(); ++i)
      M(i) = Mults_[i - 1];
  }
  Standard_Boolean IsRational() const override { return !W.empty(); }
  // The continuity asked for is ignored: the same breaks are answered for C2 and C3. Two breaks
  // make three intervals, hence four bounds in Intervals.
  Standard_Integer NbIntervals(const GeomAbs_Shape) const override { return int(Breaks.size()) + 1; }
  void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    // The outer bounds come from the members, not from Perform, so myFirst and myLast must equal
    // the range given to Perform. With breaks 1 and 2 on [0, 3] the bounds are 0, 1, 2, 3.
    T(1) = myFirst;
    for (size_t i = 0; i < Breaks.size(); ++i)
      T(int(i) + 2) = Breaks[i];
    T(T.Upper()) = myLast;
  }
  void SetInterval(const Standard_Real, const Standard_Real) override {}
  void Resolution(const Standard_Integer, const Standard_Real Tol, Standard_Real& TolU,
                  Standard_Real& TolV) const override
  {
    // The interface declares this operation const, so the counter is reached through a cast; the
    // objects themselves are created non-const.
    ++const_cast<TestSweep*>(this)->NbResolution;
    TolU = Tol / ScaleU;
    TolV = Tol;
  }
  void GetTolerance(const Standard_Real, const Standard_Real SurfTol, const Standard_Real,
                    TColStd_Array1OfReal& Tol3d) const override
  {
    Tol3d.Init(SurfTol);
  }
  void SetTolerance(const Standard_Real Tol3d, const Standard_Real Tol2d) override
  {
    Tol3dSet   = Tol3d;
    Tol2dSet   = Tol2d;
    // From here on the calls count as evaluations of the fit, and the probe flags no longer make
    // D1 or D2 fail.
    Evaluating = true;
  }
  gp_Pnt BarycentreOfSurf() const override
  {
    ++const_cast<TestSweep*>(this)->NbRationalQueries;
    // The middle of the range on the z axis: (0, 0, 2) for a sweep over [0, 4]. The homogeneous
    // poles are taken relative to this point, so changing it changes the values expected from
    // Eval.
    return gp_Pnt(0.0, 0.0, 0.5 * (myFirst + myLast));
  }
  Standard_Real MaximalSection() const override
  {
    ++const_cast<TestSweep*>(this)->NbRationalQueries;
    return 4.0;
  }
  void GetMinimalWeight(TColStd_Array1OfReal& Weights) const override
  {
    ++const_cast<TestSweep*>(this)->NbRationalQueries;
    // A lower bound over all v, reached where sin v = -1: for the weight 1 and WeightWave = 0.3 it
    // is 0.7. W must not be empty here, so this suits rational sweeps alone.
    for (int i = 1; i <= Weights.Length(); ++i)
      Weights(i) = W[i - 1] * (1.0 - WeightWave);
  }

  double myFirst = 0.0, myLast = 1.0;
};

IMPLEMENT_STANDARD_RTTI(TestSweep, Approx_SweepFunction)

namespace
{

// A full circle of radius 2 about the z axis, moved along z: a cylinder.
Handle(TestSweep) makeCylinder(const double theFirst, const double theLast)
{
  Handle(TestSweep) aF = new TestSweep();
  const double      r  = 2.0;
  const double      c  = std::sqrt(0.5);
  // Four quadratic quarter arcs. Even indices are points of the circle, with weight 1; odd ones
  // are corners of the surrounding square, with weight cos(pi/4) = sqrt(0.5). The first pole is
  // repeated at the end to close the circle.
  const double      xy[9][2] = {{r, 0}, {r, r}, {0, r}, {-r, r}, {-r, 0}, {-r, -r}, {0, -r}, {r, -r}, {r, 0}};
  for (int i = 0; i < 9; ++i)
  {
    aF->A.push_back(gp_XYZ(xy[i][0], xy[i][1], 0.0));
    aF->B.push_back(gp_XYZ(0.0, 0.0, 1.0));
    aF->C.push_back(gp_XYZ(0.0, 0.0, 0.0));
    aF->W.push_back(i % 2 == 0 ? 1.0 : c);
  }
  aF->Knots_  = {0.0, 0.25, 0.5, 0.75, 1.0};
  // The multiplicities add up to 12 = 9 poles + degree 2 + 1, as a clamped B-spline needs. The
  // inner knots have multiplicity 2, which puts the section on a pole between two arcs.
  aF->Mults_  = {3, 2, 2, 2, 3};
  aF->Degree_ = 2;
  aF->myFirst = theFirst;
  aF->myLast  = theLast;
  return aF;
}

// A straight segment section waving in y: P_1 = (0, sin v, v), P_2 = (1, 2 sin v, v).
Handle(TestSweep) makeWave()
{
  Handle(TestSweep) aF = new TestSweep();
  aF->A       = {gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)};
  aF->B       = {gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 1)};
  aF->C       = {gp_XYZ(0, 1, 0), gp_XYZ(0, 2, 0)};
  aF->Knots_  = {0.0, 1.0};
  aF->Mults_  = {2, 2};
  aF->Degree_ = 1;
  aF->myFirst = 0.0;
  aF->myLast  = 3.0;
  return aF;
}

Handle(Geom_BSplineSurface) resultSurface(const Approx_SweepApproximation& theApprox)
{
  Standard_Integer ud, vd, nu, nv, nuk, nvk;
  // The sizes must be read first: Surface fills arrays allocated by the caller. A sweep without
  // weights gives unit weights, so the same rational constructor serves both kinds.
  theApprox.SurfShape(ud, vd, nu, nv, nuk, nvk);
  TColgp_Array2OfPnt      aPoles(1, nu, 1, nv);
  TColStd_Array2OfReal    aWeights(1, nu, 1, nv);
  TColStd_Array1OfReal    aUK(1, nuk), aVK(1, nvk);
  TColStd_Array1OfInteger aUM(1, nuk), aVM(1, nvk);
  theApprox.Surface(aPoles, aWeights, aUK, aVK, aUM, aVM);
  return new Geom_BSplineSurface(aPoles, aWeights, aUK, aVK, aUM, aVM, ud, vd);
}

} // namespace

TEST(Approx_SweepApproximation, CylinderFromCircleAlongLineMatchesExactSurface)
{
  // The same cylinder with constant weights, and with all weights times
  // 1 + 0.3 sin v (the same surface, other homogeneous poles).
  for (const double aWave : {0.0, 0.3})
  {
  Handle(TestSweep) aF = makeCylinder(0.0, 10.0);
  aF->WeightWave      = aWave;
  aF->With2d          = true;
  aF->ScaleU          = 2.0; // a parameter on the cylinder of radius 2 weighs twice
  Approx_SweepApproximation anApprox(aF);
  anApprox.Perform(0.0, 10.0, 1.e-6, 1.e-5, 1.e-4, 1.e-2, GeomAbs_C2, 11, 20);
  ASSERT_TRUE(anApprox.IsDone());
  EXPECT_GT(aF->NbRationalQueries, 0);
  EXPECT_EQ(aF->NbResolution, 1);

  // The exact section: the circle of the function at v = 0.
  TColgp_Array1OfPnt      aCP(1, 9);
  TColStd_Array1OfReal    aCW(1, 9), aCK(1, 5);
  TColStd_Array1OfInteger aCM(1, 5);
  for (int i = 1; i <= 9; ++i)
  {
    aCP(i) = gp_Pnt(aF->A[i - 1]);
    // The wave factor is left out on purpose: being common to all weights it cancels in the
    // section, so one exact circle serves both passes of the loop.
    aCW(i) = aF->W[i - 1];
  }
  for (int i = 1; i <= 5; ++i)
  {
    aCK(i) = aF->Knots_[i - 1];
    aCM(i) = aF->Mults_[i - 1];
  }
  const Handle(Geom_BSplineCurve)   aCircle  = new Geom_BSplineCurve(aCP, aCW, aCK, aCM, 2);
  const Handle(Geom_BSplineSurface) aSurface = resultSurface(anApprox);
  EXPECT_EQ(anApprox.UDegree(), 2);
  double aMax = 0.0;
  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 100; ++j)
    {
      const double u = i / 40.0, v = 10.0 * j / 100.0;
      const gp_Pnt P = aSurface->Value(u, v);
      const gp_Pnt Q = aCircle->Value(u).Translated(gp_Vec(0.0, 0.0, v));
      aMax           = std::max(aMax, P.Distance(Q));
      // The radius and the height are also checked directly, which does not depend on the circle
      // built above as the reference.
      EXPECT_NEAR(std::hypot(P.X(), P.Y()), 2.0, 1.e-6);
      EXPECT_NEAR(P.Z(), v, 1.e-6);
    }
  EXPECT_LT(aMax, 1.e-6);
  EXPECT_LE(anApprox.MaxErrorOnSurf(), 1.e-6);

  // The 2D curve (1, v), scaled in its plane by the resolutions and back.
  Standard_Integer aDeg2d, aNbP2d, aNbK2d;
  anApprox.Curves2dShape(aDeg2d, aNbP2d, aNbK2d);
  TColgp_Array1OfPnt2d    aP2(1, aNbP2d);
  TColStd_Array1OfReal    aK2(1, aNbK2d);
  TColStd_Array1OfInteger aM2(1, aNbK2d);
  anApprox.Curve2d(1, aP2, aK2, aM2);
  const Handle(Geom2d_BSplineCurve) aCurve2d = new Geom2d_BSplineCurve(aP2, aK2, aM2, aDeg2d);
  for (int j = 0; j <= 50; ++j)
  {
    const double   v = 10.0 * j / 50.0;
    const gp_Pnt2d p = aCurve2d->Value(v);
    // The bound is far below the 2D tolerance because (1, v) is linear in v: polynomials represent
    // it exactly, leaving rounding from the fit and from the scaling.
    EXPECT_NEAR(p.X(), 1.0, 1.e-9);
    EXPECT_NEAR(p.Y(), v, 1.e-9);
  }
  // 2D tolerance min(1e-4, TolU) with TolU = 0.9e-5 / 2; the internal ones a twentieth.
  EXPECT_LE(anApprox.Max2dError(1), 0.45e-5);
  // The 2D error is taken as a fraction of the 2D tolerance and carried over to the 3D tolerance
  // 0.9e-5. Here that doubles it: a 2D error of 1e-6 would give 2e-6 on the surface.
  EXPECT_NEAR(anApprox.TolCurveOnSurf(1), anApprox.Max2dError(1) / 0.45e-5 * 0.9e-5, 1.e-18);
  // The 3D value starts from the smaller of 1e-6 and 1e-5. The 2D value starts from the 1e-4
  // passed to Perform, not from the tighter 0.45e-5 that bounds the 2D error.
  EXPECT_DOUBLE_EQ(aF->Tol3dSet, 1.e-6 / 20.0);
  EXPECT_DOUBLE_EQ(aF->Tol2dSet, 1.e-4 / 20.0);
  }
}

TEST(Approx_SweepApproximation, NonRationalWaveMatchesExactSurfaceWithUnitWeights)
{
  // The exact surface: S(u, v) = (u, (1 + u) sin v, v), u in [0, 1].
  for (const bool withBreaks : {false, true})
  {
    Handle(TestSweep) aF = makeWave();
    if (withBreaks)
      aF->Breaks = {1.0, 2.0};
    Approx_SweepApproximation anApprox(aF);
    anApprox.Perform(0.0, 3.0, 1.e-7, 1.e-7, 1.e-5, 1.e-2, GeomAbs_C2, 9, 30);
    ASSERT_TRUE(anApprox.IsDone());
    EXPECT_EQ(aF->NbResolution, 0);
    EXPECT_EQ(aF->NbRationalQueries, 0);
    const TColStd_Array2OfReal& aWeights = anApprox.SurfaceWeights();
    // Exact equality is meant: without weights in the section, no fitting error may appear in the
    // weights of the surface.
    for (int i = aWeights.LowerRow(); i <= aWeights.UpperRow(); ++i)
      for (int j = aWeights.LowerCol(); j <= aWeights.UpperCol(); ++j)
        EXPECT_EQ(aWeights(i, j), 1.0);
    const Handle(Geom_BSplineSurface) aSurface = resultSurface(anApprox);
    double                            aMax     = 0.0;
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 300; ++j)
      {
        const double u = i / 10.0, v = 3.0 * j / 300.0;
        // The section is the segment P_1 + u (P_2 - P_1), whose y is sin v + u (2 sin v - sin v).
        // The B-spline has the same u, so points can be compared at equal parameters.
        aMax = std::max(aMax, aSurface->Value(u, v).Distance(gp_Pnt(u, (1.0 + u) * std::sin(v), v)));
      }
    EXPECT_LT(aMax, 1.e-7);
    // A sine is not a polynomial, so an error of exactly zero would mean that none was recorded.
    EXPECT_GT(anApprox.MaxErrorOnSurf(), 0.0);
    EXPECT_LE(anApprox.MaxErrorOnSurf(), 1.e-7);
    EXPECT_LE(anApprox.AverageErrorOnSurf(), anApprox.MaxErrorOnSurf());
    // Without breaks the range is halved; with them it is cut at a break.
    int aAtBreak = 0, aAtMiddle = 0;
    for (const double k : anApprox.SurfaceVKnots())
    {
      // The two cases exclude each other. Halving [0, 3] gives 1.5, then 0.75 and 2.25, and no
      // further halving lands on 1 or 2. With breaks, a knot at 1.5 would mean that [1, 2] had to
      // be cut again.
      aAtBreak += (std::abs(k - 1.0) < 1.e-12) + (std::abs(k - 2.0) < 1.e-12);
      aAtMiddle += std::abs(k - 1.5) < 1.e-12;
    }
    ASSERT_GT(anApprox.SurfaceVKnots().Length(), 2);
    EXPECT_EQ(aAtBreak > 0, withBreaks);
    EXPECT_EQ(aAtMiddle > 0, !withBreaks);
    expectText<Standard_DomainError>([&] { anApprox.Curves2dDegree(); }, "");
    expectText<Standard_DomainError>(
      [&] {
        Standard_Integer a, b, c;
        anApprox.Curves2dShape(a, b, c);
      },
      "Approx_SweepApproximation");
    std::ostringstream aDump;
    anApprox.Dump(aDump);
    // rfind with start position 0 finds the text at the very beginning or not at all, which makes
    // this a test of the prefix.
    EXPECT_EQ(aDump.str().rfind("Dump of SweepApproximation\nError 3d = ", 0), 0u) << aDump.str();
    EXPECT_NE(aDump.str().find(" Segment(s) of degree "), std::string::npos);
  }
}

TEST(Approx_SweepApproximation, ContinuityFollowsTheDerivativesTheFunctionHas)
{
  struct Case
  {
    bool          d2ok, d1ok; // answers at the probe
    GeomAbs_Shape asked;
    int           continuity; // order of continuity at the inner V knots
  };
  // Each failed probe lowers the order by one: C2 without D2 becomes C1, and without D1 as well
  // C0. In the fourth case C1 is asked, so the good D2 does not help once D1 fails.
  const Case aCases[] = {{true, true, GeomAbs_C2, 2},
                         {false, true, GeomAbs_C2, 1},
                         {false, false, GeomAbs_C2, 0},
                         {true, false, GeomAbs_C1, 0},
                         {true, true, GeomAbs_C0, 0}};
  for (const Case& aCase : aCases)
  {
    Handle(TestSweep) aF = makeWave();
    aF->FailD2Probe      = !aCase.d2ok;
    aF->FailD1Probe      = !aCase.d1ok;
    Approx_SweepApproximation anApprox(aF);
    // The tight tolerance with degree 6 at most forces several segments; with one segment there
    // would be no inner knot to read the continuity from.
    anApprox.Perform(0.0, 3.0, 1.e-9, 1.e-9, 1.e-5, 1.e-2, aCase.asked, 6, 50);
    ASSERT_TRUE(anApprox.IsDone());
    const TColStd_Array1OfInteger& aMults = anApprox.SurfaceVMults();
    ASSERT_GT(aMults.Length(), 2);
    // A knot of multiplicity m in degree d leaves continuity d - m. For degree 6, C2 needs
    // multiplicity 4 and C0 needs 6. The end knots are skipped, as they are clamped.
    for (int i = aMults.Lower() + 1; i < aMults.Upper(); ++i)
      EXPECT_EQ(aMults(i), anApprox.VDegree() - aCase.continuity);
    // After a failed probe the fit must not go back to the order given up. First derivatives are
    // still allowed for C0, hence the lower limit of 1.
    EXPECT_LE(aF->MaxOrderAsked, std::max(aCase.continuity, 1));
    if (aCase.continuity == 2)
    {
      EXPECT_EQ(aF->MaxOrderAsked, 2);
    }
  }

  // A function keeping the base D2 cannot be asked for C2; base D1 for C1.
  Handle(TestSweep) aF = makeWave();
  // Unlike a false answer, which lowers the continuity, the exception of the base class must come
  // out of Perform.
  aF->HasD2            = false;
  Approx_SweepApproximation anApprox(aF);
  expectText<Standard_NotImplemented>(
    [&] { anApprox.Perform(0.0, 3.0, 1.e-5, 1.e-5, 1.e-5, 1.e-2, GeomAbs_C2, 9, 30); }, "Approx_SweepFunction::D2");
  // HasD2 is still false, but C1 needs no second derivative, so the text expected is that of D1.
  aF->HasD1 = false;
  expectText<Standard_NotImplemented>(
    [&] { anApprox.Perform(0.0, 3.0, 1.e-5, 1.e-5, 1.e-5, 1.e-2, GeomAbs_C1, 9, 30); }, "Approx_SweepFunction::D1");
}

TEST(Approx_SweepApproximation, FailedEvaluationIsNotAnsweredLaterAsSuccess)
{
  Handle(TestSweep) aF = makeWave();
  Approx_SweepApproximation anApprox(aF);
  anApprox.Perform(0.0, 3.0, 1.e-5, 1.e-5, 1.e-5, 1.e-2, GeomAbs_C2, 9, 30);
  ASSERT_TRUE(anApprox.IsDone());

  double aRes[6];
  aF->FailAt = 1.5;
  // The highest order goes first. Its arrays are filled before the answer false, so a cache that
  // remembered the place despite the failure would answer orders 1 and 0 with 0 instead of 1.
  EXPECT_EQ(anApprox.Eval(1.5, 2, 0.0, 3.0, aRes[0]), 1);
  EXPECT_EQ(anApprox.Eval(1.5, 1, 0.0, 3.0, aRes[0]), 1);
  EXPECT_EQ(anApprox.Eval(1.5, 0, 0.0, 3.0, aRes[0]), 1);

  // A success is cached: a lower order at the same place asks nothing more.
  aF->FailAt      = -1.e300;
  // Taken after the failures, which moved the counters too, so the differences below belong to the
  // successful calls alone.
  const int aNbD0 = aF->NbD0, aNbD1 = aF->NbD1, aNbD2 = aF->NbD2;
  EXPECT_EQ(anApprox.Eval(1.5, 2, 0.0, 3.0, aRes[0]), 0);
  EXPECT_EQ(anApprox.Eval(1.5, 1, 0.0, 3.0, aRes[0]), 0);
  EXPECT_EQ(anApprox.Eval(1.5, 0, 0.0, 3.0, aRes[0]), 0);
  EXPECT_EQ(aF->NbD2, aNbD2 + 1);
  EXPECT_EQ(aF->NbD1, aNbD1);
  EXPECT_EQ(aF->NbD0, aNbD0);
  // Order 0 gives the poles, here (0, sin 1.5, 1.5) and (1, 2 sin 1.5, 1.5).
  EXPECT_DOUBLE_EQ(aRes[1], std::sin(1.5));
  // Without weights the result holds three coordinates for each pole in turn: indices 0 to 2 for
  // the first pole, 3 to 5 for the second.
  EXPECT_DOUBLE_EQ(aRes[4], 2.0 * std::sin(1.5));
  EXPECT_DOUBLE_EQ(aRes[5], 1.5);
  // Order 1 from the cache: the derivatives (0, cos v, 1) and (0, 2 cos v, 1).
  EXPECT_EQ(anApprox.Eval(1.5, 1, 0.0, 3.0, aRes[0]), 0);
  EXPECT_DOUBLE_EQ(aRes[1], std::cos(1.5));
  EXPECT_DOUBLE_EQ(aRes[2], 1.0);
  // Orders above 2 are refused with their own code, 2, distinct from the 1 of a failed evaluation.
  EXPECT_EQ(anApprox.Eval(1.5, 3, 0.0, 3.0, aRes[0]), 2);
}

TEST(Approx_SweepApproximation, RationalSectionsGoThroughHomogeneousForm)
{
  // Eval of a rational sweep: weights first, then (P - barycentre) * w.
  Handle(TestSweep) aF = makeCylinder(0.0, 4.0);
  Approx_SweepApproximation anApprox(aF);
  anApprox.Perform(0.0, 4.0, 1.e-6, 1.e-6, 1.e-5, 1.e-2, GeomAbs_C2, 9, 30);
  ASSERT_TRUE(anApprox.IsDone());
  // Nine weights at indices 0 to 8, then three coordinates for each of the nine poles. Pole i
  // starts at 9 + 3 (i - 1), so pole 2 takes 9 + 3 to 9 + 5.
  double aRes[9 * 4];
  ASSERT_EQ(anApprox.Eval(3.0, 0, 0.0, 4.0, aRes[0]), 0);
  const double c = std::sqrt(0.5);
  EXPECT_DOUBLE_EQ(aRes[1], c);
  // Pole 2 = (2, 2, v), barycentre (0, 0, 2): (2, 2, 1) * c.
  EXPECT_DOUBLE_EQ(aRes[9 + 3], 2.0 * c);
  EXPECT_DOUBLE_EQ(aRes[9 + 5], 1.0 * c);
  ASSERT_EQ(anApprox.Eval(3.0, 1, 0.0, 4.0, aRes[0]), 0);
  EXPECT_DOUBLE_EQ(aRes[9 + 5], c); // DP * w + dw * P with dw = 0
  const TColStd_Array2OfReal& aWeights = anApprox.SurfaceWeights();
  for (int i = aWeights.LowerRow(); i <= aWeights.UpperRow(); ++i)
    for (int j = aWeights.LowerCol(); j <= aWeights.UpperCol(); ++j)
      EXPECT_NEAR(aWeights(i, j), i % 2 == 1 ? 1.0 : c, 1.e-9);
}

TEST(Approx_SweepApproximation, ErrorsBeforeASuccessfulPerform)
{
  Handle(TestSweep)         aF = makeWave();
  Approx_SweepApproximation anApprox(aF);
  EXPECT_FALSE(anApprox.IsDone());
  std::ostringstream aDump;
  anApprox.Dump(aDump);
  // Dump is usable in any state, whereas the accessors below raise. Their expected texts differ by
  // a leading blank and have to be kept exactly.
  EXPECT_EQ(aDump.str(), "Dump of SweepApproximation\n Not Done \n");
  expectText<StdFail_NotDone>([&] { anApprox.MaxErrorOnSurf(); }, "Approx_SweepApproximation");
  expectText<StdFail_NotDone>([&] { anApprox.SurfacePoles(); }, " Approx_SweepApproximation");
  expectText<StdFail_NotDone>([&] { anApprox.VDegree(); }, " Approx_SweepApproximation");
  expectText<StdFail_NotDone>(
    [&] {
      Standard_Integer a, b, c, d, e, f;
      anApprox.SurfShape(a, b, c, d, e, f);
    },
    "Approx_SweepApproximation");

  // An unreachable tolerance with one segment of degree 2 is not done.
  anApprox.Perform(0.0, 3.0, 1.e-9, 1.e-9, 1.e-5, 1.e-2, GeomAbs_C0, 2, 1);
  EXPECT_FALSE(anApprox.IsDone());
  expectText<StdFail_NotDone>([&] { anApprox.SurfaceVKnots(); }, " Approx_SweepApproximation");
}

TEST(Approx_SweepFunction, BaseOperationsRaiseWithTheirNames)
{
  Handle(TestSweep) aF = makeWave();
  const Approx_SweepFunction& aBase = *aF;
  // The qualified name switches off virtual dispatch; a plain call would reach the override in
  // TestSweep and raise nothing.
  expectText<Standard_NotImplemented>([&] { aBase.Approx_SweepFunction::MaximalSection(); },
                                      "Approx_SweepFunction::MaximalSection()");
  expectText<Standard_NotImplemented>([&] { aBase.Approx_SweepFunction::BarycentreOfSurf(); },
                                      "Approx_SweepFunction::BarycentreOfSurf");
  TColStd_Array1OfReal aW(1, 2);
  expectText<Standard_NotImplemented>([&] { aBase.Approx_SweepFunction::GetMinimalWeight(aW); },
                                      "Approx_SweepFunction::GetMinimalWeight");
  double u, v;
  expectText<Standard_NotImplemented>([&] { aBase.Approx_SweepFunction::Resolution(1, 1.0, u, v); },
                                      "Approx_SweepFunction::Resolution");

  const Handle(Standard_Transient) aT = aF;
  // The cast goes by the dynamic type, so the TestSweep passes as its base class. An unrelated
  // object and a null handle both give a null handle rather than an exception.
  EXPECT_EQ(Handle(Approx_SweepFunction)::DownCast(aT), aF);
  const Handle(Standard_Transient) anOther = new TColStd_HArray1OfReal(1, 1);
  EXPECT_TRUE(Handle(Approx_SweepFunction)::DownCast(anOther).IsNull());
  EXPECT_TRUE(Handle(Approx_SweepFunction)::DownCast(Handle(Standard_Transient)()).IsNull());
  EXPECT_STREQ(STANDARD_TYPE(Approx_SweepFunction)->Name(), "Approx_SweepFunction");
}
