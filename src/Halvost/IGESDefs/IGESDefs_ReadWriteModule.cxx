#include <IGESDefs_ReadWriteModule.hxx>

#include <IGESDefs_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_ReadWriteModule, IGESData_ReadWriteModule)

IGESDefs_ReadWriteModule::IGESDefs_ReadWriteModule() {}

namespace {
// The case of the pair, whether or not the package holds its class.
Standard_Integer caseOf(const Standard_Integer theType, const Standard_Integer theForm)
{
  switch (theType)
  {
    case 302: return 1;
    case 322: return 2;
    case 422: return 3;
    case 306: return 5;
    case 316: return 7;
    case 406: return theForm == 11 ? 6 : (theForm == 27 ? 4 : 0);
    default: return 0;
  }
}
} // namespace

Standard_Integer IGESDefs_ReadWriteModule::CaseIGES(const Standard_Integer theType,
                                                    const Standard_Integer theForm) const
{
  const Standard_Integer aCase = caseOf(theType, theForm);
  return IGESDefs_ToolTable::IsCase(aCase) ? aCase : 0;
}

void IGESDefs_ReadWriteModule::ReadOwnParams(const Standard_Integer                 theCN,
                                             const Handle(IGESData_IGESEntity)&     theEnt,
                                             const Handle(IGESData_IGESReaderData)& theIR,
                                             IGESData_ParamReader&                  thePR) const
{
  IGESDefs_ToolTable::ReadOwnParams(theCN, theEnt, theIR, thePR);
}

void IGESDefs_ReadWriteModule::WriteOwnParams(const Standard_Integer             theCN,
                                              const Handle(IGESData_IGESEntity)& theEnt,
                                              IGESData_IGESWriter&               theIW) const
{
  IGESDefs_ToolTable::WriteOwnParams(theCN, theEnt, theIW);
}
