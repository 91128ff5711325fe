#include <Convert_ElementarySurfaceToBSplineSurface.hxx>

#include <Convert_UnitArc.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

namespace
{
void checkIndex(const Standard_Integer theIndex, const size_t theSize)
{
  if (theIndex < 1 || static_cast<size_t>(theIndex) > theSize)
    Standard_OutOfRange::Raise("Convert_ElementarySurfaceToBSplineSurface");
}
} // namespace

Convert_ElementarySurfaceToBSplineSurface::Convert_ElementarySurfaceToBSplineSurface()
    : myUDegree(0),
      myVDegree(0),
      myNbUPoles(0),
      myNbVPoles(0),
      myIsUPeriodic(Standard_False),
      myIsVPeriodic(Standard_False)
{
}

gp_Pnt Convert_ElementarySurfaceToBSplineSurface::Pole(const Standard_Integer theUIndex,
                                                       const Standard_Integer theVIndex) const
{
  checkIndex(theUIndex, static_cast<size_t>(myNbUPoles));
  checkIndex(theVIndex, static_cast<size_t>(myNbVPoles));
  return myPoles[static_cast<size_t>(theUIndex - 1) * myNbVPoles + (theVIndex - 1)];
}

Standard_Real Convert_ElementarySurfaceToBSplineSurface::Weight(const Standard_Integer theUIndex,
                                                                const Standard_Integer theVIndex) const
{
  checkIndex(theUIndex, static_cast<size_t>(myNbUPoles));
  checkIndex(theVIndex, static_cast<size_t>(myNbVPoles));
  return myWeights[static_cast<size_t>(theUIndex - 1) * myNbVPoles + (theVIndex - 1)];
}

Standard_Real Convert_ElementarySurfaceToBSplineSurface::UKnot(const Standard_Integer theUIndex) const
{
  checkIndex(theUIndex, myUKnots.size());
  return myUKnots[static_cast<size_t>(theUIndex) - 1];
}

Standard_Real Convert_ElementarySurfaceToBSplineSurface::VKnot(const Standard_Integer theVIndex) const
{
  checkIndex(theVIndex, myVKnots.size());
  return myVKnots[static_cast<size_t>(theVIndex) - 1];
}

Standard_Integer Convert_ElementarySurfaceToBSplineSurface::UMultiplicity(const Standard_Integer theUIndex) const
{
  checkIndex(theUIndex, myUMults.size());
  return myUMults[static_cast<size_t>(theUIndex) - 1];
}

Standard_Integer Convert_ElementarySurfaceToBSplineSurface::VMultiplicity(const Standard_Integer theVIndex) const
{
  checkIndex(theVIndex, myVMults.size());
  return myVMults[static_cast<size_t>(theVIndex) - 1];
}

//=================================================================================================

Convert_ElementarySurfaceToBSplineSurface::Profile Convert_ElementarySurfaceToBSplineSurface::segment(
  const Standard_Real theR1, const Standard_Real theZ1, const Standard_Real theR2, const Standard_Real theZ2,
  const Standard_Real theV1, const Standard_Real theV2)
{
  if (!(theV2 > theV1))
    Standard_DomainError::Raise("Convert_ElementarySurfaceToBSplineSurface: V range");
  Profile aP;
  aP.myDegree  = 1;
  aP.myPoles   = {gp_XY(theR1, theZ1), gp_XY(theR2, theZ2)};
  aP.myWeights = {1.0, 1.0};
  aP.myKnots   = {theV1, theV2};
  aP.myMults   = {2, 2};
  return aP;
}

Convert_ElementarySurfaceToBSplineSurface::Profile Convert_ElementarySurfaceToBSplineSurface::circle(
  const Convert_UnitArc& theArc, const Standard_Real theR0, const Standard_Real theRho)
{
  Profile aP;
  aP.myDegree   = theArc.Degree();
  aP.myPeriodic = theArc.IsPeriodic();
  for (int i = 0; i < theArc.NbPoles(); ++i)
  {
    const gp_XY& aC = theArc.Pole(i);
    aP.myPoles.push_back(gp_XY(theR0 + theRho * aC.X(), theRho * aC.Y()));
    aP.myWeights.push_back(theArc.Weight(i));
  }
  for (int i = 0; i < theArc.NbKnots(); ++i)
  {
    aP.myKnots.push_back(theArc.Knot(i));
    aP.myMults.push_back(theArc.Multiplicity(i));
  }
  return aP;
}

void Convert_ElementarySurfaceToBSplineSurface::sweep(const gp_Ax3& theFrame, const Convert_UnitArc& theTurn,
                                                      const Profile& theProfile)
{
  const gp_XYZ& aO = theFrame.Location().XYZ();
  const gp_XYZ& aX = theFrame.XDirection().XYZ();
  const gp_XYZ& aY = theFrame.YDirection().XYZ();
  const gp_XYZ& aZ = theFrame.Direction().XYZ();
  myUDegree        = theTurn.Degree();
  myVDegree        = theProfile.myDegree;
  myNbUPoles       = theTurn.NbPoles();
  myNbVPoles       = static_cast<Standard_Integer>(theProfile.myPoles.size());
  myIsUPeriodic    = theTurn.IsPeriodic();
  myIsVPeriodic    = theProfile.myPeriodic;
  myPoles.resize(static_cast<size_t>(myNbUPoles) * myNbVPoles);
  myWeights.resize(myPoles.size());
  for (int i = 0; i < myNbUPoles; ++i)
  {
    const gp_XY& aC = theTurn.Pole(i);
    const gp_XYZ aRadial = aX * aC.X() + aY * aC.Y();
    for (int j = 0; j < myNbVPoles; ++j)
    {
      const gp_XY& aRZ = theProfile.myPoles[static_cast<size_t>(j)];
      const size_t k   = static_cast<size_t>(i) * myNbVPoles + j;
      myPoles[k]       = gp_Pnt(aO + aRadial * aRZ.X() + aZ * aRZ.Y());
      myWeights[k]     = theTurn.Weight(i) * theProfile.myWeights[static_cast<size_t>(j)];
    }
  }
  myUKnots.clear();
  myUMults.clear();
  for (int i = 0; i < theTurn.NbKnots(); ++i)
  {
    myUKnots.push_back(theTurn.Knot(i));
    myUMults.push_back(theTurn.Multiplicity(i));
  }
  myVKnots = theProfile.myKnots;
  myVMults = theProfile.myMults;
}
