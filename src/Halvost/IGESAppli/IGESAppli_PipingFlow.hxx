// The piping flow associativity (IGES type 402, form 20): the grouping of
// the flow associativity for piping, with a type of flow (0 not specified,
// 1 logical, 2 physical) and no function flag.  The number of context flags
// is 1 in a well-formed entity.  The flow associativities, connect points,
// joins, flow names and continuation flow associativities have one common
// length; the text display templates have a length of their own.  An
// entity whose lists could not be read holds none, and its counts are 0.
#ifndef IGESAppli_PipingFlow_HeaderFile
#define IGESAppli_PipingFlow_HeaderFile

#include <IGESAppli_FlowItems.hxx>
#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_PipingFlow, IGESData_IGESEntity)

class IGESAppli_PipingFlow : public IGESData_IGESEntity, public IGESAppli_FlowItems
{
public:
  Standard_EXPORT IGESAppli_PipingFlow();

  // Stores the values (lists by handle); type 402, form 20.  Unless every
  // list is absent or starts at 1, and the present lists among the flow
  // associativities, connect points, joins, flow names and continuation flow
  // associativities have one length, raises Standard_DimensionMismatch
  // "IGESAppli_PipingFlow : Init".
  Standard_EXPORT void Init(const Standard_Integer                                nbContextFlags,
                            const Standard_Integer                                aFlowType,
                            const Handle(IGESData_HArray1OfIGESEntity)&           allFlowAssocs,
                            const Handle(IGESDraw_HArray1OfConnectPoint)&         allConnectPoints,
                            const Handle(IGESData_HArray1OfIGESEntity)&           allJoins,
                            const Handle(Interface_HArray1OfHAsciiString)&        allFlowNames,
                            const Handle(IGESGraph_HArray1OfTextDisplayTemplate)& allTextDisps,
                            const Handle(IGESData_HArray1OfIGESEntity)&           allContFlowAssocs);

  // Sets the number of context flags to 1; true when it was not.
  Standard_EXPORT Standard_Boolean OwnCorrect();

  Standard_Integer NbContextFlags() const noexcept { return myNbContextFlags; }
  Standard_Integer TypeOfFlow() const noexcept { return myTypeOfFlow; }

  // The counts and items of the six lists: IGESAppli_FlowItems.

  DEFINE_STANDARD_RTTI(IGESAppli_PipingFlow)

private:
  Standard_Integer myNbContextFlags = 0;
  Standard_Integer myTypeOfFlow     = 0;
};

#endif
