/*
 * Completes the flow entity on top of the list holder it inherits: Init keeps the three numbers
 * here, passes the six lists to setItems and stamps the type, while OwnCorrect can later normalise
 * the context flag count.
 */
#include <IGESAppli_Flow.hxx>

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
  // The lists are private to IGESAppli_FlowItems, so this protected call is the way to set them.
  setItems(allFlowAssocs, allConnectPoints, allJoins, allFlowNames, allTextDisps, allContFlowAssocs);
  InitTypeAndForm(402, 18);
}

Standard_Boolean IGESAppli_Flow::OwnCorrect()
{
  // The result reports whether the entity changed: a default entity, holding 0, gives true on the
  // first call and false on the next.
  if (myNbContextFlags == 2)
    return Standard_False;
  myNbContextFlags = 2;
  return Standard_True;
}
