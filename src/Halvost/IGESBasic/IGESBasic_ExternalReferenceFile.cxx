/*
 * Keeps a list of file names that is either null or numbered from 1, as Init enforces.
 */
#include <IGESBasic_ExternalReferenceFile.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_ExternalReferenceFile, IGESData_IGESEntity)

IGESBasic_ExternalReferenceFile::IGESBasic_ExternalReferenceFile() {}

void IGESBasic_ExternalReferenceFile::Init(const Handle(Interface_HArray1OfHAsciiString)& theNameArray)
{
  // Tested before the store, so a refused list leaves the earlier one in place. A null list skips
  // the test, as it has no lower bound.
  if (!theNameArray.IsNull() && theNameArray->Lower() != 1)
    Standard_DimensionMismatch::Raise("IGESBasic_ExternalReferenceFile : Init");
  myNames = theNameArray;
  InitTypeAndForm(406, 12);
}

Standard_Integer IGESBasic_ExternalReferenceFile::NbListEntries() const
{
  return myNames.IsNull() ? 0 : myNames->Length();
}

Handle(TCollection_HAsciiString) IGESBasic_ExternalReferenceFile::Name(const Standard_Integer theNum) const
{
  // Without a list there is no entry 1 either, so every number raises.
  if (myNames.IsNull())
    Standard_OutOfRange::Raise();
  return myNames->Value(theNum);
}
