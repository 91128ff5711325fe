/*
 * Keeps a library name and a symbolic name, both null until Init, as handles that share their
 * texts with the caller.
 */
#include <IGESBasic_ExternalRefLibName.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_ExternalRefLibName, IGESData_IGESEntity)

IGESBasic_ExternalRefLibName::IGESBasic_ExternalRefLibName() {}

void IGESBasic_ExternalRefLibName::Init(const Handle(TCollection_HAsciiString)& theLibName,
                                        const Handle(TCollection_HAsciiString)& theExtRefEntitySymbName)
{
  myLibName = theLibName;
  myName    = theExtRefEntitySymbName;
  InitTypeAndForm(416, 4);
}
