/*
 * Builds the Hermite-Jacobi basis once as a table of power coefficients and serves conversion,
 * evaluation and degree reduction from it. The constructor fills the rows below 2n + 2 from the
 * Hermite matrix and the rest from myJacobi; no method shown here changes the table afterwards.
 * ToCoefficients multiplies by that table, while D0 to D3 all go through evaluate, which uses it
 * for the Hermite rows only and leaves the higher functions to myJacobi. ReduceDegree needs only
 * the maxima kept by myJacobi.
 */
#include <PLib_HermitJacobi.hxx>

#include <PLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <math_Matrix.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(PLib_HermitJacobi, PLib_Base)

namespace
{
// Runs in the initializer of myWorkDegree, the first member, so a bad degree raises before
// myJacobi is built. With n = 1 the accepted degrees are 3 to 30.
Standard_Integer checkedDegree(const Standard_Integer theWorkDegree, const Standard_Integer theContinuity)
{
  const Standard_Integer aN = PLib::NivConstr(theContinuity);
  if (theWorkDegree < 2 * aN + 1 || theWorkDegree > 30)
    Standard_ConstructionError::Raise("PLib_HermitJacobi");
  return theWorkDegree;
}
} // namespace

PLib_HermitJacobi::PLib_HermitJacobi(const Standard_Integer theWorkDegree, const Standard_Integer theContinuity)
    : myWorkDegree(checkedDegree(theWorkDegree, theContinuity)),
      myNivConstr(PLib::NivConstr(theContinuity)),
      myJacobi(theWorkDegree, PLib::NivConstr(theContinuity))
{
  const int aW = myWorkDegree;
  // Number of Hermite functions, and so the index of the first Jacobi one: n = 1 gives 4, and with
  // W = 5 rows 0..3 are Hermite cubics and rows 4 and 5 Jacobi.
  const int aH = 2 * myNivConstr + 2;
  // Zero filling matters: entries of a row above the degree of its function are not written below,
  // yet ToCoefficients reads them.
  myPower.assign(static_cast<size_t>(aW + 1) * (aW + 1), 0.0);
  math_Matrix aHermite(1, aH, 1, aH);
  if (!PLib::HermiteCoefficients(-1.0, 1.0, myNivConstr, myNivConstr, aHermite))
    Standard_ConstructionError::Raise("PLib_HermitJacobi");
  // The matrix counts from 1 and the table from 0. The aH columns fit in a row because W is at
  // least 2n + 1.
  for (int b = 0; b < aH; ++b)
    for (int j = 0; j < aH; ++j)
      myPower[static_cast<size_t>(b) * (aW + 1) + j] = aHermite(b + 1, j + 1);
  for (int k = aH; k <= aW; ++k)
    for (int j = 0; j <= k; ++j)
      myPower[static_cast<size_t>(k) * (aW + 1) + j] = myJacobi.PowerCoefficient(k, j);
}

//=================================================================================================

void PLib_HermitJacobi::ToCoefficients(const Standard_Integer      theDimension,
                                       const Standard_Integer      theDegree,
                                       const TColStd_Array1OfReal& theCoeffInBase,
                                       TColStd_Array1OfReal&       theCoefficients) const
{
  if (theDegree < 0 || theDegree > myWorkDegree)
    Standard_OutOfRange::Raise("PLib_HermitJacobi::ToCoefficients");
  const int aW    = myWorkDegree;
  // Coefficients are interleaved by dimension: degree 3 in dimension 3 takes 12 reals, so the last
  // offset is 11.
  const int aLast = (theDegree + 1) * theDimension - 1;
  // Reach the last entries first: a short array raises before anything is written.
  (void)theCoeffInBase(theCoeffInBase.Lower() + aLast);
  (void)theCoefficients(theCoefficients.Lower() + aLast);
  // From here the arrays are read as contiguous, zero-based storage, whatever their lower bounds.
  // They must not overlap, since input entries are read again after the first outputs are written.
  const Standard_Real* aIn  = &theCoeffInBase(theCoeffInBase.Lower());
  Standard_Real*       aOut = &theCoefficients(theCoefficients.Lower());
  for (int j = 0; j <= theDegree; ++j)
    for (int d = 0; d < theDimension; ++d)
    {
      double aSum = 0.0;
      // The sum cannot start at b = j: a Hermite function of low index still has powers up to 2n +
      // 1.
      for (int b = 0; b <= theDegree; ++b)
        aSum += aIn[b * theDimension + d] * myPower[static_cast<size_t>(b) * (aW + 1) + j];
      aOut[j * theDimension + d] = aSum;
    }
}

//=================================================================================================

void PLib_HermitJacobi::evaluate(const Standard_Real theU, const Standard_Integer theOrder,
                                 TColStd_Array1OfReal* theArrays[4]) const
{
  const int aW = myWorkDegree;
  const int aH = 2 * myNivConstr + 2;
  Standard_Real* aData[4] = {nullptr, nullptr, nullptr, nullptr};
  // Every requested array is checked for W + 1 entries before any value is stored. Slots above
  // theOrder are not touched, so callers may leave them null.
  for (int r = 0; r <= theOrder; ++r)
  {
    TColStd_Array1OfReal& anArr = *theArrays[r];
    (void)anArr(anArr.Lower() + aW);
    aData[r] = &anArr(anArr.Lower());
  }
  // Hermite functions from their power coefficients.
  for (int b = 0; b < aH; ++b)
  {
    double aRes[4] = {0.0, 0.0, 0.0, 0.0};
    // A Hermite row has nothing above power 2n + 1, so degree aH - 1 covers it. aRes receives the
    // value and then the derivatives up to theOrder.
    PLib::EvalPolynomial(theU, theOrder, aH - 1, 1, myPower[static_cast<size_t>(b) * (aW + 1)], aRes[0]);
    for (int r = 0; r <= theOrder; ++r)
      aData[r][b] = aRes[r];
  }
  // Jacobi functions by their recurrence.
  myJacobi.Evaluate(theU, theOrder, aData, aH);
}

void PLib_HermitJacobi::D0(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue) const
{
  TColStd_Array1OfReal* anArr[4] = {&theBasisValue, nullptr, nullptr, nullptr};
  evaluate(theU, 0, anArr);
}

void PLib_HermitJacobi::D1(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue,
                           TColStd_Array1OfReal& theBasisD1) const
{
  TColStd_Array1OfReal* anArr[4] = {&theBasisValue, &theBasisD1, nullptr, nullptr};
  evaluate(theU, 1, anArr);
}

void PLib_HermitJacobi::D2(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue,
                           TColStd_Array1OfReal& theBasisD1, TColStd_Array1OfReal& theBasisD2) const
{
  TColStd_Array1OfReal* anArr[4] = {&theBasisValue, &theBasisD1, &theBasisD2, nullptr};
  evaluate(theU, 2, anArr);
}

void PLib_HermitJacobi::D3(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue,
                           TColStd_Array1OfReal& theBasisD1, TColStd_Array1OfReal& theBasisD2,
                           TColStd_Array1OfReal& theBasisD3) const
{
  TColStd_Array1OfReal* anArr[4] = {&theBasisValue, &theBasisD1, &theBasisD2, &theBasisD3};
  evaluate(theU, 3, anArr);
}

//=================================================================================================

void PLib_HermitJacobi::ReduceDegree(const Standard_Integer theDimension,
                                     const Standard_Integer theMaxDegree,
                                     const Standard_Real    theTol,
                                     const Standard_Real&   theBaseCoeff,
                                     Standard_Integer&      theNewDegree,
                                     Standard_Real&         theMaxError) const
{
  // Functions up to this index carry the end values and derivatives; dropping one would break the
  // join with neighbouring curves.
  const int      aMin   = 2 * myNivConstr + 1;
  const int      aMax   = theMaxDegree < myWorkDegree ? theMaxDegree : myWorkDegree;
  // theBaseCoeff is the first real of a contiguous array, laid out by function and then by
  // dimension, which must reach function aMax.
  const double*  aCoeff = &theBaseCoeff;
  theNewDegree          = theMaxDegree;
  theMaxError           = 0.0;
  if (aMax <= aMin)
    return;
  double anError = 0.0;
  int    aNew    = aMax;
  // Going down from the top, the dropped part is bounded by the sum of its terms. With n = 1, aMax
  // = 7, theTol = 0.01 and terms 0.004, 0.005 and 0.003 for k = 7, 6, 5, the first two go, the
  // third would make 0.012, and the result is degree 5 with error 0.009.
  for (int k = aMax; k > aMin; --k)
  {
    double aSq = 0.0;
    for (int d = 0; d < theDimension; ++d)
      aSq += aCoeff[k * theDimension + d] * aCoeff[k * theDimension + d];
    const double aTerm = std::sqrt(aSq) * myJacobi.MaxValue(k);
    // Stops at the first term that does not fit, even if a lower one would, because only a tail of
    // the basis can be cut.
    if (anError + aTerm > theTol)
      break;
    anError += aTerm;
    aNew = k - 1;
  }
  theNewDegree = aNew;
  theMaxError  = anError;
}
