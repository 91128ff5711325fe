#include <IGESDraw_ReadWriteModule.hxx>

#include <IGESDraw_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_ReadWriteModule, IGESData_ReadWriteModule)

IGESDraw_ReadWriteModule::IGESDraw_ReadWriteModule() {}

namespace {
// The case of the pair, whether or not the package holds its class.
Standard_Integer caseOf(const Standard_Integer theType, const Standard_Integer theForm)
{
  switch (theType)
  {
    case 132: return 2;
    case 320: return 7;
    case 402:
      switch (theForm)
      {
        case 3: return 13;
        case 4: return 14;
        case 5: return 5;
        case 16: return 9;
        case 19: return 11;
        default: return 0;
      }
    case 404: return theForm == 0 ? 3 : (theForm == 1 ? 4 : 0);
    case 410: return theForm == 0 ? 12 : (theForm == 1 ? 8 : 0);
    case 412: return 10;
    case 414: return 1;
    case 420: return 6;
    default: return 0;
  }
}
} // namespace

Standard_Integer IGESDraw_ReadWriteModule::CaseIGES(const Standard_Integer theType,
                                                    const Standard_Integer theForm) const
{
  const Standard_Integer aCase = caseOf(theType, theForm);
  return IGESDraw_ToolTable::IsCase(aCase) ? aCase : 0;
}

