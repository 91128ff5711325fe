// The read-write module of the IGES graphics-attribute entities: recognises
// their types and forms and reads and writes their own parameters, by case
// number (IGESGraph_ToolTable).
//
// Recognition: 304 form 1 line font template (9), form 2 line font pattern
// (7); 310 text font definition (13), 312 text display template (12) and
// 314 colour (1) whatever the form; 406 forms 1 definition level (2),
// 13 nominal size (10), 16 drawing size (3), 17 drawing units (4),
// 18 intercharacter spacing (6), 19 predefined line font (8), 20 highlight
// (5), 21 pick (11), 22 uniform rectangular grid (14); anything else 0.
#ifndef IGESGraph_ReadWriteModule_HeaderFile
#define IGESGraph_ReadWriteModule_HeaderFile

#include <IGESData_ReadWriteModuleOf.hxx>
#include <IGESGraph_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_ReadWriteModule, IGESData_ReadWriteModule)

class IGESGraph_ReadWriteModule : public IGESData_ReadWriteModuleOf<IGESGraph_ToolTable>
{
public:
  Standard_EXPORT IGESGraph_ReadWriteModule();

  Standard_EXPORT Standard_Integer CaseIGES(const Standard_Integer theType,
                                            const Standard_Integer theForm) const override;

  DEFINE_STANDARD_RTTI(IGESGraph_ReadWriteModule)
};

#endif
