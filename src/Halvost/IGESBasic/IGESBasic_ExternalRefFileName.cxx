/*
 * Keeps a file identifier and a symbolic name, with the form number telling which kind of
 * reference it is.
 */
#include <IGESBasic_ExternalRefFileName.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_ExternalRefFileName, IGESData_IGESEntity)

IGESBasic_ExternalRefFileName::IGESBasic_ExternalRefFileName() {}

void IGESBasic_ExternalRefFileName::Init(const Handle(TCollection_HAsciiString)& theFileIdent,
                                         const Handle(TCollection_HAsciiString)& theExtName)
{
  myFileId = theFileIdent;
  myName   = theExtName;
  // Passes the current form back, so a form 2 chosen by SetForEntity survives a later Init.
  InitTypeAndForm(416, FormNumber());
}

void IGESBasic_ExternalRefFileName::SetForEntity(const Standard_Boolean theMode)
{
  InitTypeAndForm(416, theMode ? 2 : 0);
}
