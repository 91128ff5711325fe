#include <IGESAppli_Flow.hxx>

#include <IGESAppli_Lists.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_Flow, IGESData_IGESEntity)

IGESAppli_Flow::IGESAppli_Flow() {}

void IGESAppli_Flow::Init(const Standard_Integer                                nbContextFlags,
                          const Standard_Integer                                aFlowType,
                          const Standard_Integer                                aFuncFlag,
                          const Handle(IGESData_HArray1OfIGESEntity)&           allFlowAssocs,
                          const Handle(IGESDraw_HArray1OfConnectPoint)&         allConnectPoints,
                          const Handle(IGESData_HArray1OfIGESEntity)&           allJoins,
                          const Handle(Interface_HArray1OfHAsciiString)&        allFlowNames,
                          const Handle(IGESGraph_HArray1OfTextDisplayTemplate)& allTextDisps,
                          const Handle(IGESData_HArray1OfIGESEntity)&           allContFlowAssocs)
{
  myNbContextFlags       = nbContextFlags;
  myTypeOfFlow           = aFlowType;
  myFunctionFlag         = aFuncFlag;
  myFlowAssocs           = allFlowAssocs;
  myConnectPoints        = allConnectPoints;
  myJoins                = allJoins;
  myFlowNames            = allFlowNames;
  myTextDisplayTemplates = allTextDisps;
  myContFlowAssocs       = allContFlowAssocs;
  InitTypeAndForm(402, 18);
}

Standard_Boolean IGESAppli_Flow::OwnCorrect()
{
  if (myNbContextFlags == 2)
    return Standard_False;
  myNbContextFlags = 2;
  return Standard_True;
}

Standard_Integer IGESAppli_Flow::NbFlowAssociativities() const
{
  return IGESAppli_Lists::Length(myFlowAssocs);
}

Standard_Integer IGESAppli_Flow::NbConnectPoints() const
{
  return IGESAppli_Lists::Length(myConnectPoints);
}

Standard_Integer IGESAppli_Flow::NbJoins() const
{
  return IGESAppli_Lists::Length(myJoins);
}

Standard_Integer IGESAppli_Flow::NbFlowNames() const
{
  return IGESAppli_Lists::Length(myFlowNames);
}

Standard_Integer IGESAppli_Flow::NbTextDisplayTemplates() const
{
  return IGESAppli_Lists::Length(myTextDisplayTemplates);
}

Standard_Integer IGESAppli_Flow::NbContFlowAssociativities() const
{
  return IGESAppli_Lists::Length(myContFlowAssocs);
}

Handle(IGESData_IGESEntity) IGESAppli_Flow::FlowAssociativity(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myFlowAssocs, theIndex);
}

Handle(IGESDraw_ConnectPoint) IGESAppli_Flow::ConnectPoint(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myConnectPoints, theIndex);
}

Handle(IGESData_IGESEntity) IGESAppli_Flow::Join(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myJoins, theIndex);
}

Handle(TCollection_HAsciiString) IGESAppli_Flow::FlowName(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myFlowNames, theIndex);
}

Handle(IGESGraph_TextDisplayTemplate) IGESAppli_Flow::TextDisplayTemplate(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myTextDisplayTemplates, theIndex);
}

Handle(IGESData_IGESEntity) IGESAppli_Flow::ContFlowAssociativity(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myContFlowAssocs, theIndex);
}
