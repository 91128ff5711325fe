// Energy criteria of one element (tension, flexion, jerk): closed forms on
// straight lines, parabolas and cubics, exact polynomial integration of the
// element's canonical form for any coefficients, Hessian and gradient.
#include <FEmTool_Curve.hxx>
#include <FEmTool_ElementsOfRefMatrix.hxx>
#include <FEmTool_LinearFlexion.hxx>
#include <FEmTool_LinearJerk.hxx>
#include <FEmTool_LinearTension.hxx>

#include <PLib.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <math.hxx>
#include <math_GaussSetIntegration.hxx>
#include <math_IntegerVector.hxx>

#include "FEmTool_TestTools.hxx"

namespace
{
const GeomAbs_Shape THE_SHAPES[3] = {GeomAbs_C0, GeomAbs_C1, GeomAbs_C2};

Handle(FEmTool_ElementaryCriterion) criterion(const int theOrder, const int theW, const GeomAbs_Shape theShape)
{
  switch (theOrder)
  {
    case 1:
      return new FEmTool_LinearTension(theW, theShape);
    case 2:
      return new FEmTool_LinearFlexion(theW, theShape);
    default:
      return new FEmTool_LinearJerk(theW, theShape);
  }
}

const char* className(const int theOrder)
{
  return theOrder == 1 ? "FEmTool_LinearTension" : (theOrder == 2 ? "FEmTool_LinearFlexion" : "FEmTool_LinearJerk");
}

// Coefficient rows (relative to U) of a polynomial curve of degree at most
// 2n + 1 on [a, b]: its end values and derivatives; theDeriv(d, k, U).
template <class F>
Handle(TColStd_HArray2OfReal) hermiteRows(F theDeriv, const int theDim, const int theN, const int theW,
                                          const double theA, const double theB)
{
  Handle(TColStd_HArray2OfReal) aRows = new TColStd_HArray2OfReal(0, theW, 1, theDim, 0.0);
  for (int d = 1; d <= theDim; ++d)
    for (int i = 0; i <= theN; ++i)
    {
      aRows->SetValue(i, d, theDeriv(d, i, theA));
      aRows->SetValue(theN + 1 + i, d, theDeriv(d, i, theB));
    }
  return aRows;
}

// Integral over [-1, 1] of the square of the theOrder-th derivative of the
// polynomial with power coefficients theC (exact).
double squaredDerivativeIntegral(const std::vector<double>& theC, const int theOrder)
{
  // In extended precision: the sum cancels heavily at degree 14.
  std::vector<long double> aC(theC.begin(), theC.end());
  for (int m = 0; m < theOrder; ++m)
  {
    for (size_t k = 1; k < aC.size(); ++k)
      aC[k - 1] = k * aC[k];
    if (!aC.empty())
      aC.pop_back();
  }
  long double s = 0.0L;
  for (size_t i = 0; i < aC.size(); ++i)
    for (size_t j = 0; j < aC.size(); ++j)
      if ((i + j) % 2 == 0)
        s += aC[i] * aC[j] * 2.0L / (i + j + 1.0L);
  return static_cast<double>(s);
}
} // namespace

TEST(FEmTool_Criteria, ClosedFormEnergies)
{
  // Tension of a straight segment of length L over [a, b]: L^2 / (b - a).
  // Flexion of (U, alpha U^2): 4 alpha^2 (b - a).  Jerk of (U^3, U): 36 (b - a).
  for (int n = 0; n <= 2; ++n)
    for (const int aW : {2 * n + 1, 9, 14})
      for (const auto& anInt : {std::make_pair(0.0, 1.0), std::make_pair(-0.4, 2.6), std::make_pair(3.0, 3.25)})
      {
        const double a = anInt.first, b = anInt.second;
        const double aV[3] = {1.0, -2.0, 2.0}; // speed 3
        Handle(FEmTool_ElementaryCriterion) aT = new FEmTool_LinearTension(aW, THE_SHAPES[n]);
        aT->Set(hermiteRows([&](int d, int k, double u) { return k == 0 ? 0.5 + aV[d - 1] * u : (k == 1 ? aV[d - 1] : 0.0); },
                            3, n, aW, a, b));
        aT->Set(a, b);
        const double L = 3.0 * (b - a);
        EXPECT_NEAR(aT->Value(), L * L / (b - a), 1e-11 * L * L / (b - a)) << "n " << n << " W " << aW;

        // A parabola and a cubic are Hermite data for n >= 1.
        if (n >= 1)
        {
          const double alpha = 1.5;
          Handle(FEmTool_ElementaryCriterion) aF = new FEmTool_LinearFlexion(aW, THE_SHAPES[n]);
          aF->Set(hermiteRows(
            [&](int d, int k, double u) {
              if (d == 1)
                return k == 0 ? u : (k == 1 ? 1.0 : 0.0);
              return k == 0 ? alpha * u * u : (k == 1 ? 2.0 * alpha * u : 2.0 * alpha);
            },
            2, n, aW, a, b));
          aF->Set(a, b);
          EXPECT_NEAR(aF->Value(), 4.0 * alpha * alpha * (b - a), 1e-10 * (b - a)) << "n " << n << " W " << aW;

          Handle(FEmTool_ElementaryCriterion) aJ = new FEmTool_LinearJerk(aW, THE_SHAPES[n]);
          aJ->Set(hermiteRows(
            [&](int d, int k, double u) {
              if (d == 2)
                return k == 0 ? u : (k == 1 ? 1.0 : 0.0);
              return k == 0 ? u * u * u : (k == 1 ? 3.0 * u * u : 6.0 * u);
            },
            2, n, aW, a, b));
          aJ->Set(a, b);
          EXPECT_NEAR(aJ->Value(), 36.0 * (b - a), 1e-9 * std::max(1.0, 1.0 / (b - a))) << "n " << n << " W " << aW;
        }
      }
}

TEST(FEmTool_Criteria, AnyElementAgainstExactIntegration)
{
  // Every class, continuity and several working degrees, all built before
  // any is used (each keeps its own reference matrix); the energy of random
  // coefficients equals c^(1 - 2m) times the exact integral of the squared
  // m-th t-derivative of the element's canonical form, c = (b - a) / 2.
  const double a = 0.3, b = 2.1, c = 0.5 * (b - a);
  struct Case
  {
    int                                 order, n, w;
    Handle(FEmTool_ElementaryCriterion) crit;
  };
  std::vector<Case> aCases;
  for (const int aW : {14, 5, 9, 12})
    for (int n = 0; n <= 2; ++n)
      for (int m = 1; m <= 3; ++m)
        if (aW >= 2 * n + 1)
          aCases.push_back({m, n, aW, criterion(m, aW, THE_SHAPES[n])});

  for (const Case& aCase : aCases)
  {
    const int                     aDim  = 2;
    Handle(FEmTool_Curve)         aCurve = new FEmTool_Curve(aDim, 1, new PLib_HermitJacobi(aCase.w, THE_SHAPES[aCase.n]), 0.0);
    aCurve->Knots()(1)                   = a;
    aCurve->Knots()(2)                   = b;
    // One more row than the degree: it must not be read.
    Handle(TColStd_HArray2OfReal) aRows = new TColStd_HArray2OfReal(3, 4 + aCase.w, 1, aDim);
    for (int k = 0; k <= aCase.w + 1; ++k)
      for (int d = 1; d <= aDim; ++d)
        aRows->SetValue(3 + k, d, k > aCase.w ? 1e3 : std::sin(0.9 * k + 1.7 * d) / (1.0 + 0.2 * k));
    aCurve->SetElement(1, aRows->Array2());
    TColStd_Array1OfReal aPoly(1, aDim * (aCase.w + 1));
    aCurve->GetPolynom(aPoly);

    double anExpected = 0.0;
    std::vector<double> aPerDim(aDim + 1, 0.0);
    for (int d = 1; d <= aDim; ++d)
    {
      std::vector<double> aCoef(aCase.w + 1);
      for (int k = 0; k <= aCase.w; ++k)
        aCoef[k] = aPoly(1 + k * aDim + d - 1);
      aPerDim[d] = squaredDerivativeIntegral(aCoef, aCase.order) / std::pow(c, 2 * aCase.order - 1);
      anExpected += aPerDim[d];
    }
    aCase.crit->Set(aRows);
    aCase.crit->Set(a, b);
    const std::string aWhat =
      std::string(className(aCase.order)) + " n " + std::to_string(aCase.n) + " W " + std::to_string(aCase.w);
    EXPECT_NEAR(aCase.crit->Value(), anExpected, 1e-11 * anExpected) << aWhat;

    // 1/2 x^t H x is the energy of each coordinate and G = H x; H from a
    // lower bound of 0 and of 1 alike.
    for (int d = 1; d <= aDim; ++d)
    {
      math_Matrix aH(0, aCase.w, 0, aCase.w), aH1(1, aCase.w + 1, 1, aCase.w + 1);
      aCase.crit->Hessian(d, d, aH);
      aCase.crit->Hessian(d, d, aH1);
      math_Vector aG(0, aCase.w);
      aCase.crit->Gradient(d, aG);
      double aQuad = 0.0;
      for (int i = 0; i <= aCase.w; ++i)
      {
        double aHx = 0.0;
        for (int j = 0; j <= aCase.w; ++j)
        {
          EXPECT_EQ(aH(i, j), aH(j, i));
          EXPECT_EQ(aH(i, j), aH1(i + 1, j + 1));
          aHx += aH(i, j) * aRows->Value(3 + j, d);
        }
        EXPECT_NEAR(aG(i), aHx, 1e-12 * std::max(1.0, std::fabs(aHx)));
        aQuad += aHx * aRows->Value(3 + i, d);
      }
      EXPECT_NEAR(0.5 * aQuad, aPerDim[d], 1e-11 * anExpected) << aWhat;
    }
  }
}

TEST(FEmTool_Criteria, ShortArraysAndErrors)
{
  for (int m = 1; m <= 3; ++m)
  {
    const std::string                   aName = className(m);
    Handle(FEmTool_ElementaryCriterion) aCrit = criterion(m, 7, GeomAbs_C1);
    math_Matrix                         aH(0, 7, 0, 7);
    math_Vector                         aG(0, 7);
    expectRaise<Standard_DomainError>([&]() { aCrit->DependenceTable(); }, aName + "::DependenceTable");
    expectRaise<Standard_DomainError>([&]() { aCrit->Hessian(1, 1, aH); }, aName + "::DependenceTable");

    Handle(TColStd_HArray2OfReal) aRows = new TColStd_HArray2OfReal(0, 7, 1, 3);
    for (int k = 0; k <= 7; ++k)
      for (int d = 1; d <= 3; ++d)
        aRows->SetValue(k, d, std::cos(k + 3.0 * d));
    aCrit->Set(aRows);
    aCrit->Set(-1.0, 1.0);
    const Handle(TColStd_HArray2OfInteger) aDep = aCrit->DependenceTable();
    ASSERT_EQ(aDep->LowerRow(), 1);
    ASSERT_EQ(aDep->UpperRow(), 3);
    ASSERT_EQ(aDep->UpperCol(), 3);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(aDep->Value(i, j), i == j ? 1 : 0);
    expectRaise<Standard_DomainError>([&]() { aCrit->Hessian(1, 2, aH); }, aName + "::Hessian");
    expectRaise<Standard_OutOfRange>([&]() { aCrit->Hessian(0, 0, aH); }, aName + "::Hessian");
    expectRaise<Standard_OutOfRange>([&]() { aCrit->Gradient(4, aG); }, aName + "::Gradient");

    // A smaller Hessian is the leading block of the full one, the rest 0;
    // a shorter gradient uses the first rows of the coefficients.
    math_Matrix aSmall(0, 4, 0, 4, 7.0);
    aCrit->Hessian(2, 2, aH);
    aCrit->Hessian(2, 2, aSmall);
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j)
        EXPECT_EQ(aSmall(i, j), aH(i, j));
    math_Vector aShort(0, 3);
    aCrit->Gradient(2, aShort);
    for (int i = 0; i <= 3; ++i)
    {
      double s = 0.0;
      for (int j = 0; j <= 3; ++j)
        s += aH(i, j) * aRows->Value(j, 2);
      EXPECT_NEAR(aShort(i), s, 1e-12 * std::max(1.0, std::fabs(s)));
    }

    // Degrees up to 14, whether or not the tables are filled.
    EXPECT_NO_THROW(criterion(m, 14, GeomAbs_C2));
    expectRaise<Standard_ConstructionError>([&]() { criterion(m, 15, GeomAbs_C2); }, "Degree too high");
    expectRaise<Standard_ConstructionError>([&]() { criterion(m, 15, GeomAbs_C0); }, "Degree too high");
    EXPECT_STREQ(aCrit->DynamicType()->Name(), aName.c_str());
    EXPECT_TRUE(aCrit->IsKind(STANDARD_TYPE(FEmTool_ElementaryCriterion)));
  }
  Handle(FEmTool_ElementaryCriterion) aFlex = new FEmTool_LinearFlexion(5, GeomAbs_C2);
  EXPECT_FALSE(Handle(FEmTool_LinearFlexion)::DownCast(aFlex).IsNull());
  EXPECT_TRUE(Handle(FEmTool_LinearJerk)::DownCast(aFlex).IsNull());
}

TEST(FEmTool_ElementsOfRefMatrix, ProductsAndTheirIntegrals)
{
  Handle(PLib_Base) aBase = new PLib_HermitJacobi(9, GeomAbs_C1);
  expectRaise<Standard_ConstructionError>([&]() { FEmTool_ElementsOfRefMatrix(aBase, 4); },
                                          "FEmTool_ElementsOfRefMatrix");
  expectRaise<Standard_ConstructionError>([&]() { FEmTool_ElementsOfRefMatrix(aBase, -1); },
                                          "FEmTool_ElementsOfRefMatrix");
  FEmTool_ElementsOfRefMatrix aD2(aBase, 2);
  EXPECT_EQ(aD2.NbVariables(), 1);
  EXPECT_EQ(aD2.NbEquations(), 55);
  EXPECT_EQ(FEmTool_ElementsOfRefMatrix(new PLib_HermitJacobi(14, GeomAbs_C2), 1).NbEquations(), 120);

  // Entry k runs over i <= j row by row.
  math_Vector          aX(4, 4, 0.37), aF(2, 56), aShort(1, 54);
  TColStd_Array1OfReal aV(0, 9), aV1(0, 9), aV2(0, 9);
  EXPECT_TRUE(aD2.Value(aX, aF));
  aBase->D2(0.37, aV, aV1, aV2);
  int k = 2;
  for (int i = 0; i <= 9; ++i)
    for (int j = i; j <= 9; ++j)
      EXPECT_NEAR(aF(k++), aV2(i) * aV2(j), 1e-12 * std::max(1.0, std::fabs(aV2(i) * aV2(j))));
  expectRaise<Standard_OutOfRange>([&]() { aD2.Value(aX, aShort); }, "FEmTool_ElementsOfRefMatrix::Value");

  // Order 0 integrated: the interior functions (from 2n + 2 = 4) are
  // orthonormal on [-1, 1].
  FEmTool_ElementsOfRefMatrix    aD0(aBase, 0);
  const math_GaussSetIntegration anInt(aD0, math_Vector(1, 1, -1.0), math_Vector(1, 1, 1.0),
                                       math_IntegerVector(1, 1, 12));
  ASSERT_TRUE(anInt.IsDone());
  k = anInt.Value().Lower();
  for (int i = 0; i <= 9; ++i)
    for (int j = i; j <= 9; ++j, ++k)
    {
      if (i >= 4)
      {
        EXPECT_NEAR(anInt.Value()(k), i == j ? 1.0 : 0.0, 1e-13) << i << ", " << j;
      }
    }
}
