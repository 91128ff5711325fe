// The external reference file list: IGES type 406 form 12, the names of the
// files a model refers to, numbered from 1 (a null list when there are
// none).
#ifndef IGESBasic_ExternalReferenceFile_HeaderFile
#define IGESBasic_ExternalReferenceFile_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_ExternalReferenceFile, IGESData_IGESEntity)

class IGESBasic_ExternalReferenceFile : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_ExternalReferenceFile();

  // Standard_DimensionMismatch "IGESBasic_ExternalReferenceFile : Init"
  // when the list does not start at 1 (a null list: no name); sets type
  // 406 form 12.
  Standard_EXPORT void Init(const Handle(Interface_HArray1OfHAsciiString)& theNameArray);

  Standard_EXPORT Standard_Integer NbListEntries() const;
  // Name theNum, 1..NbListEntries (else Standard_OutOfRange).
  Standard_EXPORT Handle(TCollection_HAsciiString) Name(const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESBasic_ExternalReferenceFile)

private:
  Handle(Interface_HArray1OfHAsciiString) myNames;
};

#endif
