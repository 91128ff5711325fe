/*
 * Evaluates, measures and converts polynomials stored as power-basis coefficients, using plain
 * double arithmetic and no state beyond one cached quadrature table. Evaluation rests on Horner
 * schemes; where derivatives are wanted, the scheme carries Taylor coefficients along and
 * multiplies by factorials at the end. Arc length integrates the curve speed with a Gauss rule and
 * bisects the interval until the estimates settle. The pole conversions check the array sizes,
 * copy everything into an interleaved work buffer, transform it in place and divide by the weights
 * last. Hermite interpolation builds the matrix of end conditions and hands back its inverse,
 * transposed.
 */
#include <PLib.hxx>

#include <Standard_DimensionError.hxx>
#include <Standard_NullObject.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>

#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
// Gauss-Legendre rule of a fixed order on [-1, 1], built once.
struct GaussRule
{
  // A rule with 16 nodes integrates polynomials up to degree 31 exactly. The speed is a square
  // root, so in general the result is an approximation, which is why adaptiveLength compares
  // estimates.
  static constexpr int THE_N = 16;
  double               myNodes[THE_N];
  double               myWeights[THE_N];

  GaussRule()
  {
    // The guesses run from the right end to the left (i = 0 starts near 0.9898), so the nodes are
    // stored in descending order. The weighted sum does not depend on that order.
    for (int i = 0; i < THE_N; ++i)
    {
      // Newton iteration on P_N from the Chebyshev-like first guess.
      double x = std::cos(M_PI * (i + 0.75) / (THE_N + 0.5));
      double dp = 1.0;
      // The cap of 100 ends the iteration even if the steps keep hovering at rounding level above
      // the 1e-16 threshold.
      for (int it = 0; it < 100; ++it)
      {
        // Three-term Legendre recurrence: after the loop p1 holds P_N(x) and p0 holds P_(N-1)(x),
        // the pair the derivative formula needs.
        double p0 = 1.0, p1 = x;
        for (int k = 2; k <= THE_N; ++k)
        {
          const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
          p0              = p1;
          p1              = p2;
        }
        // Uses (x^2 - 1) P_N' = N (x P_N - P_(N-1)). The roots lie strictly inside (-1, 1), so the
        // divisor does not vanish there.
        dp              = THE_N * (x * p1 - p0) / (x * x - 1.0);
        const double dx = p1 / dp;
        x -= dx;
        if (std::fabs(dx) < 1.0e-16)
          break;
      }
      // The last Newton step moved x after dp was computed, so the recurrence runs once more: the
      // weight needs the derivative at the final node.
      double p0 = 1.0, p1 = x;
      for (int k = 2; k <= THE_N; ++k)
      {
        const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
        p0              = p1;
        p1              = p2;
      }
      dp            = THE_N * (x * p1 - p0) / (x * x - 1.0);
      myNodes[i]    = x;
      myWeights[i]  = 2.0 / ((1.0 - x * x) * dp * dp);
    }
  }

  static const GaussRule& Get()
  {
    // A function-local static is built on the first call, and the language makes that
    // initialization thread-safe. Later calls only read the table.
    static const GaussRule THE_RULE;
    return THE_RULE;
  }
};

// Speed |P'(t)| of a power-basis polynomial curve.
double speed(const double* theCoeffs, const int theDegree, const int theDim, const double theT)
{
  double aSq = 0.0;
  for (int d = 0; d < theDim; ++d)
  {
    double aDer = 0.0;
    // Horner on the derivative, whose coefficients are k * c_k. For 1 + 2t + 3t^2 at t = 2: first
    // 2 * 3 = 6, then 6 * 2 + 1 * 2 = 14. Degree 0 skips the loop and contributes 0.
    for (int k = theDegree; k >= 1; --k)
      aDer = aDer * theT + k * theCoeffs[k * theDim + d];
    aSq += aDer * aDer;
  }
  return std::sqrt(aSq);
}

double gaussSpeed(const double* theCoeffs, const int theDegree, const int theDim, const double theA,
                  const double theB)
{
  const GaussRule& aRule = GaussRule::Get();
  // Maps the nodes from [-1, 1] to [theA, theB]. The half width is also the factor of the change
  // of variable, so reversed bounds would give a negative length; EvalLength sorts them
  // beforehand.
  const double     aMid = 0.5 * (theA + theB), aHalf = 0.5 * (theB - theA);
  double           aSum = 0.0;
  for (int i = 0; i < GaussRule::THE_N; ++i)
    aSum += aRule.myWeights[i] * speed(theCoeffs, theDegree, theDim, aMid + aHalf * aRule.myNodes[i]);
  return aSum * aHalf;
}

// Adaptive bisection: the whole-interval estimate is accepted when the two
// halves agree with it within the tolerance.
double adaptiveLength(const double* theCoeffs, const int theDegree, const int theDim, const double theA,
                      const double theB, const double theWhole, const double theTol, const int theDepth)
{
  // theWhole must be the gaussSpeed estimate over this same interval. Parents pass down the half
  // they have already computed, so no interval is integrated twice.
  const double aMid   = 0.5 * (theA + theB);
  const double aLeft  = gaussSpeed(theCoeffs, theDegree, theDim, theA, aMid);
  const double aRight = gaussSpeed(theCoeffs, theDegree, theDim, aMid, theB);
  const double aSplit = aLeft + aRight;
  // Beyond the tolerance, differences at the rounding level of the piece end it too.
  if (theDepth <= 0 || std::fabs(aSplit - theWhole) <= std::fmax(theTol, 8.0 * DBL_EPSILON * aSplit))
    return aSplit;
  // Each half gets half of the tolerance, so the tolerances of all accepted pieces add up to no
  // more than the initial one. Bisection concentrates where the speed is hard to integrate, such
  // as near a point where it drops to zero with a kink.
  return adaptiveLength(theCoeffs, theDegree, theDim, theA, aMid, aLeft, 0.5 * theTol, theDepth - 1)
         + adaptiveLength(theCoeffs, theDegree, theDim, aMid, theB, aRight, 0.5 * theTol, theDepth - 1);
}

// Power basis on [0, 1] to Bernstein coefficients, in place over theN + 1
// blocks of theDim reals (block i at theData + i * theStride).
void powerToBernstein(double* theData, const int theDegree, const int theDim, const int theStride)
{
  // b_i = sum_{k <= i} C(i, k) / C(n, k) c_k.  Scale first by 1 / C(n, k),
  // then b_i = sum_k C(i, k) a_k, which is the repeated forward summation
  // a_k <- a_k + a_{k-1} (the binomial transform).
  for (int k = 0; k <= theDegree; ++k)
  {
    // Bin is not zero here because k stays within 0..theDegree.
    const double aScale = 1.0 / PLib::Bin(theDegree, k);
    for (int d = 0; d < theDim; ++d)
      theData[k * theStride + d] *= aScale;
  }
  // i must run downwards: block i needs block i - 1 as the previous level left it. For 1 + 2t +
  // 3t^2 the scaled values are 1, 1, 3; level 1 gives 1, 2, 4 and level 2 gives 1, 2, 6. The last
  // pole, 6, is the value at t = 1.
  for (int aLevel = 1; aLevel <= theDegree; ++aLevel)
    for (int i = theDegree; i >= aLevel; --i)
      for (int d = 0; d < theDim; ++d)
        theData[i * theStride + d] += theData[(i - 1) * theStride + d];
}

template <class Pnt, int Dim>
void coefficientsPolesPoints(const TCollection_Array1<Pnt>& theCoefs, const TColStd_Array1OfReal* theWCoefs,
                             TCollection_Array1<Pnt>& thePoles, TColStd_Array1OfReal* theWPoles)
{
  // All size and null checks come before the first write, so a raised exception leaves the output
  // arrays unchanged.
  const int aLen = theCoefs.Length();
  if (thePoles.Length() != aLen)
    Standard_DimensionError::Raise("PLib::CoefficientsPoles");
  if (theWCoefs != nullptr)
  {
    if (theWPoles == nullptr)
      Standard_NullObject::Raise("PLib::CoefficientsPoles");
    if (theWCoefs->Length() != aLen || theWPoles->Length() != aLen)
      Standard_DimensionError::Raise("PLib::CoefficientsPoles");
  }
  // Each block keeps a slot for the weight even for a non-rational curve, so the layout is the
  // same in both cases and only the number of transformed reals changes.
  const int           aStride = Dim + 1;
  std::vector<double> aWork(static_cast<size_t>(aLen) * aStride);
  // Every input is copied before any output is written, so the poles may go into the very array
  // that held the coefficients. Each array is indexed from its own lower bound; the bounds need
  // not match.
  for (int i = 0; i < aLen; ++i)
  {
    const Pnt& aP = theCoefs(theCoefs.Lower() + i);
    for (int d = 0; d < Dim; ++d)
      aWork[i * aStride + d] = aP.Coord(d + 1);
    aWork[i * aStride + Dim] = theWCoefs != nullptr ? (*theWCoefs)(theWCoefs->Lower() + i) : 1.0;
  }
  // The weight is transformed together with the coordinates as one more coordinate. Without
  // weights theDim stops short of it and the slot stays unused.
  powerToBernstein(aWork.data(), aLen - 1, theWCoefs != nullptr ? Dim + 1 : Dim, aStride);
  for (int i = 0; i < aLen; ++i)
  {
    Pnt&         aP = thePoles(thePoles.Lower() + i);
    // The transform is linear on the numerator and the denominator, so the division has to wait
    // until it is complete. A transformed block (4, 6, 2, 2) becomes the pole (2, 3, 1) with
    // weight 2.
    const double aW = theWCoefs != nullptr ? aWork[i * aStride + Dim] : 1.0;
    for (int d = 0; d < Dim; ++d)
      aP.SetCoord(d + 1, aWork[i * aStride + d] / aW);
    if (theWCoefs != nullptr)
      (*theWPoles)(theWPoles->Lower() + i) = aW;
  }
}
} // namespace

//=================================================================================================

void PLib::EvalPolynomial(const Standard_Real    theU,
                          const Standard_Integer theDerivativeOrder,
                          const Standard_Integer theDegree,
                          const Standard_Integer theDimension,
                          const Standard_Real&   theCoefficients,
                          Standard_Real&         theResults)
{
  // The references stand for the first of many consecutive reals. The results are cleared before
  // the coefficients are read, so the two ranges must not overlap.
  const Standard_Real* aC = &theCoefficients;
  Standard_Real*       aR = &theResults;
  const int            aOrder = theDerivativeOrder < 0 ? 0 : theDerivativeOrder;
  const int            aNbRes = (aOrder + 1) * theDimension;
  // Clearing gives derivatives above the degree their value 0 and gives each higher block the zero
  // it starts from in the loop below.
  for (int i = 0; i < aNbRes; ++i)
    aR[i] = 0.0;
  if (theDegree < 0)
    return;
  // Synthetic division: block r ends as the r-th Taylor coefficient.
  for (int d = 0; d < theDimension; ++d)
    aR[d] = aC[theDegree * theDimension + d];
  // For 1 + 2t + 3t^2 at 2 with order 2, block 0 starts at 3. Step k = 1 gives blocks 8, 3 and
  // step k = 0 gives 17, 14, 3; the factorials turn the last into 6.
  for (int k = theDegree - 1; k >= 0; --k)
  {
    // After step k the partial polynomial has degree theDegree - k, so blocks above that are still
    // 0 and can be skipped.
    const int aTop = aOrder < theDegree - k ? aOrder : theDegree - k;
    // r runs downwards and the value is updated last, because each block needs the one below it
    // from before this step.
    for (int r = aTop; r >= 1; --r)
      for (int d = 0; d < theDimension; ++d)
        aR[r * theDimension + d] = aR[r * theDimension + d] * theU + aR[(r - 1) * theDimension + d];
    for (int d = 0; d < theDimension; ++d)
      aR[d] = aR[d] * theU + aC[k * theDimension + d];
  }
  // The r-th derivative is r! times the r-th Taylor coefficient. Blocks 0 and 1 have the factor 1,
  // so the loop starts at 2.
  double aFact = 1.0;
  for (int r = 2; r <= aOrder; ++r)
  {
    aFact *= r;
    for (int d = 0; d < theDimension; ++d)
      aR[r * theDimension + d] *= aFact;
  }
}

//=================================================================================================

void PLib::NoDerivativeEvalPolynomial(const Standard_Real    theU,
                                      const Standard_Integer theDegree,
                                      const Standard_Integer theDimension,
                                      const Standard_Integer theDegreeDimension,
                                      const Standard_Real&   theCoefficients,
                                      Standard_Real&         theResults)
{
  // theDegree is only tested for its sign; the coefficients are located through theDegreeDimension
  // alone, so the caller must keep the two consistent.
  const Standard_Real* aC = &theCoefficients;
  Standard_Real*       aR = &theResults;
  if (theDegree < 0)
  {
    for (int d = 0; d < theDimension; ++d)
      aR[d] = 0.0;
    return;
  }
  for (int d = 0; d < theDimension; ++d)
    aR[d] = aC[theDegreeDimension + d];
  // The offset walks down one block at a time and ends at 0, the constant term: degree 2 in
  // dimension 3 starts at 6, then reads 3 and 0. This needs theDimension to be at least 1.
  for (int anOffset = theDegreeDimension - theDimension; anOffset >= 0; anOffset -= theDimension)
    for (int d = 0; d < theDimension; ++d)
      aR[d] = aR[d] * theU + aC[anOffset + d];
}

//=================================================================================================

void PLib::EvalPoly2Var(const Standard_Real    theU,
                        const Standard_Real    theV,
                        const Standard_Integer theUDerivOrder,
                        const Standard_Integer theVDerivOrder,
                        const Standard_Integer theUDegree,
                        const Standard_Integer theVDegree,
                        const Standard_Integer theDimension,
                        const Standard_Real&   theCoefficients,
                        Standard_Real&         theResults)
{
  const Standard_Real* aC = &theCoefficients;
  Standard_Real*       aR = &theResults;
  // The result is zeroed before the range test, so an order above the degree returns the zero
  // derivative, as does a negative order or degree.
  for (int d = 0; d < theDimension; ++d)
    aR[d] = 0.0;
  if (theUDerivOrder < 0 || theVDerivOrder < 0 || theUDerivOrder > theUDegree || theVDerivOrder > theVDegree)
    return;
  // d^a/dU^a d^b/dV^b of U^i V^j = i!/(i-a)! j!/(j-b)! U^(i-a) V^(j-b):
  // Horner in U over the V polynomials, each evaluated by Horner in V.
  for (int i = theUDegree; i >= theUDerivOrder; --i)
  {
    // Falling factorial i! / (i - a)!: for i = 3 and a = 2 it is 3 * 2 = 6, and for order 0 it
    // stays 1.
    double aUFact = 1.0;
    for (int m = 0; m < theUDerivOrder; ++m)
      aUFact *= (i - m);
    for (int d = 0; d < theDimension; ++d)
    {
      double aVal = 0.0;
      // Terms below theVDerivOrder vanish under differentiation. Stopping there also leaves the
      // right powers, since the last term added is multiplied by V no further. The outer loop does
      // the same in U.
      for (int j = theVDegree; j >= theVDerivOrder; --j)
      {
        double aVFact = 1.0;
        for (int m = 0; m < theVDerivOrder; ++m)
          aVFact *= (j - m);
        aVal = aVal * theV + aVFact * aC[theDimension * ((theVDegree + 1) * i + j) + d];
      }
      aR[d] = aR[d] * theU + aUFact * aVal;
    }
  }
}

//=================================================================================================

Standard_Integer PLib::EvalLagrange(const Standard_Real    theU,
                                    const Standard_Integer theDerivativeOrder,
                                    const Standard_Integer theDegree,
                                    const Standard_Integer theDimension,
                                    const Standard_Real&   theValues,
                                    const Standard_Real&   theParameters,
                                    Standard_Real&         theResults)
{
  if (theDegree < 0 || theDimension < 1 || theDerivativeOrder < 0)
    return 1;
  const Standard_Real* aV = &theValues;
  const Standard_Real* aT = &theParameters;
  Standard_Real*       aR = &theResults;
  // The comparison is exact: parameters that differ slightly are accepted. It guarantees non-zero
  // denominators below and runs before any result is written.
  for (int i = 0; i <= theDegree; ++i)
    for (int j = i + 1; j <= theDegree; ++j)
      if (aT[i] == aT[j])
        return 1;

  // Newton divided differences of every coordinate.
  const int           aN = theDegree + 1;
  // Up to 128 reals fit on the stack, which spares an allocation for common sizes: degree 7 in
  // dimension 3 takes 24.
  double              aLocal[128];
  std::vector<double> aHeap;
  double*             aDiff = aLocal;
  if (aN * theDimension > 128)
  {
    aHeap.resize(static_cast<size_t>(aN) * theDimension);
    aDiff = aHeap.data();
  }
  for (int i = 0; i < aN * theDimension; ++i)
    aDiff[i] = aV[i];
  // Going down in i keeps the previous level's entry i - 1 available. Values 1, 6, 17 at
  // parameters 0, 1, 2 become 1, 5, 11 and then 1, 5, 3, that is 1 + 5u + 3u(u - 1).
  for (int aLevel = 1; aLevel < aN; ++aLevel)
    for (int i = aN - 1; i >= aLevel; --i)
    {
      const double aDen = aT[i] - aT[i - aLevel];
      for (int d = 0; d < theDimension; ++d)
        aDiff[i * theDimension + d] = (aDiff[i * theDimension + d] - aDiff[(i - 1) * theDimension + d]) / aDen;
    }

  // Nested Newton form with Taylor coefficients:
  // q = c_k + (u - t_k) r gives T_m(q) = T_(m-1)(r) + (u - t_k) T_m(r).
  const int aOrder = theDerivativeOrder;
  for (int i = 0; i < (aOrder + 1) * theDimension; ++i)
    aR[i] = 0.0;
  for (int d = 0; d < theDimension; ++d)
    aR[d] = aDiff[theDegree * theDimension + d];
  for (int k = theDegree - 1; k >= 0; --k)
  {
    // Same scheme as in EvalPolynomial, except that every step multiplies by its own factor u -
    // t_k instead of u. The descending m again preserves the lower block until it has been used.
    const double aH   = theU - aT[k];
    const int    aTop = aOrder < theDegree - k ? aOrder : theDegree - k;
    for (int m = aTop; m >= 1; --m)
      for (int d = 0; d < theDimension; ++d)
        aR[m * theDimension + d] = aR[(m - 1) * theDimension + d] + aH * aR[m * theDimension + d];
    for (int d = 0; d < theDimension; ++d)
      aR[d] = aDiff[k * theDimension + d] + aH * aR[d];
  }
  // Turns Taylor coefficients into derivatives.
  double aFact = 1.0;
  for (int m = 2; m <= aOrder; ++m)
  {
    aFact *= m;
    for (int d = 0; d < theDimension; ++d)
      aR[m * theDimension + d] *= aFact;
  }
  return 0;
}

//=================================================================================================

void PLib::EvalLength(const Standard_Integer theDegree,
                      const Standard_Integer theDimension,
                      const Standard_Real&   theCoefficients,
                      const Standard_Real    theU1,
                      const Standard_Real    theU2,
                      Standard_Real&         theLength)
{
  // A constant curve or an empty interval keeps this zero.
  theLength = 0.0;
  if (theDegree < 1 || theDimension < 1 || theU1 == theU2)
    return;
  const double aA = theU1 < theU2 ? theU1 : theU2;
  const double aB = theU1 < theU2 ? theU2 : theU1;
  const double* aC     = &theCoefficients;
  const double  aWhole = gaussSpeed(aC, theDegree, theDimension, aA, aB);
  // The tolerance is relative to the first estimate, so it follows the scale of the curve; the
  // tiny addend keeps it positive when that estimate is 0.
  const double  aTol   = 1.0e-14 * aWhole + 1.0e-300;
  // Depth 30 bounds the recursion: no interval passed down is narrower than 2^-30 of the whole
  // one.
  theLength            = adaptiveLength(aC, theDegree, theDimension, aA, aB, aWhole, aTol, 30);
}

//=================================================================================================

Standard_Integer PLib::NivConstr(const Standard_Integer theContinuity)
{
  // The thresholds depend on the numeric order of the codes. A geometric code counts as the
  // parametric order below it, since G1 fixes the tangent direction but not the derivative's
  // length. Negative codes give 0 and codes above 6 give 2.
  if (theContinuity <= 1)
    return 0;
  if (theContinuity <= 3)
    return 1;
  return 2;
}

//=================================================================================================

Standard_Boolean PLib::HermiteCoefficients(const Standard_Real    theFirstParameter,
                                           const Standard_Real    theLastParameter,
                                           const Standard_Integer theFirstOrder,
                                           const Standard_Integer theLastOrder,
                                           math_Matrix&           theMatrix)
{
  if (theFirstOrder < 0 || theLastOrder < 0 || theFirstParameter == theLastParameter)
    return Standard_False;
  // There are as many conditions as coefficients: orders 1 and 1 give 4 conditions and hence a
  // cubic.
  const int aN = theFirstOrder + theLastOrder + 2;
  if (theMatrix.RowNumber() < aN || theMatrix.ColNumber() < aN)
    return Standard_False;

  // Row i of A: the condition i applied to the monomials t^0 .. t^(n-1).
  math_Matrix A(1, aN, 1, aN, 0.0);
  for (int aSide = 0; aSide < 2; ++aSide)
  {
    const double aX     = aSide == 0 ? theFirstParameter : theLastParameter;
    const int    aOrder = aSide == 0 ? theFirstOrder : theLastOrder;
    // The last parameter's rows follow the theFirstOrder + 1 rows of the first one: with
    // theFirstOrder = 1 they start at row 3.
    const int    aRow0  = aSide == 0 ? 1 : theFirstOrder + 2;
    // Monomials of a power below r vanish in the r-th derivative; their entries keep the 0 set by
    // the constructor.
    for (int r = 0; r <= aOrder; ++r)
      for (int j = r; j < aN; ++j)
      {
        // d^r/dt^r t^j = j!/(j-r)! t^(j-r)
        double aVal = 1.0;
        for (int m = 0; m < r; ++m)
          aVal *= (j - m);
        // For j = r the power is 0 and std::pow returns 1 even when aX is 0, so a first parameter
        // of 0 still gets its constant term.
        aVal *= std::pow(aX, j - r);
        A(aRow0 + r, j + 1) = aVal;
      }
  }
  // The very small pivot limit lets badly scaled but solvable systems through; the finiteness test
  // below catches an inverse that overflowed.
  math_Gauss aLU(A, 1.0e-300);
  if (!aLU.IsDone())
    return Standard_False;
  math_Matrix anInv(1, aN, 1, aN);
  aLU.Invert(anInv);
  // c = A^-1 cond, so M(i, j) = A^-1(j, i).
  for (int i = 1; i <= aN; ++i)
    for (int j = 1; j <= aN; ++j)
    {
      // The whole inverse is tested before the first write, so a failure leaves theMatrix as it
      // was.
      const double aVal = anInv(j, i);
      if (!std::isfinite(aVal))
        return Standard_False;
    }
  // For [0, 1] with orders 0 and 0, A has rows (1, 0) and (1, 1), and its inverse has rows (1, 0)
  // and (-1, 1). Transposed, row 1 is (1, -1), the polynomial 1 - t, and row 2 is (0, 1), the
  // polynomial t.
  for (int i = 1; i <= aN; ++i)
    for (int j = 1; j <= aN; ++j)
      theMatrix(theMatrix.LowerRow() + i - 1, theMatrix.LowerCol() + j - 1) = anInv(j, i);
  return Standard_True;
}

//=================================================================================================

void PLib::CoefficientsPoles(const TColgp_Array1OfPnt&   theCoefficients,
                             const TColStd_Array1OfReal* theWeightCoefficients,
                             TColgp_Array1OfPnt&         thePoles,
                             TColStd_Array1OfReal*       theWeightPoles)
{
  coefficientsPolesPoints<gp_Pnt, 3>(theCoefficients, theWeightCoefficients, thePoles, theWeightPoles);
}

void PLib::CoefficientsPoles(const TColgp_Array1OfPnt2d& theCoefficients,
                             const TColStd_Array1OfReal* theWeightCoefficients,
                             TColgp_Array1OfPnt2d&       thePoles,
                             TColStd_Array1OfReal*       theWeightPoles)
{
  coefficientsPolesPoints<gp_Pnt2d, 2>(theCoefficients, theWeightCoefficients, thePoles, theWeightPoles);
}

void PLib::CoefficientsPoles(const TColStd_Array1OfReal& theCoefficients,
                             const TColStd_Array1OfReal* theWeightCoefficients,
                             TColStd_Array1OfReal&       thePoles,
                             TColStd_Array1OfReal*       theWeightPoles)
{
  // Plain reals have no Coord or SetCoord, so the steps of coefficientsPolesPoints are repeated
  // here on pairs of value and weight.
  const int aLen = theCoefficients.Length();
  if (thePoles.Length() != aLen)
    Standard_DimensionError::Raise("PLib::CoefficientsPoles");
  if (theWeightCoefficients != nullptr)
  {
    if (theWeightPoles == nullptr)
      Standard_NullObject::Raise("PLib::CoefficientsPoles");
    if (theWeightCoefficients->Length() != aLen || theWeightPoles->Length() != aLen)
      Standard_DimensionError::Raise("PLib::CoefficientsPoles");
  }
  std::vector<double> aWork(static_cast<size_t>(aLen) * 2);
  for (int i = 0; i < aLen; ++i)
  {
    aWork[2 * i] = theCoefficients(theCoefficients.Lower() + i);
    aWork[2 * i + 1] =
      theWeightCoefficients != nullptr ? (*theWeightCoefficients)(theWeightCoefficients->Lower() + i) : 1.0;
  }
  // The stride is 2 in both cases; without weights only the first real of each pair is
  // transformed.
  powerToBernstein(aWork.data(), aLen - 1, theWeightCoefficients != nullptr ? 2 : 1, 2);
  for (int i = 0; i < aLen; ++i)
  {
    const double aW = theWeightCoefficients != nullptr ? aWork[2 * i + 1] : 1.0;
    thePoles(thePoles.Lower() + i) = aWork[2 * i] / aW;
    if (theWeightCoefficients != nullptr)
      (*theWeightPoles)(theWeightPoles->Lower() + i) = aW;
  }
}

void PLib::CoefficientsPoles(const TColgp_Array2OfPnt&   theCoefficients,
                             const TColStd_Array2OfReal* theWeightCoefficients,
                             TColgp_Array2OfPnt&         thePoles,
                             TColStd_Array2OfReal*       theWeightPoles)
{
  // ColLength is the length of a column, thus the number of rows (powers of U); RowLength is the
  // number of columns (powers of V).
  const int aNU = theCoefficients.ColLength();
  const int aNV = theCoefficients.RowLength();
  if (thePoles.ColLength() != aNU || thePoles.RowLength() != aNV)
    Standard_DimensionError::Raise("PLib::CoefficientsPoles");
  const bool isRational = theWeightCoefficients != nullptr;
  if (isRational)
  {
    if (theWeightPoles == nullptr)
      Standard_NullObject::Raise("PLib::CoefficientsPoles");
    if (theWeightCoefficients->ColLength() != aNU || theWeightCoefficients->RowLength() != aNV
        || theWeightPoles->ColLength() != aNU || theWeightPoles->RowLength() != aNV)
      Standard_DimensionError::Raise("PLib::CoefficientsPoles");
  }
  // Work grid: 4 reals per entry (x, y, z, w), entry (i, j) at (i * NV + j) * 4.
  std::vector<double> aWork(static_cast<size_t>(aNU) * aNV * 4);
  for (int i = 0; i < aNU; ++i)
    for (int j = 0; j < aNV; ++j)
    {
      const gp_Pnt& aP = theCoefficients(theCoefficients.LowerRow() + i, theCoefficients.LowerCol() + j);
      double*       aE = &aWork[(static_cast<size_t>(i) * aNV + j) * 4];
      aE[0]            = aP.X();
      aE[1]            = aP.Y();
      aE[2]            = aP.Z();
      aE[3] = isRational ? (*theWeightCoefficients)(theWeightCoefficients->LowerRow() + i,
                                                    theWeightCoefficients->LowerCol() + j)
                         : 1.0;
    }
  // The patch is a tensor product, so the one-variable transform can run along each direction in
  // turn. In the U pass consecutive blocks lie one full row apart, aNV * 4 reals: 12 when there
  // are 3 columns.
  const int aDim = isRational ? 4 : 3;
  // Along U for every column, then along V for every row.
  for (int j = 0; j < aNV; ++j)
    powerToBernstein(&aWork[static_cast<size_t>(j) * 4], aNU - 1, aDim, aNV * 4);
  // Along V the entries of a row are adjacent, hence the stride of 4.
  for (int i = 0; i < aNU; ++i)
    powerToBernstein(&aWork[static_cast<size_t>(i) * aNV * 4], aNV - 1, aDim, 4);
  for (int i = 0; i < aNU; ++i)
    for (int j = 0; j < aNV; ++j)
    {
      const double* aE = &aWork[(static_cast<size_t>(i) * aNV + j) * 4];
      // Dividing between the two passes would break the linearity the second one relies on, so the
      // weights are applied here, after both.
      const double  aW = isRational ? aE[3] : 1.0;
      thePoles(thePoles.LowerRow() + i, thePoles.LowerCol() + j).SetCoord(aE[0] / aW, aE[1] / aW, aE[2] / aW);
      if (isRational)
        (*theWeightPoles)(theWeightPoles->LowerRow() + i, theWeightPoles->LowerCol() + j) = aW;
    }
}

//=================================================================================================

Standard_Real PLib::Bin(const Standard_Integer theN, const Standard_Integer theP)
{
  if (theP < 0 || theP > theN)
    return 0.0;
  // C(n, p) = C(n, n - p), so the smaller of the two keeps the loop short.
  const int aP  = theP < theN - theP ? theP : theN - theP;
  double    aRes = 1.0;
  // Multiplying before dividing keeps each intermediate result a whole binomial coefficient, exact
  // as long as the products fit a double. For C(5, 2): 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
  for (int i = 1; i <= aP; ++i)
    aRes = aRes * (theN - aP + i) / i;
  return aRes;
}
