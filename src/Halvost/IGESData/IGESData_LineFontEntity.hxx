// A line font definition, designated by directory field 4.
#ifndef IGESData_LineFontEntity_HeaderFile
#define IGESData_LineFontEntity_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESData_LineFontEntity, IGESData_IGESEntity)

class IGESData_LineFontEntity : public IGESData_IGESEntity
{
public:
  DEFINE_STANDARD_RTTI(IGESData_LineFontEntity)

protected:
  IGESData_LineFontEntity() = default;
};

#endif
