// A list of level numbers, designated by directory field 5.
#ifndef IGESData_LevelListEntity_HeaderFile
#define IGESData_LevelListEntity_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESData_LevelListEntity, IGESData_IGESEntity)

class IGESData_LevelListEntity : public IGESData_IGESEntity
{
public:
  // The number of level numbers listed.
  Standard_EXPORT virtual Standard_Integer NbLevelNumbers() const = 0;
  // Level number theNum, 1..NbLevelNumbers.
  Standard_EXPORT virtual Standard_Integer LevelNumber(const Standard_Integer theNum) const = 0;
  // Whether theLevel is among the listed numbers.
  Standard_EXPORT Standard_Boolean HasLevelNumber(const Standard_Integer theLevel) const;

  DEFINE_STANDARD_RTTI(IGESData_LevelListEntity)

protected:
  IGESData_LevelListEntity() = default;
};

#endif
