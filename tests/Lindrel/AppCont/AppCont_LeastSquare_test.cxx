// Continuous least squares: exact reproduction of polynomials of the fitted
// degree, with and without end constraints and at high degree; a smooth
// function within a bound checked densely; end handling (jumps, missing
// derivatives, periodic wrapping, stalled ends) and argument checks.
#include <AppCont_ContMatrices.hxx>
#include <AppCont_LeastSquare.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <math.hxx>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
double binom(const int n, const int k)
{
  double r = 1;
  for (int i = 1; i <= k; ++i)
    r = r * (n - k + i) / i;
  return r;
}

// Bezier curve of the coefficients c at x in [0, 1] (binomial form) and its
// derivative.
double bezier(const std::vector<double>& c, const double x)
{
  const int n = static_cast<int>(c.size()) - 1;
  double    s = 0;
  for (int i = 0; i <= n; ++i)
    s += c[i] * binom(n, i) * std::pow(x, i) * std::pow(1 - x, n - i);
  return s;
}
double bezierD(const std::vector<double>& c, const double x)
{
  const int           n = static_cast<int>(c.size()) - 1;
  std::vector<double> d;
  for (int i = 0; i < n; ++i)
    d.push_back(n * (c[i + 1] - c[i]));
  return bezier(d, x);
}

// A function of scalar coordinates given by a lambda (value and derivative
// per coordinate), laid out as nb3d 3D points then nb2d 2D points.
class Func : public AppCont_Function
{
public:
  using Coord = std::function<double(int, double)>;
  Func(const int theNb3d, const int theNb2d, const double theU0, const double theU1, Coord theValue, Coord theD1)
      : myU0(theU0), myU1(theU1), myValue(std::move(theValue)), myD1(std::move(theD1))
  {
    myNbPnt   = theNb3d;
    myNbPnt2d = theNb2d;
  }
  double FirstParameter() const override { return myU0; }
  double LastParameter() const override { return myU1; }
  bool   Value(const double u, NCollection_Array1<gp_Pnt2d>& P2, NCollection_Array1<gp_Pnt>& P) const override
  {
    ++myNbValues;
    int l = 0;
    for (int j = 1; j <= myNbPnt; ++j, l += 3)
      P(j) = gp_Pnt(myValue(l, u), myValue(l + 1, u), myValue(l + 2, u));
    for (int j = 1; j <= myNbPnt2d; ++j, l += 2)
      P2(j) = gp_Pnt2d(myValue(l, u), myValue(l + 1, u));
    return true;
  }
  bool D1(const double u, NCollection_Array1<gp_Vec2d>& V2, NCollection_Array1<gp_Vec>& V) const override
  {
    if (!myD1)
      return false;
    int l = 0;
    for (int j = 1; j <= myNbPnt; ++j, l += 3)
      V(j) = gp_Vec(myD1(l, u), myD1(l + 1, u), myD1(l + 2, u));
    for (int j = 1; j <= myNbPnt2d; ++j, l += 2)
      V2(j) = gp_Vec2d(myD1(l, u), myD1(l + 1, u));
    return true;
  }
  void PeriodInformation(const int theIndex, bool& theIsPeriodic, double& thePeriod) const override
  {
    theIsPeriodic = theIndex == myPeriodicIndex;
    thePeriod     = theIsPeriodic ? 2 * M_PI : 0.0;
  }

  int         myPeriodicIndex = 0;
  mutable int myNbValues      = 0;

private:
  double myU0, myU1;
  Coord  myValue, myD1;
};

// One 3D and one 2D curve, each coordinate a Bezier polynomial of degree
// theDeg on [U0, U1] with the coefficients coef(l, i).
struct PolyCase
{
  int                              deg;
  double                           u0, u1;
  std::vector<std::vector<double>> coef; // 5 coordinates

  PolyCase(const int theDeg, const double theU0, const double theU1,
           const std::function<double(int, int)>& theCoef)
      : deg(theDeg), u0(theU0), u1(theU1), coef(5)
  {
    for (int l = 0; l < 5; ++l)
      for (int i = 0; i <= theDeg; ++i)
        coef[l].push_back(theCoef(l, i));
  }
  Func func(const bool theWithD1 = true) const
  {
    const double h = u1 - u0;
    return Func(
      1, 1, u0, u1, [this, h](int l, double u) { return bezier(coef[l], (u - u0) / h); },
      theWithD1 ? Func::Coord([this, h](int l, double u) { return bezierD(coef[l], (u - u0) / h) / h; })
                : Func::Coord());
  }
};

double poleError(AppCont_LeastSquare& theLSQ, const PolyCase& theCase)
{
  const AppParCurves_MultiCurve& MC   = theLSQ.Value();
  double                         aMax = 0;
  for (int i = 1; i <= theCase.deg + 1; ++i)
  {
    for (int d = 1; d <= 3; ++d)
      aMax = std::max(aMax, std::abs(MC.Pole(1, i).Coord(d) - theCase.coef[d - 1][i - 1]));
    for (int d = 1; d <= 2; ++d)
      aMax = std::max(aMax, std::abs(MC.Pole2d(2, i).Coord(d) - theCase.coef[2 + d][i - 1]));
  }
  return aMax;
}

const AppParCurves_Constraint None = AppParCurves_ConstraintNone, Pass = AppParCurves_ConstraintPass,
                              Tang = AppParCurves_ConstraintTangency, Curv = AppParCurves_ConstraintCurvature;
} // namespace

TEST(AppCont_LeastSquare, ReproducesPolynomialsUnderEveryConstraint)
{
  const PolyCase aPoly(6, -1.0, 2.0, [](int l, int i) { return std::sin(1.3 * l + 0.7 * i) * (1 + l); });
  const Func     F = aPoly.func();
  const AppParCurves_Constraint aCons[][2] = {{None, None}, {Pass, Pass}, {Tang, Tang}, {Pass, Tang},
                                              {Tang, None}, {Curv, Curv}, {None, Pass}};
  for (const auto& c : aCons)
  {
    AppCont_LeastSquare aLSQ(F, -1.0, 2.0, c[0], c[1], 6, 12);
    ASSERT_TRUE(aLSQ.IsDone()) << c[0] << c[1];
    EXPECT_LT(poleError(aLSQ, aPoly), 1e-11) << c[0] << c[1];
    double aF, aE3, aE2;
    aLSQ.Error(aF, aE3, aE2);
    EXPECT_LT(aE3, 1e-11);
    EXPECT_LT(aE2, 1e-11);
  }
  // Degree 23 is accepted; a lower-degree polynomial fitted at a higher
  // degree is reproduced too (its elevated poles are not checked here, its
  // values are).
  AppCont_LeastSquare aHigh(F, -1.0, 2.0, Pass, Pass, 9, 24);
  double              aF, aE3, aE2;
  aHigh.Error(aF, aE3, aE2);
  EXPECT_LT(aE3 + aE2, 1e-10);
  EXPECT_NO_THROW(AppCont_LeastSquare(F, -1.0, 2.0, None, None, 23, 24));
}

// The free poles with both ends passed, at degree 16 and 18, with the
// coefficients (-1)^i: the square solve of the free rows gives them within
// 1e-5, while the normal-equation path through the stored inverse of
// A^T A, computed here from the same moments, is off by far more.
TEST(AppCont_LeastSquare, HighDegreePassSolveIsAccurate)
{
  for (const int aDeg : {16, 18})
  {
    const PolyCase aPoly(aDeg, 0.0, 1.0, [](int l, int i) { return l == 0 ? (i % 2 == 0 ? 1.0 : -1.0) : 0.0; });
    const Func     F = aPoly.func();
    AppCont_LeastSquare aLSQ(F, 0.0, 1.0, Pass, Pass, aDeg, 24);
    ASSERT_TRUE(aLSQ.IsDone());
    EXPECT_LT(poleError(aLSQ, aPoly), 1e-5) << aDeg;

    // The literal path: X = IBP * G(2..c-1, :) * (R - G(:, 1) p1 - G(:, c) pc).
    const int   c = aDeg + 1;
    math_Vector aX(1, 24), aW(1, 24);
    math::GaussPoints(24, aX);
    math::GaussWeights(24, aW);
    std::vector<double> R(c, 0.0);
    for (int j = 1; j <= 24; ++j)
    {
      const double x = 0.5 * (1 + aX(j)), f = bezier(aPoly.coef[0], x);
      for (int i = 0; i < c; ++i)
        R[i] += 0.5 * aW(j) * binom(aDeg, i) * std::pow(x, i) * std::pow(1 - x, aDeg - i) * f;
    }
    math_Matrix G(1, c, 1, c), IBP(1, c - 2, 1, c - 2);
    MMatrix(c, G);
    IBPMatrix(c, IBP);
    const double p1 = aPoly.coef[0][0], pc = aPoly.coef[0][aDeg];
    for (int i = 0; i < c; ++i)
      R[i] -= G(i + 1, 1) * p1 + G(i + 1, c) * pc;
    std::vector<double> AtR(c - 2, 0.0);
    for (int i = 2; i <= c - 1; ++i)
      for (int k = 1; k <= c; ++k)
        AtR[i - 2] += G(i, k) * R[k - 1];
    double aLiteral = 0;
    for (int i = 1; i <= c - 2; ++i)
    {
      double x = 0;
      for (int k = 1; k <= c - 2; ++k)
        x += IBP(i, k) * AtR[k - 1];
      aLiteral = std::max(aLiteral, std::abs(x - aPoly.coef[0][i]));
    }
    EXPECT_GT(aLiteral, 1e-3) << aDeg;
  }
}

TEST(AppCont_LeastSquare, SmoothFunctionWithinDenseBound)
{
  // A helix and a circle in the plane on [0, 1]: every derivative of every
  // coordinate is bounded by 1 (by 2^k for the plane circle of frequency
  // 2), so the Taylor polynomial of degree 10 about 0.5 lies within
  // 2^11 (1/2)^11 / 11! = 2.5e-8 of it; the L2 fit with fixed ends stays
  // within a small multiple of that.
  const Func F(
    1, 1, 0.0, 1.0,
    [](int l, double u) {
      switch (l)
      {
        case 0: return std::cos(u);
        case 1: return std::sin(u);
        case 2: return u;
        case 3: return std::cos(2 * u);
        default: return std::sin(2 * u);
      }
    },
    [](int l, double u) {
      switch (l)
      {
        case 0: return -std::sin(u);
        case 1: return std::cos(u);
        case 2: return 1.0;
        case 3: return -2 * std::sin(2 * u);
        default: return 2 * std::cos(2 * u);
      }
    });
  for (const AppParCurves_Constraint aCons : {None, Pass, Tang})
  {
    AppCont_LeastSquare aLSQ(F, 0.0, 1.0, aCons, aCons, 10, 24);
    ASSERT_TRUE(aLSQ.IsDone());
    const AppParCurves_MultiCurve& MC = aLSQ.Value();
    double                         aMax3 = 0, aMax2 = 0;
    for (int k = 0; k <= 2000; ++k)
    {
      const double u = k / 2000.0;
      gp_Pnt       P;
      gp_Pnt2d     Q;
      MC.Value(1, u, P);
      MC.Value(2, u, Q);
      aMax3 = std::max(aMax3, P.Distance(gp_Pnt(std::cos(u), std::sin(u), u)));
      aMax2 = std::max(aMax2, Q.Distance(gp_Pnt2d(std::cos(2 * u), std::sin(2 * u))));
    }
    EXPECT_LT(aMax3, 1e-9) << aCons;
    EXPECT_LT(aMax2, 1e-7) << aCons;
    double aF, aE3, aE2;
    aLSQ.Error(aF, aE3, aE2);
    EXPECT_LE(aE3, aMax3 * 1.01 + 1e-15);
    EXPECT_LE(aE2, aMax2 * 1.01 + 1e-15);
  }
}

TEST(AppCont_LeastSquare, EndHandling)
{
  const PolyCase aPoly(3, 0.0, 1.0, [](int l, int i) { return l + i * i * 0.5; });
  {
    // Without a derivative, tangency is a pass.
    const Func          aNoD1 = aPoly.func(false);
    const Func          aWithD1 = aPoly.func(true);
    AppCont_LeastSquare A(aNoD1, 0.0, 1.0, Tang, Tang, 5, 10), B(aWithD1, 0.0, 1.0, Pass, Pass, 5, 10);
    for (int i = 1; i <= 6; ++i)
      EXPECT_TRUE(A.Value().Pole(1, i).IsEqual(B.Value().Pole(1, i), 1e-14));
    AppCont_LeastSquare aNoFree(aWithD1, 0.0, 1.0, Pass, Pass, 1, 10);
    EXPECT_FALSE(aNoFree.IsDone());
    EXPECT_TRUE(aNoFree.Value().Pole(1, 2).IsEqual(gp_Pnt(4.5, 5.5, 6.5), 1e-12));
    EXPECT_FALSE(AppCont_LeastSquare(aWithD1, 0.0, 1.0, Tang, Tang, 3, 10).IsDone());
  }
  {
    // A value at U0 that jumps away from the inside limit: by 1, pole 1 is
    // the limit; by 0.05, the value at U0.
    for (const double aJump : {1.0, 0.05})
    {
      const Func F(
        0, 1, 0.0, 1.0, [aJump](int l, double u) { return (l == 0 ? u : 2 * u) + (u == 0.0 ? aJump : 0.0); },
        Func::Coord());
      AppCont_LeastSquare aLSQ(F, 0.0, 1.0, Pass, None, 2, 8);
      EXPECT_NEAR(aLSQ.Value().Pole2d(1, 1).X(), aJump > 0.1 ? 0.0 : aJump, 1e-12);
    }
  }
  {
    // A coordinate of period 2 pi wrapping from 6.2 to 0.1: the samples and
    // both end poles follow the branch 5.9 + u, reproduced as a line.
    Func F(
      0, 1, 0.0, 1.0, [](int l, double u) { return l == 0 ? std::fmod(5.9 + u, 2 * M_PI) : u; },
      [](int, double) { return 1.0; });
    F.myPeriodicIndex = 1;
    for (const AppParCurves_Constraint aCons : {None, Pass, Tang})
    {
      AppCont_LeastSquare aLSQ(F, 0.0, 1.0, aCons, aCons, 3, 12);
      for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(aLSQ.Value().Pole2d(1, i).X(), 5.9 + (i - 1) / 3.0, 1e-12) << aCons << " " << i;
    }
  }
  {
    // An evaluator that does not move near its ends (a multi-curve shrunk
    // to a point): the approach of the ends stops on no invalid operation
    // and the fit is the point.
    const Func F(1, 0, 0.0, 1.0, [](int l, double) { return 1.0 + l; }, Func::Coord());
    std::feclearexcept(FE_ALL_EXCEPT);
    AppCont_LeastSquare aLSQ(F, 0.0, 1.0, Pass, Pass, 4, 10);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    for (int i = 1; i <= 5; ++i)
      EXPECT_TRUE(aLSQ.Value().Pole(1, i).IsEqual(gp_Pnt(1, 2, 3), 1e-12));
  }
}

TEST(AppCont_LeastSquare, ErrorsSumAllPoints)
{
  // f = (u^2 in one coordinate) fitted by a line: the residual is known in
  // closed form at every sample, so F and the maxima are checked by hand.
  Func F(
    0, 1, 0.0, 1.0, [](int l, double u) { return l == 0 ? u * u : 0.0; }, Func::Coord());
  AppCont_LeastSquare aLSQ(F, 0.0, 1.0, None, None, 1, 5);
  double              aF, aE3, aE2;
  aLSQ.Error(aF, aE3, aE2);
  EXPECT_EQ(aE3, 0.0);
  // The L2 line of u^2 on [0, 1] is u - 1/6.
  math_Vector aX(1, 5);
  math::GaussPoints(5, aX);
  double aSum = 0, aMax = 0;
  for (int j = 1; j <= 5; ++j)
  {
    const double u = 0.5 * (1 + aX(j)), e = u * u - (u - 1.0 / 6);
    aSum += e * e;
    aMax = std::max(aMax, std::abs(e));
  }
  EXPECT_NEAR(aF, aSum, 1e-14);
  EXPECT_NEAR(aE2, aMax, 1e-14);
}

TEST(AppCont_LeastSquare, ArgumentChecks)
{
  const PolyCase aPoly(3, 0.0, 1.0, [](int l, int i) { return l * i; });
  Func           F = aPoly.func();
  for (const auto& aBad : std::vector<std::function<void()>>{
         [&] { AppCont_LeastSquare(F, 0.0, 1.0, None, None, 0, 10); },
         [&] { AppCont_LeastSquare(F, 0.0, 1.0, None, None, 3, 0); },
         [&] { AppCont_LeastSquare(F, 1.0, 1.0, None, None, 3, 10); },
         [&] { AppCont_LeastSquare(F, 1.0, 0.0, Pass, Pass, 3, 10); },
         [&] {
           F.myPeriodicIndex = 2;
           AppCont_LeastSquare(F, 0.0, 1.0, None, None, 3, 2);
         }})
  {
    F.myNbValues      = 0;
    F.myPeriodicIndex = 0;
    EXPECT_THROW(aBad(), Standard_ConstructionError);
    EXPECT_EQ(F.myNbValues, 0);
  }
  F.myPeriodicIndex = 0;
  const std::pair<std::function<void()>, const char*> aTooBig[] = {
    {[&] { AppCont_LeastSquare(F, 0.0, 1.0, None, None, 24, 24); }, "InvMMatrix: classe > 24"},
    {[&] { AppCont_LeastSquare(F, 0.0, 1.0, Pass, None, 24, 24); }, "MMatrix: classe > 24"},
    {[&] { AppCont_LeastSquare(F, 0.0, 1.0, Pass, None, 26, 24); }, "VBernstein: classe > 26"},
    {[&] { AppCont_LeastSquare(F, 0.0, 1.0, None, None, 5, 25); }, "VBernstein: nbpoints > 24"}};
  for (const auto& c : aTooBig)
  {
    try
    {
      c.first();
      ADD_FAILURE() << c.second;
    }
    catch (const Standard_DimensionError& e)
    {
      EXPECT_STREQ(e.GetMessageString(), c.second);
    }
  }
}
