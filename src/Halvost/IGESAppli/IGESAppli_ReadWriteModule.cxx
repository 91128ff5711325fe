/*
 * Turns an IGES type and form into a case number in two steps: a fixed mapping, then a filter by
 * the tool table.
 */
#include <IGESAppli_ReadWriteModule.hxx>

#include <IGESAppli_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_ReadWriteModule, IGESData_ReadWriteModule)

IGESAppli_ReadWriteModule::IGESAppli_ReadWriteModule() {}

namespace {
// The case of the pair, whether or not the package holds its class.
Standard_Integer caseOf(const Standard_Integer theType, const Standard_Integer theForm)
{
  // These numbers must stay those of IGESAppli_ToolTable, on which the inherited reading and
  // writing are built.
  switch (theType)
  {
    case 134: return 12;
    case 136: return 3;
    case 138: return 10;
    case 146: return 11;
    case 148: return 2;
    case 418: return 9;
    // Type 402 needs its form: 18 gives 4, 20 gives 17, others 0.
    case 402: return theForm == 18 ? 4 : (theForm == 20 ? 17 : 0);
    case 406:
      switch (theForm)
      {
        case 2: return 19;
        case 3: return 6;
        case 5: return 8;
        case 6: return 1;
        case 7: return 18;
        case 8: return 16;
        case 9: return 15;
        case 14: return 5;
        case 24: return 7;
        case 25: return 13;
        case 26: return 14;
        default: return 0;
      }
    default: return 0;
  }
}
} // namespace

Standard_Integer IGESAppli_ReadWriteModule::CaseIGES(const Standard_Integer theType,
                                                     const Standard_Integer theForm) const
{
  const Standard_Integer aCase = caseOf(theType, theForm);
  // Type 406 form 8 maps to 16, which is returned only if the table has that case.
  return IGESAppli_ToolTable::IsCase(aCase) ? aCase : 0;
}

