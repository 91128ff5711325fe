// A reference to an external file: IGES type 416 form 1, the file
// identifier (may be null).
#ifndef IGESBasic_ExternalRefFile_HeaderFile
#define IGESBasic_ExternalRefFile_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_ExternalRefFile, IGESData_IGESEntity)

class IGESBasic_ExternalRefFile : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_ExternalRefFile();

  // Sets type 416 form 1.
  Standard_EXPORT void Init(const Handle(TCollection_HAsciiString)& theFileIdent);

  Handle(TCollection_HAsciiString) FileId() const { return myFileId; }

  DEFINE_STANDARD_RTTI(IGESBasic_ExternalRefFile)

private:
  Handle(TCollection_HAsciiString) myFileId;
};

#endif
