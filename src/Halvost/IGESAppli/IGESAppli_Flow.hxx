// The flow associativity (IGES type 402, form 18): one flow, given by the
// entities it groups (flow associativities, connect points, joins and
// continuation flow associativities), its names and the text display
// templates that show them, with a type of flow (0 not specified, 1
// logical, 2 physical) and a function flag (0 not specified, 1 electrical
// signal, 2 fluid flow path).  The number of context flags is 2 in a
// well-formed entity.  Any of the six lists may be absent, which counts as
// empty; the counts are independent of each other.
#ifndef IGESAppli_Flow_HeaderFile
#define IGESAppli_Flow_HeaderFile

#include <IGESAppli_FlowItems.hxx>
#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_Flow, IGESData_IGESEntity)

class IGESAppli_Flow : public IGESData_IGESEntity, public IGESAppli_FlowItems
{
public:
  Standard_EXPORT IGESAppli_Flow();

  // Stores the values (lists by handle, absent lists allowed); type 402,
  // form 18.  No test.
  Standard_EXPORT void Init(const Standard_Integer                                nbContextFlags,
                            const Standard_Integer                                aFlowType,
                            const Standard_Integer                                aFuncFlag,
                            const Handle(IGESData_HArray1OfIGESEntity)&           allFlowAssocs,
                            const Handle(IGESDraw_HArray1OfConnectPoint)&         allConnectPoints,
                            const Handle(IGESData_HArray1OfIGESEntity)&           allJoins,
                            const Handle(Interface_HArray1OfHAsciiString)&        allFlowNames,
                            const Handle(IGESGraph_HArray1OfTextDisplayTemplate)& allTextDisps,
                            const Handle(IGESData_HArray1OfIGESEntity)&           allContFlowAssocs);

  // Sets the number of context flags to 2; true when it was not.
  Standard_EXPORT Standard_Boolean OwnCorrect();

  Standard_Integer NbContextFlags() const noexcept { return myNbContextFlags; }
  Standard_Integer TypeOfFlow() const noexcept { return myTypeOfFlow; }
  Standard_Integer FunctionFlag() const noexcept { return myFunctionFlag; }

  // The counts and items of the six lists: IGESAppli_FlowItems.

  DEFINE_STANDARD_RTTI(IGESAppli_Flow)

private:
  Standard_Integer myNbContextFlags = 0;
  Standard_Integer myTypeOfFlow     = 0;
  Standard_Integer myFunctionFlag   = 0;
};

#endif
