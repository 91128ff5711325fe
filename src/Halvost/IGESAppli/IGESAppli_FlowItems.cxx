/*
 * Stores six independent lists by handle and gives counted, indexed access to them for the flow
 * classes that inherit it. A derived class fills them together through setItems, and the tools
 * then loop from 1 to each count to send, share, copy or dump the items.
 */
#include <IGESAppli_FlowItems.hxx>

#include <IGESAppli_Lists.hxx>

void IGESAppli_FlowItems::setItems(const Handle(IGESData_HArray1OfIGESEntity)&           theFlowAssocs,
                                   const Handle(IGESDraw_HArray1OfConnectPoint)&         theConnectPoints,
                                   const Handle(IGESData_HArray1OfIGESEntity)&           theJoins,
                                   const Handle(Interface_HArray1OfHAsciiString)&        theFlowNames,
                                   const Handle(IGESGraph_HArray1OfTextDisplayTemplate)& theTextDisps,
                                   const Handle(IGESData_HArray1OfIGESEntity)&           theContFlowAssocs)
{
  // All six handles are replaced, so a null argument drops the list held before. Bounds are not
  // tested here: callers must supply arrays starting at 1, because the users of the counts index
  // from 1.
  myFlowAssocs           = theFlowAssocs;
  myConnectPoints        = theConnectPoints;
  myJoins                = theJoins;
  myFlowNames            = theFlowNames;
  myTextDisplayTemplates = theTextDisps;
  myContFlowAssocs       = theContFlowAssocs;
}

Standard_Integer IGESAppli_FlowItems::NbFlowAssociativities() const
{
  // Going through the helper makes an absent list count as 0, so loops over it simply do not run.
  return IGESAppli_Lists::Length(myFlowAssocs);
}

Standard_Integer IGESAppli_FlowItems::NbConnectPoints() const
{
  return IGESAppli_Lists::Length(myConnectPoints);
}

Standard_Integer IGESAppli_FlowItems::NbJoins() const
{
  return IGESAppli_Lists::Length(myJoins);
}

Standard_Integer IGESAppli_FlowItems::NbFlowNames() const
{
  return IGESAppli_Lists::Length(myFlowNames);
}

Standard_Integer IGESAppli_FlowItems::NbTextDisplayTemplates() const
{
  return IGESAppli_Lists::Length(myTextDisplayTemplates);
}

Standard_Integer IGESAppli_FlowItems::NbContFlowAssociativities() const
{
  return IGESAppli_Lists::Length(myContFlowAssocs);
}

Handle(IGESData_IGESEntity) IGESAppli_FlowItems::FlowAssociativity(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myFlowAssocs, theIndex);
}

Handle(IGESDraw_ConnectPoint) IGESAppli_FlowItems::ConnectPoint(const Standard_Integer theIndex) const
{
  // A valid index can still give a null handle, since IGESAppli_FlowLists leaves a slot unset when
  // its reference fails to read.
  return IGESAppli_Lists::Item(myConnectPoints, theIndex);
}

Handle(IGESData_IGESEntity) IGESAppli_FlowItems::Join(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myJoins, theIndex);
}

Handle(TCollection_HAsciiString) IGESAppli_FlowItems::FlowName(const Standard_Integer theIndex) const
{
  // Names follow the same rule as entities: a text that could not be read leaves a null handle at
  // its index.
  return IGESAppli_Lists::Item(myFlowNames, theIndex);
}

Handle(IGESGraph_TextDisplayTemplate) IGESAppli_FlowItems::TextDisplayTemplate(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myTextDisplayTemplates, theIndex);
}

Handle(IGESData_IGESEntity) IGESAppli_FlowItems::ContFlowAssociativity(const Standard_Integer theIndex) const
{
  return IGESAppli_Lists::Item(myContFlowAssocs, theIndex);
}
