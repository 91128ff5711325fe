/*
 * Turns an IGES type and form into the case number that selects an entity class in the tool table.
 * A plain switch proposes the number, and CaseIGES then lets it through when the table holds that
 * case.
 */
#include <IGESDimen_ReadWriteModule.hxx>

#include <IGESDimen_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_ReadWriteModule, IGESData_ReadWriteModule)

IGESDimen_ReadWriteModule::IGESDimen_ReadWriteModule() {}

namespace {
// The case of the pair, whether or not the package holds its class.
Standard_Integer caseOf(const Standard_Integer theType, const Standard_Integer theForm)
{
  switch (theType)
  {
    // The three form tests claim part of type 106: form 35 gives 21, while form 12 passes them all
    // and gives 0.
    case 106:
      if (theForm == 20 || theForm == 21)
        return 3;
      if (theForm >= 31 && theForm <= 39)
        return 21;
      return theForm == 40 ? 23 : 0;
    case 202: return 1;
    case 204: return 4;
    case 206: return 5;
    case 208: return 10;
    case 210: return 11;
    case 212: return 12;
    case 213: return 17;
    case 214: return 14;
    case 216: return 15;
    case 218: return 18;
    case 220: return 19;
    case 222: return 20;
    case 228: return 13;
    case 230: return 22;
    case 402: return theForm == 13 ? 9 : (theForm == 21 ? 16 : 0);
    case 406:
      switch (theForm)
      {
        case 28: return 8;
        case 29: return 7;
        case 30: return 6;
        case 31: return 2;
        default: return 0;
      }
    default: return 0;
  }
}
} // namespace

Standard_Integer IGESDimen_ReadWriteModule::CaseIGES(const Standard_Integer theType,
                                                     const Standard_Integer theForm) const
{
  const Standard_Integer aCase = caseOf(theType, theForm);
  // A case missing from the table becomes 0, the same answer as an unknown pair, so a caller has
  // one value to test.
  return IGESDimen_ToolTable::IsCase(aCase) ? aCase : 0;
}

