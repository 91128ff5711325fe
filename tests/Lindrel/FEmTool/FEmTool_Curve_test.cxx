// Piecewise polynomial curves in a Hermite-Jacobi base: polynomials given by
// their end derivatives are reproduced, element lookup, arc length against
// closed forms, canonical form, degree changes.
#include <FEmTool_Curve.hxx>

#include <PLib.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include "FEmTool_TestTools.hxx"

#include <functional>

namespace
{
// Derivative of order theOrder (0..2) of coordinate theDim at theU.
typedef std::function<double(int theDim, int theOrder, double theU)> CurveFunc;

// Derivative of order theOrder at u of the power-basis polynomial theC.
template <size_t N>
double powerDerivative(const double (&theC)[N], const int theOrder, const double u)
{
  double s = 0.0;
  for (int k = static_cast<int>(N) - 1; k >= theOrder; --k)
  {
    double f = 1.0;
    for (int m = 0; m < theOrder; ++m)
      f *= (k - m);
    s = s * u + f * theC[k];
  }
  return s;
}

// Cubic: (U^3 - U, 2U^2 + 1, -U^3 + 3U).
double cubic(const int theDim, const int theOrder, const double u)
{
  static const double c[3][4] = {{0, -1, 0, 1}, {1, 0, 2, 0}, {0, 3, 0, -1}};
  return powerDerivative(c[theDim], theOrder, u);
}

// Quintic: (U^5 - 2U^2, U^4 + U^3 - U).
double quintic(const int theDim, const int theOrder, const double u)
{
  static const double c[2][6] = {{0, 0, -2, 0, 0, 1}, {0, -1, 0, 1, 1, 0}};
  return powerDerivative(c[theDim], theOrder, u);
}

// Coefficient rows (from theLowerRow) of an element on [theA, theB] whose
// curve is a polynomial of degree at most 2n + 1: the end values and
// U-derivatives in the Hermite rows, the rest 0.
TColStd_Array2OfReal hermiteRows(const CurveFunc& theC, const int theDim, const int theN, const int theW,
                                 const double theA, const double theB, const int theLowerRow = 0)
{
  TColStd_Array2OfReal aRows(theLowerRow, theLowerRow + theW, 1, theDim);
  aRows.Init(0.0);
  for (int d = 0; d < theDim; ++d)
    for (int i = 0; i <= theN; ++i)
    {
      aRows(theLowerRow + i, d + 1)            = theC(d, i, theA);
      aRows(theLowerRow + theN + 1 + i, d + 1) = theC(d, i, theB);
    }
  return aRows;
}

Handle(FEmTool_Curve) makeCurve(const CurveFunc& theC, const int theDim, const int theContinuity, const int theW,
                                const std::vector<double>& theKnots)
{
  Handle(PLib_Base)     aBase  = new PLib_HermitJacobi(theW, theContinuity);
  const int             aN     = PLib::NivConstr(theContinuity);
  const int             aNbEl  = static_cast<int>(theKnots.size()) - 1;
  Handle(FEmTool_Curve) aCurve = new FEmTool_Curve(theDim, aNbEl, aBase, 1e-6);
  for (int i = 0; i <= aNbEl; ++i)
    aCurve->Knots()(i + 1) = theKnots[i];
  for (int e = 1; e <= aNbEl; ++e)
    aCurve->SetElement(e, hermiteRows(theC, theDim, aN, theW, theKnots[e - 1], theKnots[e]));
  return aCurve;
}

void expectCurve(const Handle(FEmTool_Curve)& theCurve, const CurveFunc& theC, const double theU,
                 const double theTol)
{
  const int            aDim = theCurve->Dimension();
  TColStd_Array1OfReal aP(3, 2 + aDim), aD1(0, aDim - 1), aD2(1, aDim);
  theCurve->D0(theU, aP);
  theCurve->D1(theU, aD1);
  theCurve->D2(theU, aD2);
  for (int d = 0; d < aDim; ++d)
  {
    // Relative to the size of the values.
    const auto aTol = [&](const double v) { return theTol * std::max(1.0, std::fabs(v)); };
    EXPECT_NEAR(aP(3 + d), theC(d, 0, theU), aTol(theC(d, 0, theU))) << "U = " << theU << ", coordinate " << d;
    EXPECT_NEAR(aD1(d), theC(d, 1, theU), aTol(theC(d, 1, theU))) << "U = " << theU << ", coordinate " << d;
    EXPECT_NEAR(aD2(1 + d), theC(d, 2, theU), aTol(theC(d, 2, theU))) << "U = " << theU << ", coordinate " << d;
  }
}

// Arc length of (U, U^2) from 0 to u.
double parabolaLength(const double u)
{
  return 0.5 * u * std::sqrt(1.0 + 4.0 * u * u) + 0.25 * std::asinh(2.0 * u);
}
} // namespace

TEST(FEmTool_Curve, PolynomialsAreReproducedWithTheirDerivatives)
{
  // Elements of unequal lengths (the derivative rows are scaled by h/2),
  // points outside the knots extrapolate the end elements.
  const std::vector<double> aKnots = {0.0, 0.5, 2.0, 2.3};
  const struct
  {
    CurveFunc curve;
    int       dim, continuity, degree;
  } aCases[] = {{cubic, 3, 2, 3}, {cubic, 3, 2, 9}, {cubic, 3, 4, 6}, {quintic, 2, 4, 5}, {quintic, 2, 4, 14}};
  for (const auto& aCase : aCases)
  {
    Handle(FEmTool_Curve) aCurve = makeCurve(aCase.curve, aCase.dim, aCase.continuity, aCase.degree, aKnots);
    EXPECT_EQ(aCurve->NbElements(), 3);
    EXPECT_EQ(aCurve->Dimension(), aCase.dim);
    EXPECT_EQ(aCurve->Degree(2), aCase.degree);
    EXPECT_EQ(aCurve->Base()->WorkDegree(), aCase.degree);
    for (const double u : {-0.4, 0.0, 0.1, 0.5, 0.77, 1.3, 2.0, 2.29, 2.3, 2.8, 0.5, 0.25})
      expectCurve(aCurve, aCase.curve, u, 1e-11);
  }
}

TEST(FEmTool_Curve, ElementsReadBackAndCanonicalForm)
{
  const int                 aW     = 8;
  Handle(PLib_Base)         aBase  = new PLib_HermitJacobi(aW, 4); // C2
  Handle(FEmTool_Curve)     aCurve = new FEmTool_Curve(2, 2, aBase, 0.0);
  const std::vector<double> aKnots = {1.0, 1.4, 3.0};
  for (int i = 0; i < 3; ++i)
    aCurve->Knots()(i + 1) = aKnots[i];
  TColStd_Array2OfReal aIn(7, 7 + aW, -1, 0), aOut(2, 2 + aW, 4, 5);
  for (int e = 1; e <= 2; ++e)
  {
    for (int k = 0; k <= aW; ++k)
      for (int d = 0; d < 2; ++d)
        aIn(7 + k, d - 1) = std::sin(1.7 * k + 2.3 * d + e);
    aCurve->SetElement(e, aIn);
    aCurve->GetElement(e, aOut);
    for (int k = 0; k <= aW; ++k)
      for (int d = 0; d < 2; ++d)
        EXPECT_NEAR(aOut(2 + k, 4 + d), aIn(7 + k, d - 1), 1e-14);
  }
  EXPECT_THROW(aCurve->SetElement(0, aIn), Standard_OutOfRange);
  EXPECT_THROW(aCurve->GetElement(3, aOut), Standard_OutOfRange);

  // The canonical form of element e, a polynomial in t, gives the curve at
  // U = knots(e) + (t + 1) h / 2 (the elements do not join: points off the
  // common knot).
  TColStd_Array1OfReal aPoly(0, 2 * 2 * (aW + 1) - 1);
  aCurve->GetPolynom(aPoly);
  for (int e = 1; e <= 2; ++e)
    for (const double t : {-0.95, -0.3, 0.6, 1.0})
    {
      TColStd_Array1OfReal aP(1, 2);
      aCurve->D0(aKnots[e - 1] + (t + 1.0) * 0.5 * (aKnots[e] - aKnots[e - 1]), aP);
      for (int d = 0; d < 2; ++d)
      {
        double s = 0.0;
        for (int k = aW; k >= 0; --k)
          s = s * t + aPoly((e - 1) * 2 * (aW + 1) + 2 * k + d);
        EXPECT_NEAR(s, aP(1 + d), 1e-13);
      }
    }
  // The end values are the value rows.
  TColStd_Array1OfReal aP(1, 2);
  aCurve->D0(3.0, aP);
  EXPECT_NEAR(aP(1), aIn(7 + 3, -1), 1e-14);
}

TEST(FEmTool_Curve, ElementLookupAtKnots)
{
  // Constant elements 1, 2, 3 (C0 base of degree 1: the rows are the end
  // values), so that the element used shows in the value.
  Handle(PLib_Base)     aBase  = new PLib_HermitJacobi(1, 0);
  Handle(FEmTool_Curve) aCurve = new FEmTool_Curve(1, 3, aBase, 0.0);
  for (int i = 1; i <= 4; ++i)
    aCurve->Knots()(i) = i - 1.0;
  for (int e = 1; e <= 3; ++e)
  {
    TColStd_Array2OfReal aRows(0, 1, 1, 1);
    aRows.Init(e);
    aCurve->SetElement(e, aRows);
  }
  TColStd_Array1OfReal aP(1, 1);
  const auto           aAt = [&](const double u) {
    aCurve->D0(u, aP);
    return aP(1);
  };
  EXPECT_EQ(aAt(1.0), 1.0); // nothing cached: the left element
  EXPECT_EQ(aAt(1.5), 2.0);
  EXPECT_EQ(aAt(1.0), 2.0); // the cached element holds the knot
  EXPECT_EQ(aAt(2.0), 2.0);
  EXPECT_EQ(aAt(0.5), 1.0);
  EXPECT_EQ(aAt(2.0), 2.0); // left element again
  EXPECT_EQ(aAt(-7.0), 1.0);
  EXPECT_EQ(aAt(9.0), 3.0);
  EXPECT_EQ(aAt(1.5), 2.0);
  // A knot moved through Knots() is noticed by the next evaluation.
  aCurve->Knots()(2) = 1.6;
  EXPECT_EQ(aAt(1.5), 1.0);
  // Degree 1 elements have no second derivative.
  TColStd_Array1OfReal aD2(1, 1);
  aCurve->D2(0.5, aD2);
  EXPECT_EQ(aD2(1), 0.0);

  // One element: every U evaluates it.
  Handle(FEmTool_Curve) aOne = makeCurve(cubic, 3, 2, 5, {0.0, 2.0});
  for (const double u : {-3.0, 0.0, 1.0, 2.0, 5.0})
    expectCurve(aOne, cubic, u, 1e-9);
}

TEST(FEmTool_Curve, LengthAgainstClosedForms)
{
  // A straight line of speed 3, (1 + U, 2U - 1, 2U), on four elements.
  const CurveFunc aLine = [](const int d, const int k, const double u) {
    static const double p[3] = {1.0, -1.0, 0.0}, v[3] = {1.0, 2.0, 2.0};
    return k == 0 ? p[d] + v[d] * u : (k == 1 ? v[d] : 0.0);
  };
  Handle(FEmTool_Curve) aCurve = makeCurve(aLine, 3, 2, 5, {0.0, 1.0, 2.0, 4.0, 4.5});
  double                aLen   = -1.0;
  const struct
  {
    double u1, u2;
  } aSpans[] = {{0.5, 3.0}, {1.2, 1.2}, {-2.0, -1.0}, {-1.0, 5.0}, {0.0, 4.5}, {2.5, 3.5}, {5.0, 6.0}, {1.0, 2.0}};
  for (const auto& aS : aSpans)
  {
    aCurve->Length(aS.u1, aS.u2, aLen);
    EXPECT_NEAR(aLen, 3.0 * (aS.u2 - aS.u1), 1e-10) << aS.u1 << " .. " << aS.u2;
  }
  expectRaise<Standard_OutOfRange>([&]() { aCurve->Length(3.0, 1.0, aLen); }, "FEmTool_Curve::Length");

  // The parabola (U, U^2) over five elements (a quadratic is exact in a C1
  // base); a second call reuses the whole-element lengths.
  const CurveFunc aParab = [](const int d, const int k, const double u) {
    if (d == 0)
      return k == 0 ? u : (k == 1 ? 1.0 : 0.0);
    return k == 0 ? u * u : (k == 1 ? 2.0 * u : 2.0);
  };
  Handle(FEmTool_Curve) aP = makeCurve(aParab, 2, 2, 7, {-1.0, -0.2, 0.4, 1.0, 1.9, 3.0});
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& aS : {std::make_pair(-0.7, 2.6), std::make_pair(-1.0, 3.0), std::make_pair(0.0, 0.3),
                           std::make_pair(-0.5, 1.5)})
    {
      aP->Length(aS.first, aS.second, aLen);
      EXPECT_NEAR(aLen, parabolaLength(aS.second) - parabolaLength(aS.first), 1e-9);
    }
}

TEST(FEmTool_Curve, DegreeSettingAndReduction)
{
  const int                 aW = 9;
  const std::vector<double> aKnots = {0.0, 0.5, 2.0};
  Handle(FEmTool_Curve)     aCurve = makeCurve(cubic, 3, 2, aW, aKnots);
  expectRaise<Standard_OutOfRange>([&]() { aCurve->SetDegree(1, aW + 1); }, "FEmTool_Curve::SetDegree");
  EXPECT_EQ(aCurve->Degree(1), aW);
  EXPECT_THROW(aCurve->Degree(3), Standard_OutOfRange);

  // Interior coefficients all 0: reduced to 2n + 1 = 3 at no error, the
  // curve unchanged.
  int    aNew = -1;
  double anErr = -1.0;
  aCurve->ReduceDegree(1, 1e-9, aNew, anErr);
  EXPECT_EQ(aNew, 3);
  EXPECT_EQ(anErr, 0.0);
  EXPECT_EQ(aCurve->Degree(1), 3);
  for (const double u : {0.0, 0.2, 0.5})
    expectCurve(aCurve, cubic, u, 1e-12);
  // Never up, never below 2n + 1.
  aCurve->SetDegree(2, 2);
  EXPECT_EQ(aCurve->Degree(2), 2);
  aCurve->ReduceDegree(2, 1.0, aNew, anErr);
  EXPECT_EQ(aNew, 3);
  EXPECT_EQ(aCurve->Degree(2), 2);

  // Interior coefficients 1e-3 (row 8) and 1e-9 (row 6): within 1e-6 only
  // row 9 goes; within 1 everything above 3 goes, the curve moving by at
  // most the reported error.
  TColStd_Array2OfReal aRows = hermiteRows(cubic, 3, 1, aW, aKnots[1], aKnots[2]);
  aRows(8, 1)                = 1e-3;
  aRows(6, 2)                = 1e-9;
  aCurve->SetDegree(2, aW);
  aCurve->SetElement(2, aRows);
  aCurve->ReduceDegree(2, 1e-6, aNew, anErr);
  EXPECT_EQ(aNew, 8);
  EXPECT_EQ(anErr, 0.0);
  const auto aSample = [&]() {
    std::vector<double> aV;
    for (int s = 1; s < 100; ++s)
    {
      TColStd_Array1OfReal aP(1, 3);
      aCurve->D0(aKnots[1] + (aKnots[2] - aKnots[1]) * s / 100.0, aP);
      aV.insert(aV.end(), {aP(1), aP(2), aP(3)});
    }
    return aV;
  };
  const std::vector<double> aBefore = aSample();
  aCurve->ReduceDegree(2, 1.0, aNew, anErr);
  EXPECT_EQ(aNew, 3);
  EXPECT_GT(anErr, 1e-3);
  const std::vector<double> anAfter = aSample();
  double                    aDev    = 0.0;
  for (size_t i = 0; i < aBefore.size(); ++i)
    aDev = std::max(aDev, std::fabs(aBefore[i] - anAfter[i]));
  EXPECT_GT(aDev, 1e-4);
  EXPECT_LE(aDev, anErr);
}

TEST(FEmTool_Curve, TruncationMatchesTheBaseOfTheLowerDegree)
{
  // The base is hierarchical: a curve of degree 14 cut to degree k by
  // ReduceDegree is the curve with the same first k + 1 coefficients in the
  // base of working degree k.
  for (const int aCont : {0, 2, 4})
  {
    const int             aN = PLib::NivConstr(aCont);
    Handle(FEmTool_Curve) aFull =
      new FEmTool_Curve(1, 1, new PLib_HermitJacobi(14, aCont), 0.0);
    aFull->Knots()(1) = -1.0;
    aFull->Knots()(2) = 1.0;
    TColStd_Array2OfReal aRows(0, 14, 1, 1);
    for (int k = 0; k <= 14; ++k)
      aRows(k, 1) = k <= 2 * aN + 1 ? std::cos(k + 1.0) : std::pow(0.3, k);
    aFull->SetElement(1, aRows);
    int    aNew  = 0;
    double anErr = 0.0;
    aFull->ReduceDegree(1, 1e-4, aNew, anErr);
    ASSERT_LT(aNew, 14);
    ASSERT_GE(aNew, 2 * aN + 1);

    Handle(FEmTool_Curve) aLow = new FEmTool_Curve(1, 1, new PLib_HermitJacobi(aNew, aCont), 0.0);
    aLow->Knots()(1) = -1.0;
    aLow->Knots()(2) = 1.0;
    aLow->SetElement(1, aRows);
    for (const double u : {-1.0, -0.35, 0.2, 0.9})
    {
      TColStd_Array1OfReal a(1, 1), b(1, 1);
      aFull->D0(u, a);
      aLow->D0(u, b);
      EXPECT_NEAR(a(1), b(1), 1e-13) << "continuity " << aCont << ", degree " << aNew;
    }
  }
  // A base that is not a Hermite-Jacobi one is refused.
  EXPECT_THROW(FEmTool_Curve(1, 1, Handle(PLib_Base)(), 0.0), Standard_ConstructionError);
}
