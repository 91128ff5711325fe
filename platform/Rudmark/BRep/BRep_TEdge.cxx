/*
 * Finds an edge's parameter curves by surface and location, and keeps the record of the last
 * measured deviation. RecordDeviation stores a snapshot of the measured state, and
 * RecordedDeviation gives the result back only while that snapshot still equals the live fields.
 * Handles are compared by identity and reals exactly, so an equal but separate curve counts as a
 * change.
 */
#include <BRep_TEdge.hxx>

IMPLEMENT_STANDARD_RTTI(BRep_TEdge, TopoDS_TEdge)

const BRep_TEdge::CurveOnSurface* BRep_TEdge::FindCurveOnSurface(const Handle(Geom_Surface)& theS,
                                                                 const TopLoc_Location&      theL) const
{
  // Locations are compared in the edge's own frame, so callers must take the edge's placement out
  // of theL first.
  for (const CurveOnSurface& aCS : myPCurves)
    if (aCS.Surface == theS && aCS.Location.IsEqual(theL))
      return &aCS;
  // A pointer returned above points into myPCurves, so adding or removing an entry there can leave
  // it dangling.
  return nullptr;
}

BRep_TEdge::CurveOnSurface* BRep_TEdge::ChangeCurveOnSurface(const Handle(Geom_Surface)& theS,
                                                             const TopLoc_Location&      theL)
{
  return const_cast<CurveOnSurface*>(FindCurveOnSurface(theS, theL));
}

Handle(TopoDS_TShape) BRep_TEdge::EmptyCopy() const
{
  Handle(BRep_TEdge) anE = new BRep_TEdge();
  anE->myCurve           = myCurve;
  anE->myCurveLocation   = myCurveLocation;
  anE->myFirst           = myFirst;
  anE->myLast            = myLast;
  // The list is copied but its handles are shared, so the record copied below still matches the
  // copy.
  anE->myPCurves         = myPCurves;
  anE->myRegularities    = myRegularities;
  anE->myTolerance       = myTolerance;
  anE->mySameParameter   = mySameParameter;
  anE->mySameRange       = mySameRange;
  anE->myDegenerated     = myDegenerated;
  anE->myMeasure         = myMeasure;
  return anE;
}

void BRep_TEdge::RecordDeviation(const Standard_Real theDeviation, const Standard_Real theTarget)
{
  // Written as a negated test so that a NaN deviation is refused along with a negative one.
  if (!(theDeviation >= 0.0) || myDegenerated || !mySameParameter || !mySameRange)
  {
    ForgetDeviation();
    return;
  }
  myMeasure.Curve         = myCurve;
  myMeasure.CurveLocation = myCurveLocation;
  myMeasure.First         = myFirst;
  myMeasure.Last          = myLast;
  myMeasure.PCurves       = myPCurves;
  myMeasure.Tolerance     = myTolerance;
  myMeasure.Deviation     = theDeviation;
  myMeasure.Target        = theTarget;
}

Standard_Boolean BRep_TEdge::RecordedDeviation(Standard_Real& theDeviation, Standard_Real& theTarget) const
{
  const Measure& aM = myMeasure;
  // ChangeCurvesOnSurface lets callers edit entries without dropping the record, hence the full
  // comparison here. Equal sizes also keep the index below valid in both lists.
  if (aM.Deviation < 0.0 || myDegenerated || !mySameParameter || !mySameRange || aM.Curve != myCurve
      || !aM.CurveLocation.IsEqual(myCurveLocation) || aM.First != myFirst || aM.Last != myLast
      || aM.Tolerance != myTolerance || aM.PCurves.size() != myPCurves.size())
    return Standard_False;
  for (std::size_t i = 0; i < myPCurves.size(); ++i)
  {
    const CurveOnSurface& aWas = aM.PCurves[i];
    const CurveOnSurface& anIs = myPCurves[i];
    if (aWas.Surface != anIs.Surface || aWas.PCurve != anIs.PCurve || aWas.PCurve2 != anIs.PCurve2
        || aWas.First != anIs.First || aWas.Last != anIs.Last || !aWas.Location.IsEqual(anIs.Location))
      return Standard_False;
  }
  // The outputs are written only on success; on false the caller's values stay as they were.
  theDeviation = aM.Deviation;
  theTarget    = aM.Target;
  return Standard_True;
}
