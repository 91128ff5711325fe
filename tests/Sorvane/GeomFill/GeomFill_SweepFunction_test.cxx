// The sweep function against closed-form laws: a section whose poles move
// with the section parameter, placed by a rotation about Z with a
// translation; derivatives checked by central differences of D0.
#include <GeomFill_SweepFunction.hxx>

#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The interval queries of both laws over the given bounds; SetInterval is
// recorded.
template <class Law>
class WithBounds : public Law
{
public:
  // theBounds must be ascending and hold at least two values, because the interval count is its
  // size minus one and the domain runs from its first to its last entry.
  explicit WithBounds(std::vector<double> theBounds) : myBounds(std::move(theBounds)) {}

  // The continuity argument is ignored: the same bounds are reported for whatever shape is asked.
  Standard_Integer NbIntervals(const GeomAbs_Shape) const override { return int(myBounds.size()) - 1; }
  void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const override
  {
    // Writes from T.Lower() on, so T may start at any index but needs room for one more value than
    // there are intervals.
    for (size_t i = 0; i < myBounds.size(); ++i)
      T(T.Lower() + int(i)) = myBounds[i];
  }
  void SetInterval(const Standard_Real F, const Standard_Real L) override
  {
    myIntF = F;
    myIntL = L;
  }
  void GetInterval(Standard_Real& F, Standard_Real& L) const override
  {
    F = myIntF;
    L = myIntL;
  }
  // The domain stays the full span of the bounds, whatever SetInterval has recorded.
  void GetDomain(Standard_Real& F, Standard_Real& L) const override
  {
    F = myBounds.front();
    L = myBounds.back();
  }

  // Public so that a test can read back what the sweep function passed to each law.
  double myIntF = 0, myIntL = 0;

protected:
  std::vector<double> myBounds;
};

// M(t) = rotation about Z by t, V(t) = (t, 2t, t^2); bounds given by the test.
class RotatingLaw : public WithBounds<GeomFill_LocationLaw>
{
public:
  using WithBounds::WithBounds;

  void                            SetCurve(const Handle(Adaptor3d_HCurve)& C) override { myCurve = C; }
  const Handle(Adaptor3d_HCurve)& GetCurve() const override { return myCurve; }
  void                            SetTrsf(const gp_Mat&) override {}
  // The copy gets the bounds only; the curve and the recorded interval start afresh.
  Handle(GeomFill_LocationLaw)    Copy() const override { return new RotatingLaw(myBounds); }

  Standard_Boolean D0(const Standard_Real t, gp_Mat& M, gp_Vec& V) override
  {
    M.SetRotation(gp_XYZ(0, 0, 1), t);
    V.SetCoord(t, 2 * t, t * t);
    return Standard_True;
  }
  Standard_Boolean D0(const Standard_Real t, gp_Mat& M, gp_Vec& V, TColgp_Array1OfPnt2d&) override
  {
    // The law has no 2d curves, so the 2d arrays in this and the derivative versions are left
    // untouched.
    return D0(t, M, V);
  }
  Standard_Boolean D1(const Standard_Real t, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV, TColgp_Array1OfPnt2d&,
                      TColgp_Array1OfVec2d&) override
  {
    D0(t, M, V);
    // gp_Mat takes its values row by row. This is the derivative of Rz(t) entry by entry; the last
    // row and column are zero because the Z axis does not move.
    DM = gp_Mat(-std::sin(t), -std::cos(t), 0, std::cos(t), -std::sin(t), 0, 0, 0, 0);
    DV.SetCoord(1, 2, 2 * t);
    return Standard_True;
  }
  Standard_Boolean D2(const Standard_Real t, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV, gp_Mat& D2M, gp_Vec& D2V,
                      TColgp_Array1OfPnt2d& P, TColgp_Array1OfVec2d& DP, TColgp_Array1OfVec2d&) override
  {
    D1(t, M, V, DM, DV, P, DP);
    // Differentiating twice negates the X-Y block of Rz(t), while the entry for Z stays 0 and does
    // not become -1.
    D2M = gp_Mat(-std::cos(t), std::sin(t), 0, -std::sin(t), -std::cos(t), 0, 0, 0, 0);
    D2V.SetCoord(0, 0, 2);
    return Standard_True;
  }
  Standard_Real GetMaximalNorm() override { return 3.0; }
  // The average is taken at a quarter turn, where the rotation sends (x, y, z) to (-y, x, z), so
  // the expected barycentre can be worked out by hand.
  void          GetAverageLaw(gp_Mat& AM, gp_Vec& AV) override { D0(M_PI / 2, AM, AV); }

private:
  Handle(Adaptor3d_HCurve) myCurve;
};

// Two poles (j + s, s^2, j) with weights 1 + j s; bounds given by the test.
class MovingSection : public WithBounds<GeomFill_SectionLaw>
{
public:
  using WithBounds::WithBounds;

  Standard_Boolean D0(const Standard_Real s, TColgp_Array1OfPnt& P, TColStd_Array1OfReal& W) override
  {
    for (int j = 1; j <= 2; ++j)
    {
      P(j).SetCoord(j + s, s * s, j);
      // The weights differ between the poles and change with s, so a mixed-up pole index or a
      // missing derivative factor alters the result. The poles are plain positions, not multiplied
      // by their weights.
      W(j) = 1 + j * s;
    }
    return Standard_True;
  }
  Standard_Boolean D1(const Standard_Real s, TColgp_Array1OfPnt& P, TColgp_Array1OfVec& DP,
                      TColStd_Array1OfReal& W, TColStd_Array1OfReal& DW) override
  {
    D0(s, P, W);
    for (int j = 1; j <= 2; ++j)
    {
      DP(j).SetCoord(1, 2 * s, 0);
      DW(j) = j;
    }
    return Standard_True;
  }
  Standard_Boolean D2(const Standard_Real s, TColgp_Array1OfPnt& P, TColgp_Array1OfVec& DP, TColgp_Array1OfVec& D2P,
                      TColStd_Array1OfReal& W, TColStd_Array1OfReal& DW, TColStd_Array1OfReal& D2W) override
  {
    D1(s, P, DP, W, DW);
    for (int j = 1; j <= 2; ++j)
    {
      // Only Y is quadratic in s, and the weights are linear, so their second derivative is zero.
      D2P(j).SetCoord(0, 2, 0);
      D2W(j) = 0;
    }
    return Standard_True;
  }
  void SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots, Standard_Integer& Degree) const override
  {
    // Two knots of multiplicity 2 with degree 1 give 4 - 2 = 2 poles, in agreement with Knots and
    // Mults below.
    NbPoles = 2;
    NbKnots = 2;
    Degree  = 1;
  }
  void             Knots(TColStd_Array1OfReal& K) const override { K(1) = 0, K(2) = 1; }
  void             Mults(TColStd_Array1OfInteger& M) const override { M(1) = M(2) = 2; }
  Standard_Boolean IsRational() const override { return Standard_True; }
  Standard_Boolean IsUPeriodic() const override { return Standard_False; }
  Standard_Boolean IsVPeriodic() const override { return Standard_False; }
  void GetTolerance(const Standard_Real, const Standard_Real S, const Standard_Real,
                    TColStd_Array1OfReal& T) const override
  {
    // Fills every entry with the surface tolerance and ignores the other two.
    T.Init(S);
  }
  gp_Pnt        BarycentreOfSurf() const override { return gp_Pnt(1, 0, 5); }
  Standard_Real MaximalSection() const override { return 2.0; }
};

typedef Standard_Handle<RotatingLaw>   Handle_RotatingLaw;
typedef Standard_Handle<MovingSection> Handle_MovingSection;

// Holds one full set of output arrays for D0, D1 and D2. The 2d arrays have length 1 only to have
// something to pass, as the sweep has no 2d curves.
struct Section
{
  TColgp_Array1OfPnt   P{1, 2};
  TColgp_Array1OfVec   D{1, 2}, DD{1, 2};
  TColgp_Array1OfPnt2d P2{1, 1};
  TColgp_Array1OfVec2d D2{1, 1}, DD2{1, 1};
  TColStd_Array1OfReal W{1, 2}, DW{1, 2}, DDW{1, 2};
};
} // namespace

TEST(GeomFill_SweepFunction, PlacesTheSectionAndDifferentiatesAlongThePath)
{
  // s(t) = 0.3 + (t - 1) * 0.5
  Handle(GeomFill_SweepFunction) F =
      new GeomFill_SweepFunction(new MovingSection({0, 1}), new RotatingLaw({1, 3}), 1.0, 0.3, 0.5);
  // At t = 1.7 the section parameter is 0.3 + 0.7 * 0.5 = 0.65.
  const double t = 1.7, s = 0.3 + 0.7 * 0.5;
  Section      a;
  ASSERT_TRUE(F->D0(t, 0, 0, a.P, a.P2, a.W));
  for (int j = 1; j <= 2; ++j)
  {
    // Closed form: Rz(t) (j + s, s^2, j) + (t, 2t, t^2)
    const double x = j + s, y = s * s;
    EXPECT_NEAR(a.P(j).X(), std::cos(t) * x - std::sin(t) * y + t, 1e-14);
    EXPECT_NEAR(a.P(j).Y(), std::sin(t) * x + std::cos(t) * y + 2 * t, 1e-14);
    EXPECT_NEAR(a.P(j).Z(), j + t * t, 1e-14);
    EXPECT_NEAR(a.W(j), 1 + j * s, 1e-15);
  }

  // The error of a central difference falls with h squared, about 1e-8 here. The second difference
  // also divides rounding errors by h squared, which is why its tolerance below is 1e-5 and not
  // 1e-7.
  const double h = 1e-4;
  Section      m, p, b;
  F->D0(t - h, 0, 0, m.P, m.P2, m.W);
  F->D0(t + h, 0, 0, p.P, p.P2, p.W);
  ASSERT_TRUE(F->D2(t, 0, 0, b.P, b.D, b.DD, b.P2, b.D2, b.DD2, b.W, b.DW, b.DDW));
  Section c;
  ASSERT_TRUE(F->D1(t, 0, 0, c.P, c.D, c.P2, c.D2, c.W, c.DW));
  for (int j = 1; j <= 2; ++j)
  {
    const gp_Vec d1((p.P(j).XYZ() - m.P(j).XYZ()) / (2 * h));
    const gp_Vec d2((p.P(j).XYZ() - 2 * a.P(j).XYZ() + m.P(j).XYZ()) / (h * h));
    EXPECT_LT((b.D(j) - d1).Magnitude(), 1e-7);
    EXPECT_LT((c.D(j) - d1).Magnitude(), 1e-7);
    // The second derivative mixes both laws: with ratio r it is M'' P + 2 r M' P' + r^2 M P'' +
    // V''. Losing the cross term or a factor r would show here.
    EXPECT_LT((b.DD(j) - d2).Magnitude(), 1e-5);
    EXPECT_NEAR(b.DW(j), (p.W(j) - m.W(j)) / (2 * h), 1e-9);
    // By the chain rule the section's derivative j is multiplied by the ratio 0.5, giving 0.5 and
    // 1 for the two poles.
    EXPECT_NEAR(c.DW(j), j * 0.5, 1e-15);
    EXPECT_NEAR(b.DDW(j), 0.0, 1e-15);
    EXPECT_LT(b.P(j).Distance(a.P(j)), 1e-14);
  }
}

TEST(GeomFill_SweepFunction, FusesTheIntervalsOfBothLaws)
{
  struct Case
  {
    std::vector<double> sec, loc, expected;
  };
  // The two nearly equal bounds must become one at their mean, eps / 2 from each. The check below
  // uses 1e-13, far less than that offset, so keeping either bound unchanged would fail.
  const double eps = 0.4 * Precision::PConfusion(); // within 0.99 PConfusion of a mapped bound
  const Case   cases[] = {
      // section {0, .5, 1} mapped by ratio 2 from 10 onto {10, 10.25, 10.5}
      {{0, 0.5, 1}, {10, 10.5}, {10, 10.25, 10.5}},
      {{0, 0.5, 1}, {10, 10.1, 10.5}, {10, 10.1, 10.25, 10.5}},
      {{0, 0.5, 1}, {10, 10.25 + eps, 10.5}, {10, 10.25 + eps / 2, 10.5}},
      {{0, 1}, {10, 10.5}, {10, 10.5}},
      {{0, 0.5, 1}, {9, 12}, {10, 10.25, 10.5}}, // location has one interval
  };
  for (const Case& c : cases)
  {
    // With these arguments a section parameter s lies at t = 10 + s / 2 on the path, so 0.5 maps
    // to 10.25.
    Handle(GeomFill_SweepFunction) F =
        new GeomFill_SweepFunction(new MovingSection(c.sec), new RotatingLaw(c.loc), 10.0, 0.0, 2.0);
    const int n = F->NbIntervals(GeomAbs_C2);
    // Must stop the test on a mismatch, because the loop below indexes the expected bounds by n.
    ASSERT_EQ(n, int(c.expected.size()) - 1);
    TColStd_Array1OfReal T(1, n + 1);
    F->Intervals(T, GeomAbs_C2);
    for (int i = 1; i <= n + 1; ++i)
      EXPECT_NEAR(T(i), c.expected[i - 1], 1e-13) << "bound " << i;
  }
}

TEST(GeomFill_SweepFunction, IntervalSizesAndBarycentreComeFromBothLaws)
{
  // The laws are kept in handles of their own so that the intervals they receive through the sweep
  // function can be read afterwards.
  Handle(MovingSection)          S = new MovingSection({0, 1});
  Handle(RotatingLaw)            L = new RotatingLaw({1, 3});
  Handle(GeomFill_SweepFunction) F = new GeomFill_SweepFunction(S, L, 1.0, 0.3, 0.5);
  F->SetInterval(2.0, 3.0);
  EXPECT_EQ(L->myIntF, 2.0);
  EXPECT_EQ(L->myIntL, 3.0);
  // The path interval is mapped for the section: 0.3 + (2 - 1) * 0.5 = 0.8 and 0.3 + (3 - 1) * 0.5
  // = 1.3. The location law gets it unchanged.
  EXPECT_NEAR(S->myIntF, 0.8, 1e-15);
  EXPECT_NEAR(S->myIntL, 1.3, 1e-15);
  // The section size 2 is multiplied by the location law's largest norm 3.
  EXPECT_DOUBLE_EQ(F->MaximalSection(), 6.0);
  // Rz(pi/2) (1, 0, 5) + (pi/2, pi, pi^2/4)
  const gp_Pnt B = F->BarycentreOfSurf();
  // The quarter turn sends (1, 0, 5) to (0, 1, 5), so X comes from the translation alone.
  EXPECT_NEAR(B.X(), M_PI / 2, 1e-14);
  EXPECT_NEAR(B.Y(), 1 + M_PI, 1e-14);
  EXPECT_NEAR(B.Z(), 5 + M_PI * M_PI / 4, 1e-14);
  EXPECT_EQ(F->Nb2dCurves(), 0);
  EXPECT_TRUE(F->IsRational());
}
