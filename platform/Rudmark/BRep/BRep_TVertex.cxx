/*
 * Keeps at most one parameter per edge TShape and relative location, found by linear search.
 * SetParameter overwrites a matching entry or appends one; FindParameter leaves its output
 * untouched when nothing matches.
 */
#include <BRep_TVertex.hxx>

IMPLEMENT_STANDARD_RTTI(BRep_TVertex, TopoDS_TVertex)

void BRep_TVertex::SetParameter(const TopoDS_TShape* theEdge, const TopLoc_Location& theLoc,
                                const Standard_Real theParameter)
{
  for (PointOnCurve& aP : myPoints)
    if (aP.Edge == theEdge && aP.Location.IsEqual(theLoc))
    {
      aP.Parameter = theParameter;
      return;
    }
  myPoints.push_back({theEdge, theLoc, theParameter});
}

Standard_Boolean BRep_TVertex::FindParameter(const TopoDS_TShape* theEdge, const TopLoc_Location& theLoc,
                                             Standard_Real& theParameter) const
{
  for (const PointOnCurve& aP : myPoints)
    if (aP.Edge == theEdge && aP.Location.IsEqual(theLoc))
    {
      theParameter = aP.Parameter;
      return Standard_True;
    }
  return Standard_False;
}

Handle(TopoDS_TShape) BRep_TVertex::EmptyCopy() const
{
  // The parameters on edges are not carried over, so the copy starts with an empty list.
  Handle(BRep_TVertex) aV = new BRep_TVertex();
  aV->myPnt               = myPnt;
  aV->myTolerance         = myTolerance;
  return aV;
}
