// Real roots of polynomials of degree up to 4 and of trigonometric
// equations, against roots known in closed form.
#include <math_DirectPolynomialRoots.hxx>
#include <math_TrigonometricFunctionRoots.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Coefficients from the highest degree down, as the solver takes them.
math_DirectPolynomialRoots solve(const std::vector<double>& theC)
{
  switch (theC.size())
  {
    case 3: return math_DirectPolynomialRoots(theC[0], theC[1], theC[2]);
    case 4: return math_DirectPolynomialRoots(theC[0], theC[1], theC[2], theC[3]);
    default: return math_DirectPolynomialRoots(theC[0], theC[1], theC[2], theC[3], theC[4]);
  }
}

// |p(x)| divided by the size of its terms: rounding level for a true root.
double relativeResidual(const std::vector<double>& theC, const double theX)
{
  double aP = 0.0, aScale = 0.0;
  for (const double aC : theC)
  {
    aP     = aP * theX + aC;
    aScale = aScale * std::fabs(theX) + std::fabs(aC);
  }
  return aScale > 0.0 ? std::fabs(aP) / aScale : std::fabs(aP);
}

struct PolyCase
{
  const char*         name;
  std::vector<double> coef;
  std::vector<double> roots; // distinct real roots, increasing
  double              tol;   // on the roots
};
} // namespace

TEST(math_DirectPolynomialRoots, RootsOfKnownPolynomials)
{
  const PolyCase aCases[] = {
    {"four simple roots", {1, -10, 35, -50, 24}, {1, 2, 3, 4}, 1e-13},
    // (x - 1)^2 (x + 2)(x - 3): the double root may come once or twice.
    {"double root", {1, -3, -3, 11, -6}, {-2, 1, 3}, 1e-7},
    // (x^2 + 1)(x - 2)(x + 5): the complex pair gives nothing.
    {"complex pair", {1, 3, -9, 3, -10}, {-5, 2}, 1e-13},
    {"two complex pairs", {1, 0, 5, 0, 4}, {}, 0},
    {"quadruple root", {1, -4, 6, -4, 1}, {1}, 1e-3},
    // (x - 1)(x - 1.001)(x - 2)(x - 3): two close simple roots stay apart.
    {"close roots", {1, -7.001, 17.006, -17.011, 6.006}, {1, 1.001, 2, 3}, 1e-9},
    {"triple root", {1, -6, 12, -8}, {2}, 1e-4},
    // 2 (x + 1)(x - 0.5)(x - 4)
    {"cubic three roots", {2, -7, -5, 4}, {-1, 0.5, 4}, 1e-13},
    {"cubic one root", {1, 0, 1, -2}, {1}, 1e-14},
    // x^2 - 1e8 x + 1: the small root must not cancel away.
    {"quadratic far apart", {1, -1e8, 1}, {1e-8, 1e8}, 1e-21},
    {"quadratic double", {4, -4, 1}, {0.5}, 1e-15},
    {"quadratic none", {1, 0, 1}, {}, 0},
    {"zero leading degree 4 to 2", {0, 0, 1, -3, 2}, {1, 2}, 1e-15},
    {"zero leading degree 3 to 1", {0, 0, 2, -4}, {2}, 0},
    {"zero leading quadratic to linear", {0, 3, 1}, {-1.0 / 3.0}, 1e-16},
    {"non-zero constant", {0, 0, 0, 0, 5}, {}, 0},
    {"scaled quartic", {1e-6, -10e-6, 35e-6, -50e-6, 24e-6}, {1, 2, 3, 4}, 1e-12},
    {"zero root", {1, -1, 0, 0, 0}, {0, 1}, 1e-12},
  };
  for (const PolyCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const math_DirectPolynomialRoots aSolver = solve(aCase.coef);
    ASSERT_TRUE(aSolver.IsDone());
    ASSERT_FALSE(aSolver.HasInfiniteRoots());
    const int aNb = aSolver.NbSolutions();
    // Every reported root is a root, and every known root is reported.
    for (int i = 1; i <= aNb; ++i)
    {
      EXPECT_LE(relativeResidual(aCase.coef, aSolver.Value(i)), 64 * DBL_EPSILON) << i;
      if (i > 1)
      {
        EXPECT_LE(aSolver.Value(i - 1), aSolver.Value(i));
      }
      double aNearest = std::numeric_limits<double>::max();
      for (const double aRoot : aCase.roots)
        aNearest = std::fmin(aNearest, std::fabs(aSolver.Value(i) - aRoot));
      EXPECT_LE(aNearest, aCase.tol * std::fmax(1.0, std::fabs(aSolver.Value(i)))) << i;
    }
    for (const double aRoot : aCase.roots)
    {
      bool aFound = false;
      for (int i = 1; i <= aNb; ++i)
        aFound = aFound || std::fabs(aSolver.Value(i) - aRoot) <= aCase.tol * std::fmax(1.0, std::fabs(aRoot));
      EXPECT_TRUE(aFound) << aRoot;
    }
    EXPECT_GE(aNb, static_cast<int>(aCase.roots.size()));
    EXPECT_LE(aNb, static_cast<int>(aCase.roots.size()) + 1); // a double root may repeat
  }
}

TEST(math_DirectPolynomialRoots, InfiniteRootsAndErrors)
{
  const math_DirectPolynomialRoots aZero(0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_TRUE(aZero.IsDone());
  EXPECT_TRUE(aZero.HasInfiniteRoots());
  try
  {
    aZero.NbSolutions();
    FAIL() << "no exception";
  }
  catch (const StdFail_InfiniteSolutions& anErr)
  {
    EXPECT_STREQ(anErr.GetMessageString(), " ");
  }
  EXPECT_TRUE(math_DirectPolynomialRoots(0.0, 0.0, 0.0).HasInfiniteRoots());

  const math_DirectPolynomialRoots aQuad(1.0, -3.0, 2.0);
  EXPECT_THROW(aQuad.Value(0), Standard_Failure);
  EXPECT_THROW(aQuad.Value(3), Standard_Failure);

  const math_DirectPolynomialRoots aNaN(1.0, std::nan(""), 1.0);
  EXPECT_FALSE(aNaN.IsDone());
  EXPECT_THROW(aNaN.NbSolutions(), StdFail_NotDone);
}

namespace
{
const double THE_PI = 3.14159265358979323846;

double trigValue(const double* theK, const double theX)
{
  const double c = std::cos(theX), s = std::sin(theX);
  return theK[0] * c * c + 2.0 * theK[1] * c * s + theK[2] * c + theK[3] * s + theK[4];
}

struct TrigCase
{
  const char*         name;
  double              k[5]; // A, B, C, D, E
  double              inf, sup;
  std::vector<double> roots;
};
} // namespace

TEST(math_TrigonometricFunctionRoots, RootsInClosedForm)
{
  const double   p = THE_PI;
  const TrigCase aCases[] = {
    {"cos x = 1/2", {0, 0, 1, 0, -0.5}, 0, 2 * p, {p / 3, 5 * p / 3}},
    // 0 and 2 pi are one root: reported once, at the lower bound.
    {"sin x = 0", {0, 0, 0, 1, 0}, 0, 2 * p, {0, p}},
    {"cos^2 x = 1/4", {1, 0, 0, 0, -0.25}, 0, 2 * p, {p / 3, 2 * p / 3, 4 * p / 3, 5 * p / 3}},
    {"sin 2x = 0", {0, 0.5, 0, 0, 0}, 0, 2 * p, {0, p / 2, p, 3 * p / 2}},
    {"cos x = 1 (tangent)", {0, 0, 1, 0, -1}, 0, 2 * p, {0}},
    {"cos x + sin x = 1", {0, 0, 1, 1, -1}, 0, 2 * p, {0, p / 2}},
    // x = pi is the root the half-angle substitution sends to infinity.
    {"cos x + sin x + 1 = 0", {0, 0, 1, 1, 1}, 0, 2 * p, {p, 3 * p / 2}},
    {"cos x = -1 (tangent at pi)", {0, 0, 1, 0, 1}, 0, 2 * p, {p}},
    {"cos x = 2", {0, 0, 1, 0, -2}, 0, 2 * p, {}},
    {"sub-range", {0, 0, 1, 0, -0.5}, 0.5, 1.5, {p / 3}},
    {"two periods", {0, 0, 1, 0, -0.5}, 0, 4 * p, {p / 3, 5 * p / 3, 7 * p / 3, 11 * p / 3}},
    {"negative range", {0, 0, 0, 1, 0}, -p, p, {-p, 0}},
    // (cos x - 1/2)(sin x - 1/2) expanded: cos sin - cos/2 - sin/2 + 1/4
    {"product of two factors", {0, 0.5, -0.5, -0.5, 0.25}, 0, 2 * p, {p / 6, p / 3, 5 * p / 6, 5 * p / 3}},
  };
  for (const TrigCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const math_TrigonometricFunctionRoots aSolver(aCase.k[0], aCase.k[1], aCase.k[2], aCase.k[3], aCase.k[4],
                                                  aCase.inf, aCase.sup);
    ASSERT_TRUE(aSolver.IsDone());
    ASSERT_FALSE(aSolver.HasInfiniteRoots());
    ASSERT_EQ(aSolver.NbSolutions(), static_cast<int>(aCase.roots.size()));
    for (int i = 1; i <= aSolver.NbSolutions(); ++i)
    {
      EXPECT_NEAR(aSolver.Value(i), aCase.roots[i - 1], 1e-7) << i; // tangent roots are weakly defined
      EXPECT_LE(std::fabs(trigValue(aCase.k, aSolver.Value(i))), 1e-14) << i;
    }
  }
}

TEST(math_TrigonometricFunctionRoots, RandomEquationsAgainstSignChanges)
{
  // Every sign change of the function on a fine grid brackets exactly one
  // reported root (random coefficients make tangent roots unlikely).
  unsigned aSeed = 12345u;
  auto     aRand = [&aSeed]() {
    aSeed = aSeed * 1664525u + 1013904223u;
    return (aSeed >> 8) / double(1u << 24) * 2.0 - 1.0;
  };
  for (int aTrial = 0; aTrial < 200; ++aTrial)
  {
    double aK[5];
    for (double& aC : aK)
      aC = 10.0 * aRand();
    const math_TrigonometricFunctionRoots aSolver(aK[0], aK[1], aK[2], aK[3], aK[4], 0.0, 2 * THE_PI);
    ASSERT_TRUE(aSolver.IsDone());
    const int    aN    = 20000;
    int          aNbSignChanges = 0;
    double       aPrev = trigValue(aK, 0.0);
    for (int j = 1; j <= aN; ++j)
    {
      const double aX = 2 * THE_PI * j / aN;
      const double aF = trigValue(aK, aX);
      if ((aF < 0) != (aPrev < 0))
      {
        ++aNbSignChanges;
        int aInside = 0;
        for (int i = 1; i <= aSolver.NbSolutions(); ++i)
          if (aSolver.Value(i) >= aX - 2 * THE_PI / aN - 1e-12 && aSolver.Value(i) <= aX + 1e-12)
            ++aInside;
        EXPECT_EQ(aInside, 1) << "trial " << aTrial << " near " << aX;
      }
      aPrev = aF;
    }
    EXPECT_EQ(aSolver.NbSolutions(), aNbSignChanges) << "trial " << aTrial;
    for (int i = 1; i <= aSolver.NbSolutions(); ++i)
      EXPECT_LE(std::fabs(trigValue(aK, aSolver.Value(i))), 1e-12 * 50) << "trial " << aTrial;
  }
}

TEST(math_TrigonometricFunctionRoots, InfiniteNotDoneAndRange)
{
  const math_TrigonometricFunctionRoots anAll(0, 0, 0, 0, 0, 0, 2 * THE_PI);
  EXPECT_TRUE(anAll.IsDone());
  EXPECT_TRUE(anAll.HasInfiniteRoots());
  try
  {
    anAll.NbSolutions();
    FAIL() << "no exception";
  }
  catch (const StdFail_InfiniteSolutions& anErr)
  {
    EXPECT_STREQ(anErr.GetMessageString(), " ");
  }

  const math_TrigonometricFunctionRoots aReversed(0, 0, 1, 0, 0, 1.0, 0.0);
  EXPECT_FALSE(aReversed.IsDone());
  try
  {
    aReversed.NbSolutions();
    FAIL() << "no exception";
  }
  catch (const StdFail_NotDone& anErr)
  {
    EXPECT_STREQ(anErr.GetMessageString(), " ");
  }

  const math_TrigonometricFunctionRoots aCos(0, 0, 1, 0, 0, 0, 2 * THE_PI);
  ASSERT_EQ(aCos.NbSolutions(), 2);
  for (const int anIndex : {0, 3})
  {
    try
    {
      aCos.Value(anIndex);
      FAIL() << "no exception for " << anIndex;
    }
    catch (const Standard_OutOfRange& anErr)
    {
      EXPECT_STREQ(anErr.GetMessageString(), " ");
    }
  }
}
