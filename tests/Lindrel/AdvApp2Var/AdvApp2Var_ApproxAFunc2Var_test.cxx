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
  };
  const Case aCases[] = {{"sin cos C2", sinCos, 0.0, M_PI, 0.0, M_PI, 1e-5, GeomAbs_C2},
                         {"sin cos C0", sinCos, 0.0, M_PI, 0.0, M_PI, 1e-4, GeomAbs_C0},
                         {"sphere C1", sphere, 0.0, 2.0, -1.0, 1.0, 1e-6, GeomAbs_C1}};
  for (const Case& aCase : aCases)
  {
    Evaluator              aFunc(aCase.f);
    AdvApprox_DichoCutting aCut;
    Problem                  aSetup;
    aSetup.u0 = aCase.u0;
    aSetup.u1 = aCase.u1;
    aSetup.v0 = aCase.v0;
    aSetup.v1 = aCase.v1;
    aSetup.tol = aSetup.frontTol = aCase.tol;
    aSetup.contU = aSetup.contV = aCase.cont;
    aSetup.degU = aSetup.degV = 6;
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
        const gp_Pnt P0 = S->Value(u, v);
        const gp_Pnt L1 = S->Value(u - h, v), L2 = S->Value(u - 2 * h, v);
        const gp_Pnt R1 = S->Value(u + h, v), R2 = S->Value(u + 2 * h, v);
        EXPECT_LT(S->Value(u - 1e-12, v).Distance(S->Value(u + 1e-12, v)), 1e-9) << aCase.name;
        if (aOrder >= 1)
        {
          // Second-order one-sided first derivatives.
          const gp_Vec aLeft  = (gp_Vec(L2.XYZ()) - 4.0 * gp_Vec(L1.XYZ()) + 3.0 * gp_Vec(P0.XYZ())) / (2 * h);
          const gp_Vec aRight = (-3.0 * gp_Vec(P0.XYZ()) + 4.0 * gp_Vec(R1.XYZ()) - gp_Vec(R2.XYZ())) / (2 * h);
          EXPECT_LT((aLeft - aRight).Magnitude(), 1e-5) << aCase.name << " u = " << u;
        }
        if (aOrder >= 2)
        {
          const gp_Vec aLeft  = (gp_Vec(P0.XYZ()) - 2.0 * gp_Vec(L1.XYZ()) + gp_Vec(L2.XYZ())) / (h * h);
          const gp_Vec aRight = (gp_Vec(P0.XYZ()) - 2.0 * gp_Vec(R1.XYZ()) + gp_Vec(R2.XYZ())) / (h * h);
          EXPECT_LT((aLeft - aRight).Magnitude(), 2e-3) << aCase.name << " u = " << u;
        }
      }
    }
  }
}
