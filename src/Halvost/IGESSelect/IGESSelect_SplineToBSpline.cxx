/*
 * Scans a graph for spline entities and lets a model without them pass unchanged. Perform records
 * the outcome of its scan in a member, and Updated answers from it, so the answers of Updated
 * always belong to the latest Perform.
 */
#include <IGESSelect_SplineToBSpline.hxx>

#include <IGESData_IGESEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SplineToBSpline, IFSelect_Transformer)

Standard_Boolean IGESSelect_SplineToBSpline::Perform(const Interface_Graph& theGraph,
                                                     const Handle(Interface_Protocol)&,
                                                     Interface_CheckIterator&          theChecks,
                                                     Handle(Interface_InterfaceModel)& theNewModel)
{
  // Resetting first keeps a spline found in an earlier model from affecting this run.
  myFound = Standard_False;
  for (Standard_Integer i = 1; i <= theGraph.Size(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theGraph.Entity(i));
    if (!anEnt.IsNull() && (anEnt->TypeNumber() == 112 || anEnt->TypeNumber() == 126))
      myFound = Standard_True;
  }
  // The handle is cleared before either return, so a caller never keeps a model from before the
  // call; true with a null model means that nothing had to change.
  theNewModel.Nullify();
  if (!myFound)
    return Standard_True;
  theChecks.CCheck(0)->AddFail("IGESSelect_SplineToBSpline : not yet implemented", "");
  return Standard_False;
}

Standard_Boolean IGESSelect_SplineToBSpline::Updated(const Handle(Standard_Transient)& theEnt,
                                                     Handle(Standard_Transient)&       theResult) const
{
  // The flag starts false, so before any Perform each entity is also its own result.
  if (myFound)
    return Standard_False;
  theResult = theEnt;
  return Standard_True;
}

TCollection_AsciiString IGESSelect_SplineToBSpline::Label() const
{
  return TCollection_AsciiString(myTryC2 ? "Convert Spline Forms to BSpline, trying to recover C1-C2 continuity"
                                         : "Convert Spline Forms to BSpline");
}
