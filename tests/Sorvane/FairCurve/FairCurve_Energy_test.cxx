/*
 * Checks three curve densities (tension, sagging, jerk) and the two energies built on them against
 * closed formulas and central differences. A fixture supplies flat knots, poles and a matching
 * curve; the densities and energies hold the same pole array, so moving a pole in place changes
 * what they compute. One helper compares value, gradient and Hessian of a density over pole moves,
 * another does so for an energy over its variables. An energy's variables are read with Variable,
 * and evaluating it rewrites the shared poles.
 */
#include <FairCurve_BattenLaw.hxx>
#include <FairCurve_DistributionOfJerk.hxx>
#include <FairCurve_DistributionOfSagging.hxx>
#include <FairCurve_DistributionOfTension.hxx>
#include <FairCurve_EnergyOfBatten.hxx>
#include <FairCurve_EnergyOfMVC.hxx>

#include <BSplCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Standard_DomainError.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A cubic on 7 poles with knots (0, 1/4, 1/2, 3/4, 1): flat knots and poles.
struct Fixture
{
  Handle(TColStd_HArray1OfReal) myFlat;
  Handle(TColgp_HArray1OfPnt2d) myPoles;
  Handle(Geom2d_BSplineCurve)   myCurve;

  explicit Fixture(const int theNbPoles = 7)
  {
    // With end multiplicity 4 and simple inner knots, poles = knots + 2, hence this count: 7 poles
    // give 5 knots. At least 4 poles are needed, since 3 would make the knot spacing divide by
    // zero.
    const int               aDeg = 3, aNbK = theNbPoles - aDeg + 1;
    TColStd_Array1OfReal    aK(1, aNbK);
    TColStd_Array1OfInteger aM(1, aNbK);
    for (int i = 1; i <= aNbK; ++i)
    {
      aK(i) = double(i - 1) / (aNbK - 1);
      aM(i) = (i == 1 || i == aNbK) ? 4 : 1;
    }
    myPoles = new TColgp_HArray1OfPnt2d(1, theNbPoles);
    // The abscissa grows by more than 0.6 from one pole to the next, so the curve's speed does not
    // vanish and divisions by it are defined.
    for (int i = 1; i <= theNbPoles; ++i)
      myPoles->ChangeValue(i) = gp_Pnt2d(i + 0.3 * std::sin(1.3 * i), 0.8 * std::cos(0.9 * i) + 0.1 * i * i);
    myFlat = new TColStd_HArray1OfReal(1, theNbPoles + aDeg + 1);
    BSplCLib::KnotSequence(aK, aM, myFlat->ChangeArray1());
    myCurve = new Geom2d_BSplineCurve(myPoles->Array1(), aK, aM, aDeg);
  }
};

// The output is sized from NbEquations, so this works for whatever derivative order the density is
// set to; entry 1 is the density itself.
double valueAt(math_FunctionSet& theD, double t)
{
  math_Vector aT(1, 1, t), aF(1, theD.NbEquations());
  EXPECT_TRUE(theD.Value(aT, aF));
  return aF(1);
}

// Checks the order-2 output of a density at t against central differences
// of its value (order 0) and of its gradient (order 1), over pole moves.
template <class Density, class Sliding>
void checkDerivatives(Density& theD, Handle(TColgp_HArray1OfPnt2d) thePoles, double t, int theNbAux,
                      double* theSliding, Sliding theSetSliding)
{
  const int n = thePoles->Length(), N = 2 * n + theNbAux;
  double    aNoSliding = 0;  // a density that does not depend on it
  // With no sliding given, the auxiliary variable moves this local double, which the density does
  // not read. Both differences are then zero, so its gradient and Hessian entries must be zero
  // too.
  if (theSliding == nullptr)
    theSliding = &aNoSliding;
  theD.SetDerivativeOrder(2);
  math_Vector aT(1, 1, t), aF(1, theD.NbEquations());
  // Output layout: the value, then N gradient entries, then the lower triangle of the Hessian.
  // Seven poles and one auxiliary variable give N = 15 and 1 + 15 + 120 = 136.
  ASSERT_EQ(theD.NbEquations(), 1 + N + N * (N + 1) / 2);
  ASSERT_TRUE(theD.Value(aT, aF));

  // Variables interleave the coordinates: v = 1 and 2 are X and Y of pole 1, v = 3 is X of pole 2,
  // and 2n + 1 is the sliding length.
  auto move = [&](int v, double d) {
    if (v == 2 * n + 1)
    {
      *theSliding += d;
      return;
    }
    gp_Pnt2d& aP = thePoles->ChangeValue((v + 1) / 2);
    if (v % 2 == 1)
      aP.SetX(aP.X() + d);
    else
      aP.SetY(aP.Y() + d);
  };
  const double h = 1e-5;
  for (int a = 1; a <= N; ++a)
  {
    // The order must be set before the vectors are sized, because NbEquations depends on it.
    theD.SetDerivativeOrder(1);
    math_Vector aGp(1, theD.NbEquations()), aGm(1, theD.NbEquations());
    move(a, h);
    if (theSliding)
      theSetSliding(*theSliding);
    theD.Value(aT, aGp);
    // Goes from +h to -h in one step; the later move by +h brings the variable back, so that the
    // next one starts from the original poles. The setter has to follow each move to hand the new
    // length to the density.
    move(a, -2 * h);
    if (theSliding)
      theSetSliding(*theSliding);
    theD.Value(aT, aGm);
    move(a, h);
    if (theSliding)
      theSetSliding(*theSliding);
    const double aScale = 1 + std::fabs(aF(1 + a));
    EXPECT_NEAR(aF(1 + a), (aGp(1) - aGm(1)) / (2 * h), 1e-6 * aScale) << "gradient " << a;
    for (int b = 1; b <= a; ++b)
    {
      // Row a of the triangle starts after a(a - 1)/2 entries. For N = 15, a = 3, b = 2 the index
      // is 1 + 15 + 3 + 2 = 21.
      const double aH = aF(1 + N + a * (a - 1) / 2 + b);
      EXPECT_NEAR(aH, (aGp(1 + b) - aGm(1 + b)) / (2 * h), 1e-5 * (1 + std::fabs(aH))) << a << "," << b;
    }
  }
  theD.SetDerivativeOrder(2);
}
} // namespace

// The height is the middle height plus (T - 0.5) times slope times sliding: at T = 0.75 that is 2
// + 0.25 * 0.4 * 10 = 3.
TEST(FairCurve_BattenLaw, LinearHeightAndStrictTest)
{
  FairCurve_BattenLaw aLaw(2.0, 0.4, 10.0);
  double              h = 0;
  EXPECT_TRUE(aLaw.Value(0.75, h));
  EXPECT_DOUBLE_EQ(h, 2 + 0.25 * 4);
  FairCurve_BattenLaw aZero(1.0, 0.2, 10.0);  // 0 at T = 0
  // A height of exactly zero is refused, yet it is still written to h. Sliding 0 removes the
  // slope, which brings the height at T = 0 back to 1.
  EXPECT_FALSE(aZero.Value(0, h));
  EXPECT_DOUBLE_EQ(h, 0);
  aZero.SetSliding(0);
  EXPECT_TRUE(aZero.Value(0, h));
  EXPECT_DOUBLE_EQ(h, 1);
}

TEST(FairCurve_Densities, ValuesAgainstTheCurve)
{
  // The densities from the curve's own derivatives.
  Fixture             aF;
  FairCurve_BattenLaw aLaw(0.5, 0.1, 3.0);
  const double        t = 0.37;
  gp_Pnt2d            aP;
  gp_Vec2d            d1, d2, d3;
  aF.myCurve->D3(t, aP, d1, d2, d3);
  double h = 0;
  aLaw.Value(t, h);
  const double s = d1.Magnitude(), L = 2.5;

  FairCurve_DistributionOfTension aTension(4, aF.myFlat, aF.myPoles, 0, L, aLaw);
  EXPECT_NEAR(valueAt(aTension, t), h * (s - L) * (s - L) / L, 1e-12);
  EXPECT_EQ(aTension.NbEquations(), 1);

  FairCurve_DistributionOfSagging aSagging(4, aF.myFlat, aF.myPoles, 0, aLaw);
  // Curvature is the cross product over s^3, so R squared is the squared curvature times the speed
  // s, the integrand over the parameter.
  const double                    R = d1.Crossed(d2) / std::pow(s, 2.5);
  EXPECT_NEAR(valueAt(aSagging, t), h * h * h / 12 * R * R, 1e-12);

  FairCurve_DistributionOfJerk aJerk(4, aF.myFlat, aF.myPoles, 0, aLaw);
  // Jc / s^3 is the parameter derivative of the curvature; squaring Jc / s^2.5 gives that
  // derivative squared times the speed.
  const double Jc = d1.Crossed(d3) - 3 * d1.Crossed(d2) * d1.Dot(d2) / (s * s);
  EXPECT_NEAR(valueAt(aJerk, t), h * h * h / 12 * std::pow(Jc / std::pow(s, 2.5), 2), 1e-10);

  // A uniform tension takes the height of the middle everywhere.
  FairCurve_DistributionOfTension aUniform(4, aF.myFlat, aF.myPoles, 0, L, aLaw, 0, true);
  // The law itself gives 0.5 - 0.13 * 0.3 = 0.461 at t = 0.37, so the factor 0.5 tells the uniform
  // mode from the ordinary one.
  EXPECT_NEAR(valueAt(aUniform, t), 0.5 * (s - L) * (s - L) / L, 1e-12);
}

// The three parameters 0.37, 0.61 and 0.12 fall in different knot spans, so different groups of
// four poles act. The densities can share one pole array because the helper undoes its moves.
TEST(FairCurve_Densities, ExactDerivatives)
{
  Fixture             aF;
  FairCurve_BattenLaw aLaw(0.5, 0.1, 3.0);
  double              aSliding = 2.5;
  FairCurve_DistributionOfTension aTension(4, aF.myFlat, aF.myPoles, 2, aSliding, aLaw, 1);
  checkDerivatives(aTension, aF.myPoles, 0.37, 1, &aSliding, [&](double L) { aTension.SetSlidingLength(L); });
  FairCurve_DistributionOfSagging aSagging(4, aF.myFlat, aF.myPoles, 2, aLaw, 1);
  checkDerivatives(aSagging, aF.myPoles, 0.61, 1, nullptr, [](double) {});
  FairCurve_DistributionOfJerk aJerk(4, aF.myFlat, aF.myPoles, 2, aLaw);
  checkDerivatives(aJerk, aF.myPoles, 0.12, 0, nullptr, [](double) {});
}

TEST(FairCurve_Densities, LocalityLinesAndFailures)
{
  Fixture             aF;
  FairCurve_BattenLaw aLaw(0.5, 0.0, 3.0);
  FairCurve_DistributionOfSagging aS(4, aF.myFlat, aF.myPoles, 2, aLaw);
  math_Vector aT(1, 1, 0.1), aV(1, aS.NbEquations());
  ASSERT_TRUE(aS.Value(aT, aV));
  // At 0.1 only poles 1 .. 4 act: pole 5 onwards has no entry.
  const int N = 14;
  // Variable 9 is X of pole 5. The inner loop also covers its pairs with the acting poles 1 to 4,
  // and exact zeros are demanded, not small residues.
  for (int v = 9; v <= N; ++v)
  {
    EXPECT_EQ(aV(1 + v), 0.0);
    for (int b = 1; b <= v; ++b)
      EXPECT_EQ(aV(1 + N + v * (v - 1) / 2 + b), 0.0);
  }

  // Poles on a line: no sagging, no jerk, no gradient.
  for (int i = 1; i <= 7; ++i)
    aF.myPoles->ChangeValue(i) = gp_Pnt2d(i * i, 2 * i * i);
  // aS was built before the poles moved onto the line and still sees them through the shared
  // array.
  FairCurve_DistributionOfJerk aJ(4, aF.myFlat, aF.myPoles, 1, aLaw);
  math_Vector                  aVJ(1, aJ.NbEquations());
  aS.SetDerivativeOrder(1);
  math_Vector aVS(1, aS.NbEquations());
  ASSERT_TRUE(aS.Value(aT, aVS));
  ASSERT_TRUE(aJ.Value(aT, aVJ));
  // Both densities are now of order 1 over 14 variables, so the two vectors have 15 entries and
  // one loop can index both. The gradient vanishes as well because the densities are squares of a
  // quantity that is zero here.
  for (int i = 1; i <= aVS.Upper(); ++i)
  {
    EXPECT_NEAR(aVS(i), 0, 1e-12);
    EXPECT_NEAR(aVJ(i), 0, 1e-12);
  }

  // A failing law, and a curve without speed: false and all zeros.
  FairCurve_BattenLaw             aNull(-1.0, 0.0, 3.0);
  FairCurve_DistributionOfSagging aBad(4, aF.myFlat, aF.myPoles, 1, aNull);
  // Filled with 7 beforehand, so zeros after the failed call show that Value itself cleared the
  // vector.
  math_Vector                     aVB(1, aBad.NbEquations(), 7.0);
  EXPECT_FALSE(aBad.Value(aT, aVB));
  for (int i = 1; i <= aVB.Upper(); ++i)
    EXPECT_EQ(aVB(i), 0.0);
  // All poles coincide, which makes the first derivative zero while the law stays valid; the
  // failure therefore comes from the curve.
  for (int i = 1; i <= 7; ++i)
    aF.myPoles->ChangeValue(i) = gp_Pnt2d(1, 2);
  FairCurve_DistributionOfTension aStill(4, aF.myFlat, aF.myPoles, 1, 1.0, aLaw);
  math_Vector                     aVT(1, aStill.NbEquations(), 7.0);
  EXPECT_FALSE(aStill.Value(aT, aVT));
  EXPECT_EQ(aVT(1), 0.0);
}

namespace
{
// Finite differences of the energy's value over its variables against its
// gradient and of its gradient against its Hessian, every entry; the
// largest coupling between a start-constraint and an end-constraint
// variable is returned.
double checkEnergy(FairCurve_Energy& theE, const math_Vector& theX, int theCO1, int theCO2, bool theAux)
{
  const int   n = theE.NbVariables();
  math_Vector G(1, n), Gp(1, n), Gm(1, n);
  math_Matrix H(1, n, 1, n);
  double      E = 0, Ep = 0, Em = 0;
  EXPECT_TRUE(theE.Values(theX, E, G, H));
  // Variables are ordered as start constraints, free poles, end constraints, then the sliding
  // length. With 13 variables, orders 2 and 2 and a sliding, this is 10, so the end constraints
  // are 11 and 12.
  const int anEnd0 = n - (theAux ? 1 : 0) - theCO2;
  auto coupled = [&](int i, int j) {
    return (i <= theCO1 && j > anEnd0 && j <= anEnd0 + theCO2) || (j <= theCO1 && i > anEnd0 && i <= anEnd0 + theCO2);
  };
  const double h = 1e-6;
  double       aCoupling = 0;
  for (int i = 1; i <= n; ++i)
  {
    math_Vector Xp(theX), Xm(theX);
    Xp(i) += h;
    Xm(i) -= h;
    EXPECT_TRUE(theE.Values(Xp, Ep, Gp));
    EXPECT_TRUE(theE.Values(Xm, Em, Gm));
    EXPECT_NEAR(G(i), (Ep - Em) / (2 * h), 1e-5 * (1 + std::fabs(G(i)))) << "gradient " << i;
    for (int j = 1; j <= n; ++j)
    {
      EXPECT_EQ(H(i, j), H(j, i));
      if (coupled(i, j))
        aCoupling = std::max(aCoupling, std::fabs(H(i, j)));
      EXPECT_NEAR(H(i, j), (Gp(j) - Gm(j)) / (2 * h), 1e-4 * (1 + std::fabs(H(i, j)))) << i << "," << j;
    }
  }
  // Stays 0 when either constraint order is 0, since no pair then counts as coupled.
  return aCoupling;
}
} // namespace

TEST(FairCurve_Energy, VariablesAndPoles)
{
  Fixture aF(10);
  FairCurve_BattenLaw aLaw(0.3, 0.0, 10.0);
  FairCurve_EnergyOfMVC anE(4, aF.myFlat, aF.myPoles, 1, 2, aLaw, 0.5, 10.0, true, 0.3, -0.2, 0.1, 0.05);
  // Order 1 ties 2 poles and order 2 ties 3, leaving 5 free poles: 10 coordinates, plus 1 and 2
  // constraint variables, plus the sliding.
  EXPECT_EQ(anE.NbVariables(), 14);
  math_Vector X(1, 14);
  anE.Variable(X);
  EXPECT_EQ(X(14), 10.0);
  // Poles that satisfy the end constraints come back unchanged.
  math_Vector aE(0, 0);
  double      E;
  // Evaluation rebuilds the poles from X, so reading the variables again must give X back. The
  // tangent check below relies on these rebuilt poles.
  anE.Value(X, E);
  math_Vector X2(1, 14);
  anE.Variable(X2);
  for (int i = 1; i <= 14; ++i)
    EXPECT_NEAR(X2(i), X(i), 1e-12) << i;
  // The end constraint: P(n - 1) lies on the tangent line through P(n).
  const gp_Pnt2d& Pn  = aF.myPoles->Value(10);
  const gp_Pnt2d& Pn1 = aF.myPoles->Value(9);
  EXPECT_NEAR(gp_Vec2d(Pn, Pn1).Crossed(gp_Vec2d(-std::cos(-0.2), std::sin(-0.2))), 0, 1e-12);
}

TEST(FairCurve_Energy, ChainRuleWithSignedLambdas)
{
  // Both ends of order 2 with curvatures and a free sliding; the first
  // lambda taken negative, where the distance would give the wrong sign.
  Fixture               aF(10);
  FairCurve_BattenLaw   aLaw(0.3, 0.01, 10.0);
  FairCurve_EnergyOfMVC anE(4, aF.myFlat, aF.myPoles, 2, 2, aLaw, 0.4, 12.0, true, 0.3, -0.2, 0.4, -0.3);
  math_Vector           X(1, anE.NbVariables());
  anE.Variable(X);
  // Must come after Variable, which fills the whole vector.
  X(1) = -0.5;
  checkEnergy(anE, X, 2, 2, true);

  // On 6 poles the end constraints share the support of the energy: their
  // couplings are not zero, and the Hessian still matches the differences.
  Fixture               aS(6);
  FairCurve_EnergyOfMVC aShort(4, aS.myFlat, aS.myPoles, 2, 2, aLaw, 0.4, 6.0, true, 0.3, -0.2, 0.4, -0.3);
  math_Vector           XS(1, aShort.NbVariables());
  aShort.Variable(XS);
  // Six poles leave none free: variables 1 and 2 belong to the start, 3 and 4 to the end, 5 is the
  // sliding. The lower bound ensures the coupled entries are really exercised.
  EXPECT_GT(checkEnergy(aShort, XS, 2, 2, true), 1e-3);

  Fixture                  aB(10);
  FairCurve_EnergyOfBatten aBatten(4, aB.myFlat, aB.myPoles, 1, 0, aLaw, 12.0, false, 0.2, 0.0);
  math_Vector              XB(1, aBatten.NbVariables());
  aBatten.Variable(XB);
  checkEnergy(aBatten, XB, 1, 0, false);
}

TEST(FairCurve_Energy, SlidingLimitsAndRatio)
{
  Fixture                  aF(13);
  FairCurve_BattenLaw      aLaw(0.3, 0.0, 10.0);
  FairCurve_EnergyOfBatten anE(4, aF.myFlat, aF.myPoles, 0, 0, aLaw, 10.0, true);
  math_Vector              X(1, anE.NbVariables());
  anE.Variable(X);
  double E;
  X(X.Upper()) = 100.0;
  EXPECT_TRUE(anE.Value(X, E));
  // The upper limit, ten times the length 10 given, is itself accepted; just beyond it the
  // evaluation fails and sets the status, which the next successful one resets.
  X(X.Upper()) = 100.0001;
  EXPECT_FALSE(anE.Value(X, E));
  EXPECT_EQ(anE.AnalysisStatus(), FairCurve_InfiniteSliding);
  X(X.Upper()) = 0.01;
  EXPECT_TRUE(anE.Value(X, E));
  EXPECT_EQ(anE.AnalysisStatus(), FairCurve_Ok);
  anE.Variable(X);
  // A length that is too small does not fail: it is raised to 0.1, and Variable returns the raised
  // value, not the 0.01 passed in.
  EXPECT_DOUBLE_EQ(X(X.Upper()), 0.1);

  try
  {
    FairCurve_EnergyOfMVC aBad(4, aF.myFlat, aF.myPoles, 0, 0, aLaw, 1.1, 10.0);
    ADD_FAILURE();
  }
  catch (const Standard_DomainError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "FairCurve_EnergyOfMVC: PhysicalRatio error");
  }
  EXPECT_THROW(FairCurve_EnergyOfMVC(4, aF.myFlat, aF.myPoles, 0, 0, aLaw, -0.1, 10.0), Standard_DomainError);

  // Ratio 1 still integrates the jerk (weight 0); 0 and 1e-12 leave the
  // sagging out.
  FairCurve_EnergyOfMVC aSag(4, aF.myFlat, aF.myPoles, 0, 0, aLaw, 1.0, 10.0, false);
  FairCurve_EnergyOfMVC aJerk0(4, aF.myFlat, aF.myPoles, 0, 0, aLaw, 0.0, 10.0, false);
  FairCurve_EnergyOfMVC aJerkTiny(4, aF.myFlat, aF.myPoles, 0, 0, aLaw, 1e-12, 10.0, false);
  FairCurve_EnergyOfBatten aBatten(4, aF.myFlat, aF.myPoles, 0, 0, aLaw, 10.0, false);
  // The four energies have the same poles, end orders and fixed sliding, so one variable vector
  // fits them all.
  math_Vector              Y(1, aSag.NbVariables());
  aSag.Variable(Y);
  double e1, e0, eTiny, eB;
  ASSERT_TRUE(aSag.Value(Y, e1));
  ASSERT_TRUE(aJerk0.Value(Y, e0));
  ASSERT_TRUE(aJerkTiny.Value(Y, eTiny));
  ASSERT_TRUE(aBatten.Value(Y, eB));
  // Exact equality is required, since even a sagging term weighted by 1e-12 could alter the last
  // digits.
  EXPECT_EQ(e0, eTiny);
  // With a uniform law the batten is tension + sagging as well.
  EXPECT_NEAR(e1, eB, 1e-12 * std::fabs(eB));
  EXPECT_NE(e0, e1);
}
