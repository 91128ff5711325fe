// A reference to a definition (form 0) or an entity (form 2) in an external
// file: IGES type 416, the file identifier and the symbolic name within it
// (each may be null).
#ifndef IGESBasic_ExternalRefFileName_HeaderFile
#define IGESBasic_ExternalRefFileName_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_ExternalRefFileName, IGESData_IGESEntity)

class IGESBasic_ExternalRefFileName : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_ExternalRefFileName();

  // Sets type 416 and keeps the form the entity has.
  Standard_EXPORT void Init(const Handle(TCollection_HAsciiString)& theFileIdent,
                            const Handle(TCollection_HAsciiString)& theExtName);

  // Form 2 (reference to an entity) when true, form 0 (to a definition)
  // when false; the texts are kept.
  Standard_EXPORT void SetForEntity(const Standard_Boolean theMode);

  Handle(TCollection_HAsciiString) FileId() const { return myFileId; }
  Handle(TCollection_HAsciiString) ReferenceName() const { return myName; }

  DEFINE_STANDARD_RTTI(IGESBasic_ExternalRefFileName)

private:
  Handle(TCollection_HAsciiString) myFileId;
  Handle(TCollection_HAsciiString) myName;
};

#endif
