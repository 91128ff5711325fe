// Minimisers: quasi-Newton, Newton, particle swarm and global search, on
// functions whose minima are known in closed form.
#include <math_BFGS.hxx>
#include <math_GlobOptMin.hxx>
#include <math_MultipleVarFunctionWithHessian.hxx>
#include <math_NewtonMinimum.hxx>
#include <math_PSO.hxx>
#include <math_PSOParticlesPool.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// A function of two variables with exact derivatives given by lambdas.
// Records the point of its last evaluation; points where theDomain answers
// false cannot be evaluated.
class Function2 : public math_MultipleVarFunctionWithHessian
{
public:
  using Val  = std::function<double(double, double)>;
  using Grad = std::function<void(double, double, double&, double&)>;
  using Hess = std::function<void(double, double, double&, double&, double&)>;

  Function2(Val theF, Grad theG, Hess theH) : myF(std::move(theF)), myG(std::move(theG)), myH(std::move(theH)) {}

  std::function<bool(double, double)> myDomain = [](double, double) { return true; };
  double                              myLastX = 0, myLastY = 0;
  int                                 myNbEval = 0;

  int  NbVariables() const override { return 2; }
  bool Value(const math_Vector& theX, double& theF) override
  {
    const double x = theX(theX.Lower()), y = theX(theX.Lower() + 1);
    ++myNbEval;
    if (!myDomain(x, y))
      return false;
    myLastX = x, myLastY = y;
    theF    = myF(x, y);
    return true;
  }
  bool Gradient(const math_Vector& theX, math_Vector& theG) override
  {
    double aF = 0;
    return Values(theX, aF, theG);
  }
  bool Values(const math_Vector& theX, double& theF, math_Vector& theG) override
  {
    if (!Value(theX, theF))
      return false;
    myG(myLastX, myLastY, theG(theG.Lower()), theG(theG.Lower() + 1));
    return true;
  }
  bool Values(const math_Vector& theX, double& theF, math_Vector& theG, math_Matrix& theH) override
  {
    if (!Values(theX, theF, theG))
      return false;
    double aXX = 0, aXY = 0, aYY = 0;
    myH(myLastX, myLastY, aXX, aXY, aYY);
    theH(theH.LowerRow(), theH.LowerCol())         = aXX;
    theH(theH.LowerRow(), theH.LowerCol() + 1)     = aXY;
    theH(theH.LowerRow() + 1, theH.LowerCol())     = aXY;
    theH(theH.LowerRow() + 1, theH.LowerCol() + 1) = aYY;
    return true;
  }

private:
  Val  myF;
  Grad myG;
  Hess myH;
};

// Rosenbrock's valley, minimum 0 at (1, 1).
Function2 rosenbrock()
{
  return Function2([](double x, double y) { return 100 * (y - x * x) * (y - x * x) + (1 - x) * (1 - x); },
                   [](double x, double y, double& gx, double& gy) {
                     gx = -400 * x * (y - x * x) - 2 * (1 - x);
                     gy = 200 * (y - x * x);
                   },
                   [](double x, double y, double& hxx, double& hxy, double& hyy) {
                     hxx = 1200 * x * x - 400 * y + 2;
                     hxy = -400 * x;
                     hyy = 200;
                   });
}

// 3 (x - 1)^2 + 2 (x - 1)(y + 2) + 5 (y + 2)^2 + 7: minimum 7 at (1, -2).
Function2 quadratic()
{
  return Function2([](double x, double y) { return 3 * (x - 1) * (x - 1) + 2 * (x - 1) * (y + 2) + 5 * (y + 2) * (y + 2) + 7; },
                   [](double x, double y, double& gx, double& gy) {
                     gx = 6 * (x - 1) + 2 * (y + 2);
                     gy = 2 * (x - 1) + 10 * (y + 2);
                   },
                   [](double, double, double& hxx, double& hxy, double& hyy) {
                     hxx = 6;
                     hxy = 2;
                     hyy = 10;
                   });
}

math_Vector point(const double theX, const double theY)
{
  math_Vector aV(1, 2);
  aV(1) = theX;
  aV(2) = theY;
  return aV;
}

// A stop test that also counts its calls, as derived minimisers do.
class CountingBFGS : public math_BFGS
{
public:
  CountingBFGS(const int theNbIter) : math_BFGS(2, 1e-12, theNbIter, 1e-12) {}
  bool IsSolutionReached(math_MultipleVarFunctionWithGradient& theF) const override
  {
    ++myNbCalls;
    myValues.push_back({myPreviousMinimum, myMinimum});
    return math_BFGS::IsSolutionReached(theF);
  }
  mutable int                                 myNbCalls = 0;
  mutable std::vector<std::pair<double, double>> myValues;
};
} // namespace

TEST(math_BFGS, MinimaOfRosenbrockAndAQuadratic)
{
  struct Case
  {
    const char* name;
    Function2   f;
    double      x0, y0, xMin, yMin, fMin;
  };
  Case aCases[] = {{"Rosenbrock", rosenbrock(), -1.2, 1.0, 1.0, 1.0, 0.0},
                   {"quadratic", quadratic(), 4.0, 3.0, 1.0, -2.0, 7.0}};
  for (Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    CountingBFGS aMin(500);
    aMin.Perform(aCase.f, point(aCase.x0, aCase.y0));
    ASSERT_TRUE(aMin.IsDone());
    EXPECT_NEAR(aMin.Location()(1), aCase.xMin, 1e-5);
    EXPECT_NEAR(aMin.Location()(2), aCase.yMin, 1e-5);
    EXPECT_NEAR(aMin.Minimum(), aCase.fMin, 1e-9);
    // The stop test is asked once per iteration, with the last two values.
    EXPECT_EQ(aMin.myNbCalls, aMin.NbIterations());
    EXPECT_EQ(aMin.myValues.back().second, aMin.Minimum());
    EXPECT_LE(aMin.myValues.back().second, aMin.myValues.back().first);
    // The function's last evaluation is at the location.
    EXPECT_EQ(aCase.f.myLastX, aMin.Location()(1));
    EXPECT_EQ(aCase.f.myLastY, aMin.Location()(2));
  }
}

TEST(math_BFGS, IterationLimitAndStopTest)
{
  // Too few iterations for Rosenbrock: not done, but the function's last
  // evaluation is at the point reached, which is better than the start.
  Function2    aF = rosenbrock();
  CountingBFGS aShort(3);
  aShort.Perform(aF, point(-1.2, 1.0));
  EXPECT_FALSE(aShort.IsDone());
  EXPECT_EQ(aShort.myNbCalls, 3);
  EXPECT_THROW(aShort.Location(), StdFail_NotDone);
  double aLast = 0;
  aF.Value(point(aF.myLastX, aF.myLastY), aLast);
  EXPECT_LT(aLast, 24.2);

  // No iteration at all: the start is the last point evaluated.
  Function2    aG = quadratic();
  CountingBFGS aNone(-1);
  aNone.Perform(aG, point(4.0, 3.0));
  EXPECT_FALSE(aNone.IsDone());
  EXPECT_EQ(aNone.myNbCalls, 0);
  EXPECT_EQ(aG.myLastX, 4.0);

  // Points outside a disc cannot be evaluated: the run stays inside it.
  Function2 aH = quadratic();
  aH.myDomain  = [](double x, double y) { return x * x + y * y < 30; };
  CountingBFGS aInside(200);
  aInside.Perform(aH, point(4.0, 3.0));
  ASSERT_TRUE(aInside.IsDone());
  EXPECT_NEAR(aInside.Location()(1), 1.0, 1e-5);
}

namespace
{
// A convergence test on the step, reading the protected state.
class StepNewton : public math_NewtonMinimum
{
public:
  StepNewton(const math_MultipleVarFunctionWithHessian& theF, const int theNbIter, const bool theSingular)
      : math_NewtonMinimum(theF, 1e-12, theNbIter, 1e-6, theSingular)
  {
  }
  bool IsConverged() const override
  {
    ++myNbCalls;
    return myStep.Norm() <= 1e-10;
  }
  mutable int myNbCalls = 0;
};
} // namespace

TEST(math_NewtonMinimum, MinimaAndConvergenceTest)
{
  // A quadratic is minimised by the first full step.
  Function2          aQ = quadratic();
  math_NewtonMinimum aQuad(aQ, 1e-12, 40, 1e-6, true);
  aQuad.Perform(aQ, point(4.0, 3.0));
  ASSERT_TRUE(aQuad.IsDone());
  EXPECT_NEAR(aQuad.Location()(1), 1.0, 1e-12);
  EXPECT_NEAR(aQuad.Location()(2), -2.0, 1e-12);
  EXPECT_NEAR(aQuad.Minimum(), 7.0, 1e-12);

  // Rosenbrock: its Hessian is indefinite at the start.
  Function2  aR = rosenbrock();
  StepNewton aRos(aR, 100, true);
  aRos.Perform(aR, point(-1.2, 1.0));
  ASSERT_TRUE(aRos.IsDone());
  EXPECT_NEAR(aRos.Location()(1), 1.0, 1e-8);
  EXPECT_NEAR(aRos.Location()(2), 1.0, 1e-8);
  // Asked after every iteration that moved (a last one may find no decrease).
  EXPECT_GE(aRos.myNbCalls, aRos.NbIterations() - 1);
  EXPECT_LE(aRos.myNbCalls, aRos.NbIterations());
  EXPECT_TRUE(aRos.IsConverged());
  EXPECT_EQ(aR.myLastX, aRos.Location()(1));
}

TEST(math_NewtonMinimum, NotDoneWithoutConvexity)
{
  // A saddle without permission to go through singular Hessians.
  Function2  aSaddle([](double x, double y) { return x * x - y * y; },
                    [](double x, double y, double& gx, double& gy) {
                      gx = 2 * x;
                      gy = -2 * y;
                    },
                    [](double, double, double& hxx, double& hxy, double& hyy) {
                      hxx = 2;
                      hxy = 0;
                      hyy = -2;
                    });
  StepNewton aNewton(aSaddle, 20, false);
  aNewton.Perform(aSaddle, point(0.5, 0.5));
  EXPECT_FALSE(aNewton.IsDone());
  try
  {
    aNewton.Location();
    FAIL() << "no exception";
  }
  catch (const StdFail_NotDone& anErr)
  {
    EXPECT_STREQ(anErr.GetMessageString(), "NewtonMinimum");
  }
}

TEST(math_PSO, SeededPoolFindsTheGlobalMinimumInsideTheBox)
{
  // Many local minima; the global one is 0 at (0.3, -0.2).
  Function2 aF([](double x, double y) {
                 const double u = x - 0.3, v = y + 0.2;
                 return u * u + v * v + 0.5 * (2 - std::cos(12 * u) - std::cos(12 * v));
               },
               [](double, double, double& gx, double& gy) { gx = gy = 0; },
               [](double, double, double& a, double& b, double& c) { a = b = c = 0; });
  // Points of the left third cannot be evaluated.
  aF.myDomain = [](double x, double) { return x > -1.0 / 3.0; };

  math_PSOParticlesPool aPool(16, 2);
  // A fresh pool: every particle is worse than any real value.
  EXPECT_EQ(aPool.GetWorstParticle()->Distance, RealLast());
  // Seed it from a coarse grid, replacing the worst particle each time.
  math_PSOParticle* aWorst = aPool.GetWorstParticle();
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double x = -1 + 0.2 * i, y = -1 + 0.2 * j;
      double       d = 0;
      if (!aF.Value(point(x, y), d) || !(d < aWorst->Distance))
        continue;
      aWorst->Position[0] = aWorst->BestPosition[0] = x;
      aWorst->Position[1] = aWorst->BestPosition[1] = y;
      aWorst->Distance = aWorst->BestDistance = d;
      aWorst                                  = aPool.GetWorstParticle();
    }
  // The worst particle is one of largest distance.
  for (int i = 1; i <= aPool.NbParticles(); ++i)
    EXPECT_LE(aPool.GetParticle(i)->Distance, aWorst->Distance);

  math_Vector aLower = point(-1, -1), aUpper = point(1, 1), aSteps = point(0.2, 0.2);
  math_PSO    aSwarm(aF, aLower, aUpper, aSteps, 16, 100);
  double      aValue = 0;
  math_Vector aBest(1, 2);
  aSwarm.Perform(aPool, 16, aValue, aBest, 100);
  EXPECT_NEAR(aBest(1), 0.3, 0.05);
  EXPECT_NEAR(aBest(2), -0.2, 0.05);
  EXPECT_LT(aValue, 0.05);
  EXPECT_GE(aBest(1), -1.0 / 3.0);
  EXPECT_LE(aBest(1), 1.0);
  EXPECT_THROW(aPool.GetParticle(17), Standard_OutOfRange);
}

namespace
{
// The distance between a point of the segment u -> P(u) and a point of the
// segment v -> Q(v), as the curve/curve global search minimises it.
Function2 segmentDistance(const double theP0x, const double theP0y, const double thePdx, const double thePdy,
                          const double theQ0x, const double theQ0y, const double theQdx, const double theQdy)
{
  auto w = [=](double u, double v, double& wx, double& wy) {
    wx = theP0x + u * thePdx - theQ0x - v * theQdx;
    wy = theP0y + u * thePdy - theQ0y - v * theQdy;
  };
  return Function2(
    [=](double u, double v) {
      double wx, wy;
      w(u, v, wx, wy);
      return std::hypot(wx, wy);
    },
    [=](double u, double v, double& gu, double& gv) {
      double wx, wy;
      w(u, v, wx, wy);
      const double d = std::hypot(wx, wy);
      gu = d > 0 ? (wx * thePdx + wy * thePdy) / d : 0.0;
      gv = d > 0 ? -(wx * theQdx + wy * theQdy) / d : 0.0;
    },
    [=](double u, double v, double& huu, double& huv, double& hvv) {
      double wx, wy;
      w(u, v, wx, wy);
      const double d = std::fmax(std::hypot(wx, wy), 1e-300);
      const double a = (wx * thePdx + wy * thePdy) / d, b = -(wx * theQdx + wy * theQdy) / d;
      huu = (thePdx * thePdx + thePdy * thePdy - a * a) / d;
      huv = (-(thePdx * theQdx + thePdy * theQdy) - a * b) / d;
      hvv = (theQdx * theQdx + theQdy * theQdy - b * b) / d;
    });
}

std::vector<std::pair<double, double>> allPoints(const math_GlobOptMin& theSearch)
{
  std::vector<std::pair<double, double>> aPoints;
  math_Vector                            aX(1, 2);
  for (int i = 1; i <= theSearch.NbExtrema(); ++i)
  {
    theSearch.Points(i, aX);
    aPoints.emplace_back(aX(1), aX(2));
  }
  return aPoints;
}
} // namespace

TEST(math_GlobOptMin, LeastValueAndEveryPointReachingIt)
{
  // Crossing segments: distance 0 at one point, where the distance is not
  // smooth.  (2u, u) meets (0.5 + v, 1 - 2v) at u = 0.4, v = 0.3.
  Function2       aCross = segmentDistance(0, 0, 2, 1, 0.5, 1, 1, -2);
  math_GlobOptMin aCrossSearch(aCross, point(0, 0), point(1, 1), 9.0, 0.01, 1e-7);
  aCrossSearch.Perform(false);
  ASSERT_TRUE(aCrossSearch.IsDone());
  EXPECT_NEAR(aCrossSearch.GetF(), 0.0, 1e-9);
  auto aCrossPoints = allPoints(aCrossSearch);
  ASSERT_EQ(aCrossPoints.size(), 1u);
  EXPECT_NEAR(aCrossPoints[0].first, 0.4, 1e-9);
  EXPECT_NEAR(aCrossPoints[0].second, 0.3, 1e-9);

  // Two equal minima of (x^2 - 1)^2 + y^2: both reported.
  Function2 aTwo([](double x, double y) { return (x * x - 1) * (x * x - 1) + y * y; },
                 [](double x, double y, double& gx, double& gy) {
                   gx = 4 * x * (x * x - 1);
                   gy = 2 * y;
                 },
                 [](double x, double, double& hxx, double& hxy, double& hyy) {
                   hxx = 12 * x * x - 4;
                   hxy = 0;
                   hyy = 2;
                 });
  math_GlobOptMin aTwoSearch(aTwo, point(-2, -1), point(2, 1), 9.0, 0.01, 1e-7);
  aTwoSearch.Perform(false);
  EXPECT_NEAR(aTwoSearch.GetF(), 0.0, 1e-12);
  auto aTwoPoints = allPoints(aTwoSearch);
  ASSERT_EQ(aTwoPoints.size(), 2u);
  EXPECT_NEAR(std::fabs(aTwoPoints[0].first), 1.0, 1e-8);
  EXPECT_NEAR(aTwoPoints[0].first + aTwoPoints[1].first, 0.0, 1e-8);
  // With one solution asked, one of them.
  aTwoSearch.Perform(true);
  EXPECT_EQ(aTwoSearch.NbExtrema(), 1);

  // Six-hump camel: global minimum -1.0316284535 at (+-0.0898420, -+0.7126564),
  // among four other local minima.
  Function2 aCamel(
    [](double x, double y) { return (4 - 2.1 * x * x + x * x * x * x / 3) * x * x + x * y + (-4 + 4 * y * y) * y * y; },
    [](double x, double y, double& gx, double& gy) {
      gx = 8 * x - 8.4 * x * x * x + 2 * x * x * x * x * x + y;
      gy = x - 8 * y + 16 * y * y * y;
    },
    [](double x, double y, double& hxx, double& hxy, double& hyy) {
      hxx = 8 - 25.2 * x * x + 10 * x * x * x * x;
      hxy = 1;
      hyy = -8 + 48 * y * y;
    });
  math_GlobOptMin aCamelSearch(aCamel, point(-3, -2), point(3, 2), 9.0, 0.01, 1e-7);
  aCamelSearch.Perform(false);
  EXPECT_NEAR(aCamelSearch.GetF(), -1.0316284534898774, 1e-10);
  auto aCamelPoints = allPoints(aCamelSearch);
  ASSERT_EQ(aCamelPoints.size(), 2u);
  for (const auto& aP : aCamelPoints)
  {
    EXPECT_NEAR(std::fabs(aP.first), 0.0898420131, 1e-7);
    EXPECT_NEAR(std::fabs(aP.second), 0.7126564030, 1e-7);
    EXPECT_LT(aP.first * aP.second, 0.0);
  }
}

TEST(math_GlobOptMin, ParallelSegmentsGiveMinimaAlongTheOverlap)
{
  // (u, 0) and (v, 1): distance 1 wherever u = v.
  Function2       aPar = segmentDistance(0, 0, 1, 0, 0, 1, 1, 0);
  math_GlobOptMin aSearch(aPar, point(0, 0), point(1, 1), 9.0, 0.01, 1e-7);
  aSearch.Perform(false);
  EXPECT_NEAR(aSearch.GetF(), 1.0, 1e-12);
  auto aPoints = allPoints(aSearch);
  EXPECT_GE(aPoints.size(), 100u);
  for (const auto& aP : aPoints)
    EXPECT_NEAR(aP.first, aP.second, 1e-6);
}

TEST(math_GlobOptMin, LocalBoxesAndNegativeValues)
{
  // The minimum of a quadratic over a box that excludes its centre lies on
  // the side of the box: min of 3(x-1)^2 + 2(x-1)(y+2) + 5(y+2)^2 + 7 over
  // y >= 0 is at y = 0, x = 1 - 2/3 (so that 6(x - 1) + 2 * 2 = 0).
  Function2       aQ = quadratic();
  math_GlobOptMin aSearch(aQ, point(-5, -5), point(5, 5));
  aSearch.SetLocalParams(point(-5, 0), point(5, 5));
  aSearch.Perform(false);
  auto aPoints = allPoints(aSearch);
  ASSERT_EQ(aPoints.size(), 1u);
  EXPECT_NEAR(aPoints[0].first, 1.0 - 2.0 / 3.0, 1e-8);
  EXPECT_NEAR(aPoints[0].second, 0.0, 1e-12);
  EXPECT_NEAR(aSearch.GetF(), 3 * 4.0 / 9 - 2 * 2.0 / 3 * 2 + 20 + 7, 1e-9);

  // A box beyond the constructor's box is clipped to it.
  aSearch.SetLocalParams(point(4, 4), point(9, 9));
  aSearch.Perform(false);
  ASSERT_EQ(aSearch.NbExtrema(), 1);
  math_Vector aX(1, 2);
  aSearch.Points(1, aX);
  EXPECT_NEAR(aX(1), 4.0, 1e-12);
  EXPECT_NEAR(aX(2), 4.0, 1e-12);
  EXPECT_THROW(aSearch.Points(2, aX), Standard_OutOfRange);

  // A function with negative values: -exp(-(x^2 + y^2)), minimum -1 at 0.
  Function2 aWell([](double x, double y) { return -std::exp(-(x * x + y * y)); },
                  [](double x, double y, double& gx, double& gy) {
                    const double e = std::exp(-(x * x + y * y));
                    gx             = 2 * x * e;
                    gy             = 2 * y * e;
                  },
                  [](double x, double y, double& hxx, double& hxy, double& hyy) {
                    const double e = std::exp(-(x * x + y * y));
                    hxx            = (2 - 4 * x * x) * e;
                    hxy            = -4 * x * y * e;
                    hyy            = (2 - 4 * y * y) * e;
                  });
  math_GlobOptMin aWellSearch(aWell, point(-1, -1), point(2, 2));
  aWellSearch.Perform(false);
  EXPECT_NEAR(aWellSearch.GetF(), -1.0, 1e-12);
  ASSERT_EQ(aWellSearch.NbExtrema(), 1);
  aWellSearch.Points(1, aX);
  EXPECT_NEAR(aX(1), 0.0, 1e-6);
}

namespace
{
// 1/2 (x - x*)' A (x - x*) + 3 with A tridiagonal, A(i, i) = 2 + i and
// A(i, i + 1) = -1 (diagonally dominant, so positive definite), x*(i) =
// sin(i): minimum 3 at x*.
class TridiagonalQuadratic : public math_MultipleVarFunctionWithGradient
{
public:
  explicit TridiagonalQuadratic(const int theN) : myN(theN) {}
  int  NbVariables() const override { return myN; }
  bool Value(const math_Vector& theX, double& theF) override
  {
    math_Vector aG(1, myN);
    return Values(theX, theF, aG);
  }
  bool Gradient(const math_Vector& theX, math_Vector& theG) override
  {
    double aF = 0;
    return Values(theX, aF, theG);
  }
  bool Values(const math_Vector& theX, double& theF, math_Vector& theG) override
  {
    auto e = [&](const int i) { return theX(theX.Lower() + i - 1) - std::sin(i); };
    theF   = 3.0;
    for (int i = 1; i <= myN; ++i)
    {
      double aAe = (2.0 + i) * e(i);
      if (i > 1)
        aAe -= e(i - 1);
      if (i < myN)
        aAe -= e(i + 1);
      theG(theG.Lower() + i - 1) = aAe;
      theF += 0.5 * e(i) * aAe;
    }
    return true;
  }

private:
  int myN;
};
} // namespace

TEST(math_BFGS, ManyVariables)
{
  // Few variables against the iterations (the estimate soon becomes a dense
  // matrix) and many (it stays a sum of updates for the whole run).
  for (const int aN : {3, 20, 300})
  {
    SCOPED_TRACE(aN);
    TridiagonalQuadratic aF(aN);
    math_BFGS            aMin(aN, 1e-14, 500, 1e-14);
    aMin.Perform(aF, math_Vector(1, aN, 0.0));
    ASSERT_TRUE(aMin.IsDone());
    EXPECT_NEAR(aMin.Minimum(), 3.0, 1e-10);
    double aErr = 0.0;
    for (int i = 1; i <= aN; ++i)
      aErr = std::fmax(aErr, std::fabs(aMin.Location()(i) - std::sin(i)));
    EXPECT_LT(aErr, 1e-5);
  }
}
