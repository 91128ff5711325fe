/*
 * Keeps the file identifier, null until Init, as a handle that shares the caller's text.
 */
#include <IGESBasic_ExternalRefFile.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_ExternalRefFile, IGESData_IGESEntity)

IGESBasic_ExternalRefFile::IGESBasic_ExternalRefFile() {}

void IGESBasic_ExternalRefFile::Init(const Handle(TCollection_HAsciiString)& theFileIdent)
{
  myFileId = theFileIdent;
  InitTypeAndForm(416, 1);
}
