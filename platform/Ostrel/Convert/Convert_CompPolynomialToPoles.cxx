/*
 * Turns a run of polynomial pieces, given by their coefficients, into the poles, knots and
 * multiplicities of one B-spline. The three constructors only adapt their arguments; perform does
 * the work at once, so an object never changes state afterwards. It checks the input, brings each
 * piece to Bezier form at a common degree, then derives each pole from the pieces that support it.
 * Refused input leaves myDone false without raising, and the accessors then raise StdFail_NotDone.
 */
#include <Convert_CompPolynomialToPoles.hxx>

#include <Convert_PolynomialSpans.hxx>
#include <StdFail_NotDone.hxx>

#include <vector>

Convert_CompPolynomialToPoles::Convert_CompPolynomialToPoles(
  const Standard_Integer theNumCurves, const Standard_Integer theContinuity, const Standard_Integer theDimension,
  const Standard_Integer theMaxDegree, const Handle(TColStd_HArray1OfInteger)& theNumCoeffPerCurve,
  const Handle(TColStd_HArray1OfReal)& theCoefficients, const Handle(TColStd_HArray2OfReal)& thePolynomialIntervals,
  const Handle(TColStd_HArray1OfReal)& theTrueIntervals)
    : myDone(Standard_False), myDegree(0)
{
  // A null handle is treated like other unusable input: the object stays not done, and nothing is
  // dereferenced.
  if (theNumCoeffPerCurve.IsNull() || theCoefficients.IsNull() || thePolynomialIntervals.IsNull()
      || theTrueIntervals.IsNull())
    return;
  perform(theNumCurves, theContinuity, theDimension, theMaxDegree, theNumCoeffPerCurve->Array1(),
          theCoefficients->Array1(), thePolynomialIntervals->Array2(), theTrueIntervals->Array1());
}

Convert_CompPolynomialToPoles::Convert_CompPolynomialToPoles(
  const Standard_Integer theNumCurves, const Standard_Integer theContinuity, const Standard_Integer theDimension,
  const Standard_Integer theMaxDegree, const TColStd_Array1OfInteger& theNumCoeffPerCurve,
  const TColStd_Array1OfReal& theCoefficients, const TColStd_Array2OfReal& thePolynomialIntervals,
  const TColStd_Array1OfReal& theTrueIntervals)
    : myDone(Standard_False), myDegree(0)
{
  perform(theNumCurves, theContinuity, theDimension, theMaxDegree, theNumCoeffPerCurve, theCoefficients,
          thePolynomialIntervals, theTrueIntervals);
}

Convert_CompPolynomialToPoles::Convert_CompPolynomialToPoles(const Standard_Integer      theDimension,
                                                             const Standard_Integer      theMaxDegree,
                                                             const Standard_Integer      theDegree,
                                                             const TColStd_Array1OfReal& theCoefficients,
                                                             const TColStd_Array1OfReal& thePolynomialIntervals,
                                                             const TColStd_Array1OfReal& theTrueIntervals)
    : myDone(Standard_False), myDegree(0)
{
  // Only the first two values of each interval array are used, whatever their lower bounds;
  // further ones are ignored.
  if (thePolynomialIntervals.Length() < 2 || theTrueIntervals.Length() < 2)
    return;
  TColStd_Array1OfInteger aNbCoeff(1, 1);
  aNbCoeff(1) = theDegree + 1;
  TColStd_Array2OfReal aPoly(1, 1, 1, 2);
  aPoly(1, 1) = thePolynomialIntervals(thePolynomialIntervals.Lower());
  aPoly(1, 2) = thePolynomialIntervals(thePolynomialIntervals.Lower() + 1);
  TColStd_Array1OfReal aTrue(1, 2);
  aTrue(1) = theTrueIntervals(theTrueIntervals.Lower());
  aTrue(2) = theTrueIntervals(theTrueIntervals.Lower() + 1);
  // The continuity of 0 has no effect, because a single piece has no junction. A theDegree above
  // theMaxDegree is refused by the count check in perform.
  perform(1, 0, theDimension, theMaxDegree, aNbCoeff, theCoefficients, aPoly, aTrue);
}

//=================================================================================================

void Convert_CompPolynomialToPoles::perform(const Standard_Integer theNumCurves, const Standard_Integer theContinuity,
                                            const Standard_Integer theDimension, const Standard_Integer theMaxDegree,
                                            const TColStd_Array1OfInteger& theNumCoeffPerCurve,
                                            const TColStd_Array1OfReal&    theCoefficients,
                                            const TColStd_Array2OfReal&    thePolynomialIntervals,
                                            const TColStd_Array1OfReal&    theTrueIntervals)
{
  const int aN = theNumCurves, aDim = theDimension;
  // Rows of thePolynomialIntervals are pieces, so ColLength, the number of rows, is compared with
  // the piece count. N pieces need N + 1 true interval bounds.
  if (aN < 1 || aDim < 1 || theMaxDegree < 0 || theContinuity < 0 || theNumCoeffPerCurve.Length() < aN
      || thePolynomialIntervals.ColLength() < aN || thePolynomialIntervals.RowLength() < 2
      || theTrueIntervals.Length() < aN + 1)
    return;
  int aMaxCount = 0;
  for (int i = 0; i < aN; ++i)
  {
    const int aCount = theNumCoeffPerCurve(theNumCoeffPerCurve.Lower() + i);
    if (aCount < 1 || aCount > theMaxDegree + 1)
      return;
    aMaxCount = aCount > aMaxCount ? aCount : aMaxCount;
  }
  // Pieces start at a fixed stride set by theMaxDegree, not by their own counts, and the last one
  // needs only the coefficients it has. Two pieces of dimension 3 with maximum degree 3 have
  // stride 12; if the second has 2 coefficients, 12 + 6 = 18 reals are enough. The products are
  // formed in 64 bits.
  const long long aStride = static_cast<long long>(theMaxDegree + 1) * aDim;
  if (static_cast<long long>(theCoefficients.Length())
      < (aN - 1) * aStride + static_cast<long long>(theNumCoeffPerCurve(theNumCoeffPerCurve.Lower() + aN - 1)) * aDim)
    return;
  std::vector<double> aBreaks(static_cast<size_t>(aN) + 1);
  for (int i = 0; i <= aN; ++i)
  {
    aBreaks[static_cast<size_t>(i)] = theTrueIntervals(theTrueIntervals.Lower() + i);
    // The breaks must rise strictly; written as a negated comparison, the test refuses NaN as
    // well.
    if (i > 0 && !(aBreaks[static_cast<size_t>(i)] > aBreaks[static_cast<size_t>(i) - 1]))
      return;
  }
  // The degree follows the longest piece, not theMaxDegree, and is at least 1: constant pieces
  // with one coefficient become degree 1 with two poles.
  const int aDeg = aMaxCount - 1 < 1 ? 1 : aMaxCount - 1;

  // Every piece as a Bezier curve of degree aDeg.
  const int           aBlock = (aDeg + 1) * aDim;
  // Each piece gets a block sized for the common degree, so a shorter one has room to be elevated
  // in place.
  std::vector<double> aBezier(static_cast<size_t>(aN) * aBlock, 0.0);
  for (int i = 0; i < aN; ++i)
  {
    const int    aCount = theNumCoeffPerCurve(theNumCoeffPerCurve.Lower() + i);
    // These bounds are the parameters in which the piece's polynomial is written; its place on the
    // resulting curve comes from aBreaks alone. Equal bounds leave no span to convert.
    const double aA     = thePolynomialIntervals(thePolynomialIntervals.LowerRow() + i, thePolynomialIntervals.LowerCol());
    const double aB = thePolynomialIntervals(thePolynomialIntervals.LowerRow() + i, thePolynomialIntervals.LowerCol() + 1);
    if (aA == aB)
      return;
    double* aPiece = &aBezier[static_cast<size_t>(i) * aBlock];
    for (int k = 0; k < aCount * aDim; ++k)
      aPiece[k] = theCoefficients(theCoefficients.Lower() + static_cast<int>(i * aStride) + k);
    // Conversion runs at the piece's own degree and elevation follows, as ElevateBezier takes over
    // the same buffer. All blocks must have degree aDeg before Blossom reads them below.
    Convert_PolynomialSpans::PowerToBezier(aCount - 1, aDim, aPiece, aA, aB);
    Convert_PolynomialSpans::ElevateBezier(aCount - 1, aDeg, aDim, aPiece);
  }

  // Without interior knots there is nothing to combine, so the supports are skipped and both end
  // knots get multiplicity degree + 1.
  if (aN == 1)
  {
    // One piece: its Bezier poles are the poles.
    const int aNbPoles = aDeg + 1;
    myPoles            = new TColStd_HArray2OfReal(1, aNbPoles, 1, aDim);
    for (int j = 0; j < aNbPoles; ++j)
      for (int d = 0; d < aDim; ++d)
        myPoles->SetValue(j + 1, d + 1, aBezier[static_cast<size_t>(j) * aDim + d]);
    myKnots = new TColStd_HArray1OfReal(1, 2);
    myMults = new TColStd_HArray1OfInteger(1, 2, aNbPoles);
    myKnots->SetValue(1, aBreaks[0]);
    myKnots->SetValue(2, aBreaks[1]);
    myDegree = aDeg;
    myDone   = Standard_True;
    return;
  }

  // Each unit of continuity lowers the interior multiplicity by one, within 1 to aDeg. At degree
  // 3, continuity 0 gives 3 and continuity 1 gives 2; continuity 5 gives -2, raised to 1, so the
  // knot stays in place.
  int aMult = aDeg - theContinuity;
  aMult     = aMult < 1 ? 1 : (aMult > aDeg ? aDeg : aMult);
  std::vector<std::vector<Convert_PolynomialSpans::PoleSupport>> aSupports;
  std::vector<double>                                              aKnots;
  std::vector<int>                                                 aMults;
  Convert_PolynomialSpans::Supports(aDeg, aBreaks, aMult, aSupports, aKnots, aMults);

  const int     aNbPoles = static_cast<int>(aSupports.size());
  // The array starts at 0 because the loop below accumulates into it.
  myPoles                = new TColStd_HArray2OfReal(1, aNbPoles, 1, aDim, 0.0);
  std::vector<double> aWork(static_cast<size_t>(aBlock)), aValue(static_cast<size_t>(aDim));
  for (int j = 0; j < aNbPoles; ++j)
  {
    const std::vector<Convert_PolynomialSpans::PoleSupport>& aSup = aSupports[static_cast<size_t>(j)];
    // A pole is the plain mean of the blossom values of its supports. If two pieces give 1.0 and
    // 1.2 for a coordinate, the pole gets 1.1, so pieces that disagree are blended rather than one
    // being chosen.
    for (const Convert_PolynomialSpans::PoleSupport& aS : aSup)
    {
      Convert_PolynomialSpans::Blossom(aDeg, aDim, &aBezier[static_cast<size_t>(aS.myPiece) * aBlock],
                                        aS.myArgs.data(), aWork.data(), aValue.data());
      for (int d = 0; d < aDim; ++d)
        myPoles->ChangeValue(j + 1, d + 1) += aValue[static_cast<size_t>(d)] / static_cast<double>(aSup.size());
    }
  }
  myKnots = new TColStd_HArray1OfReal(1, aN + 1);
  myMults = new TColStd_HArray1OfInteger(1, aN + 1);
  for (int k = 0; k <= aN; ++k)
  {
    myKnots->SetValue(k + 1, aKnots[static_cast<size_t>(k)]);
    myMults->SetValue(k + 1, aMults[static_cast<size_t>(k)]);
  }
  myDegree = aDeg;
  // Set last, once the three arrays and the degree are in place, since the accessors rely on this
  // flag alone before using the handles.
  myDone   = Standard_True;
}

//=================================================================================================

Standard_Integer Convert_CompPolynomialToPoles::NbPoles() const
{
  if (!myDone)
    StdFail_NotDone::Raise("Convert_CompPolynomialToPoles");
  // Poles are stored one per row and coordinates one per column, so the column length is the pole
  // count.
  return myPoles->ColLength();
}

void Convert_CompPolynomialToPoles::Poles(Handle(TColStd_HArray2OfReal)& thePoles) const
{
  if (!myDone)
    StdFail_NotDone::Raise("Convert_CompPolynomialToPoles");
  // The handle is shared, not the values copied: a caller that edits the array also changes what
  // later calls return.
  thePoles = myPoles;
}

Standard_Integer Convert_CompPolynomialToPoles::Degree() const
{
  if (!myDone)
    StdFail_NotDone::Raise("Convert_CompPolynomialToPoles");
  // This is the common degree perform chose, which can be lower than the theMaxDegree passed in.
  return myDegree;
}

Standard_Integer Convert_CompPolynomialToPoles::NbKnots() const
{
  if (!myDone)
    StdFail_NotDone::Raise("Convert_CompPolynomialToPoles");
  // One more than the number of pieces, since repeated knots are counted in the multiplicities and
  // not here.
  return myKnots->Length();
}

void Convert_CompPolynomialToPoles::Knots(Handle(TColStd_HArray1OfReal)& theKnots) const
{
  if (!myDone)
    StdFail_NotDone::Raise("Convert_CompPolynomialToPoles");
  // Shared with the caller in the same way as the poles.
  theKnots = myKnots;
}

void Convert_CompPolynomialToPoles::Multiplicities(Handle(TColStd_HArray1OfInteger)& theMults) const
{
  if (!myDone)
    StdFail_NotDone::Raise("Convert_CompPolynomialToPoles");
  // Entry k belongs to knot k of Knots, both being indexed from 1.
  theMults = myMults;
}
