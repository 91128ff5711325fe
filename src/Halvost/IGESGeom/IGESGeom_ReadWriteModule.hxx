// The read-write module of the IGES curve and surface entities: recognises
// their types and forms and reads and writes their own parameters, by case
// number (IGESGeom_ToolTable).
//
// Recognition, whatever the form: 100 circular arc (5), 102 composite curve
// (6), 104 conic arc (7), 108 plane (15), 110 line (12), 112 spline curve
// (18), 114 spline surface (19), 116 point (16), 118 ruled surface (17),
// 120 surface of revolution (20), 122 tabulated cylinder (21), 123
// direction (10), 124 transformation matrix (22), 125 flash (11), 126
// B-spline curve (1), 128 B-spline surface (2), 130 offset curve (13), 140
// offset surface (14), 141 boundary (3), 142 curve on surface (9), 143
// bounded surface (4), 144 trimmed surface (23).  Type 106 is copious data
// (8) for every form but 20 to 40, which are annotation forms.  Anything
// else gives 0.
#ifndef IGESGeom_ReadWriteModule_HeaderFile
#define IGESGeom_ReadWriteModule_HeaderFile

#include <IGESData_ReadWriteModuleOf.hxx>
#include <IGESGeom_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_ReadWriteModule, IGESData_ReadWriteModule)

class IGESGeom_ReadWriteModule : public IGESData_ReadWriteModuleOf<IGESGeom_ToolTable>
{
public:
  Standard_EXPORT IGESGeom_ReadWriteModule();

  Standard_EXPORT Standard_Integer CaseIGES(const Standard_Integer theType,
                                            const Standard_Integer theForm) const override;

  DEFINE_STANDARD_RTTI(IGESGeom_ReadWriteModule)
};

#endif
