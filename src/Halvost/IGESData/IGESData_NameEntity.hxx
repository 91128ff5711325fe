// A name property.
#ifndef IGESData_NameEntity_HeaderFile
#define IGESData_NameEntity_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESData_NameEntity, IGESData_IGESEntity)

class IGESData_NameEntity : public IGESData_IGESEntity
{
public:
  // The name.
  Standard_EXPORT virtual Handle(TCollection_HAsciiString) Value() const = 0;

  DEFINE_STANDARD_RTTI(IGESData_NameEntity)

protected:
  // Value is pure virtual, so an object can only be built through a derived class that supplies
  // the name.
  IGESData_NameEntity() = default;
};

#endif
