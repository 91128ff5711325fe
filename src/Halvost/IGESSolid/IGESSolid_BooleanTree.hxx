// Boolean tree (type 180, form 0): a union, intersection and difference
// expression over solids in post-order notation, held as two lists of one
// length: at each position either an operand (a non-null entity) or an
// operation whose code is in the code list (1 union, 2 intersection,
// 3 difference).  A tree without lists is empty.
#ifndef IGESSolid_BooleanTree_HeaderFile
#define IGESSolid_BooleanTree_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_BooleanTree, IGESData_IGESEntity)

class IGESSolid_BooleanTree : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_BooleanTree();

  // Stores both lists (shared, not copied); type 180, form 0.  Both null
  // give an empty tree.  Raises Standard_DimensionError, before storing
  // anything, when only one is null, when one does not start at 1 or when
  // their lengths differ.
  Standard_EXPORT void Init(const Handle(IGESData_HArray1OfIGESEntity)& theOperands,
                            const Handle(TColStd_HArray1OfInteger)&     theOperations);

  // The number of items (0 without lists).
  Standard_EXPORT Standard_Integer Length() const;

  // By position, from 1 (Standard_OutOfRange outside 1..Length()): whether
  // the item is an operand, the operand (null at an operation), the code of
  // an operation (0 at an operand).
  Standard_EXPORT Standard_Boolean            IsOperand(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) Operand(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer            Operation(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESSolid_BooleanTree)

private:
  Handle(IGESData_HArray1OfIGESEntity) myOperands;
  Handle(TColStd_HArray1OfInteger)     myOperations;
};

#endif
