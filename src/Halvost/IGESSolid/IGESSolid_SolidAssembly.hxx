// Solid assembly (type 184): solids, each placed by a transformation
// matrix (null: not moved), held as two lists of one length.  Form 1 when
// the items are boundary representations, else 0.  An assembly without
// lists is empty.
#ifndef IGESSolid_SolidAssembly_HeaderFile
#define IGESSolid_SolidAssembly_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_HArray1OfTransformationMatrix.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SolidAssembly, IGESData_IGESEntity)

class IGESSolid_SolidAssembly : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_SolidAssembly();

  // Stores both lists (shared, not copied); type 184, form 0 (SetBrep
  // afterwards for form 1).  Both null give an empty assembly.  Raises
  // Standard_DimensionError, before storing anything, when only one is
  // null, when one does not start at 1 or when their lengths differ.
  Standard_EXPORT void Init(const Handle(IGESData_HArray1OfIGESEntity)&           theItems,
                            const Handle(IGESGeom_HArray1OfTransformationMatrix)& theMatrices);

  // Form 1 when theFlag is true, else 0.
  Standard_EXPORT void SetBrep(const Standard_Boolean theFlag);
  Standard_Boolean     HasBrep() const { return FormNumber() == 1; }

  // The number of items (0 without lists).
  Standard_EXPORT Standard_Integer NbItems() const;

  // By index, from 1 (Standard_OutOfRange outside 1..NbItems()).
  Standard_EXPORT Handle(IGESData_IGESEntity)           Item(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESGeom_TransformationMatrix) TransfMatrix(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESSolid_SolidAssembly)

private:
  Handle(IGESData_HArray1OfIGESEntity)           myItems;
  Handle(IGESGeom_HArray1OfTransformationMatrix) myMatrices;
};

#endif
