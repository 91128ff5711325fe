#include <IGESGeom_ReadWriteModule.hxx>

#include <IGESGeom_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_ReadWriteModule, IGESData_ReadWriteModule)

IGESGeom_ReadWriteModule::IGESGeom_ReadWriteModule() {}

Standard_Integer IGESGeom_ReadWriteModule::CaseIGES(const Standard_Integer theType,
                                                    const Standard_Integer theForm) const
{
  switch (theType)
  {
    case 100: return 5;
    case 102: return 6;
    case 104: return 7;
    case 106: return (theForm >= 20 && theForm <= 40) ? 0 : 8;
    case 108: return 15;
    case 110: return 12;
    case 112: return 18;
    case 114: return 19;
    case 116: return 16;
    case 118: return 17;
    case 120: return 20;
    case 122: return 21;
    case 123: return 10;
    case 124: return 22;
    case 125: return 11;
    case 126: return 1;
    case 128: return 2;
    case 130: return 13;
    case 140: return 14;
    case 141: return 3;
    case 142: return 9;
    case 143: return 4;
    case 144: return 23;
    default: return 0;
  }
}

