/*
 * Keeps a post-order expression in two parallel lists, where a null operand marks the position as
 * an operation.
 */
#include <IGESSolid_BooleanTree.hxx>

#include <IGESSolid_ToolHelpers.hxx>
#include <Standard_DimensionError.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_BooleanTree, IGESData_IGESEntity)

IGESSolid_BooleanTree::IGESSolid_BooleanTree() {}

void IGESSolid_BooleanTree::Init(const Handle(IGESData_HArray1OfIGESEntity)& theOperands,
                                 const Handle(TColStd_HArray1OfInteger)&     theOperations)
{
  // Tested before any assignment, so a refused call leaves the tree as it was; three operands with
  // two operations are refused.
  if (!IGESSolid_ToolHelpers::AreNull(theOperands, theOperations) &&
      !IGESSolid_ToolHelpers::IsParallel(IGESData_ToolHelpers::Length(theOperands), theOperands, theOperations))
    throw Standard_DimensionError("IGESSolid_BooleanTree : Init");
  myOperands   = theOperands;
  myOperations = theOperations;
  InitTypeAndForm(180, 0);
}

Standard_Integer IGESSolid_BooleanTree::Length() const
{
  return IGESData_ToolHelpers::Length(myOperands);
}

Standard_Boolean IGESSolid_BooleanTree::IsOperand(const Standard_Integer theIndex) const
{
  return !Operand(theIndex).IsNull();
}

Handle(IGESData_IGESEntity) IGESSolid_BooleanTree::Operand(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myOperands, theIndex);
}

Standard_Integer IGESSolid_BooleanTree::Operation(const Standard_Integer theIndex) const
{
  // For A B union, the operands are (A, B, null) and the codes (0, 0, 1): Operation(3) gives 1,
  // while Operation(1) gives 0 whatever its stored code.
  return IsOperand(theIndex) ? 0 : IGESSolid_ToolHelpers::Item(myOperations, theIndex);
}
