// One-variable root finders: a root near a guess, all roots by sampling,
// roots and null intervals, with the state-number protocol.
#include <math_FunctionAllRoots.hxx>
#include <math_FunctionRoot.hxx>
#include <math_FunctionRoots.hxx>
#include <math_FunctionSample.hxx>

#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
const double THE_PI = 3.14159265358979323846;

// A function given by two lambdas that records, at each GetStateNumber, the
// parameter of its last evaluation.
class TestFunction : public math_FunctionWithDerivative
{
public:
  TestFunction(std::function<double(double)> theF, std::function<double(double)> theD)
      : myF(std::move(theF)), myD(std::move(theD))
  {
  }

  // Points beyond theLimit cannot be evaluated.
  void SetLimit(const double theLimit) { myLimit = theLimit; }

  bool Value(const double theX, double& theF) override
  {
    ++myNbEval;
    if (theX > myLimit)
      return false;
    myLast = theX;
    theF   = myF(theX);
    return true;
  }
  bool Derivative(const double theX, double& theD) override
  {
    double aF = 0.0;
    return Values(theX, aF, theD);
  }
  bool Values(const double theX, double& theF, double& theD) override
  {
    if (!Value(theX, theF))
      return false;
    theD = myD(theX);
    return true;
  }
  int GetStateNumber() override
  {
    myStates.push_back(myLast);
    return static_cast<int>(myStates.size());
  }

  std::vector<double> myStates;
  int                 myNbEval = 0;

private:
  std::function<double(double)> myF, myD;
  double                        myLimit = 1e300;
  double                        myLast  = 0.0;
};

TestFunction polynomial(const std::vector<double>& theC) // highest degree first
{
  return TestFunction(
    [theC](double x) {
      double p = 0;
      for (double c : theC)
        p = p * x + c;
      return p;
    },
    [theC](double x) {
      double d = 0;
      const int n = static_cast<int>(theC.size()) - 1;
      for (int i = 0; i < n; ++i)
        d = d * x + (n - i) * theC[i];
      return d;
    });
}

// The point/circle extremum function of a unit circle and a point P:
// (C(u) - P) . C'(u) = px sin u - py cos u.
TestFunction circleExtrema(const double thePx, const double thePy)
{
  return TestFunction([=](double u) { return thePx * std::sin(u) - thePy * std::cos(u); },
                      [=](double u) { return thePx * std::cos(u) + thePy * std::sin(u); });
}
} // namespace

TEST(math_FunctionRoot, ConvergesInsideBoundsAndRecordsOnce)
{
  struct Case
  {
    const char* name;
    TestFunction f;
    double guess, a, b, root, tol;
  };
  Case aCases[] = {
    {"cos", TestFunction([](double x) { return std::cos(x); }, [](double x) { return -std::sin(x); }), 1.0, 0.0,
     3.0, THE_PI / 2, 1e-10},
    // Newton from 3 on atan overshoots far away: the bracket must bring it back.
    {"atan overshoot", TestFunction([](double x) { return std::atan(x); }, [](double x) { return 1 / (1 + x * x); }),
     3.0, -10.0, 10.0, 0.0, 1e-10},
    // Newton is only linear at a double root; evaluated as a square so that
    // rounding does not hide the root.
    {"double root", TestFunction([](double x) { return (x - 1) * (x - 1); }, [](double x) { return 2 * (x - 1); }),
     0.0, -1.0, 3.0, 1.0, 1e-9},
    {"root at a bound", polynomial({1, -1}), 0.3, 0.0, 1.0, 1.0, 1e-12},
    {"bounds reversed, guess outside", polynomial({1, 0, -2}), 5.0, 3.0, 0.0, std::sqrt(2.0), 1e-12},
    {"flat start", polynomial({1, 0, -4}), 0.0, -1.0, 3.0, 2.0, 1e-12},
  };
  for (Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    math_FunctionRoot aSolver(aCase.f, aCase.guess, aCase.tol, aCase.a, aCase.b, 100);
    ASSERT_TRUE(aSolver.IsDone());
    EXPECT_NEAR(aSolver.Root(), aCase.root, aCase.tol);
    EXPECT_GE(aSolver.Root(), std::fmin(aCase.a, aCase.b));
    EXPECT_LE(aSolver.Root(), std::fmax(aCase.a, aCase.b));
    // One state, taken at the root just after the last evaluation there.
    ASSERT_EQ(aCase.f.myStates.size(), 1u);
    EXPECT_EQ(aCase.f.myStates[0], aSolver.Root());
  }
}

TEST(math_FunctionRoot, NoRootInBoundsIsNotDone)
{
  struct Case
  {
    const char* name;
    TestFunction f;
    double guess, a, b;
  };
  Case aCases[] = {
    {"no real root", polynomial({1, 0, 1}), 0.5, -3.0, 3.0},
    {"root beyond the upper bound", polynomial({1, -5}), 0.5, 0.0, 1.0},
    {"root just beyond the bound", polynomial({1, -1.001}), 0.5, 0.0, 1.0},
    {"exponential", TestFunction([](double x) { return std::exp(x); }, [](double x) { return std::exp(x); }), 0.0,
     -5.0, 5.0},
    {"not a number", TestFunction([](double) { return std::nan(""); }, [](double) { return 1.0; }), 0.0, -1.0, 1.0},
  };
  for (Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const math_FunctionRoot aSolver(aCase.f, aCase.guess, 1e-10, aCase.a, aCase.b, 100);
    EXPECT_FALSE(aSolver.IsDone());
    EXPECT_TRUE(aCase.f.myStates.empty());
    EXPECT_THROW(aSolver.Root(), StdFail_NotDone);
    EXPECT_LE(aCase.f.myNbEval, 100);
  }
}

TEST(math_FunctionRoot, SkipsPointsThatCannotBeEvaluated)
{
  // The guess lies where the function cannot be evaluated.
  TestFunction aF = polynomial({1, -1.5});
  aF.SetLimit(2.0);
  const math_FunctionRoot aSolver(aF, 3.0, 1e-12, 0.0, 4.0, 100);
  ASSERT_TRUE(aSolver.IsDone());
  EXPECT_NEAR(aSolver.Root(), 1.5, 1e-12);
}

TEST(math_FunctionRoots, AllRootsOnceInOrder)
{
  // sin on [0.5, 10]: pi, 2 pi, 3 pi.
  TestFunction aSin([](double x) { return std::sin(x); }, [](double x) { return std::cos(x); });
  const math_FunctionRoots aSinRoots(aSin, 0.5, 10.0, 17, 1e-10, 1e-10, 1e-10, 0.0);
  ASSERT_TRUE(aSinRoots.IsDone());
  EXPECT_FALSE(aSinRoots.IsAllNull());
  ASSERT_EQ(aSinRoots.NbSolutions(), 3);
  ASSERT_EQ(aSin.myStates.size(), 3u);
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_NEAR(aSinRoots.Value(i), i * THE_PI, 1e-10);
    EXPECT_EQ(aSinRoots.StateNumber(i), i);
    EXPECT_EQ(aSin.myStates[i - 1], aSinRoots.Value(i));
  }

  // A point outside a unit circle, the nearest and the farthest points
  // strictly inside the interval, 17 samples: exactly two extrema.
  TestFunction             aCircle = circleExtrema(2.0, 1.0);
  const math_FunctionRoots aExtrema(aCircle, 0.1, 4.5, 17, 1e-10, 1e-10, 1e-10, 0.0);
  ASSERT_TRUE(aExtrema.IsDone());
  ASSERT_EQ(aExtrema.NbSolutions(), 2);
  EXPECT_NEAR(aExtrema.Value(1), std::atan2(1.0, 2.0), 1e-10);
  EXPECT_NEAR(aExtrema.Value(2), std::atan2(1.0, 2.0) + THE_PI, 1e-10);
  EXPECT_EQ(aCircle.myStates.size(), 2u);
}

TEST(math_FunctionRoots, TouchingCloseAndSampleRoots)
{
  struct Case
  {
    const char*         name;
    std::vector<double> coef;
    double              a, b;
    int                 nbSample;
    std::vector<double> roots;
    double              tol;
  };
  const Case aCases[] = {
    // (x - 1)^2 touches 0 between two samples: one root.
    {"touching", {1, -2, 1}, 0.0, 3.0, 4, {1.0}, 1e-6},
    // (x - 1)^2 - 1e-12: two roots 1e-6 apart between two samples.
    {"two close roots", {1, -2, 1 - 1e-12}, 0.0, 3.0, 4, {1 - 1e-6, 1 + 1e-6}, 1e-9},
    {"no root near a minimum", {1, -2, 1.001}, 0.0, 3.0, 4, {}, 0},
    {"root on a sample", {1, -1}, 0.0, 2.0, 3, {1.0}, 0},
    {"roots at both ends", {1, -1, 0}, 0.0, 1.0, 5, {0.0, 1.0}, 0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    TestFunction             aF = polynomial(aCase.coef);
    const math_FunctionRoots aRoots(aF, aCase.a, aCase.b, aCase.nbSample, 1e-12, 1e-10, 1e-14, 0.0);
    ASSERT_TRUE(aRoots.IsDone());
    ASSERT_EQ(aRoots.NbSolutions(), static_cast<int>(aCase.roots.size()));
    EXPECT_EQ(aF.myStates.size(), aCase.roots.size());
    for (int i = 1; i <= aRoots.NbSolutions(); ++i)
      EXPECT_NEAR(aRoots.Value(i), aCase.roots[i - 1], aCase.tol);
  }
}

TEST(math_FunctionRoots, NullFunctionAndEmptyInterval)
{
  // The centre of the circle: every point is at the same distance.
  TestFunction             aCentre = circleExtrema(0.0, 0.0);
  const math_FunctionRoots aNull(aCentre, 0.0, 6.0, 17, 1e-10, 1e-10, 1e-10, 0.0);
  ASSERT_TRUE(aNull.IsDone());
  EXPECT_TRUE(aNull.IsAllNull());
  EXPECT_TRUE(aCentre.myStates.empty());

  TestFunction             aCircle = circleExtrema(2.0, 1.0);
  const math_FunctionRoots anEmpty(aCircle, 1.0, 3.0, 17, 1e-10, 1e-10, 1e-10, 0.0);
  ASSERT_TRUE(anEmpty.IsDone());
  EXPECT_FALSE(anEmpty.IsAllNull());
  EXPECT_EQ(anEmpty.NbSolutions(), 0);
  EXPECT_TRUE(aCircle.myStates.empty());

  TestFunction             aNever = polynomial({1, 0});
  aNever.SetLimit(-1e300);
  const math_FunctionRoots aFailed(aNever, 0.0, 1.0, 5);
  EXPECT_FALSE(aFailed.IsDone());
  EXPECT_THROW(aFailed.NbSolutions(), StdFail_NotDone);
}

namespace
{
// A function null on [1, 2] with continuous derivative: (x - 1)^3 left of it,
// (x - 2)^3 (x - 2.5) / 0.5 right of it, so that 2.5 is an isolated root.
double pieceValue(const double x)
{
  if (x < 1)
    return std::pow(x - 1, 3);
  if (x <= 2)
    return 0.0;
  return std::pow(x - 2, 3) * (x - 2.5) / 0.5;
}
double pieceDeriv(const double x)
{
  if (x < 1)
    return 3 * std::pow(x - 1, 2);
  if (x <= 2)
    return 0.0;
  return (3 * std::pow(x - 2, 2) * (x - 2.5) + std::pow(x - 2, 3)) / 0.5;
}

// Where |F| crosses theLevel between theIn and theOut, by plain bisection.
double crossing(double theIn, double theOut, const double theLevel)
{
  for (int i = 0; i < 200; ++i)
  {
    const double aMid = 0.5 * (theIn + theOut);
    (std::fabs(pieceValue(aMid)) <= theLevel ? theIn : theOut) = aMid;
  }
  return theIn;
}

// A sample whose parameters come in decreasing order.
class ReversedSample : public math_FunctionSample
{
public:
  ReversedSample(const double theA, const double theB, const int theN) : math_FunctionSample(theA, theB, theN) {}
  double GetParameter(const int theIndex) const override
  {
    return math_FunctionSample::GetParameter(NbPoints() + 1 - theIndex);
  }
};
} // namespace

TEST(math_FunctionAllRoots, NullIntervalsIsolatedRootsAndStates)
{
  TestFunction              aF(pieceValue, pieceDeriv);
  const math_FunctionSample aSample(0.0, 3.0, 31);
  const math_FunctionAllRoots aRoots(aF, aSample, 1e-10, 1e-10, 1e-6);
  ASSERT_TRUE(aRoots.IsDone());
  ASSERT_EQ(aRoots.NbIntervals(), 1);
  double aA = 0, aB = 0;
  aRoots.GetInterval(1, aA, aB);
  EXPECT_NEAR(aA, crossing(1.0, 0.5, 1e-6), 1e-9);
  EXPECT_NEAR(aB, crossing(2.0, 2.2, 1e-6), 1e-9);
  ASSERT_EQ(aRoots.NbPoints(), 1);
  EXPECT_NEAR(aRoots.GetPoint(1), 2.5, 1e-10);

  // Each state is the one taken right after the evaluation at that point.
  int aFirst = 0, aLast = 0;
  aRoots.GetIntervalState(1, aFirst, aLast);
  EXPECT_EQ(aF.myStates.at(aFirst - 1), aA);
  EXPECT_EQ(aF.myStates.at(aLast - 1), aB);
  EXPECT_EQ(aF.myStates.at(aRoots.GetPointState(1) - 1), aRoots.GetPoint(1));

  EXPECT_THROW(aRoots.GetPoint(2), Standard_Failure);
}

TEST(math_FunctionAllRoots, SampleOrderAndWholeNullRange)
{
  TestFunction                aSin([](double x) { return std::sin(x); }, [](double x) { return std::cos(x); });
  const ReversedSample        aSample(0.5, 10.0, 20);
  const math_FunctionAllRoots aRoots(aSin, aSample, 1e-12, 1e-10, 1e-12);
  ASSERT_TRUE(aRoots.IsDone());
  EXPECT_EQ(aRoots.NbIntervals(), 0);
  ASSERT_EQ(aRoots.NbPoints(), 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(aRoots.GetPoint(i), i * THE_PI, 1e-12);

  TestFunction                aZero([](double) { return 0.0; }, [](double) { return 0.0; });
  const math_FunctionAllRoots aNull(aZero, math_FunctionSample(-1.0, 1.0, 5), 1e-10, 1e-10, 1e-10);
  ASSERT_TRUE(aNull.IsDone());
  ASSERT_EQ(aNull.NbIntervals(), 1);
  double aA = 0, aB = 0;
  aNull.GetInterval(1, aA, aB);
  EXPECT_EQ(aA, -1.0);
  EXPECT_EQ(aB, 1.0);
  EXPECT_EQ(aNull.NbPoints(), 0);
}

TEST(math_FunctionSample, EvenSpacingAndBounds)
{
  const math_FunctionSample aSample(-1.0, 3.0, 5);
  double                    aA = 0, aB = 0;
  aSample.Bounds(aA, aB);
  EXPECT_EQ(aA, -1.0);
  EXPECT_EQ(aB, 3.0);
  EXPECT_EQ(aSample.NbPoints(), 5);
  for (int i = 1; i <= 5; ++i)
    EXPECT_DOUBLE_EQ(aSample.GetParameter(i), -1.0 + (i - 1));
  EXPECT_THROW(aSample.GetParameter(0), Standard_Failure);
  EXPECT_THROW(aSample.GetParameter(6), Standard_Failure);
  EXPECT_EQ(math_FunctionSample(0.0, 1.0, 1).GetParameter(1), 0.5);
}
