/*
 * Turns an IGES type and form into a case number in two steps, a fixed mapping and then a check
 * against the tool table.
 */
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
  // The mapping alone is not enough: 422 maps to 3, but the answer is 0 unless IsCase(3) is true.
  return IGESDefs_ToolTable::IsCase(aCase) ? aCase : 0;
}

