/*
 * Keeps one symbolic name, null until Init, as a handle sharing the caller's text.
 */
#include <IGESBasic_ExternalRefName.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_ExternalRefName, IGESData_IGESEntity)

IGESBasic_ExternalRefName::IGESBasic_ExternalRefName() {}

void IGESBasic_ExternalRefName::Init(const Handle(TCollection_HAsciiString)& theExtRefEntitySymbName)
{
  myName = theExtRefEntitySymbName;
  InitTypeAndForm(416, 3);
}
