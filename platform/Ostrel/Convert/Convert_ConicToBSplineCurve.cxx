#include <Convert_ConicToBSplineCurve.hxx>

#include <Convert_UnitArc.hxx>
#include <Standard_OutOfRange.hxx>

namespace
{
void checkIndex(const Standard_Integer theIndex, const size_t theSize)
{
  if (theIndex < 1 || static_cast<size_t>(theIndex) > theSize)
    Standard_OutOfRange::Raise("Convert_ConicToBSplineCurve");
}
} // namespace

gp_Pnt2d Convert_ConicToBSplineCurve::Pole(const Standard_Integer theIndex) const
{
  checkIndex(theIndex, myPoles.size());
  return myPoles[static_cast<size_t>(theIndex) - 1];
}

Standard_Real Convert_ConicToBSplineCurve::Weight(const Standard_Integer theIndex) const
{
  checkIndex(theIndex, myWeights.size());
  return myWeights[static_cast<size_t>(theIndex) - 1];
}

Standard_Real Convert_ConicToBSplineCurve::Knot(const Standard_Integer theIndex) const
{
  checkIndex(theIndex, myKnots.size());
  return myKnots[static_cast<size_t>(theIndex) - 1];
}

Standard_Integer Convert_ConicToBSplineCurve::Multiplicity(const Standard_Integer theIndex) const
{
  checkIndex(theIndex, myMults.size());
  return myMults[static_cast<size_t>(theIndex) - 1];
}

void Convert_ConicToBSplineCurve::setFromUnitArc(const Convert_UnitArc& theArc, const gp_Ax22d& theAxis,
                                                 const Standard_Real theXScale, const Standard_Real theYScale)
{
  myDegree        = theArc.Degree();
  myIsPeriodic    = theArc.IsPeriodic();
  myPoles.resize(static_cast<size_t>(theArc.NbPoles()));
  myWeights.resize(myPoles.size());
  for (int i = 0; i < theArc.NbPoles(); ++i)
  {
    const gp_XY& aP = theArc.Pole(i);
    myPoles[i]      = place(theAxis, theXScale * aP.X(), theYScale * aP.Y());
    myWeights[i] = theArc.Weight(i);
  }
  myKnots.resize(static_cast<size_t>(theArc.NbKnots()));
  myMults.resize(myKnots.size());
  for (int i = 0; i < theArc.NbKnots(); ++i)
  {
    myKnots[i] = theArc.Knot(i);
    myMults[i] = theArc.Multiplicity(i);
  }
}
