// The nodal constraint (IGES type 418, form 0): a type of constraint, the
// constrained node and one tabular data property (406 form 11) per load or
// constraint case.  A property that failed to read leaves its slot null; a
// constraint without cases holds a null list.
#ifndef IGESAppli_NodalConstraint_HeaderFile
#define IGESAppli_NodalConstraint_HeaderFile

#include <IGESAppli_Node.hxx>
#include <IGESDefs_HArray1OfTabularData.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_NodalConstraint, IGESData_IGESEntity)

class IGESAppli_NodalConstraint : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_NodalConstraint();

  // Stores the three values, type 418, form 0.  A list not starting at 1
  // raises Standard_DimensionMismatch "IGESAppli_NodalConstraint : Init".
  Standard_EXPORT void Init(const Standard_Integer                       theType,
                            const Handle(IGESAppli_Node)&                theNode,
                            const Handle(IGESDefs_HArray1OfTabularData)& theTabularData);

  Standard_Integer NbCases() const noexcept { return myTabularData.IsNull() ? 0 : myTabularData->Length(); }
  Standard_Integer Type() const noexcept { return myType; }
  Handle(IGESAppli_Node) NodeEntity() const { return myNode; }
  // Case theNum; Standard_OutOfRange outside 1..NbCases.
  Standard_EXPORT Handle(IGESDefs_TabularData) TabularData(const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESAppli_NodalConstraint)

private:
  Standard_Integer                      myType;
  Handle(IGESAppli_Node)                myNode;
  Handle(IGESDefs_HArray1OfTabularData) myTabularData;
};

#endif
