// The two-variable approximation end to end: known surfaces, continuity at
// the joins, the cut permission, refused configurations and the results.

#include <AdvApp2Var_ApproxAFunc2Var.hxx>
#include <AdvApp2Var_Criterion.hxx>
#include <AdvApp2Var_EvaluatorFunc2Var.hxx>
#include <AdvApp2Var_Patch.hxx>
#include <AdvApprox_DichoCutting.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

namespace
{
// A surface given by a point function and its partial derivatives, the
// derivatives computed from a closed form supplied by the test.
typedef std::function<gp_Pnt(double u, double v, int iu, int iv)> SurfaceFunction;

class Evaluator : public AdvApp2Var_EvaluatorFunc2Var
{
public:
  explicit Evaluator(SurfaceFunction theF)
      : myF(std::move(theF))
  {
  }

  void Evaluate(int* Dimension, double*, double*, int* FavorIso, double* ConstParam, int* NbParams,
                double* Parameters, int* UOrder, int* VOrder, double* Result, int* ErrorCode) const override
  {
    ++myNbCalls;
    *ErrorCode = 0;
    for (int l = 0; l < *NbParams; ++l)
    {
      const double u = *FavorIso == 1 ? *ConstParam : Parameters[l];
      const double v = *FavorIso == 1 ? Parameters[l] : *ConstParam;
      const gp_Pnt P = myF(u, v, *UOrder, *VOrder);
      for (int d = 0; d < *Dimension && d < 3; ++d)
      {
        Result[d + *Dimension * l] = P.Coord(d + 1);
      }
    }
  }

  mutable int myNbCalls = 0;

private:
  SurfaceFunction myF;
};

// d^k/dx^k of sin and cos.
double dsin(const double x, const int k)
{
  switch (k % 4)
  {
    case 0:
      return std::sin(x);
    case 1:
      return std::cos(x);
    case 2:
      return -std::sin(x);
    default:
      return -std::cos(x);
  }
}
double dcos(const double x, const int k)
{
  return dsin(x + M_PI / 2.0, k);
}

// (u, v, sin u cos v).
gp_Pnt sinCos(const double u, const double v, const int iu, const int iv)
{
  const double x = iv == 0 ? (iu == 0 ? u : (iu == 1 ? 1.0 : 0.0)) : 0.0;
  const double y = iu == 0 ? (iv == 0 ? v : (iv == 1 ? 1.0 : 0.0)) : 0.0;
  return gp_Pnt(x, y, dsin(u, iu) * dcos(v, iv));
}

// A polynomial of degree (3, 2): (u + v, u v^2 - 2 u^3, 1 + u^2 v).
gp_Pnt polynomial(const double u, const double v, const int iu, const int iv)
{
  auto mono = [](const double x, const int p, const int k) {
    if (k > p)
      return 0.0;
    double c = 1.0;
    for (int i = 0; i < k; ++i)
      c *= (p - i);
    return c * std::pow(x, p - k);
  };
  const double X = mono(u, 1, iu) * mono(v, 0, iv) + mono(u, 0, iu) * mono(v, 1, iv);
  const double Y = mono(u, 1, iu) * mono(v, 2, iv) - 2.0 * mono(u, 3, iu) * mono(v, 0, iv);
  const double Z = mono(u, 0, iu) * mono(v, 0, iv) + mono(u, 2, iu) * mono(v, 1, iv);
  return gp_Pnt(X, Y, Z);
}

// Sphere of radius 2 in spherical coordinates.
gp_Pnt sphere(const double u, const double v, const int iu, const int iv)
{
  const double r = 2.0;
  return gp_Pnt(r * dcos(v, iv) * dcos(u, iu), r * dcos(v, iv) * dsin(u, iu), iu == 0 ? r * dsin(v, iv) : 0.0);
}

// A bump (u, v, 2 exp(-4 (u^2 + v^2))).
gp_Pnt bump(const double u, const double v, const int iu, const int iv)
{
  auto g = [](const double x, const int k) {
    const double e = 2.0 * std::exp(-4.0 * x * x);
    return k == 0 ? e : (k == 1 ? -8.0 * x * e : (64.0 * x * x - 8.0) * e);
  };
  const double x = iv == 0 ? (iu == 0 ? u : (iu == 1 ? 1.0 : 0.0)) : 0.0;
  const double y = iu == 0 ? (iv == 0 ? v : (iv == 1 ? 1.0 : 0.0)) : 0.0;
  return gp_Pnt(x, y, 0.5 * g(u, iu) * g(v, iv));
}

struct Problem
{
  double        tol        = 1e-4;
  double        frontTol   = 1e-4;
  double        u0 = 0.0, u1 = 1.0, v0 = 0.0, v1 = 1.0;
  GeomAbs_Shape contU      = GeomAbs_C1;
  GeomAbs_Shape contV      = GeomAbs_C1;
  int           degU = 8, degV = 8, maxPatch = 100, precision = 1;
  int           n1 = 0, n2 = 0, n3 = 1;
};

AdvApp2Var_ApproxAFunc2Var approximate(const Problem& theSetup, const AdvApp2Var_EvaluatorFunc2Var& theFunc,
                                       AdvApprox_Cutting& theU, AdvApprox_Cutting& theV)
{
  Handle(TColStd_HArray1OfReal) aNull1;
  Handle(TColStd_HArray2OfReal) aNull2;
  Handle(TColStd_HArray1OfReal) aTol   = new TColStd_HArray1OfReal(1, 1, theSetup.tol);
  Handle(TColStd_HArray2OfReal) aFront = new TColStd_HArray2OfReal(1, 1, 1, 4, theSetup.frontTol);
  return AdvApp2Var_ApproxAFunc2Var(theSetup.n1, theSetup.n2, theSetup.n3, aNull1, aNull1, aTol, aNull2, aNull2,
                                    aFront, theSetup.u0, theSetup.u1, theSetup.v0, theSetup.v1, GeomAbs_IsoV,
                                    theSetup.contU, theSetup.contV, theSetup.precision, theSetup.degU,
                                    theSetup.degV, theSetup.maxPatch, theFunc, theU, theV);
}

// Expects theCall to raise an E with theMessage.
template <class E>
void expectRaise(const std::function<void()>& theCall, const char* theMessage)
{
  try
  {
    theCall();
    ADD_FAILURE() << theMessage;
  }
  catch (const E& anError)
  {
    EXPECT_STREQ(anError.GetMessageString(), theMessage);
  }
}

// Largest distance between the surface and the function on a dense grid.
double deviation(const Handle(Geom_BSplineSurface)& theSurface, const SurfaceFunction& theF, const Problem& theSetup)
{
  double    aMax = 0.0;
  const int n    = 40;
  for (int i = 0; i <= n; ++i)
  {
    for (int j = 0; j <= n; ++j)
    {
      const double u = theSetup.u0 + (theSetup.u1 - theSetup.u0) * i / n;
      const double v = theSetup.v0 + (theSetup.v1 - theSetup.v0) * j / n;
      aMax           = std::max(aMax, theSurface->Value(u, v).Distance(theF(u, v, 0, 0)));
    }
  }
  return aMax;
}
} // namespace

TEST(AdvApp2Var_ApproxAFunc2Var, PolynomialOfLowDegreeIsReproducedOnOnePatch)
{
  Evaluator              aFunc(polynomial);
  AdvApprox_DichoCutting aCut;
  Problem                  aSetup;
  aSetup.u0 = -1.0;
  aSetup.v1 = 2.0;
  AdvApp2Var_ApproxAFunc2Var anApprox = approximate(aSetup, aFunc, aCut, aCut);
  ASSERT_TRUE(anApprox.HasResult());
  EXPECT_TRUE(anApprox.IsDone());
  const Handle(Geom_BSplineSurface) S = anApprox.Surface(1);
  ASSERT_FALSE(S.IsNull());
  EXPECT_EQ(S->NbUKnots(), 2);
  EXPECT_EQ(S->NbVKnots(), 2);
  EXPECT_LT(deviation(S, polynomial, aSetup), 1e-12);
  EXPECT_LT(anApprox.MaxError(3, 1), 1e-12);
}

TEST(AdvApp2Var_ApproxAFunc2Var, SmoothSurfacesWithinToleranceAndContinuousAtJoins)
{
  struct Case
  {
    const char*     name;
    SurfaceFunction f;
    double          u0, u1, v0, v1, tol;
    GeomAbs_Shape   cont;
    int             degree;
  };
  const Case aCases[] = {{"sin cos C2", sinCos, 0.0, M_PI, 0.0, M_PI, 1e-5, GeomAbs_C2, 6},
                         {"sin cos C0", sinCos, 0.0, M_PI, 0.0, M_PI, 1e-4, GeomAbs_C0, 6},
                         {"sphere C1", sphere, 0.0, 2.0, -1.0, 1.0, 1e-6, GeomAbs_C1, 6},
                         {"bump C2", bump, -1.0, 1.0, -1.0, 1.0, 1e-5, GeomAbs_C2, 8}};
  for (const Case& aCase : aCases)
  {
    Evaluator              aFunc(aCase.f);
    AdvApprox_DichoCutting aCut;
    Problem                aSetup;
    aSetup.u0 = aCase.u0;
    aSetup.u1 = aCase.u1;
    aSetup.v0 = aCase.v0;
    aSetup.v1 = aCase.v1;
    aSetup.tol = aSetup.frontTol = aCase.tol;
    aSetup.contU = aSetup.contV = aCase.cont;
    aSetup.degU = aSetup.degV = aCase.degree;
    AdvApp2Var_ApproxAFunc2Var anApprox = approximate(aSetup, aFunc, aCut, aCut);
    ASSERT_TRUE(anApprox.HasResult()) << aCase.name;
    EXPECT_TRUE(anApprox.IsDone()) << aCase.name;
    const Handle(Geom_BSplineSurface) S = anApprox.Surface(1);
    ASSERT_FALSE(S.IsNull()) << aCase.name;
    const double aDev = deviation(S, aCase.f, aSetup);
    EXPECT_LT(aDev, aCase.tol) << aCase.name;
    EXPECT_LE(aDev, 1.01 * anApprox.MaxError(3, 1) + 1e-15) << aCase.name;
    EXPECT_GT(S->NbUKnots() + S->NbVKnots(), 4) << aCase.name; // the grid was refined
    // Continuity across each inner U knot: one-sided finite differences of
    // order 1 (and 2 for C2) from both sides agree.
    const int aOrder = aCase.cont == GeomAbs_C2 ? 2 : (aCase.cont == GeomAbs_C1 ? 1 : 0);
    for (int k = 2; k < S->NbUKnots(); ++k)
    {
      const double u = S->UKnot(k), h = 1e-4;
      for (double v : {aCase.v0 + 0.3 * (aCase.v1 - aCase.v0), aCase.v0 + 0.77 * (aCase.v1 - aCase.v0)})
      {
        // Samples at u + k h from the left (k < 0) and the right (k > 0).
        auto at = [&S, u, v, h](const int k) { return gp_Vec(S->Value(u + k * h, v).XYZ()); };
        const gp_Vec P0 = at(0);
        EXPECT_LT(S->Value(u - 1e-12, v).Distance(S->Value(u + 1e-12, v)), 1e-9) << aCase.name;
        if (aOrder >= 1)
        {
          // One-sided first derivatives of second order.
          const gp_Vec aLeft  = (at(-2) - 4.0 * at(-1) + 3.0 * P0) / (2 * h);
          const gp_Vec aRight = (-3.0 * P0 + 4.0 * at(1) - at(2)) / (2 * h);
          EXPECT_LT((aLeft - aRight).Magnitude(), 1e-5) << aCase.name << " u = " << u;
        }
        if (aOrder >= 2)
        {
          // One-sided second derivatives of second order.
          const gp_Vec aLeft  = (2.0 * P0 - 5.0 * at(-1) + 4.0 * at(-2) - at(-3)) / (h * h);
          const gp_Vec aRight = (2.0 * P0 - 5.0 * at(1) + 4.0 * at(2) - at(3)) / (h * h);
          EXPECT_LT((aLeft - aRight).Magnitude(), 1e-3) << aCase.name << " u = " << u;
        }
      }
    }
  }
}

namespace
{
// A cutting object with a fixed answer; the parameter is the middle of the
// interval when it answers yes, and theRefused (outside) when it says no.
class FixedCutting : public AdvApprox_Cutting
{
public:
  FixedCutting(const bool theAnswer, const double theRefused = 5.0)
      : myAnswer(theAnswer),
        myRefused(theRefused)
  {
  }

  Standard_Boolean Value(const double a, const double b, double& theCut) const override
  {
    theCut = myAnswer ? 0.5 * (a + b) : myRefused;
    return myAnswer;
  }

private:
  bool   myAnswer;
  double myRefused;
};

// (u, v, u^2 (1 - u)^2 sin 6v).
gp_Pnt bumpSin(const double u, const double v, const int iu, const int iv)
{
  const double p[3] = {u * u * (1 - u) * (1 - u), 2 * u * (1 - u) * (1 - 2 * u), 2 - 12 * u + 12 * u * u};
  const double x    = iv == 0 ? (iu == 0 ? u : (iu == 1 ? 1.0 : 0.0)) : 0.0;
  const double y    = iu == 0 ? (iv == 0 ? v : (iv == 1 ? 1.0 : 0.0)) : 0.0;
  return gp_Pnt(x, y, p[iu] * std::pow(6.0, iv) * dsin(6.0 * v, iv));
}
} // namespace

TEST(AdvApp2Var_ApproxAFunc2Var, OnlyOneThreeDimensionalSubSpaceIsAcceptedBeforeAnyEvaluation)
{
  struct Case
  {
    int n1, n2, n3;
  };
  for (const Case& aCase : {Case{1, 0, 0}, Case{0, 0, 2}, Case{0, 1, 0}, Case{0, 0, 0}, Case{1, 0, 1}})
  {
    Evaluator              aFunc(sinCos);
    AdvApprox_DichoCutting aCut;
    Problem                aProblem;
    aProblem.n1 = aCase.n1;
    aProblem.n2 = aCase.n2;
    aProblem.n3 = aCase.n3;
    EXPECT_THROW(approximate(aProblem, aFunc, aCut, aCut), Standard_ConstructionError)
      << aCase.n1 << aCase.n2 << aCase.n3;
    EXPECT_EQ(aFunc.myNbCalls, 0);
  }
  // Continuities other than C0, C1, C2, U tested first.
  Evaluator              aFunc(sinCos);
  AdvApprox_DichoCutting aCut;
  Problem                aProblem;
  aProblem.contU = GeomAbs_G1;
  aProblem.contV = GeomAbs_CN;
  expectRaise<Standard_ConstructionError>([&]() { approximate(aProblem, aFunc, aCut, aCut); },
                                          "AdvApp2Var_ApproxAFunc2Var : UContinuity Error");
  aProblem.contU = GeomAbs_C2;
  expectRaise<Standard_ConstructionError>([&]() { approximate(aProblem, aFunc, aCut, aCut); },
                                          "AdvApp2Var_ApproxAFunc2Var : VContinuity Error");
}

TEST(AdvApp2Var_ApproxAFunc2Var, CutPermissionAllowsOnlyDirectionsThatSaidYes)
{
  struct Case
  {
    int  nu, nv, m;
    bool u, v;
    int  code;
  };
  const Case aCases[] = {
    {1, 1, 1, true, true, 0},   // no room at all
    {1, 1, 2, true, false, 1},  // U alone fits (was "U or V")
    {1, 1, 2, true, true, 3},   // both fit, U by default
    {2, 1, 2, true, true, 0},   // after one cut nothing fits
    {1, 3, 7, true, true, 4},   // both fit, V by default, not both at once
    {1, 1, 4, true, false, 1},  // both at once fit, only U said yes
    {1, 1, 4, false, true, 2},  // only V said yes
    {1, 1, 4, true, true, 5},   // both at once
    {1, 1, 4, false, false, 0}, //
    {1, 1, 3, false, true, 2},  // a V-only yes is not ignored
    {2, 1, 3, true, true, 1},   // only a cut in U fits
    {1, 2, 3, true, true, 2},   // only a cut in V fits
    {1, 2, 3, true, false, 0},  // ... and V said no
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_EQ(AdvApp2Var_ApproxAFunc2Var::CutPermission(aCase.nu, aCase.nv, aCase.m, aCase.u, aCase.v), aCase.code)
      << aCase.nu << " " << aCase.nv << " " << aCase.m << " " << aCase.u << aCase.v;
  }
}

TEST(AdvApp2Var_ApproxAFunc2Var, RefusedDirectionIsNeverCut)
{
  // U may be cut, V may not (its object writes 5, outside the domain): the
  // grid is refined in U only and the V parameters stay the two ends.
  Evaluator    aFunc(bumpSin);
  FixedCutting aYes(true), aNo(false);
  Problem      aProblem;
  aProblem.degV     = 3;
  aProblem.maxPatch = 4;
  AdvApp2Var_ApproxAFunc2Var anApprox = approximate(aProblem, aFunc, aYes, aNo);
  EXPECT_TRUE(anApprox.HasResult());
  ASSERT_FALSE(anApprox.Surface(1).IsNull());
  EXPECT_EQ(anApprox.Surface(1)->NbVKnots(), 2);

  // V alone may be cut and one cut fits (NU = NV = 1, budget 3): the V cut
  // is made although U said no.
  Evaluator aFunc2(bumpSin);
  aProblem.maxPatch = 3;
  aProblem.degV     = 5;
  AdvApp2Var_ApproxAFunc2Var anApprox2 = approximate(aProblem, aFunc2, aNo, aYes);
  EXPECT_TRUE(anApprox2.HasResult());
  ASSERT_FALSE(anApprox2.Surface(1).IsNull());
  EXPECT_EQ(anApprox2.Surface(1)->NbUKnots(), 2);
  EXPECT_GT(anApprox2.Surface(1)->NbVKnots(), 2);
}

TEST(AdvApp2Var_ApproxAFunc2Var, DegreesBelowTheContinuityAreRaisedConsistently)
{
  // C2 and C2 with maximum degrees 3: the limits are 6 coefficients, and the
  // surface is built with them.
  Evaluator              aFunc(polynomial);
  AdvApprox_DichoCutting aCut;
  Problem                aProblem;
  aProblem.contU = aProblem.contV = GeomAbs_C2;
  aProblem.degU = aProblem.degV = 3;
  AdvApp2Var_ApproxAFunc2Var anApprox = approximate(aProblem, aFunc, aCut, aCut);
  EXPECT_TRUE(anApprox.IsDone());
  EXPECT_EQ(anApprox.UDegree(), 5);
  EXPECT_EQ(anApprox.VDegree(), 5);
  ASSERT_FALSE(anApprox.Surface(1).IsNull());
  EXPECT_EQ(anApprox.Surface(1)->UDegree(), 5);
  EXPECT_LT(deviation(anApprox.Surface(1), polynomial, aProblem), 1e-12);
}

TEST(AdvApp2Var_ApproxAFunc2Var, ErrorsQueriesAndDump)
{
  Evaluator              aFunc(polynomial);
  AdvApprox_DichoCutting aCut;
  Problem                aProblem;
  AdvApp2Var_ApproxAFunc2Var anApprox = approximate(aProblem, aFunc, aCut, aCut);
  EXPECT_TRUE(anApprox.MaxError(1).IsNull());
  EXPECT_TRUE(anApprox.VFrontError(2).IsNull());
  EXPECT_FALSE(anApprox.MaxError(3).IsNull());
  EXPECT_EQ(anApprox.CritError(3, 1), 0.0);
  EXPECT_LE(anApprox.AverageError(3, 1), anApprox.MaxError(3, 1) + 1e-15);
  struct Raise
  {
    std::function<void()> call;
    const char*           message;
  };
  const Raise aRaises[] = {
    {[&]() { anApprox.MaxError(0); }, "AdvApp2Var_ApproxAFunc2Var::MaxError : Dimension must be equal to 1,2 or 3 !"},
    {[&]() { anApprox.UFrontError(4); },
     "AdvApp2Var_ApproxAFunc2Var::UFrontError : Dimension must be equal to 1,2 or 3 !"},
    {[&]() { anApprox.MaxError(3, 2); }, "AdvApp2Var_ApproxAFunc2Var::MaxError: ONE Surface 3D only !"},
    {[&]() { anApprox.AverageError(2, 1); }, "AdvApp2Var_ApproxAFunc2Var::AverageError : ONE Surface 3D only !"},
    {[&]() { anApprox.CritError(3, 0); }, "AdvApp2Var_ApproxAFunc2Var::CritError: ONE Surface 3D only !"},
  };
  for (const Raise& aRaise : aRaises)
  {
    expectRaise<Standard_OutOfRange>(aRaise.call, aRaise.message);
  }
  std::ostringstream aStream;
  anApprox.Dump(aStream);
  const std::string aText = aStream.str();
  EXPECT_NE(aText.find("There is a result within the requested tolerance 0.0001"), std::string::npos);
  EXPECT_NE(aText.find("Degree of Bezier patches in U : "), std::string::npos);
  EXPECT_NE(aText.find("Number of knots in U : 2"), std::string::npos);
}

TEST(AdvApp2Var_ApproxAFunc2Var, DegenerateInputNeverCrashesOrHangs)
{
  AdvApprox_DichoCutting aCut;
  // A zero tolerance: refined up to the budget, accepted outside tolerance.
  {
    Evaluator aFunc(sinCos);
    Problem   aProblem;
    aProblem.tol = aProblem.frontTol = 0.0;
    aProblem.maxPatch                = 4;
    AdvApp2Var_ApproxAFunc2Var anApprox = approximate(aProblem, aFunc, aCut, aCut);
    EXPECT_TRUE(anApprox.HasResult());
    EXPECT_FALSE(anApprox.IsDone());
    std::ostringstream aStream;
    anApprox.Dump(aStream);
    EXPECT_NE(aStream.str().find("There is a result WITHOUT the requested tolerance 0"), std::string::npos);
  }
  // An empty U range and infinite bounds: a construction error, no crash.
  struct Case
  {
    double u0, u1;
  };
  for (const Case& aCase : {Case{0.5, 0.5}, Case{0.0, HUGE_VAL}})
  {
    Evaluator aFunc(sinCos);
    Problem   aProblem;
    aProblem.u0       = aCase.u0;
    aProblem.u1       = aCase.u1;
    aProblem.maxPatch = 4;
    try
    {
      AdvApp2Var_ApproxAFunc2Var anApprox = approximate(aProblem, aFunc, aCut, aCut);
      EXPECT_FALSE(anApprox.IsDone());
    }
    catch (const Standard_Failure&)
    {
    }
  }
}

namespace
{
// Satisfied when the patch is at most half the domain wide in U; records
// that width.
class WidthCriterion : public AdvApp2Var_Criterion
{
public:
  WidthCriterion(const double theMax, const AdvApp2Var_CriterionType theType,
                 const AdvApp2Var_CriterionRepartition thePartition)
  {
    myMaxValue  = theMax;
    myType      = theType;
    myPartition = thePartition;
  }

  void Value(AdvApp2Var_Patch& P, const AdvApp2Var_Context&) const override { P.SetCritValue(P.U1() - P.U0()); }

  Standard_Boolean IsSatisfied(const AdvApp2Var_Patch& P) const override { return P.CritValue() < myMaxValue; }
};
} // namespace

TEST(AdvApp2Var_ApproxAFunc2Var, CriterionAloneOnARegularGrid)
{
  // The tolerances never cut; the criterion asks for patches narrower than
  // 0.3: the grid becomes regular with 4 intervals per direction.
  Evaluator              aFunc(sinCos);
  AdvApprox_DichoCutting aCut;
  WidthCriterion         aCrit(0.3, AdvApp2Var_CriterionAlone, AdvApp2Var_RegularGrid);
  Handle(TColStd_HArray1OfReal) aNull1;
  Handle(TColStd_HArray2OfReal) aNull2;
  Handle(TColStd_HArray1OfReal) aTol   = new TColStd_HArray1OfReal(1, 1, 1e-3);
  Handle(TColStd_HArray2OfReal) aFront = new TColStd_HArray2OfReal(1, 1, 1, 4, 1e-3);
  AdvApp2Var_ApproxAFunc2Var    anApprox(0, 0, 1, aNull1, aNull1, aTol, aNull2, aNull2, aFront, 0.0, 1.0, 0.0, 1.0,
                                      GeomAbs_IsoV, GeomAbs_C1, GeomAbs_C1, 1, 8, 8, 100, aFunc, aCrit, aCut, aCut);
  EXPECT_TRUE(anApprox.HasResult());
  const Handle(Geom_BSplineSurface) S = anApprox.Surface(1);
  ASSERT_FALSE(S.IsNull());
  ASSERT_EQ(S->NbUKnots(), 5);
  ASSERT_EQ(S->NbVKnots(), 5);
  for (int k = 1; k <= 5; ++k)
  {
    EXPECT_NEAR(S->UKnot(k), 0.25 * (k - 1), 1e-15);
    EXPECT_NEAR(S->VKnot(k), 0.25 * (k - 1), 1e-15);
  }
  EXPECT_DOUBLE_EQ(anApprox.CritError(3, 1), 0.25);
}
