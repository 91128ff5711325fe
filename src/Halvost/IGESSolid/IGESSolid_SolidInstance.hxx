// Solid instance (type 430): one more occurrence of a solid entity.
// Form 1 when the solid is a boundary representation, else 0.
#ifndef IGESSolid_SolidInstance_HeaderFile
#define IGESSolid_SolidInstance_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SolidInstance, IGESData_IGESEntity)

class IGESSolid_SolidInstance : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_SolidInstance();

  // Stores the entity; type 430, form 0 (SetBrep afterwards for form 1).
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)& theEntity);

  // Form 1 when theFlag is true, else 0.
  Standard_EXPORT void SetBrep(const Standard_Boolean theFlag);
  Standard_Boolean     IsBrep() const { return FormNumber() == 1; }

  const Handle(IGESData_IGESEntity)& Entity() const { return myEntity; }

  DEFINE_STANDARD_RTTI(IGESSolid_SolidInstance)

private:
  Handle(IGESData_IGESEntity) myEntity;
};

#endif
