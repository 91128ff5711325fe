// A label display associativity, designated by directory field 8.
#ifndef IGESData_LabelDisplayEntity_HeaderFile
#define IGESData_LabelDisplayEntity_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESData_LabelDisplayEntity, IGESData_IGESEntity)

class IGESData_LabelDisplayEntity : public IGESData_IGESEntity
{
public:
  DEFINE_STANDARD_RTTI(IGESData_LabelDisplayEntity)

protected:
  // Protected, so an object is built through a derived class; this class adds no data of its own
  // to the base.
  IGESData_LabelDisplayEntity() = default;
};

#endif
