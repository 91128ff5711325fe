// The read-write module of the IGES definition entities: recognises their
// types and forms and reads and writes their own parameters, by case
// number (IGESDefs_ToolTable).
//
// Recognition: whatever the form, 302 associativity definition (1), 322
// attribute definition (2), 422 attribute table (3), 306 macro definition
// (5), 316 units data (7); 406 form 11 tabular data (6), form 27 generic
// data (4).  Anything else gives 0, and so does a case whose class the
// package does not hold.
#ifndef IGESDefs_ReadWriteModule_HeaderFile
#define IGESDefs_ReadWriteModule_HeaderFile

#include <IGESData_ReadWriteModuleOf.hxx>
#include <IGESDefs_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_ReadWriteModule, IGESData_ReadWriteModule)

class IGESDefs_ReadWriteModule : public IGESData_ReadWriteModuleOf<IGESDefs_ToolTable>
{
public:
  Standard_EXPORT IGESDefs_ReadWriteModule();

  Standard_EXPORT Standard_Integer CaseIGES(const Standard_Integer theType,
                                            const Standard_Integer theForm) const override;

  DEFINE_STANDARD_RTTI(IGESDefs_ReadWriteModule)
};

#endif
