// Constraint resolution, the Bezier objective function and the Bezier
// gradient refinement.
#include <AppDef_MyGradientOfCompute.hxx>
#include <AppDef_ParFunctionOfTheGradient.hxx>
#include <AppDef_TheFunction.hxx>
#include <AppDef_TheGradient.hxx>
#include <AppDef_TheResol.hxx>

#include <AppParCurves.hxx>
#include <math_BFGS.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>
#include <vector>

#include "AppDef_LeastSquareTools.hxx"
#include "AppDef_TestTools.hxx"

using namespace appdef_ls_test;
using appdef_test::expectRaise;

namespace
{
// A multi-curve with its own poles (copies share them).
AppParCurves_MultiCurve copyCurve(const AppParCurves_MultiCurve& theC)
{
  AppParCurves_MultiCurve aCopy(theC.NbPoles());
  for (int j = 1; j <= theC.NbPoles(); ++j)
    aCopy.SetValue(j, theC.Value(j));
  return aCopy;
}

// Exposes the row count.
class ResolProbe : public AppDef_TheResol
{
public:
  using AppDef_TheResol::AppDef_TheResol;
  int Rows(const AppDef_MultiLine& theML, const Handle(AppParCurves_HArray1OfConstraintCouple)& theC) const
  {
    return NbConstraints(theML, 1, 11, theC);
  }
};

// 11 points off a quartic, with a multi-curve of 5 poles to correct and
// the Bernstein matrices at the parameters.
struct Quartic
{
  std::vector<double>     u;
  Poles                   points;
  AppDef_MultiLine        line;
  AppParCurves_MultiCurve curve;
  math_Matrix             basis{1, 11, 1, 5}, derivatives{1, 11, 1, 5};
  Quartic() : curve(5)
  {
    for (int i = 0; i <= 10; ++i)
    {
      const double t = i / 10.0;
      u.push_back(t);
      points.push_back({t, std::sin(3 * t), t * t});
    }
    line = line3d(points);
    AppParCurves::Bernstein(5, vec(u), basis, derivatives);
    for (int j = 1; j <= 5; ++j)
    {
      AppParCurves_MultiPoint aMP(1, 0);
      aMP.SetPoint(1, gp_Pnt(0.25 * (j - 1), 0.1 * (j - 1), 0.0));
      curve.SetValue(j, aMP);
    }
  }
  // The curve and its derivative at point p.
  void eval(const AppParCurves_MultiCurve& theC, const int p, double theX[3], double theD[3]) const
  {
    for (int q = 0; q < 3; ++q)
    {
      theX[q] = theD[q] = 0;
      for (int j = 1; j <= 5; ++j)
      {
        theX[q] += basis(p, j) * theC.Value(j).Point(1).Coord(q + 1);
        theD[q] += derivatives(p, j) * theC.Value(j).Point(1).Coord(q + 1);
      }
    }
  }
};
} // namespace

// Passage and tangency couples hold to rounding after the correction; the
// constrained end pole is kept; the inverse of C·Cᵀ is exactly symmetric.
TEST(AppDef_ConstraintResolution, ConstraintsAreMet)
{
  Quartic s;
  setTangents(s.line, 7, {1, 2, -0.5}, {});
  const auto        aC = couples({{1, C1}, {4, C1}, {7, C2}});
  const double      aPole1Y = s.curve.Value(1).Point(1).Y();
  AppDef_TheResol   aR(s.line, s.curve, 1, 11, aC, s.basis, s.derivatives, 1e-10);
  ASSERT_TRUE(aR.IsDone());
  EXPECT_EQ(s.curve.Value(1).Point(1).Y(), aPole1Y);
  double aX[3], aD[3];
  for (int p : {4, 7})
  {
    s.eval(s.curve, p, aX, aD);
    for (int q = 0; q < 3; ++q)
      EXPECT_NEAR(aX[q], s.points[p - 1][q], 1e-9) << "point " << p;
  }
  // Derivative at point 7 parallel to (1, 2, -0.5).
  s.eval(s.curve, 7, aX, aD);
  const gp_Vec aCross = gp_Vec(aD[0], aD[1], aD[2]).Crossed(gp_Vec(1, 2, -0.5));
  EXPECT_LT(aCross.Magnitude(), 1e-9 * gp_Vec(aD[0], aD[1], aD[2]).Magnitude());
  // 3 passage points, one tangency: 9 + 2 rows.
  EXPECT_EQ(aR.ConstraintMatrix().RowNumber(), 11);
  EXPECT_EQ(aR.ConstraintMatrix().ColNumber(), 15);
  const math_Matrix& aM = aR.InverseMatrix();
  for (int i = 1; i <= 11; ++i)
    for (int j = 1; j <= 11; ++j)
      EXPECT_EQ(aM(i, j), aM(j, i));
}

// The derivative of C with respect to the point parameters matches central
// differences of C built on the Bernstein matrices at shifted parameters,
// and leaves C as it was.
TEST(AppDef_ConstraintResolution, DerivativeMatchesDifferences)
{
  Quartic s;
  setTangents(s.line, 5, {0, 3, -3}, {});
  const auto              aC = couples({{3, C1}, {5, C2}});
  AppParCurves_MultiCurve aCopy = copyCurve(s.curve);
  AppDef_TheResol         aR(s.line, aCopy, 1, 11, aC, s.basis, s.derivatives, 1e-10);
  ASSERT_TRUE(aR.IsDone());
  const math_Matrix aC0 = aR.ConstraintMatrix();
  const math_Matrix aDer = aR.ConstraintDerivative(s.line, vec(s.u), 4, s.derivatives);

  const double h = 1e-6;
  math_Matrix  aBp(1, 11, 1, 5), aDp(1, 11, 1, 5), aBm(1, 11, 1, 5), aDm(1, 11, 1, 5);
  std::vector<double> aUp = s.u, aUm = s.u;
  for (double& v : aUp)
    v += h;
  for (double& v : aUm)
    v -= h;
  AppParCurves::Bernstein(5, vec(aUp), aBp, aDp);
  AppParCurves::Bernstein(5, vec(aUm), aBm, aDm);
  AppParCurves_MultiCurve aC1 = copyCurve(s.curve), aC2 = copyCurve(s.curve);
  AppDef_TheResol         aRp(s.line, aC1, 1, 11, aC, aBp, aDp, 1e-10);
  AppDef_TheResol         aRm(s.line, aC2, 1, 11, aC, aBm, aDm, 1e-10);
  ASSERT_EQ(aDer.RowNumber(), 3 * 2 + 2);
  for (int i = 1; i <= aDer.RowNumber(); ++i)
    for (int j = 1; j <= aDer.ColNumber(); ++j)
    {
      EXPECT_NEAR(aDer(i, j), (aRp.ConstraintMatrix()(i, j) - aRm.ConstraintMatrix()(i, j)) / (2 * h), 1e-5)
        << i << ", " << j;
      EXPECT_EQ(aR.ConstraintMatrix()(i, j), aC0(i, j));
    }
}

// Row counts: 3D and 2D curves with coupling rows; couples outside the range
// ignored; tangency without a usable tangent and curvature solved as what can
// be imposed.
TEST(AppDef_ConstraintResolution, RowLayoutAndLoweredCouples)
{
  Quartic s;
  AppDef_MultiLine aMixed = line3d2d(s.points, s.points);
  setTangents(aMixed, 6, {1, 0, 0}, {0, 2});
  const auto aMix = couples({{2, C1}, {6, C2}, {9, C1}});
  AppParCurves_MultiCurve aProbed = copyCurve(s.curve);
  ResolProbe aProbe(s.line, aProbed, 1, 11, couples({{1, C0}}), s.basis, s.derivatives, 1e-10);
  EXPECT_EQ(aProbe.Rows(aMixed, aMix), 15 + 3 + 1);

  setTangents(s.line, 8, {0, 0, 0}, {});
  const auto aLow = couples({{5, C2}, {8, C3}, {20, C1}, {-3, C2}});
  EXPECT_EQ(aProbe.Rows(s.line, aLow), 3 * 2) << "no tangents at 5, a zero tangent at 8";
  AppParCurves_MultiCurve aCopy = copyCurve(s.curve);
  AppDef_TheResol         aR(s.line, aCopy, 1, 11, aLow, s.basis, s.derivatives, 1e-10);
  ASSERT_TRUE(aR.IsDone());
  for (int i = 1; i <= aR.ConstraintMatrix().RowNumber(); ++i)
    for (int j = 1; j <= aR.ConstraintMatrix().ColNumber(); ++j)
      EXPECT_TRUE(std::isfinite(aR.ConstraintMatrix()(i, j)));

  AppDef_MultiLine aCurv = s.line;
  setTangentCurvature3d(aCurv, 6, vec({1, 1, 0}), vec({0, 0, 1}));
  const auto      aK = couples({{6, C3}});
  AppParCurves_MultiCurve aCopy2 = copyCurve(s.curve);
  AppDef_TheResol aRk(aCurv, aCopy2, 1, 11, aK, s.basis, s.derivatives, 1e-10);
  EXPECT_TRUE(aRk.IsDone());
  EXPECT_EQ(aRk.ConstraintMatrix().RowNumber(), 3 + 2);

  // Nothing to impose: done, curve unchanged.
  AppParCurves_MultiCurve aCopy3 = copyCurve(s.curve);
  const double            aY3    = aCopy3.Value(3).Point(1).Y();
  AppDef_TheResol         aNone(s.line, aCopy3, 1, 11, couples({{4, C0}}), s.basis, s.derivatives, 1e-10);
  EXPECT_TRUE(aNone.IsDone());
  EXPECT_EQ(aCopy3.Value(3).Point(1).Y(), aY3);
}

// Without inner constraints the value and its gradient are those of the
// least squares; the gradient matches differences of the value; an inner
// passage couple is met by the measured curve.
TEST(AppDef_BezierFunction, ValueGradientAndInnerConstraints)
{
  Quartic      s;
  const auto aEnds = couples({{1, C1}, {11, C1}});
  AppDef_TheFunction aF(s.line, 1, 11, aEnds, vec(s.u), 3);
  math_Vector        aX = vec(s.u), aG(1, 11);
  double             aV;
  ASSERT_TRUE(aF.Values(aX, aV, aG));
  for (int i : {3, 8})
  {
    math_Vector aP = aX, aM = aX;
    aP(i) += 1e-6;
    aM(i) -= 1e-6;
    double aFP, aFM;
    ASSERT_TRUE(aF.Value(aP, aFP));
    ASSERT_TRUE(aF.Value(aM, aFM));
    EXPECT_NEAR(aG(i), (aFP - aFM) / 2e-6, 1e-6 * (1 + std::fabs(aG(i))));
  }
  EXPECT_EQ(aF.Error(1, 1), 0.0) << "a constrained end is not measured";

  const auto         aInner = couples({{1, C1}, {6, C1}, {11, C1}});
  AppDef_TheFunction aFi(s.line, 1, 11, aInner, vec(s.u), 3);
  double             aVi;
  ASSERT_TRUE(aFi.Values(aX, aVi, aG));
  EXPECT_GE(aVi, aV);
  EXPECT_LT(aFi.Error(6, 1), 1e-9);
  const AppParCurves_MultiCurve& aC = aFi.CurveValue();
  gp_Pnt                         aP;
  aC.Value(1, 0.5, aP);
  EXPECT_NEAR(aP.Y(), std::sin(1.5), 1e-9);
}

// With inner tangency couples the gradient is formed in closed form; it
// matches central differences of the corrected value at every parameter,
// the end ones included.  The cases cover passage and tangency ends (the
// tangent scale an unknown of the fit), free ends (every pole corrected), a
// first parameter away from 0 (the kept end pole no longer meets the end
// row) and a 3D and a 2D curve tied by coupling rows.
//
// Tolerance: the value is a smooth function of the parameters (linear solves
// of fixed rank), so the quotient with h = 1e-5 is off by h^2/6 |F'''| (below
// 1e-8 here) plus a rounding error of about 1e-16 |F| / h; 1e-6 (1 + |G|) is
// far above both and far below the size of any missing term.
TEST(AppDef_BezierFunction, InnerTangencyGradientInClosedForm)
{
  Quartic s;
  struct Case
  {
    const char*                                          name;
    std::vector<std::pair<int, AppParCurves_Constraint>> couples;
    int                                                  degree;
    bool                                                 mixed;
  };
  const Case aCases[] = {
    {"pass ends, one tangency couple", {{1, C1}, {6, C2}, {11, C1}}, 4, false},
    {"tangency end, two tangency couples", {{1, C2}, {4, C2}, {8, C2}, {11, C1}}, 6, false},
    {"free ends, 3D and 2D curves", {{3, C1}, {7, C2}}, 4, true},
    {"free ends, two tangency couples", {{4, C2}, {8, C2}}, 5, false},
  };
  std::vector<double> aU = s.u;
  for (int i = 0; i < 11; ++i)
    aU[i] += 0.015 * std::sin(2.0 * i + 1);
  aU[10] = 1.0;
  for (const Case& c : aCases)
  {
    AppDef_MultiLine aML = c.mixed ? line3d2d(s.points, s.points) : s.line;
    for (const auto& aCouple : c.couples)
      if (aCouple.second >= C2)
      {
        if (c.mixed)
          setTangents(aML, aCouple.first, {1, 0.5, 1}, {0.3, 1});
        else
          setTangents(aML, aCouple.first, {1, 0.5 + 0.1 * aCouple.first, 1}, {});
      }
    AppDef_TheFunction aF(aML, 1, 11, couples(c.couples), vec(aU), c.degree);
    math_Vector        aX = vec(aU), aG(1, 11);
    double             aV, aV0;
    ASSERT_TRUE(aF.Values(aX, aV, aG)) << c.name;
    ASSERT_TRUE(aF.Value(aX, aV0)) << c.name;
    EXPECT_EQ(aV, aV0) << c.name;
    EXPECT_GT(aV, 1e-6) << c.name << ": the constraints must cost something";
    double aNorm = 0;
    for (int i = 1; i <= 11; ++i)
      aNorm = std::max(aNorm, std::fabs(aG(i)));
    for (int i = 1; i <= 11; ++i)
    {
      const double h  = 1e-5;
      math_Vector  aP = aX, aM = aX;
      aP(i) += h;
      aM(i) -= h;
      double aFP, aFM;
      ASSERT_TRUE(aF.Value(aP, aFP) && aF.Value(aM, aFM)) << c.name;
      EXPECT_NEAR(aG(i), (aFP - aFM) / (2 * h), 1e-6 * (1 + aNorm)) << c.name << ", parameter " << i;
    }
  }
}

// The minimiser driven by the closed-form gradient reaches a stationary point
// of the corrected value: its difference quotients vanish there, and the
// inner tangency still holds on the curve of the best evaluation (free ends:
// every pole is corrected).
TEST(AppDef_BezierFunction, InnerTangencyMinimisedToAStationaryPoint)
{
  Quartic s;
  setTangents(s.line, 6, {1, 1.1, 1}, {});
  const auto          aC = couples({{6, C2}});
  std::vector<double> aU = s.u;
  for (int i = 1; i < 10; ++i)
    aU[i] += 0.02 * std::sin(2.0 * i + 1);
  AppDef_TheFunction aF(s.line, 1, 11, aC, vec(aU), 4);
  auto aQuotients = [&](const math_Vector& theX) {
    double aMax = 0;
    for (int i = 1; i <= 11; ++i)
    {
      math_Vector aP = theX, aM = theX;
      aP(i) += 1e-5;
      aM(i) -= 1e-5;
      double aFP = 0, aFM = 0;
      EXPECT_TRUE(aF.Value(aP, aFP) && aF.Value(aM, aFM));
      aMax = std::max(aMax, std::fabs(aFP - aFM) / 2e-5);
    }
    return aMax;
  };
  double aF0;
  ASSERT_TRUE(aF.Value(vec(aU), aF0));
  const double aG0 = aQuotients(vec(aU));
  math_BFGS    aMin(11, 1e-12, 200);
  aMin.Perform(aF, vec(aU));
  ASSERT_TRUE(aMin.IsDone());
  const math_Vector aX = aMin.Location();
  double            aF1;
  ASSERT_TRUE(aF.Value(aX, aF1));
  EXPECT_LT(aF1, aF0);
  EXPECT_LT(aQuotients(aX), 1e-4 * aG0);
  ASSERT_TRUE(aF.Value(aX, aF1));
  gp_Pnt aP;
  gp_Vec aD;
  aF.CurveValue().D1(1, aF.NewParameters()(6), aP, aD);
  EXPECT_LT(aD.Crossed(gp_Vec(1, 1.1, 1)).Magnitude(), 1e-8 * aD.Magnitude());
}

// A failed fit is reported as a failure; CurveValue and NewParameters keep
// the best successful evaluation instead of raising.
TEST(AppDef_BezierFunction, FailedEvaluationsKeepTheBestResult)
{
  Quartic      s;
  const auto aEnds = couples({{1, C1}, {11, C1}});
  AppDef_ParFunctionOfTheGradient aF(s.line, 1, 11, aEnds, vec(s.u), 3);
  expectRaise<StdFail_NotDone>([&] { aF.CurveValue(); }, "");
  double aV;
  ASSERT_TRUE(aF.Value(vec(s.u), aV));
  const double aPole2 = aF.CurveValue().Value(2).Point(1).Y();
  std::vector<double> aBad(11, 0.5);
  aBad[0]  = 0;
  aBad[10] = 1;
  math_Vector aG(1, 11, 3.0);
  EXPECT_FALSE(aF.Value(vec(aBad), aV));
  EXPECT_FALSE(aF.Values(vec(aBad), aV, aG));
  EXPECT_EQ(aG(4), 3.0);
  EXPECT_EQ(aF.CurveValue().Value(2).Point(1).Y(), aPole2);
  EXPECT_EQ(aF.NewParameters()(4), s.u[3]);
}

// The refinement lowers the objective of a fit at poor parameters; the
// stop test accepts equal values and maxima equal to the tolerances.
TEST(AppDef_BezierGradient, RefinementLowersTheObjective)
{
  // A cubic sampled at parameters that are not uniform.
  const Poles         aP = {{0, 0, 0}, {1, 3, 0}, {3, 3, 1}, {4, 0, 1}};
  std::vector<double> aTrue, aUni;
  for (int i = 0; i <= 20; ++i)
  {
    const double t = i / 20.0;
    aUni.push_back(t);
    aTrue.push_back(t * t * (3 - 2 * t));
  }
  const AppDef_MultiLine aML = line3d(sampleBezier(aP, aTrue));
  const auto             aEnds = couples({{1, C1}, {21, C1}});
  auto sumAt = [&](const math_Vector& theU) {
    AppDef_ParFunctionOfTheGradient aF(aML, 1, 21, aEnds, theU, 3);
    double                          aV = -1;
    aF.Value(theU, aV);
    return aV;
  };
  const double aStart = sumAt(vec(aUni));
  ASSERT_GT(aStart, 1e-3);

  math_Vector        aU = vec(aUni);
  AppDef_TheGradient aGr(aML, 1, 21, aEnds, aU, 3, 1e-6, 1e-6, 100);
  EXPECT_LT(sumAt(aU), 1e-3 * aStart);
  EXPECT_EQ(aU(1), 0.0);
  EXPECT_EQ(aU(21), 1.0);
  EXPECT_EQ(aGr.Value().NbPoles(), 4);
  double aMean = 0, aMax = 0;
  for (int k = 1; k <= 21; ++k)
  {
    aMean += aGr.Error(k) / 21;
    aMax = std::max(aMax, aGr.Error(k));
  }
  EXPECT_NEAR(aGr.AverageError(), aMean, 1e-15);
  EXPECT_NEAR(aGr.MaxError3d(), aMax, 1e-15);
  EXPECT_EQ(aGr.IsDone(), aGr.MaxError3d() <= 1e-6);

  // No iteration: one correction, at most 0.05 per inner parameter.
  math_Vector                aU0 = vec(aUni);
  AppDef_MyGradientOfCompute aOne(aML, 1, 21, aEnds, aU0, 3, 1e-12, 1e-12, 0);
  EXPECT_FALSE(aOne.IsDone());
  for (int k = 2; k < 21; ++k)
    EXPECT_LE(std::fabs(aU0(k) - aUni[k - 1]), 0.05 + 1e-15);
  EXPECT_LE(sumAt(aU0), aStart);

  // Already within: nothing moves.
  math_Vector        aUt = vec(aTrue);
  AppDef_TheGradient aMet(aML, 1, 21, aEnds, aUt, 3, 1e-8, 1e-8, 100);
  EXPECT_TRUE(aMet.IsDone());
  for (int k = 1; k <= 21; ++k)
    EXPECT_EQ(aUt(k), aTrue[k - 1]);

  // A fit that cannot be made: not done, empty curve.
  std::vector<double> aBad(21, 0.5);
  aBad[0]  = 0;
  aBad[20] = 1;
  math_Vector        aUb = vec(aBad);
  AppDef_TheGradient aFail(aML, 1, 21, aEnds, aUb, 3, 1e-3, 1e-3, 10);
  EXPECT_FALSE(aFail.IsDone());
  EXPECT_EQ(aFail.Value().NbCurves(), 0);
}

// With an inner passage couple (free ends) the minimised curve still passes
// through it.
TEST(AppDef_BezierGradient, InnerConstraintHeldThroughTheMinimisation)
{
  Quartic       s;
  const auto  aC = couples({{5, C1}});
  math_Vector aU = vec(s.u);
  AppDef_TheGradient aGr(s.line, 1, 11, aC, aU, 4, 1e-9, 1e-9, 20);
  const AppParCurves_MultiCurve aCurve = aGr.Value();
  ASSERT_EQ(aCurve.NbPoles(), 5);
  gp_Pnt aP;
  aCurve.Value(1, aU(5), aP);
  EXPECT_NEAR(aP.Distance(gp_Pnt(0.4, std::sin(1.2), 0.16)), 0.0, 1e-8);
  EXPECT_LT(aGr.Error(5), 1e-8);
}

// Passage couples at both ends and inside, with a point off the curve that
// the cubic cannot follow: the minimisation moves the parameters, and every
// passage must still hold at its end (the ends through the end poles, the
// inner point at its final parameter, by the Bernstein sum).
TEST(AppDef_BezierGradient, EndAndInnerPassageHeldThroughTheMinimisation)
{
  Poles               aPts;
  std::vector<double> aU0;
  for (int i = 0; i <= 10; ++i)
  {
    const double x = i / 10.0;
    aPts.push_back({x, i == 5 ? 0.3 : x * x, 0.0});
    aU0.push_back(x);
  }
  const AppDef_MultiLine aML = line3d(aPts);
  const auto             aC  = couples({{1, C1}, {6, C1}, {11, C1}});
  math_Vector            aU  = vec(aU0);
  AppDef_TheGradient     aGr(aML, 1, 11, aC, aU, 3, 1e-9, 1e-9, 5);
  const AppParCurves_MultiCurve aCurve = aGr.Value();
  ASSERT_EQ(aCurve.NbPoles(), 4);
  gp_Pnt aB[4];
  for (int j = 0; j < 4; ++j)
    aB[j] = aCurve.Value(j + 1).Point(1);
  EXPECT_LT(aB[0].Distance(gp_Pnt(0, 0, 0)), 1e-15);
  EXPECT_LT(aB[3].Distance(gp_Pnt(1, 1, 0)), 1e-15);
  const double t = aU(6), s = 1 - t;
  const double aW[4] = {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
  gp_XYZ       aAt(0, 0, 0);
  for (int j = 0; j < 4; ++j)
    aAt += aW[j] * aB[j].XYZ();
  EXPECT_LT(gp_Pnt(aAt).Distance(gp_Pnt(0.5, 0.3, 0)), 1e-9);
  EXPECT_LT(aGr.Error(6), 1e-9);
}

// Coincident points fit exactly; negative or zero tolerances are never met
// and the minimisation stops at its iteration limit.
TEST(AppDef_BezierGradient, DegenerateInput)
{
  const Poles aSame(9, std::vector<double>{1, 2, 3});
  std::vector<double> aU;
  for (int i = 0; i <= 8; ++i)
    aU.push_back(i / 8.0);
  const AppDef_MultiLine aML = line3d(aSame);
  math_Vector            aU1 = vec(aU);
  AppDef_TheGradient     aGr(aML, 1, 9, couples({{1, C1}, {9, C1}}), aU1, 3, 0.0, 0.0, 5);
  EXPECT_TRUE(aGr.IsDone());
  EXPECT_EQ(aGr.MaxError3d(), 0.0);

  const Poles aArc = {{0, 0, 0}, {1, 1, 0}, {2, 1.5, 0}, {3, 1, 0}, {4, 0, 0}, {5, -1, 0}, {6, 0, 0}};
  for (const double aTol : {0.0, -1.0})
  {
    math_Vector        aU2 = vec({0, 1.0 / 6, 2.0 / 6, 3.0 / 6, 4.0 / 6, 5.0 / 6, 1});
    AppDef_TheGradient aNeg(line3d(aArc), 1, 7, couples({{1, C1}, {7, C1}}), aU2, 2, aTol, aTol, 5);
    EXPECT_FALSE(aNeg.IsDone());
    EXPECT_TRUE(std::isfinite(aNeg.MaxError3d()));
  }
}
