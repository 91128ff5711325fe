// Gauss-Legendre nodes and weights, and the integrators built on them.
#include <math.hxx>
#include <math_GaussSetIntegration.hxx>
#include <math_GaussSingleIntegration.hxx>

#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// Checks Gauss-Legendre quadrature from the tables up: nodes and weights are compared with closed
// forms and with exact integrals of powers, then the one-variable and the multi-component
// integrators are run on integrals known by hand. Function1 and Moments supply the integrands, and
// both refuse points above a settable limit, which is how the tests drive an integrator into its
// not-done state. Function1 also counts its calls, refused ones included, so the cost of a rule
// can be checked.
class Function1 : public math_Function
{
public:
  explicit Function1(std::function<double(double)> theF) : myF(std::move(theF)) {}
  bool Value(const double theX, double& theF) override
  {
    ++myNbEval;
    if (theX > myLimit)
      return false;
    theF = myF(theX);
    return true;
  }
  double myLimit  = 1e300;
  int    myNbEval = 0;

private:
  std::function<double(double)> myF;
};
} // namespace

TEST(math_GaussPoints, OrderSymmetryAndKnownRules)
{
  // n = 3: sqrt(3/5), 0, -sqrt(3/5) with weights 5/9, 8/9, 5/9.
  math_Vector aX(1, 3), aW(1, 3);
  ASSERT_TRUE(math::GaussPoints(3, aX));
  ASSERT_TRUE(math::GaussWeights(3, aW));
  // Doubles between 0.5 and 1 are about 1.1e-16 apart, so this tolerance accepts only the
  // identical value; the weights below are held to the same.
  EXPECT_NEAR(aX(1), std::sqrt(0.6), 1e-16);
  EXPECT_EQ(aX(2), 0.0);
  EXPECT_NEAR(aX(3), -std::sqrt(0.6), 1e-16);
  EXPECT_NEAR(aW(1), 5.0 / 9.0, 1e-16);
  EXPECT_NEAR(aW(2), 8.0 / 9.0, 1e-16);
  EXPECT_NEAR(aW(3), 5.0 / 9.0, 1e-16);

  // n = 4, vector numbered from 0: x1, x2, -x1, -x2 with x1 > x2 > 0.
  const double x1 = std::sqrt(3.0 / 7.0 + 2.0 / 7.0 * std::sqrt(1.2));
  // x1 and x2 are the positive roots of 35x^4 - 30x^2 + 3, about 0.861 and 0.340.
  const double x2 = std::sqrt(3.0 / 7.0 - 2.0 / 7.0 * std::sqrt(1.2));
  math_Vector  aX4(0, 3), aW4(0, 3);
  ASSERT_TRUE(math::GaussPoints(4, aX4));
  ASSERT_TRUE(math::GaussWeights(4, aW4));
  EXPECT_NEAR(aX4(0), x1, 1e-15);
  EXPECT_NEAR(aX4(1), x2, 1e-15);
  EXPECT_NEAR(aX4(2), -x1, 1e-15);
  EXPECT_NEAR(aX4(3), -x2, 1e-15);
  EXPECT_NEAR(aW4(0), (18.0 - std::sqrt(30.0)) / 36.0, 1e-15);
  EXPECT_NEAR(aW4(1), (18.0 + std::sqrt(30.0)) / 36.0, 1e-15);

  EXPECT_GE(math::GaussPointsMax(), 32);
  math_Vector aBig(1, 100);
  EXPECT_FALSE(math::GaussPoints(0, aBig));
  EXPECT_FALSE(math::GaussPoints(math::GaussPointsMax() + 1, aBig));
  math_Vector aShort(1, 2);
  // Order 3 is valid, but a vector of two entries cannot hold it: that raises an exception, unlike
  // a bad order, which returns false.
  EXPECT_THROW(math::GaussPoints(3, aShort), Standard_Failure);
}

TEST(math_GaussPoints, EveryRuleIsExactUpToDegree2nMinus1)
{
  for (int n = 1; n <= math::GaussPointsMax(); ++n)
  {
    SCOPED_TRACE(n);
    math_Vector aX(1, n), aW(1, n);
    ASSERT_TRUE(math::GaussPoints(n, aX));
    ASSERT_TRUE(math::GaussWeights(n, aW));
    // Non-negative nodes decreasing, then negative nodes increasing.
    const int aNbNonNeg = (n + 1) / 2;
    for (int i = 1; i <= n; ++i)
    {
      // The zero node of an odd rule counts as non-negative: n = 5 gives three such nodes, then
      // two negative ones.
      EXPECT_EQ(aX(i) >= 0.0, i <= aNbNonNeg);
      if (i > 1 && i <= aNbNonNeg)
      {
        EXPECT_LT(aX(i), aX(i - 1));
      }
      // The first negative node is skipped, since the node before it belongs to the non-negative
      // group.
      if (i > aNbNonNeg + 1)
      {
        EXPECT_GT(aX(i), aX(i - 1));
      }
    }
    // The integral of x^k over [-1, 1] is 2 / (k + 1) for even k, 0 for odd
    // k; with x^2k the 1-norm of the weighted terms keeps the test scaled.
    for (int k = 0; k <= 2 * n; ++k)
    {
      double aSum = 0.0, aAbs = 0.0;
      for (int i = 1; i <= n; ++i)
      {
        // For k = 0 the zero node of an odd rule must still contribute its full weight, which
        // std::pow(0, 0) = 1 provides.
        aSum += aW(i) * std::pow(aX(i), k);
        aAbs += std::fabs(aW(i) * std::pow(aX(i), k));
      }
      const double anExact = (k % 2 == 0) ? 2.0 / (k + 1) : 0.0;
      if (k <= 2 * n - 1)
      {
        EXPECT_NEAR(aSum, anExact, 8e-16 * n * (aAbs + 1.0)) << "k = " << k;
      }
      else if (n <= 20)
      {
        // Reached only for k = 2n, where the exact error is 2^(2n+1) / ((2n+1) C(2n, n)^2): 2/3
        // for n = 1, about 2.8e-12 for n = 20, but below the threshold from n = 21 on.
        EXPECT_GT(std::fabs(aSum - anExact), 1e-12) << "the rule is no better than its degree";
      }
    }
  }
}

TEST(math_GaussSingleIntegration, FixedOrder)
{
  // x^5 - 3x^2 + 1 on [0, 2]: 64/6 - 8 + 2; three points suffice.
  Function1                         aP([](double x) { return std::pow(x, 5) - 3 * x * x + 1; });
  const math_GaussSingleIntegration aForward(aP, 0.0, 2.0, 3);
  ASSERT_TRUE(aForward.IsDone());
  EXPECT_NEAR(aForward.Value(), 64.0 / 6.0 - 6.0, 1e-13);
  // The counter is never reset, so it has to be read before the backward integration adds its own
  // calls.
  EXPECT_EQ(aP.myNbEval, 3);
  // Signed: the reversed interval gives the opposite value.
  const math_GaussSingleIntegration aBackward(aP, 2.0, 0.0, 3);
  EXPECT_NEAR(aBackward.Value(), -(64.0 / 6.0 - 6.0), 1e-13);
  // Two points are not enough for degree 5.
  EXPECT_GT(std::fabs(math_GaussSingleIntegration(aP, 0.0, 2.0, 2).Value() - (64.0 / 6.0 - 6.0)), 0.1);
  const math_GaussSingleIntegration anEmpty(aP, 1.5, 1.5, 10);
  ASSERT_TRUE(anEmpty.IsDone());
  EXPECT_EQ(anEmpty.Value(), 0.0);

  for (const int anOrder : {0, math::GaussPointsMax() + 1})
  {
    const math_GaussSingleIntegration aBad(aP, 0.0, 1.0, anOrder);
    EXPECT_FALSE(aBad.IsDone());
    EXPECT_THROW(aBad.Value(), StdFail_NotDone);
  }
  Function1 aPartial([](double x) { return x; });
  // Two of the five nodes on [0, 1], about 0.77 and 0.95, lie above this limit.
  aPartial.myLimit = 0.5;
  EXPECT_FALSE(math_GaussSingleIntegration(aPartial, 0.0, 1.0, 5).IsDone());
}

TEST(math_GaussSingleIntegration, ToTolerance)
{
  struct Case
  {
    const char*                   name;
    std::function<double(double)> f;
    double                        a, b, exact;
  };
  const double aPi     = 3.14159265358979323846;
  // The peak is 1e4 high and about 0.02 wide. Its primitive is 100 atan(100x), which gives 200
  // atan(100), about 312.2, over [-1, 1].
  const Case   aCases[] = {
    {"sine", [](double x) { return std::sin(x); }, 0.0, aPi, 2.0},
    // An infinite derivative at 0: the rule alone is poor there.
    {"square root", [](double x) { return std::sqrt(x); }, 0.0, 1.0, 2.0 / 3.0},
    {"narrow peak", [](double x) { return 1.0 / (1e-4 + x * x); }, -1.0, 1.0, 2.0 * std::atan(100.0) * 100.0},
    {"reversed", [](double x) { return std::exp(x); }, 1.0, 0.0, 1.0 - std::exp(1.0)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    Function1                         aF(aCase.f);
    const math_GaussSingleIntegration anInt(aF, aCase.a, aCase.b, 5, 1e-10);
    ASSERT_TRUE(anInt.IsDone());
    // The bound is absolute for results up to 1 and relative above: the peak may be off by about
    // 3.1e-8.
    EXPECT_NEAR(anInt.Value(), aCase.exact, 1e-10 * std::fmax(1.0, std::fabs(aCase.exact)));
  }
  // A tolerance below what the pieces can reach is reported, not met.
  Function1 aRoot([](double x) { return std::sqrt(x); });
  EXPECT_FALSE(math_GaussSingleIntegration(aRoot, 0.0, 1.0, 2, 1e-300).IsDone());
}

namespace
{
// (1, x^2, x^6) of one variable, or x^2 y of two.
class Moments : public math_FunctionSet
{
public:
  explicit Moments(const int theNbVar) : myNbVar(theNbVar) {}
  int  NbVariables() const override { return myNbVar; }
  int  NbEquations() const override { return myNbVar == 1 ? 3 : 1; }
  bool Value(const math_Vector& theX, math_Vector& theF) override
  {
    EXPECT_EQ(theF.Length(), NbEquations());
    // Indexing starts from Lower() so that the integrand does not depend on how the caller numbers
    // its vectors.
    const double x = theX(theX.Lower());
    if (x > myLimit)
      return false;
    if (myNbVar == 1)
    {
      theF(theF.Lower())     = 1.0;
      theF(theF.Lower() + 1) = x * x;
      theF(theF.Lower() + 2) = std::pow(x, 6);
    }
    else
      theF(theF.Lower()) = x * x * theX(theX.Lower() + 1);
    return true;
  }
  double myLimit = 1e300;

private:
  int myNbVar;
};
} // namespace

TEST(math_GaussSetIntegration, ComponentsAndFailure)
{
  Moments            aOne(1);
  // Four points are exact up to degree 7, which covers x^6.
  math_IntegerVector anOrder(1, 1, 4);
  const math_GaussSetIntegration anInt(aOne, math_Vector(1, 1, -1.0), math_Vector(1, 1, 1.0), anOrder);
  ASSERT_TRUE(anInt.IsDone());
  EXPECT_NEAR(anInt.Value()(1), 2.0, 1e-15);
  EXPECT_NEAR(anInt.Value()(2), 2.0 / 3.0, 1e-15);
  EXPECT_NEAR(anInt.Value()(3), 2.0 / 7.0, 1e-15);

  // x^2 y over [0, 1] x [0, 2] = (1/3) * 2.
  Moments            aTwo(2);
  math_Vector        aLow(1, 2, 0.0), anUp(1, 2);
  // Two points per variable are exact up to degree 3 in each, enough for x^2 and y.
  math_IntegerVector anOrder2(1, 2, 2);
  anUp(1) = 1.0;
  anUp(2) = 2.0;
  EXPECT_NEAR(math_GaussSetIntegration(aTwo, aLow, anUp, anOrder2).Value()(1), 2.0 / 3.0, 1e-15);

  // The two positive nodes of the order 4 rule are now refused.
  aOne.myLimit = 0.0;
  const math_GaussSetIntegration aFailed(aOne, math_Vector(1, 1, -1.0), math_Vector(1, 1, 1.0), anOrder);
  EXPECT_FALSE(aFailed.IsDone());
  try
  {
    aFailed.Value();
    FAIL() << "no exception";
  }
  catch (const StdFail_NotDone& anErr)
  {
    // The trailing space is part of the compared message.
    EXPECT_STREQ(anErr.GetMessageString(), "Integration ");
  }
}
