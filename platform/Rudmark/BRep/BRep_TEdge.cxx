#include <BRep_TEdge.hxx>

IMPLEMENT_STANDARD_RTTI(BRep_TEdge, TopoDS_TEdge)

const BRep_TEdge::CurveOnSurface* BRep_TEdge::FindCurveOnSurface(const Handle(Geom_Surface)& theS,
                                                                 const TopLoc_Location&      theL) const
{
  for (const CurveOnSurface& aCS : myPCurves)
    if (aCS.Surface == theS && aCS.Location.IsEqual(theL))
      return &aCS;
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
  anE->myPCurves         = myPCurves;
  anE->myRegularities    = myRegularities;
  anE->myTolerance       = myTolerance;
  anE->mySameParameter   = mySameParameter;
  anE->mySameRange       = mySameRange;
  anE->myDegenerated     = myDegenerated;
  return anE;
}
