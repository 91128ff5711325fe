/*
 * Turns an IGES type and form into the case number by which the inherited reading and writing code
 * selects an entity class.
 */
#include <IGESGraph_ReadWriteModule.hxx>

#include <IGESGraph_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_ReadWriteModule, IGESData_ReadWriteModule)

IGESGraph_ReadWriteModule::IGESGraph_ReadWriteModule() {}

Standard_Integer IGESGraph_ReadWriteModule::CaseIGES(const Standard_Integer theType,
                                                     const Standard_Integer theForm) const
{
  switch (theType)
  {
    case 304: return theForm == 1 ? 9 : (theForm == 2 ? 7 : 0);
    // Types 310, 312 and 314 ignore the form; for 312 this lets both the absolute form 0 and the
    // incremental form 1 reach the same class.
    case 310: return 13;
    case 312: return 12;
    case 314: return 1;
    case 406:
      switch (theForm)
      {
        case 1: return 2;
        case 13: return 10;
        case 16: return 3;
        case 17: return 4;
        case 18: return 6;
        case 19: return 8;
        case 20: return 5;
        case 21: return 11;
        case 22: return 14;
        default: return 0;
      }
    default: return 0;
  }
}

