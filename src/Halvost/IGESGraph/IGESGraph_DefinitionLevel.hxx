// Definition level (type 406, form 1): the list of the levels on which the
// entities that point to it lie.
//
// A null list is the empty list: an entity read with a count of 0 (or never
// initialised) has no level number and is written with the count 0.
#ifndef IGESGraph_DefinitionLevel_HeaderFile
#define IGESGraph_DefinitionLevel_HeaderFile

#include <IGESData_LevelListEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_DefinitionLevel, IGESData_LevelListEntity)

class IGESGraph_DefinitionLevel : public IGESData_LevelListEntity
{
public:
  Standard_EXPORT IGESGraph_DefinitionLevel();

  // Stores theLevels (shared, not copied; null for none) and sets type 406,
  // form 1.  Raises Standard_DimensionMismatch when the lower bound is not 1.
  Standard_EXPORT void Init(const Handle(TColStd_HArray1OfInteger)& theLevels);

  Standard_Integer NbPropertyValues() const noexcept { return NbLevelNumbers(); }
  Standard_Integer NbLevelNumbers() const noexcept override { return myLevels.IsNull() ? 0 : myLevels->Length(); }
  // Level theIndex, 1 to NbLevelNumbers; Standard_OutOfRange outside.
  Standard_EXPORT Standard_Integer LevelNumber(const Standard_Integer theIndex) const override;

  DEFINE_STANDARD_RTTI(IGESGraph_DefinitionLevel)

private:
  Handle(TColStd_HArray1OfInteger) myLevels;
};

#endif
