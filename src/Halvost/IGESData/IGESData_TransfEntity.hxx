// A transformation, designated by directory field 7.
#ifndef IGESData_TransfEntity_HeaderFile
#define IGESData_TransfEntity_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESData_TransfEntity, IGESData_IGESEntity)

class IGESData_TransfEntity : public IGESData_IGESEntity
{
public:
  // The transformation that the entities it designates are placed by.
  Standard_EXPORT virtual gp_GTrsf Value() const = 0;

  DEFINE_STANDARD_RTTI(IGESData_TransfEntity)

protected:
  IGESData_TransfEntity() = default;
};

#endif
