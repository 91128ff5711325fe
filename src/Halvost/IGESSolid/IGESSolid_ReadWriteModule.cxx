/*
 * Turns an IGES type number into the case number under which IGESSolid_ToolTable handles the
 * entity; the inherited reading and writing work from that case.
 */
#include <IGESSolid_ReadWriteModule.hxx>

#include <IGESSolid_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_ReadWriteModule, IGESData_ReadWriteModule)

namespace {
Standard_Integer caseOfType(const Standard_Integer theType) noexcept
{
  // Cases do not follow the order of the type numbers (150 gives 1, 152 gives 13), so a new type
  // needs its own line with the case the table uses.
  switch (theType)
  {
    case 150: return 1;
    case 152: return 13;
    case 154: return 5;
    case 156: return 3;
    case 158: return 20;
    case 160: return 23;
    case 162: return 19;
    case 164: return 18;
    case 168: return 8;
    case 180: return 2;
    case 182: return 14;
    case 184: return 16;
    case 186: return 11;
    case 190: return 12;
    case 192: return 6;
    case 194: return 4;
    case 196: return 21;
    case 198: return 22;
    case 430: return 17;
    case 502: return 24;
    case 504: return 7;
    case 508: return 10;
    case 510: return 9;
    case 514: return 15;
    default: return 0;
  }
}
} // namespace

IGESSolid_ReadWriteModule::IGESSolid_ReadWriteModule() {}

Standard_Integer IGESSolid_ReadWriteModule::CaseIGES(const Standard_Integer theType, const Standard_Integer) const
{
  const Standard_Integer aCase = caseOfType(theType);
  // A case the table reserves is reported as unrecognised; an unknown type has case 0 and yields 0
  // on either branch.
  return IGESSolid_ToolTable::IsReserved(aCase) ? 0 : aCase;
}

