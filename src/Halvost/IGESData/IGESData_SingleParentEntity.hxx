// A single-parent associativity: one parent and its children.
#ifndef IGESData_SingleParentEntity_HeaderFile
#define IGESData_SingleParentEntity_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESData_SingleParentEntity, IGESData_IGESEntity)

class IGESData_SingleParentEntity : public IGESData_IGESEntity
{
public:
  Standard_EXPORT virtual Handle(IGESData_IGESEntity) SingleParent() const = 0;
  // Upper bound of the index given to Child; when it is 0, no index is valid.
  Standard_EXPORT virtual Standard_Integer            NbChildren() const     = 0;
  // Child theNum, 1..NbChildren.
  Standard_EXPORT virtual Handle(IGESData_IGESEntity) Child(const Standard_Integer theNum) const = 0;

  DEFINE_STANDARD_RTTI(IGESData_SingleParentEntity)

protected:
  // Protected because the class is abstract: it is constructed only as the base of a class that
  // implements the three pure virtual methods.
  IGESData_SingleParentEntity() = default;
};

#endif
