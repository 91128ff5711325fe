/*
 * Turns polynomial pieces from power form into Bezier poles and expresses B-spline poles as
 * blossoms of those pieces. Data are rows of theDimension reals, one row per coefficient or pole,
 * and the first three routines rewrite them in place. Supports yields arguments in each piece's
 * local 0..1 parameter, the one Blossom takes for poles over that piece.
 */
#include <Convert_PolynomialPieces.hxx>

#include <PLib.hxx>

// Rewrites p(t) as a polynomial in s, with t = A + (B - A) s. For t^2 on [1, 3], the row 0, 0, 1
// shifts to 1, 2, 1 and scales to 1, 4, 4, which is (1 + 2s)^2.
void Convert_PolynomialPieces::Reparametrise(const Standard_Integer theDegree, const Standard_Integer theDimension,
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

void Convert_PolynomialPieces::PowerToBezier(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                             Standard_Real* theData)
{
  for (int k = 0; k <= theDegree; ++k)
  {
    const double aScale = 1.0 / PLib::Bin(theDegree, k);
    for (int d = 0; d < theDimension; ++d)
      theData[k * theDimension + d] *= aScale;
  }
  // Running i downwards keeps row i - 1 at its previous level. Coefficients 1, 4, 4 are scaled to
  // 1, 2, 4, then summed to the poles 1, 3, 9.
  for (int aLevel = 1; aLevel <= theDegree; ++aLevel)
    for (int i = theDegree; i >= aLevel; --i)
      for (int d = 0; d < theDimension; ++d)
        theData[i * theDimension + d] += theData[(i - 1) * theDimension + d];
}

// theData needs room for theNewDegree + 1 rows; nothing changes if theNewDegree is not above
// theDegree.
void Convert_PolynomialPieces::ElevateBezier(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                                             const Standard_Integer theDimension, Standard_Real* theData)
{
  // One degree at a time: Q_i = i/(n+1) P_(i-1) + (1 - i/(n+1)) P_i.
  for (int n = theDegree; n < theNewDegree; ++n)
  {
    // The end pole is copied first because the loop below overwrites row n.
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

// theWork must hold theDegree + 1 rows. Poles 1, 3, 9 with arguments 0, 1 give 3, the middle pole;
// equal arguments give the curve point.
void Convert_PolynomialPieces::Blossom(const Standard_Integer theDegree, const Standard_Integer theDimension,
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

// theBreaks must increase strictly and hold at least two values. Degree 2, breaks 0, 1, 2 and
// inner multiplicity 1 give flat knots 0, 0, 0, 1, 2, 2, 2 and four poles.
void Convert_PolynomialPieces::Supports(const Standard_Integer theDegree, const std::vector<double>& theBreaks,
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
      // The last break starts no piece, so its -1 is never used as an index: no span of positive
      // length begins there.
      aPieceOf.push_back(k < aNbPieces ? k : -1);
    }
  const int aNbPoles = static_cast<int>(aFlat.size()) - theDegree - 1;
  theSupports.assign(static_cast<size_t>(aNbPoles), std::vector<PoleSupport>());
  for (int j = 0; j < aNbPoles; ++j)
    for (int l = j; l <= j + theDegree; ++l)
    {
      // Skipping repeated knots also keeps aH below from being zero.
      if (!(aFlat[static_cast<size_t>(l)] < aFlat[static_cast<size_t>(l) + 1]))
        continue;
      PoleSupport aS;
      aS.myPiece     = aPieceOf[static_cast<size_t>(l)];
      const double aA = theBreaks[static_cast<size_t>(aS.myPiece)];
      const double aH = theBreaks[static_cast<size_t>(aS.myPiece) + 1] - aA;
      // Pole j has the knots j + 1 .. j + degree as arguments, which may fall outside 0..1. In the
      // example above, pole 1 has knots 0, 1: arguments 0, 1 on piece 0 and -1, 0 on piece 1.
      for (int r = 1; r <= theDegree; ++r)
        aS.myArgs.push_back((aFlat[static_cast<size_t>(j + r)] - aA) / aH);
      theSupports[static_cast<size_t>(j)].push_back(aS);
    }
}
