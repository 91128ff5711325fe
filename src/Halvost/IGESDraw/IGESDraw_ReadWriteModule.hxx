// The read-write module of the IGES drawing and view entities: recognises
// their types and forms and reads and writes their own parameters, by case
// number (IGESDraw_ToolTable).
//
// Recognition: whatever the form, 414 circular array (1), 132 connect
// point (2), 420 network subfigure (6), 320 its definition (7), 412
// rectangular array (10); 404 form 0 drawing (3), form 1 drawing with
// rotation (4); 410 form 0 view (12), form 1 perspective view (8); 402
// form 3 views visible (13), 4 views visible with attributes (14), 5 label
// display (5), 16 planar (9), 19 segmented views visible (11).  Anything
// else gives 0, and so does a case whose class the package does not hold.
#ifndef IGESDraw_ReadWriteModule_HeaderFile
#define IGESDraw_ReadWriteModule_HeaderFile

#include <IGESData_ReadWriteModuleOf.hxx>
#include <IGESDraw_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_ReadWriteModule, IGESData_ReadWriteModule)

class IGESDraw_ReadWriteModule : public IGESData_ReadWriteModuleOf<IGESDraw_ToolTable>
{
public:
  Standard_EXPORT IGESDraw_ReadWriteModule();

  Standard_EXPORT Standard_Integer CaseIGES(const Standard_Integer theType,
                                            const Standard_Integer theForm) const override;

  DEFINE_STANDARD_RTTI(IGESDraw_ReadWriteModule)
};

#endif
