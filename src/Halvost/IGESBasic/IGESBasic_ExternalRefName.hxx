// A reference to a definition by its symbolic name: IGES type 416 form 3,
// the name (may be null).
#ifndef IGESBasic_ExternalRefName_HeaderFile
#define IGESBasic_ExternalRefName_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_ExternalRefName, IGESData_IGESEntity)

class IGESBasic_ExternalRefName : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_ExternalRefName();

  // Sets type 416 form 3.
  Standard_EXPORT void Init(const Handle(TCollection_HAsciiString)& theExtRefEntitySymbName);

  Handle(TCollection_HAsciiString) ReferenceName() const { return myName; }

  DEFINE_STANDARD_RTTI(IGESBasic_ExternalRefName)

private:
  Handle(TCollection_HAsciiString) myName;
};

#endif
