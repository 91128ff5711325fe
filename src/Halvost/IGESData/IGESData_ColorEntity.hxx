// A colour definition, designated by directory field 13.
#ifndef IGESData_ColorEntity_HeaderFile
#define IGESData_ColorEntity_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESData_ColorEntity, IGESData_IGESEntity)

class IGESData_ColorEntity : public IGESData_IGESEntity
{
public:
  DEFINE_STANDARD_RTTI(IGESData_ColorEntity)

protected:
  // Protected, so only derived classes can be built: the class adds no data and serves as the
  // common type of colours.
  IGESData_ColorEntity() = default;
};

#endif
