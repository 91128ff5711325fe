/*
 * Maps the type and form of a directory entry to a case number, while the template base handles
 * parameters by that number through the tool table. The numbers must therefore agree with the
 * table positions: type 402 form 14 gives 12, for instance. A result of 0 means that the pair is
 * not one of this package's.
 */
#include <IGESBasic_ReadWriteModule.hxx>

#include <IGESBasic_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_ReadWriteModule, IGESData_ReadWriteModule)

IGESBasic_ReadWriteModule::IGESBasic_ReadWriteModule() {}

Standard_Integer IGESBasic_ReadWriteModule::CaseIGES(const Standard_Integer theType,
                                                     const Standard_Integer theForm) const
{
  switch (theType)
  {
    case 308:
      return 16;
    case 408:
      return 15;
    case 402:
      switch (theForm)
      {
        case 1:
          return 8;
        case 7:
          return 9;
        case 9:
          return 14;
        case 12:
          return 3;
        case 14:
          return 12;
        case 15:
          return 13;
        default:
          return 0;
      }
    case 406:
      switch (theForm)
      {
        case 10:
          return 10;
        case 12:
          return 7;
        case 15:
          return 11;
        case 23:
          return 1;
        default:
          return 0;
      }
    case 416:
      switch (theForm)
      {
        // Forms 0 and 2 share one case, so the case number alone does not tell them apart.
        case 0:
        case 2:
          return 4;
        case 1:
          return 2;
        case 3:
          return 6;
        case 4:
          return 5;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

