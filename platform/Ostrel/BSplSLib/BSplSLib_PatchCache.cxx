#include <BSplSLib_PatchCache.hxx>

void BSplSLib_PatchCache::build(const Dir& theU, const Dir& theV, const Standard_Integer theServed, const Standard_Integer theUDegree,
           const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
           const Standard_Boolean theVPeriodic, const TColStd_Array1OfReal& theUFlatKnots,
           const TColStd_Array1OfReal& theVFlatKnots, const TColgp_Array2OfPnt& thePoles,
           const TColStd_Array2OfReal* theWeights)
{
  myRefusedU = -1;
  myRefusedV = -1;
  myServed   = theServed;
  myUSpan    = theU.j;
  myVSpan    = theV.j;
  myUDegree  = theUDegree;
  myVDegree  = theVDegree;
  myRational = theWeights != nullptr;
  theU.Bounds(theUPeriodic, myUStart, myULength, myULo, myUHi);
  theV.Bounds(theVPeriodic, myVStart, myVLength, myVLo, myVHi);
  const Standard_Integer anUIndex = theU.j + theUFlatKnots.Lower(), aVIndex = theV.j + theVFlatKnots.Lower();
  TColgp_Array2OfPnt     aPoles(myPoles[0], 1, myUDegree + 1, 1, myVDegree + 1);
  if (myRational)
  {
    TColStd_Array2OfReal aWeights(myWeights[0], 1, myUDegree + 1, 1, myVDegree + 1);
    BSplSLib::BuildCache(myUStart, myVStart, myULength, myVLength, theUPeriodic, theVPeriodic, myUDegree,
                         myVDegree, anUIndex, aVIndex, theUFlatKnots, theVFlatKnots, thePoles, theWeights,
                         aPoles, &aWeights);
  }
  else
    BSplSLib::BuildCache(myUStart, myVStart, myULength, myVLength, theUPeriodic, theVPeriodic, myUDegree,
                         myVDegree, anUIndex, aVIndex, theUFlatKnots, theVFlatKnots, thePoles, nullptr, aPoles,
                         nullptr);
  layOutBicubic();
  myValid = Standard_True;
}
