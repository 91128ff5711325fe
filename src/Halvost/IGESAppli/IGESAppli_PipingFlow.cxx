/*
 * Checks the six lists of a piping flow against each other, then hands them to the
 * IGESAppli_FlowItems base, which holds them. Five lists must agree on one length, found during
 * the check itself, and the members change only once all lists have passed.
 */
#include <IGESAppli_PipingFlow.hxx>

#include <IGESAppli_Lists.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_PipingFlow, IGESData_IGESEntity)

namespace {
// A present list of the common length: it starts at 1 and has the length of
// the first present one (theLength, set by the first).
template <class TheList>
Standard_Boolean ofCommonLength(const Standard_Handle<TheList>& theList, Standard_Integer& theLength)
{
  // An absent list passes and leaves the length open for the next one.
  if (theList.IsNull())
    return Standard_True;
  // A negative length means that no list has been present yet. The list that sets it can then fail
  // only on its starting index.
  if (theLength < 0)
    theLength = theList->Length();
  return IGESAppli_Lists::FromOne(theList, theLength);
}
} // namespace

IGESAppli_PipingFlow::IGESAppli_PipingFlow() {}

void IGESAppli_PipingFlow::Init(const Standard_Integer                                nbContextFlags,
                                const Standard_Integer                                aFlowType,
                                const Handle(IGESData_HArray1OfIGESEntity)&           allFlowAssocs,
                                const Handle(IGESDraw_HArray1OfConnectPoint)&         allConnectPoints,
                                const Handle(IGESData_HArray1OfIGESEntity)&           allJoins,
                                const Handle(Interface_HArray1OfHAsciiString)&        allFlowNames,
                                const Handle(IGESGraph_HArray1OfTextDisplayTemplate)& allTextDisps,
                                const Handle(IGESData_HArray1OfIGESEntity)&           allContFlowAssocs)
{
  Standard_Integer aLength = -1;
  // With null associativities, 3 joins and 2 names, the joins set the length to 3 and the names
  // are refused. The text templates are tested apart, since their length is free.
  if (!ofCommonLength(allFlowAssocs, aLength) || !ofCommonLength(allConnectPoints, aLength)
      || !ofCommonLength(allJoins, aLength) || !ofCommonLength(allFlowNames, aLength)
      || !ofCommonLength(allContFlowAssocs, aLength) || !IGESAppli_Lists::NullOrFromOne(allTextDisps))
    throw Standard_DimensionMismatch("IGESAppli_PipingFlow : Init");
  myNbContextFlags       = nbContextFlags;
  myTypeOfFlow           = aFlowType;
  setItems(allFlowAssocs, allConnectPoints, allJoins, allFlowNames, allTextDisps, allContFlowAssocs);
  InitTypeAndForm(402, 20);
}

Standard_Boolean IGESAppli_PipingFlow::OwnCorrect()
{
  // The result tells whether anything changed, so a second call in a row returns false.
  if (myNbContextFlags == 1)
    return Standard_False;
  myNbContextFlags = 1;
  return Standard_True;
}
