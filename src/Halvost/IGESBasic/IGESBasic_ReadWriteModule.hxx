// The read-write module of the IGES structural entities: the case of a
// directory entry from its type and form, and the reading and writing of the
// own parameters by case number (IGESBasic_ToolTable).
#ifndef IGESBasic_ReadWriteModule_HeaderFile
#define IGESBasic_ReadWriteModule_HeaderFile

#include <IGESData_ReadWriteModuleOf.hxx>
#include <IGESBasic_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_ReadWriteModule, IGESData_ReadWriteModule)

class IGESBasic_ReadWriteModule : public IGESData_ReadWriteModuleOf<IGESBasic_ToolTable>
{
public:
  Standard_EXPORT IGESBasic_ReadWriteModule();

  // 308 and 408 whatever the form; 402 forms 1, 7, 9, 12, 14, 15; 406 forms
  // 10, 12, 15, 23; 416 forms 0 to 4; else 0.
  Standard_EXPORT Standard_Integer CaseIGES(const Standard_Integer theType,
                                            const Standard_Integer theForm) const override;

  DEFINE_STANDARD_RTTI(IGESBasic_ReadWriteModule)
};

#endif
