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
  if (theList.IsNull())
    return Standard_True;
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
  if (!ofCommonLength(allFlowAssocs, aLength) || !ofCommonLength(allConnectPoints, aLength)
      || !ofCommonLength(allJoins, aLength) || !ofCommonLength(allFlowNames, aLength)
      || !ofCommonLength(allContFlowAssocs, aLength) || !IGESAppli_Lists::NullOrFromOne(allTextDisps))
    throw Standard_DimensionMismatch("IGESAppli_PipingFlow : Init");
  myNbContextFlags       = nbContextFlags;
  myTypeOfFlow           = aFlowType;
  myFlowAssocs           = allFlowAssocs;
  myConnectPoints        = allConnectPoints;
  myJoins                = allJoins;
  myFlowNames            = allFlowNames;
  myTextDisplayTemplates = allTextDisps;
  myContFlowAssocs       = allContFlowAssocs;
  InitTypeAndForm(402, 20);
}

Standard_Boolean IGESAppli_PipingFlow::OwnCorrect()
{
  if (myNbContextFlags == 1)
    return Standard_False;
  myNbContextFlags = 1;
  return Standard_True;
}

Standard_Integer IGESAppli_PipingFlow::NbFlowAssociativities() const
{
  return IGESAppli_Lists::Length(myFlowAssocs);
}

Standard_Integer IGESAppli_PipingFlow::NbConnectPoints() const
{
  return IGESAppli_Lists::Length(myConnectPoints);
}

Standard_Integer IGESAppli_PipingFlow::NbJoins() const
{
  return IGESAppli_Lists::Length(myJoins);
}

Standard_Integer IGESAppli_PipingFlow::NbFlowNames() const
{
  return IGESAppli_Lists::Length(myFlowNames);
}

Standard_Integer IGESAppli_PipingFlow::NbTextDisplayTemplates() const
{
  return IGESAppli_Lists::Length(myTextDisplayTemplates);
}

Standard_Integer IGESAppli_PipingFlow::NbContFlowAssociativities() const
{
  return IGESAppli_Lists::Length(myContFlowAssocs);
}

Handle(IGESData_IGESEntity) IGESAppli_PipingFlow::FlowAssociativity(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myFlowAssocs, theIndex);
}

Handle(IGESDraw_ConnectPoint) IGESAppli_PipingFlow::ConnectPoint(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myConnectPoints, theIndex);
}

Handle(IGESData_IGESEntity) IGESAppli_PipingFlow::Join(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myJoins, theIndex);
}

Handle(TCollection_HAsciiString) IGESAppli_PipingFlow::FlowName(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myFlowNames, theIndex);
}

Handle(IGESGraph_TextDisplayTemplate) IGESAppli_PipingFlow::TextDisplayTemplate(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myTextDisplayTemplates, theIndex);
}

Handle(IGESData_IGESEntity) IGESAppli_PipingFlow::ContFlowAssociativity(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myContFlowAssocs, theIndex);
}
