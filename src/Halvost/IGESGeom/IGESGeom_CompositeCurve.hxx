// Composite curve (type 102, form 0): a chain of member curves, in the order
// in which the chain runs.  The members may be of any type.
#ifndef IGESGeom_CompositeCurve_HeaderFile
#define IGESGeom_CompositeCurve_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_CompositeCurve, IGESData_IGESEntity)

class IGESGeom_CompositeCurve : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_CompositeCurve();

  // Stores the members (shared; null for none); sets type 102, form 0.
  // Raises Standard_DimensionMismatch for a list not indexed from 1.
  Standard_EXPORT void Init(const Handle(IGESData_HArray1OfIGESEntity)& theEntities);

  // 0 without members.
  Standard_EXPORT Standard_Integer NbCurves() const;
  // Member theIndex, 1 to NbCurves() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) Curve(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESGeom_CompositeCurve)

private:
  Handle(IGESData_HArray1OfIGESEntity) myEntities;
};

#endif
