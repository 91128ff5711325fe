#include <Convert_PolynomialSpans.hxx>

#include <PLib.hxx>

#include <cmath>
#include <vector>

namespace
{
// Error-free transformations: Hi + Lo is exactly the sum or the product.
struct SumAndError
{
  double Hi;
  double Lo;
};

inline SumAndError twoSum(const double theA, const double theB)
{
  const double aS  = theA + theB;
  const double aBB = aS - theA;
  return {aS, (theA - (aS - aBB)) + (theB - aBB)};
}

// A double as the sum of two halves of 26 bits (Veltkamp), for exact
// products without a fast fused multiply-add (a library call otherwise).
struct Halves
{
  double H;
  double L;
};

inline Halves split(const double theX)
{
  const double aC = 134217729.0 * theX; // 2^27 + 1
  const double aH = aC - (aC - theX);
  return {aH, theX - aH};
}

inline SumAndError twoProduct(const double theX, const Halves& theXS, const double theY, const Halves& theYS)
{
  const double aP = theX * theY;
#ifdef FP_FAST_FMA
  (void)theXS;
  (void)theYS;
  return {aP, std::fma(theX, theY, -aP)};
#else
  return {aP, ((theXS.H * theYS.H - aP) + theXS.H * theYS.L + theXS.L * theYS.H) + theXS.L * theYS.L};
#endif
}
} // namespace

void Convert_PolynomialSpans::Reparametrise(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                             Standard_Real* theCoefficients, const Standard_Real theA,
                                             const Standard_Real theB)
{
  double* c = theCoefficients;
  // Taylor shift to theA (repeated synthetic division), then scaling.
  for (int aLevel = 0; aLevel < theDegree; ++aLevel)
    for (int k = theDegree - 1; k >= aLevel; --k)
      for (int d = 0; d < theDimension; ++d)
        c[k * theDimension + d] += theA * c[(k + 1) * theDimension + d];
  const double aH = theB - theA;
  double       aScale = 1.0;
  for (int k = 1; k <= theDegree; ++k)
  {
    aScale *= aH;
    for (int d = 0; d < theDimension; ++d)
      c[k * theDimension + d] *= aScale;
  }
}

void Convert_PolynomialSpans::PowerToBezier(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                             Standard_Real* theData)
{
  for (int k = 0; k <= theDegree; ++k)
  {
    const double aScale = 1.0 / PLib::Bin(theDegree, k);
    for (int d = 0; d < theDimension; ++d)
      theData[k * theDimension + d] *= aScale;
  }
  for (int aLevel = 1; aLevel <= theDegree; ++aLevel)
    for (int i = theDegree; i >= aLevel; --i)
      for (int d = 0; d < theDimension; ++d)
        theData[i * theDimension + d] += theData[(i - 1) * theDimension + d];
}

void Convert_PolynomialSpans::PowerToBezier(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                             Standard_Real* theData, const Standard_Real theA,
                                             const Standard_Real theB)
{
  const int n = theDegree, aDim = theDimension;
  if (n < 0 || aDim < 1)
    return;
  // With t = A (1 - s) + B s, a polynomial of degree m in t is written
  //   sum_i Q_i (1 - s)^(m - i) s^i,
  // the poles being Q_i / C(m, i).  Horner's step p -> t p + c becomes
  //   Q'_i = A Q_i + B Q_(i-1) + c C(m + 1, i),   i = 0 .. m + 1,
  // with products by A, B and exact binomials only: no division and no
  // power form over another interval.  The scheme is compensated: the
  // rounding errors of every step are computed exactly and carried, through
  // the same recurrence, in E (as if in twice the precision), so that large
  // cancelling coefficients still give the poles to their rounding.
  const size_t        aLen = static_cast<size_t>(n + 1) * aDim;
  std::vector<double> aQ(aLen, 0.0), aE(aLen, 0.0);
  std::vector<double> aBin(static_cast<size_t>(n) + 1, 0.0); // row m of Pascal's triangle
  aBin[0]              = 1.0;
  const Halves aSplitA = split(theA), aSplitB = split(theB);
  for (int d = 0; d < aDim; ++d)
    aQ[static_cast<size_t>(d)] = theData[n * aDim + d];
  for (int m = 0; m < n; ++m)
  {
    for (int i = m + 1; i >= 1; --i)
      aBin[static_cast<size_t>(i)] += aBin[static_cast<size_t>(i) - 1];
    for (int d = 0; d < aDim; ++d)
    {
      const double aC      = theData[(n - 1 - m) * aDim + d];
      const Halves aSplitC = split(aC);
      double*      aQd     = &aQ[static_cast<size_t>(d)];
      double*      aEd     = &aE[static_cast<size_t>(d)];
      // Down from i = m + 1: Q_(i-1) is still the old one, and its halves
      // serve again at i - 1.
      Halves aSplitQ = {0.0, 0.0};
      for (int i = m + 1; i >= 0; --i)
      {
        const size_t aK    = static_cast<size_t>(i) * aDim;
        const double aBinI = aBin[static_cast<size_t>(i)];
        SumAndError  aV    = twoProduct(aC, aSplitC, aBinI, split(aBinI));
        double       aEr   = aV.Lo;
        if (i <= m)
        {
          const SumAndError aP = twoProduct(theA, aSplitA, aQd[aK], aSplitQ);
          aV                   = twoSum(aV.Hi, aP.Hi);
          aEr += (aP.Lo + aV.Lo) + theA * aEd[aK];
        }
        if (i >= 1)
        {
          const double      aQp = aQd[aK - static_cast<size_t>(aDim)];
          aSplitQ               = split(aQp);
          const SumAndError aP  = twoProduct(theB, aSplitB, aQp, aSplitQ);
          aV                    = twoSum(aV.Hi, aP.Hi);
          aEr += (aP.Lo + aV.Lo) + theB * aEd[aK - static_cast<size_t>(aDim)];
        }
        aQd[aK] = aV.Hi;
        aEd[aK] = aEr;
      }
    }
  }
  for (int i = 0; i <= n; ++i)
    for (int d = 0; d < aDim; ++d)
    {
      const size_t aK       = static_cast<size_t>(i * aDim + d);
      theData[i * aDim + d] = (aQ[aK] + aE[aK]) / aBin[static_cast<size_t>(i)];
    }
}

void Convert_PolynomialSpans::ElevateBezier(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                                             const Standard_Integer theDimension, Standard_Real* theData)
{
  // One degree at a time: Q_i = i/(n+1) P_(i-1) + (1 - i/(n+1)) P_i.
  for (int n = theDegree; n < theNewDegree; ++n)
  {
    for (int d = 0; d < theDimension; ++d)
      theData[(n + 1) * theDimension + d] = theData[n * theDimension + d];
    for (int i = n; i >= 1; --i)
    {
      const double aR = static_cast<double>(i) / (n + 1);
      for (int d = 0; d < theDimension; ++d)
        theData[i * theDimension + d] =
          aR * theData[(i - 1) * theDimension + d] + (1.0 - aR) * theData[i * theDimension + d];
    }
  }
}

void Convert_PolynomialSpans::Blossom(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                       const Standard_Real* thePoles, const Standard_Real* theArgs,
                                       Standard_Real* theWork, Standard_Real* theResult)
{
  const int aLen = (theDegree + 1) * theDimension;
  for (int i = 0; i < aLen; ++i)
    theWork[i] = thePoles[i];
  // de Casteljau with one parameter per level.
  for (int r = 1; r <= theDegree; ++r)
  {
    const double aT = theArgs[r - 1];
    for (int i = 0; i + r <= theDegree; ++i)
      for (int d = 0; d < theDimension; ++d)
        theWork[i * theDimension + d] =
          (1.0 - aT) * theWork[i * theDimension + d] + aT * theWork[(i + 1) * theDimension + d];
  }
  for (int d = 0; d < theDimension; ++d)
    theResult[d] = theWork[d];
}

void Convert_PolynomialSpans::Supports(const Standard_Integer theDegree, const std::vector<double>& theBreaks,
                                        const Standard_Integer theInnerMult,
                                        std::vector<std::vector<PoleSupport>>& theSupports,
                                        std::vector<double>& theKnots, std::vector<int>& theMults)
{
  const int aNbPieces = static_cast<int>(theBreaks.size()) - 1;
  theKnots            = theBreaks;
  theMults.assign(theBreaks.size(), theInnerMult);
  theMults.front() = theDegree + 1;
  theMults.back()  = theDegree + 1;
  // Flat knots, and the piece of every flat span.
  std::vector<double> aFlat;
  std::vector<int>    aPieceOf;
  for (int k = 0; k <= aNbPieces; ++k)
    for (int m = 0; m < theMults[static_cast<size_t>(k)]; ++m)
    {
      aFlat.push_back(theBreaks[static_cast<size_t>(k)]);
      aPieceOf.push_back(k < aNbPieces ? k : -1);
    }
  const int aNbPoles = static_cast<int>(aFlat.size()) - theDegree - 1;
  theSupports.assign(static_cast<size_t>(aNbPoles), std::vector<PoleSupport>());
  for (int j = 0; j < aNbPoles; ++j)
    for (int l = j; l <= j + theDegree; ++l)
    {
      if (!(aFlat[static_cast<size_t>(l)] < aFlat[static_cast<size_t>(l) + 1]))
        continue;
      PoleSupport aS;
      aS.myPiece     = aPieceOf[static_cast<size_t>(l)];
      const double aA = theBreaks[static_cast<size_t>(aS.myPiece)];
      const double aH = theBreaks[static_cast<size_t>(aS.myPiece) + 1] - aA;
      for (int r = 1; r <= theDegree; ++r)
        aS.myArgs.push_back((aFlat[static_cast<size_t>(j + r)] - aA) / aH);
      theSupports[static_cast<size_t>(j)].push_back(aS);
    }
}
