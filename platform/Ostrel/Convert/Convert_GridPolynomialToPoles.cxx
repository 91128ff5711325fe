#include <Convert_GridPolynomialToPoles.hxx>

#include <Convert_PolynomialSpans.hxx>

#include <vector>

Convert_GridPolynomialToPoles::Convert_GridPolynomialToPoles(
  const Standard_Integer theNbUPatches, const Standard_Integer theNbVPatches, const Standard_Integer theUContinuity,
  const Standard_Integer theVContinuity, const Standard_Integer theMaxUDegree, const Standard_Integer theMaxVDegree,
  const Handle(TColStd_HArray2OfInteger)& theNbCoeffPerPatch, const Handle(TColStd_HArray1OfReal)& theCoefficients,
  const Handle(TColStd_HArray1OfReal)& thePolynomialUIntervals,
  const Handle(TColStd_HArray1OfReal)& thePolynomialVIntervals, const Handle(TColStd_HArray1OfReal)& theTrueUIntervals,
  const Handle(TColStd_HArray1OfReal)& theTrueVIntervals)
    : myDone(Standard_False), myUDegree(1), myVDegree(1)
{
  placeholder();
  if (theNbCoeffPerPatch.IsNull() || theCoefficients.IsNull() || thePolynomialUIntervals.IsNull()
      || thePolynomialVIntervals.IsNull() || theTrueUIntervals.IsNull() || theTrueVIntervals.IsNull())
    return;
  perform(theNbUPatches, theNbVPatches, theUContinuity, theVContinuity, theMaxUDegree, theMaxVDegree, -1, -1,
          theNbCoeffPerPatch->Array2(), theCoefficients->Array1(), thePolynomialUIntervals->Array1(),
          thePolynomialVIntervals->Array1(), theTrueUIntervals->Array1(), theTrueVIntervals->Array1());
}

Convert_GridPolynomialToPoles::Convert_GridPolynomialToPoles(const Standard_Integer theMaxUDegree,
                                                             const Standard_Integer theMaxVDegree,
                                                             const Handle(TColStd_HArray1OfInteger)& theNumCoeff,
                                                             const Handle(TColStd_HArray1OfReal)& theCoefficients,
                                                             const Handle(TColStd_HArray1OfReal)& thePolynomialUIntervals,
                                                             const Handle(TColStd_HArray1OfReal)& thePolynomialVIntervals)
    : myDone(Standard_False), myUDegree(1), myVDegree(1)
{
  placeholder();
  if (theNumCoeff.IsNull() || theCoefficients.IsNull() || thePolynomialUIntervals.IsNull()
      || thePolynomialVIntervals.IsNull() || theNumCoeff->Length() < 2)
    return;
  TColStd_Array2OfInteger aCount(1, 1, 1, 2);
  aCount(1, 1) = theNumCoeff->Value(theNumCoeff->Lower());
  aCount(1, 2) = theNumCoeff->Value(theNumCoeff->Lower() + 1);
  perform(1, 1, 0, 0, theMaxUDegree, theMaxVDegree, theMaxUDegree, theMaxVDegree, aCount, theCoefficients->Array1(),
          thePolynomialUIntervals->Array1(), thePolynomialVIntervals->Array1(), thePolynomialUIntervals->Array1(),
          thePolynomialVIntervals->Array1());
}

//=================================================================================================

void Convert_GridPolynomialToPoles::placeholder()
{
  myUDegree = myVDegree = 1;
  myPoles               = new TColgp_HArray2OfPnt(1, 2, 1, 2, gp_Pnt(0.0, 0.0, 0.0));
  myUKnots              = new TColStd_HArray1OfReal(1, 2);
  myVKnots              = new TColStd_HArray1OfReal(1, 2);
  myUMults              = new TColStd_HArray1OfInteger(1, 2, 2);
  myVMults              = new TColStd_HArray1OfInteger(1, 2, 2);
  myUKnots->SetValue(1, 0.0);
  myUKnots->SetValue(2, 1.0);
  myVKnots->SetValue(1, 0.0);
  myVKnots->SetValue(2, 1.0);
}

namespace
{
// The breakpoints theTrue(lower .. lower + theNb), strictly increasing.
bool breakpoints(const TColStd_Array1OfReal& theTrue, const int theNb, std::vector<double>& theBreaks)
{
  if (theTrue.Length() < theNb + 1)
    return false;
  theBreaks.resize(static_cast<size_t>(theNb) + 1);
  for (int i = 0; i <= theNb; ++i)
  {
    theBreaks[static_cast<size_t>(i)] = theTrue(theTrue.Lower() + i);
    if (i > 0 && !(theBreaks[static_cast<size_t>(i)] > theBreaks[static_cast<size_t>(i) - 1]))
      return false;
  }
  return true;
}

int innerMult(const int theDegree, const int theContinuity)
{
  const int aMult = theDegree - theContinuity;
  return aMult < 1 ? 1 : (aMult > theDegree ? theDegree : aMult);
}
} // namespace

void Convert_GridPolynomialToPoles::perform(
  const Standard_Integer theNbU, const Standard_Integer theNbV, const Standard_Integer theUCont,
  const Standard_Integer theVCont, const Standard_Integer theMaxUDegree, const Standard_Integer theMaxVDegree,
  const Standard_Integer theUDegree, const Standard_Integer theVDegree, const TColStd_Array2OfInteger& theNbCoeff,
  const TColStd_Array1OfReal& theCoefficients, const TColStd_Array1OfReal& thePolyU,
  const TColStd_Array1OfReal& thePolyV, const TColStd_Array1OfReal& theTrueU, const TColStd_Array1OfReal& theTrueV)
{
  const int aNbPatch = theNbU * theNbV;
  const int aLU = theMaxUDegree + 1, aLV = theMaxVDegree + 1;
  if (theNbU < 1 || theNbV < 1 || aLU < 1 || aLV < 1 || theUCont < 0 || theVCont < 0
      || theNbCoeff.ColLength() < aNbPatch || theNbCoeff.RowLength() < 2 || thePolyU.Length() < 2
      || thePolyV.Length() < 2)
    return;
  const double aU0 = thePolyU(thePolyU.Lower()), aU1 = thePolyU(thePolyU.Lower() + 1);
  const double aV0 = thePolyV(thePolyV.Lower()), aV1 = thePolyV(thePolyV.Lower() + 1);
  if (aU0 == aU1 || aV0 == aV1)
    return;
  int aMaxCU = 0, aMaxCV = 0;
  for (int n = 0; n < aNbPatch; ++n)
  {
    const int aCU = theNbCoeff(theNbCoeff.LowerRow() + n, theNbCoeff.LowerCol());
    const int aCV = theNbCoeff(theNbCoeff.LowerRow() + n, theNbCoeff.LowerCol() + 1);
    if (aCU < 1 || aCU > aLU || aCV < 1 || aCV > aLV)
      return;
    aMaxCU = aCU > aMaxCU ? aCU : aMaxCU;
    aMaxCV = aCV > aMaxCV ? aCV : aMaxCV;
  }
  const int aBlock = aLU * aLV * 3;
  {
    const int aLastCU = theNbCoeff(theNbCoeff.LowerRow() + aNbPatch - 1, theNbCoeff.LowerCol());
    const int aLastCV = theNbCoeff(theNbCoeff.LowerRow() + aNbPatch - 1, theNbCoeff.LowerCol() + 1);
    if (static_cast<long long>(theCoefficients.Length())
        < static_cast<long long>(aNbPatch - 1) * aBlock + 3LL * (aLV * (aLastCU - 1) + aLastCV))
      return;
  }
  std::vector<double> aUBreaks, aVBreaks;
  if (!breakpoints(theTrueU, theNbU, aUBreaks) || !breakpoints(theTrueV, theNbV, aVBreaks))
    return;
  int aUDeg = theUDegree >= 0 ? theUDegree : aMaxCU - 1;
  int aVDeg = theVDegree >= 0 ? theVDegree : aMaxCV - 1;
  aUDeg     = aUDeg < 1 ? 1 : aUDeg;
  aVDeg     = aVDeg < 1 ? 1 : aVDeg;
  if (aUDeg < aMaxCU - 1 || aVDeg < aMaxCV - 1)
    return;

  // Every patch as a Bezier patch of degrees (aUDeg, aVDeg): entry (i, j, d)
  // at (i (aVDeg + 1) + j) 3 + d.
  const int           aRow   = (aVDeg + 1) * 3;
  const int           aPatch = (aUDeg + 1) * aRow;
  std::vector<double> aBezier(static_cast<size_t>(aNbPatch) * aPatch, 0.0);
  for (int n = 0; n < aNbPatch; ++n)
  {
    const int aCU = theNbCoeff(theNbCoeff.LowerRow() + n, theNbCoeff.LowerCol());
    const int aCV = theNbCoeff(theNbCoeff.LowerRow() + n, theNbCoeff.LowerCol() + 1);
    double*   aP  = &aBezier[static_cast<size_t>(n) * aPatch];
    for (int i = 0; i < aCU; ++i)
      for (int j = 0; j < aCV; ++j)
        for (int d = 0; d < 3; ++d)
          aP[i * aRow + j * 3 + d] = theCoefficients(theCoefficients.Lower() + n * aBlock + 3 * (aLV * i + j) + d);
    Convert_PolynomialSpans::PowerToBezier(aCU - 1, aRow, aP, aU0, aU1);
    Convert_PolynomialSpans::ElevateBezier(aCU - 1, aUDeg, aRow, aP);
    for (int i = 0; i <= aUDeg; ++i)
    {
      Convert_PolynomialSpans::PowerToBezier(aCV - 1, 3, aP + i * aRow, aV0, aV1);
      Convert_PolynomialSpans::ElevateBezier(aCV - 1, aVDeg, 3, aP + i * aRow);
    }
  }

  std::vector<std::vector<Convert_PolynomialSpans::PoleSupport>> aUSup, aVSup;
  std::vector<double>                                              aUKnots, aVKnots;
  std::vector<int>                                                 aUMults, aVMults;
  Convert_PolynomialSpans::Supports(aUDeg, aUBreaks, innerMult(aUDeg, theUCont), aUSup, aUKnots, aUMults);
  Convert_PolynomialSpans::Supports(aVDeg, aVBreaks, innerMult(aVDeg, theVCont), aVSup, aVKnots, aVMults);

  const int aNbUPoles = static_cast<int>(aUSup.size()), aNbVPoles = static_cast<int>(aVSup.size());
  Handle(TColgp_HArray2OfPnt) aPoles = new TColgp_HArray2OfPnt(1, aNbUPoles, 1, aNbVPoles);
  std::vector<double> aWork(static_cast<size_t>(aPatch)), aCurve(static_cast<size_t>(aRow)), aValue(3);
  for (int i = 0; i < aNbUPoles; ++i)
    for (int j = 0; j < aNbVPoles; ++j)
    {
      double    aSum[3] = {0.0, 0.0, 0.0};
      const int aCount  = static_cast<int>(aUSup[static_cast<size_t>(i)].size() * aVSup[static_cast<size_t>(j)].size());
      for (const Convert_PolynomialSpans::PoleSupport& aSU : aUSup[static_cast<size_t>(i)])
        for (const Convert_PolynomialSpans::PoleSupport& aSV : aVSup[static_cast<size_t>(j)])
        {
          const int n = aSV.myPiece * theNbU + aSU.myPiece;
          Convert_PolynomialSpans::Blossom(aUDeg, aRow, &aBezier[static_cast<size_t>(n) * aPatch], aSU.myArgs.data(),
                                            aWork.data(), aCurve.data());
          Convert_PolynomialSpans::Blossom(aVDeg, 3, aCurve.data(), aSV.myArgs.data(), aWork.data(), aValue.data());
          for (int d = 0; d < 3; ++d)
            aSum[d] += aValue[static_cast<size_t>(d)];
        }
      aPoles->SetValue(i + 1, j + 1, gp_Pnt(aSum[0] / aCount, aSum[1] / aCount, aSum[2] / aCount));
    }

  myPoles  = aPoles;
  myUKnots = new TColStd_HArray1OfReal(1, theNbU + 1);
  myUMults = new TColStd_HArray1OfInteger(1, theNbU + 1);
  for (int k = 0; k <= theNbU; ++k)
  {
    myUKnots->SetValue(k + 1, aUKnots[static_cast<size_t>(k)]);
    myUMults->SetValue(k + 1, aUMults[static_cast<size_t>(k)]);
  }
  myVKnots = new TColStd_HArray1OfReal(1, theNbV + 1);
  myVMults = new TColStd_HArray1OfInteger(1, theNbV + 1);
  for (int k = 0; k <= theNbV; ++k)
  {
    myVKnots->SetValue(k + 1, aVKnots[static_cast<size_t>(k)]);
    myVMults->SetValue(k + 1, aVMults[static_cast<size_t>(k)]);
  }
  myUDegree = aUDeg;
  myVDegree = aVDeg;
  myDone    = Standard_True;
}
