/*
 * Turns a directory entry into a case number by handing its type and form to the package's own
 * CaseIGES.
 */
#include <IGESData_ReadWriteModule.hxx>

#include <IGESData_IGESReaderData.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_ReadWriteModule, Interface_ReaderModule)

Standard_Integer IGESData_ReadWriteModule::CaseNum(const Handle(Interface_FileReaderData)& theData,
                                                   const Standard_Integer                  theNum) const
{
  const Handle(IGESData_IGESReaderData) aData = Handle(IGESData_IGESReaderData)::DownCast(theData);
  // The null test covers both null data and data of another class. Entries count from 1, so with 5
  // entities the numbers 0 and 6 give case 0 without reaching DirType.
  if (aData.IsNull() || theNum < 1 || theNum > aData->NbEntities())
    return 0;
  const IGESData_IGESType aType = aData->DirType(theNum);
  return CaseIGES(aType.Type(), aType.Form());
}

void IGESData_ReadWriteModule::Read(const Standard_Integer,
                                    const Handle(Interface_FileReaderData)&,
                                    const Standard_Integer,
                                    Handle(Interface_Check)&,
                                    const Handle(Standard_Transient)&) const
{
}
