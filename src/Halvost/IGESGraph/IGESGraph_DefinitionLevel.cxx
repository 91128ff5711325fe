/*
 * Holds a list of level numbers by handle and returns them by index.
 */
#include <IGESGraph_DefinitionLevel.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_DefinitionLevel, IGESData_LevelListEntity)

IGESGraph_DefinitionLevel::IGESGraph_DefinitionLevel() {}

void IGESGraph_DefinitionLevel::Init(const Handle(TColStd_HArray1OfInteger)& theLevels)
{
  // Raise throws before anything is stored, so a refused list leaves the former one. The lower
  // bound 1 lets LevelNumber use its index unshifted.
  if (!theLevels.IsNull() && theLevels->Lower() != 1)
    Standard_DimensionMismatch::Raise("IGESGraph_DefinitionLevel : Init");
  myLevels = theLevels;
  InitTypeAndForm(406, 1);
}

Standard_Integer IGESGraph_DefinitionLevel::LevelNumber(const Standard_Integer theIndex) const
{
  if (myLevels.IsNull())
    Standard_OutOfRange::Raise("IGESGraph_DefinitionLevel : LevelNumber");
  return myLevels->Value(theIndex);
}
