// Root finders of systems: the bounded Newton-type solver and plain Newton.
#include <math_FunctionSetRoot.hxx>
#include <math_NewtonFunctionSetRoot.hxx>

#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// A system given by a lambda filling F and J from X (all read from their own
// lower bounds); records the point of each GetStateNumber call.
class TestSystem : public math_FunctionSetWithDerivatives
{
public:
  using Eval = std::function<void(const double* x, double* f, double* j)>;

  TestSystem(const int theNbVar, const int theNbEqu, Eval theEval)
      : myNbVar(theNbVar), myNbEqu(theNbEqu), myEval(std::move(theEval)), myLast(theNbVar, 0.0)
  {
  }

  int  NbVariables() const override { return myNbVar; }
  int  NbEquations() const override { return myNbEqu; }
  bool Value(const math_Vector& theX, math_Vector& theF) override
  {
    math_Matrix aJ(1, myNbEqu, 1, myNbVar);
    return Values(theX, theF, aJ);
  }
  bool Derivatives(const math_Vector& theX, math_Matrix& theD) override
  {
    math_Vector aF(1, myNbEqu);
    return Values(theX, aF, theD);
  }
  bool Values(const math_Vector& theX, math_Vector& theF, math_Matrix& theD) override
  {
    ++myNbEval;
    std::vector<double> aX(myNbVar), aF(myNbEqu), aJ(myNbVar * myNbEqu);
    for (int i = 0; i < myNbVar; ++i)
      aX[i] = theX(theX.Lower() + i);
    myEval(aX.data(), aF.data(), aJ.data());
    for (int i = 0; i < myNbEqu; ++i)
    {
      theF(theF.Lower() + i) = aF[i];
      for (int j = 0; j < myNbVar; ++j)
        theD(theD.LowerRow() + i, theD.LowerCol() + j) = aJ[i * myNbVar + j];
    }
    myLast = aX;
    return true;
  }
  int GetStateNumber() override
  {
    myStates.push_back(myLast);
    return 0;
  }

  std::vector<std::vector<double>> myStates;
  int                              myNbEval = 0;

private:
  int                 myNbVar, myNbEqu;
  Eval                myEval;
  std::vector<double> myLast;
};

// x^2 + y^2 = 4 and x = y: roots (sqrt 2, sqrt 2) and the opposite.
TestSystem circleAndLine()
{
  return TestSystem(2, 2, [](const double* x, double* f, double* j) {
    f[0] = x[0] * x[0] + x[1] * x[1] - 4;
    f[1] = x[0] - x[1];
    j[0] = 2 * x[0], j[1] = 2 * x[1], j[2] = 1, j[3] = -1;
  });
}

math_Vector vec(const std::vector<double>& theV, const int theLower = 1)
{
  math_Vector aV(theLower, theLower + static_cast<int>(theV.size()) - 1);
  for (size_t i = 0; i < theV.size(); ++i)
    aV(theLower + static_cast<int>(i)) = theV[i];
  return aV;
}
} // namespace

TEST(math_FunctionSetRoot, RootsOfKnownSystems)
{
  struct Case
  {
    const char*         name;
    TestSystem          f;
    std::vector<double> start, lower, upper, root;
    double              tol;
  };
  Case aCases[] = {
    {"circle and line", circleAndLine(), {1, 0.5}, {0, 0}, {3, 3}, {std::sqrt(2.0), std::sqrt(2.0)}, 1e-10},
    // The residuals of Rosenbrock's valley: Newton's step leaves the box at
    // first, the shortened steps must still get there.
    {"Rosenbrock residuals",
     TestSystem(2, 2,
                [](const double* x, double* f, double* j) {
                  f[0] = 10 * (x[1] - x[0] * x[0]);
                  f[1] = 1 - x[0];
                  j[0] = -20 * x[0], j[1] = 10, j[2] = -1, j[3] = 0;
                }),
     {-1.2, 1},
     {-2, -2},
     {2, 2},
     {1, 1},
     1e-10},
    // The Jacobian is singular at the root: the iteration is only linear.
    {"singular at the root",
     TestSystem(2, 2,
                [](const double* x, double* f, double* j) {
                  f[0] = x[0] * x[0] - x[1];
                  f[1] = x[1];
                  j[0] = 2 * x[0], j[1] = -1, j[2] = 0, j[3] = 1;
                }),
     {0.7, 0.3},
     {-1, -1},
     {1, 1},
     {0, 0},
     1e-6},
    {"three unknowns",
     TestSystem(3, 3,
                [](const double* x, double* f, double* j) {
                  f[0] = x[0] + x[1] + x[2] - 6;
                  f[1] = x[0] * x[1] * x[2] - 6;
                  f[2] = x[0] * x[0] + x[1] * x[1] + x[2] * x[2] - 14;
                  j[0] = 1, j[1] = 1, j[2] = 1;
                  j[3] = x[1] * x[2], j[4] = x[0] * x[2], j[5] = x[0] * x[1];
                  j[6] = 2 * x[0], j[7] = 2 * x[1], j[8] = 2 * x[2];
                }),
     {0.8, 2.3, 2.9},
     {0.5, 1.5, 2.5},
     {1.5, 2.5, 3.5},
     {1, 2, 3},
     1e-10},
  };
  for (Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const int            aN = static_cast<int>(aCase.start.size());
    math_FunctionSetRoot aSolver(aCase.f, math_Vector(1, aN, aCase.tol * 0.1), 100);
    aSolver.Perform(aCase.f, vec(aCase.start), vec(aCase.lower), vec(aCase.upper), false);
    ASSERT_TRUE(aSolver.IsDone());
    math_Vector aRoot(1, aN);
    aSolver.Root(aRoot);
    for (int i = 0; i < aN; ++i)
      EXPECT_NEAR(aRoot(i + 1), aCase.root[i], aCase.tol) << i;
    // One state, at the point of the last evaluation, which is the root.
    ASSERT_EQ(aCase.f.myStates.size(), 1u);
    for (int i = 0; i < aN; ++i)
      EXPECT_EQ(aCase.f.myStates[0][i], aRoot(i + 1));
  }
}

TEST(math_FunctionSetRoot, FailsWithoutRootInTheBox)
{
  // Both roots of the circle and the line lie outside the box.
  TestSystem           aSystem = circleAndLine();
  math_FunctionSetRoot aSolver(aSystem, math_Vector(1, 2, 1e-10), 100);
  aSolver.Perform(aSystem, vec({0.5, 0.5}), vec({-1, -1}), vec({1, 1}));
  EXPECT_FALSE(aSolver.IsDone());
  EXPECT_TRUE(aSystem.myStates.empty());
  EXPECT_THROW(aSolver.Root(), StdFail_NotDone);

  // A minimum of the squared values that is not a root.
  TestSystem aNoRoot(2, 2, [](const double* x, double* f, double* j) {
    f[0] = x[0] * x[0] + 1;
    f[1] = x[1];
    j[0] = 2 * x[0], j[1] = 0, j[2] = 0, j[3] = 1;
  });
  math_FunctionSetRoot aSolver2(aNoRoot, math_Vector(1, 2, 1e-10), 100);
  aSolver2.Perform(aNoRoot, vec({0.5, 0.5}), vec({-5, -5}), vec({5, 5}));
  EXPECT_FALSE(aSolver2.IsDone());
  EXPECT_TRUE(aNoRoot.myStates.empty());
  EXPECT_LE(aNoRoot.myNbEval, 100 * 8 * 31 + 2);
}

TEST(math_FunctionSetRoot, StepsAgainstABound)
{
  // Gradient of half the squared distance from Q = (-1, 3, 2.5) to the
  // patch S(u, v) = (u, v, sin(2u) cos(v) / 2) over [0, 1]^2: the foot of Q
  // lies beyond the patch, the search is held on its edges and must give up
  // there soon instead of crawling through every iteration.
  TestSystem aBeyond(2, 2, [](const double* x, double* f, double* j) {
    const double u = x[0], v = x[1];
    const double h = 0.5 * std::sin(2 * u) * std::cos(v), hu = std::cos(2 * u) * std::cos(v);
    const double hv = -0.5 * std::sin(2 * u) * std::sin(v), huu = -2 * std::sin(2 * u) * std::cos(v);
    const double huv = -std::cos(2 * u) * std::sin(v), hvv = -h;
    const double d[3] = {u + 1, v - 3, h - 2.5};
    f[0] = d[0] + d[2] * hu;
    f[1] = d[1] + d[2] * hv;
    j[0] = 1 + hu * hu + d[2] * huu;
    j[1] = j[2] = hu * hv + d[2] * huv;
    j[3] = 1 + hv * hv + d[2] * hvv;
  });
  math_FunctionSetRoot aSolver(aBeyond, math_Vector(1, 2, 1e-10), 100);
  aSolver.Perform(aBeyond, vec({0.5, 0.5}), vec({0, 0}), vec({1, 1}));
  EXPECT_FALSE(aSolver.IsDone());
  EXPECT_TRUE(aBeyond.myStates.empty());
  EXPECT_LT(aSolver.NbIterations(), 50);
  EXPECT_LT(aBeyond.myNbEval, 500);

  // atan overshoots: the first Newton step from 0.9 leaves the box, the
  // root (0.5, 0.4) inside is still reached.
  TestSystem anInside(2, 2, [](const double* x, double* f, double* j) {
    f[0] = std::atan(10 * (x[0] - 0.5));
    f[1] = x[1] - 0.5 + 0.2 * x[0];
    j[0] = 10 / (1 + 100 * (x[0] - 0.5) * (x[0] - 0.5)), j[1] = 0, j[2] = 0.2, j[3] = 1;
  });
  math_FunctionSetRoot aSolver2(anInside, math_Vector(1, 2, 1e-10), 100);
  aSolver2.Perform(anInside, vec({0.9, 0.5}), vec({0, 0}), vec({1, 1}));
  ASSERT_TRUE(aSolver2.IsDone());
  EXPECT_NEAR(0.5, aSolver2.Root()(1), 1e-10);
  EXPECT_NEAR(0.4, aSolver2.Root()(2), 1e-10);
  ASSERT_EQ(1u, anInside.myStates.size());
}

TEST(math_FunctionSetRoot, StopOnDivergentGivesUpOnABoundOnly)
{
  // x - 2 + y^2 = 0 and y = 1/2: the root (1.75, 0.5) lies beyond the side
  // x = 1 of [0, 1]^2.  Held there, the search slides towards the minimum
  // of (y^2 - 1)^2 + (y - 1/2)^2, which is not a root; it gives up either
  // way, at once when it stops on divergence.
  TestSystem aBeyond(2, 2, [](const double* x, double* f, double* j) {
    f[0] = x[0] - 2 + x[1] * x[1];
    f[1] = x[1] - 0.5;
    j[0] = 1, j[1] = 2 * x[1], j[2] = 0, j[3] = 1;
  });
  math_FunctionSetRoot aSolver(aBeyond, math_Vector(1, 2, 1e-10), 100);
  aSolver.Perform(aBeyond, vec({0.5, 0.9}), vec({0, 0}), vec({1, 1}));
  EXPECT_FALSE(aSolver.IsDone());
  const int aNbSliding = aSolver.NbIterations();
  aSolver.Perform(aBeyond, vec({0.5, 0.9}), vec({0, 0}), vec({1, 1}), Standard_True);
  EXPECT_FALSE(aSolver.IsDone());
  EXPECT_TRUE(aBeyond.myStates.empty());
  EXPECT_LE(aSolver.NbIterations(), 4);
  EXPECT_LT(aSolver.NbIterations(), aNbSliding);

  // The same with the root moved onto that side, (1, 0.5): the first step
  // leaves the box, the search held on x = 1 reaches the root along it.
  TestSystem anOnSide(2, 2, [](const double* x, double* f, double* j) {
    f[0] = x[0] - 1.25 + x[1] * x[1];
    f[1] = x[1] - 0.5;
    j[0] = 1, j[1] = 2 * x[1], j[2] = 0, j[3] = 1;
  });
  math_FunctionSetRoot aSolver2(anOnSide, math_Vector(1, 2, 1e-10), 100);
  aSolver2.Perform(anOnSide, vec({0.9, 0.1}), vec({0, 0}), vec({1, 1}), Standard_True);
  ASSERT_TRUE(aSolver2.IsDone());
  EXPECT_NEAR(aSolver2.Root()(1), 1.0, 1e-10);
  EXPECT_NEAR(aSolver2.Root()(2), 0.5, 1e-10);
}

TEST(math_FunctionSetRoot, FewerEquationsThanUnknownsAndReuse)
{
  // One equation in two unknowns: any point of the unit circle will do.
  TestSystem aCircle(2, 1, [](const double* x, double* f, double* j) {
    f[0] = x[0] * x[0] + x[1] * x[1] - 1;
    j[0] = 2 * x[0], j[1] = 2 * x[1];
  });
  math_FunctionSetRoot aSolver(aCircle, 100);
  aSolver.SetTolerance(math_Vector(1, 2, 1e-12));
  // Vectors numbered from 0: the solver and the function read them by position.
  aSolver.Perform(aCircle, vec({2, 1}, 0), vec({-3, -3}, 0), vec({3, 3}, 0));
  ASSERT_TRUE(aSolver.IsDone());
  EXPECT_NEAR(aSolver.Root().Norm(), 1.0, 1e-10);
  EXPECT_NEAR(aSolver.Residual()(1), 0.0, 1e-10);
  // From (2, 1) the step of least norm goes straight to the circle.
  EXPECT_NEAR(aSolver.Root()(2) / aSolver.Root()(1), 0.5, 1e-6);

  // The same object, another start.
  aSolver.Perform(aCircle, vec({-0.1, 0.0}, 0), vec({-3, -3}, 0), vec({3, 3}, 0));
  ASSERT_TRUE(aSolver.IsDone());
  EXPECT_NEAR(aSolver.Root()(1), -1.0, 1e-10);
  EXPECT_EQ(aCircle.myStates.size(), 2u);
}

TEST(math_NewtonFunctionSetRoot, ConvergesWithAndWithoutBounds)
{
  TestSystem                 aSystem = circleAndLine();
  math_NewtonFunctionSetRoot aSolver(aSystem, math_Vector(1, 2, 1e-10), 1e-10, 100);
  aSolver.Perform(aSystem, vec({1, 0.5}));
  ASSERT_TRUE(aSolver.IsDone());
  EXPECT_NEAR(aSolver.Root()(1), std::sqrt(2.0), 1e-10);
  EXPECT_NEAR(aSolver.Root()(2), std::sqrt(2.0), 1e-10);

  // From the other side, kept inside a box that holds the negative root.
  aSolver.Perform(aSystem, vec({-0.5, -3}), vec({-3, -3}), vec({0, 0}));
  ASSERT_TRUE(aSolver.IsDone());
  EXPECT_NEAR(aSolver.Root()(1), -std::sqrt(2.0), 1e-10);

  // A box without root: the clamped iterate stops moving.
  aSolver.Perform(aSystem, vec({0.5, 0.5}), vec({-1, -1}), vec({1, 1}));
  EXPECT_FALSE(aSolver.IsDone());
  EXPECT_THROW(aSolver.Root(), StdFail_NotDone);

  // A tolerance on the values below rounding is never met.
  math_NewtonFunctionSetRoot aStrict(aSystem, math_Vector(1, 2, 1e-10), 0.0, 20);
  aStrict.Perform(aSystem, vec({1, 0.5}));
  EXPECT_FALSE(aStrict.IsDone());
}
