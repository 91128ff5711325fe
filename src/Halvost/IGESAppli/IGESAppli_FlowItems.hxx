// The six lists of items that the flow and the piping flow associativities
// (IGESAppli_Flow, IGESAppli_PipingFlow) hold alike, with their counts and
// items: flow associativities, connect points, joins, flow names, text
// display templates and continuation flow associativities.  Any list may
// be absent, which counts as empty.
#ifndef IGESAppli_FlowItems_HeaderFile
#define IGESAppli_FlowItems_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESDraw_HArray1OfConnectPoint.hxx>
#include <IGESGraph_HArray1OfTextDisplayTemplate.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>

class IGESAppli_FlowItems
{
public:
  // The lengths of the lists, 0 for an absent list.
  Standard_EXPORT Standard_Integer NbFlowAssociativities() const;
  Standard_EXPORT Standard_Integer NbConnectPoints() const;
  Standard_EXPORT Standard_Integer NbJoins() const;
  Standard_EXPORT Standard_Integer NbFlowNames() const;
  Standard_EXPORT Standard_Integer NbTextDisplayTemplates() const;
  Standard_EXPORT Standard_Integer NbContFlowAssociativities() const;

  // Item theIndex of a list; Standard_OutOfRange outside 1..its count.
  Standard_EXPORT Handle(IGESData_IGESEntity)           FlowAssociativity(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESDraw_ConnectPoint)         ConnectPoint(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_IGESEntity)           Join(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(TCollection_HAsciiString)      FlowName(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESGraph_TextDisplayTemplate) TextDisplayTemplate(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_IGESEntity)           ContFlowAssociativity(const Standard_Integer theIndex) const;

protected:
  IGESAppli_FlowItems() = default;
  ~IGESAppli_FlowItems() = default;

  // Stores the six lists (by handle).
  Standard_EXPORT void setItems(const Handle(IGESData_HArray1OfIGESEntity)&           theFlowAssocs,
                                const Handle(IGESDraw_HArray1OfConnectPoint)&         theConnectPoints,
                                const Handle(IGESData_HArray1OfIGESEntity)&           theJoins,
                                const Handle(Interface_HArray1OfHAsciiString)&        theFlowNames,
                                const Handle(IGESGraph_HArray1OfTextDisplayTemplate)& theTextDisps,
                                const Handle(IGESData_HArray1OfIGESEntity)&           theContFlowAssocs);

private:
  Handle(IGESData_HArray1OfIGESEntity)           myFlowAssocs;
  Handle(IGESDraw_HArray1OfConnectPoint)         myConnectPoints;
  Handle(IGESData_HArray1OfIGESEntity)           myJoins;
  Handle(Interface_HArray1OfHAsciiString)        myFlowNames;
  Handle(IGESGraph_HArray1OfTextDisplayTemplate) myTextDisplayTemplates;
  Handle(IGESData_HArray1OfIGESEntity)           myContFlowAssocs;
};

#endif
