/*
 * Searches a level list through the virtual NbLevelNumbers and LevelNumber of the derived class,
 * and defines its run-time type.
 */
#include <IGESData_LevelListEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_LevelListEntity, IGESData_IGESEntity)

Standard_Boolean IGESData_LevelListEntity::HasLevelNumber(const Standard_Integer theLevel) const
{
  const Standard_Integer aNb = NbLevelNumbers();
  // Level numbers are counted from 1; an empty list skips the loop and gives false.
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (LevelNumber(i) == theLevel)
      return Standard_True;
  }
  return Standard_False;
}
