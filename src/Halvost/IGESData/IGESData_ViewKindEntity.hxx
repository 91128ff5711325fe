// A view, or an entity listing several views, designated by directory field 6.
#ifndef IGESData_ViewKindEntity_HeaderFile
#define IGESData_ViewKindEntity_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESData_ViewKindEntity, IGESData_IGESEntity)

class IGESData_ViewKindEntity : public IGESData_IGESEntity
{
public:
  // True for a single view, false for a list of views.
  Standard_EXPORT virtual Standard_Boolean IsSingle() const = 0;
  // 1 for a single view, else the number of views listed.
  Standard_EXPORT virtual Standard_Integer NbViews() const = 0;
  // View theNum, 1..NbViews; a single view gives itself.
  Standard_EXPORT virtual Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theNum) const = 0;

  DEFINE_STANDARD_RTTI(IGESData_ViewKindEntity)

protected:
  IGESData_ViewKindEntity() = default;
};

#endif
