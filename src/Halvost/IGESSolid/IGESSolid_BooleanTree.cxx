#include <IGESSolid_BooleanTree.hxx>

#include <IGESSolid_Lists.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_BooleanTree, IGESData_IGESEntity)

IGESSolid_BooleanTree::IGESSolid_BooleanTree() {}

void IGESSolid_BooleanTree::Init(const Handle(IGESData_HArray1OfIGESEntity)& theOperands,
                                 const Handle(TColStd_HArray1OfInteger)&     theOperations)
{
  IGESSolid_Lists::CheckParallel(theOperands, theOperations, "IGESSolid_BooleanTree : Init");
  myOperands   = theOperands;
  myOperations = theOperations;
  InitTypeAndForm(180, 0);
}

Standard_Integer IGESSolid_BooleanTree::Length() const
{
  return IGESSolid_Lists::Length(myOperands);
}

Standard_Boolean IGESSolid_BooleanTree::IsOperand(const Standard_Integer theIndex) const
{
  return !Operand(theIndex).IsNull();
}

Handle(IGESData_IGESEntity) IGESSolid_BooleanTree::Operand(const Standard_Integer theIndex) const
{
  return IGESSolid_Lists::Item(myOperands, theIndex);
}

Standard_Integer IGESSolid_BooleanTree::Operation(const Standard_Integer theIndex) const
{
  return IsOperand(theIndex) ? 0 : IGESSolid_Lists::Item(myOperations, theIndex);
}
