// A reference to a definition in a library: IGES type 416 form 4, the name
// of the library and the symbolic name within it (each may be null).
#ifndef IGESBasic_ExternalRefLibName_HeaderFile
#define IGESBasic_ExternalRefLibName_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_ExternalRefLibName, IGESData_IGESEntity)

class IGESBasic_ExternalRefLibName : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_ExternalRefLibName();

  // Sets type 416 form 4.
  Standard_EXPORT void Init(const Handle(TCollection_HAsciiString)& theLibName,
                            const Handle(TCollection_HAsciiString)& theExtRefEntitySymbName);

  Handle(TCollection_HAsciiString) LibraryName() const { return myLibName; }
  Handle(TCollection_HAsciiString) ReferenceName() const { return myName; }

  DEFINE_STANDARD_RTTI(IGESBasic_ExternalRefLibName)

private:
  Handle(TCollection_HAsciiString) myLibName;
  Handle(TCollection_HAsciiString) myName;
};

#endif
