/*
 * Keeps names and entities as two parallel lists, where the same number in each makes one entry.
 * Init enforces the pairing that the accessors rely on.
 */
#include <IGESBasic_ExternalRefFileIndex.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_ExternalRefFileIndex, IGESData_IGESEntity)

IGESBasic_ExternalRefFileIndex::IGESBasic_ExternalRefFileIndex() {}

void IGESBasic_ExternalRefFileIndex::Init(const Handle(Interface_HArray1OfHAsciiString)& theNames,
                                          const Handle(IGESData_HArray1OfIGESEntity)&    theEntities)
{
  // A null list counts as length 0, so two null lists agree, while three names with null entities
  // compare 3 with 0 and raise.
  const Standard_Integer aNbNames = theNames.IsNull() ? 0 : theNames->Length();
  const Standard_Integer aNbEnts  = theEntities.IsNull() ? 0 : theEntities->Length();
  if ((!theNames.IsNull() && theNames->Lower() != 1) || (!theEntities.IsNull() && theEntities->Lower() != 1)
      || aNbNames != aNbEnts)
    Standard_DimensionMismatch::Raise("IGESBasic_ExternalRefFileIndex: Init");
  // Stored only after the test, so a refused Init leaves the earlier lists in place.
  myNames    = theNames;
  myEntities = theEntities;
  InitTypeAndForm(402, 12);
}

Standard_Integer IGESBasic_ExternalRefFileIndex::NbEntries() const
{
  return myNames.IsNull() ? 0 : myNames->Length();
}

Handle(TCollection_HAsciiString) IGESBasic_ExternalRefFileIndex::Name(const Standard_Integer theNum) const
{
  // A null list has no Value to call, so any number is refused here.
  if (myNames.IsNull())
    Standard_OutOfRange::Raise();
  return myNames->Value(theNum);
}

Handle(IGESData_IGESEntity) IGESBasic_ExternalRefFileIndex::Entity(const Standard_Integer theNum) const
{
  if (myEntities.IsNull())
    Standard_OutOfRange::Raise();
  return myEntities->Value(theNum);
}
