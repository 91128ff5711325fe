// The read-write module of the IGES solid entities: recognises their types
// and reads and writes their own parameters, by case number
// (IGESSolid_ToolTable).
//
// Recognition by the type alone, whatever the form: 150 block (1), 152
// right angular wedge (13), 154 cylinder (5), 156 cone frustum (3), 158
// sphere (20), 160 torus (23), 162 solid of revolution (19), 164 solid of
// linear extrusion (18), 168 ellipsoid (8), 180 Boolean tree (2), 182
// selected component (14), 184 solid assembly (16), 186 manifold solid (11),
// 190 plane surface (12), 192 cylindrical surface (6), 194 conical surface
// (4), 196 spherical surface (21), 198 toroidal surface (22), 430 solid
// instance (17), 502 vertex list (24), 504 edge list (7), 508 loop (10), 510
// face (9), 514 shell (15).  Anything else gives 0.
#ifndef IGESSolid_ReadWriteModule_HeaderFile
#define IGESSolid_ReadWriteModule_HeaderFile

#include <IGESData_ReadWriteModuleOf.hxx>
#include <IGESSolid_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_ReadWriteModule, IGESData_ReadWriteModule)

class IGESSolid_ReadWriteModule : public IGESData_ReadWriteModuleOf<IGESSolid_ToolTable>
{
public:
  Standard_EXPORT IGESSolid_ReadWriteModule();

  Standard_EXPORT Standard_Integer CaseIGES(const Standard_Integer theType,
                                            const Standard_Integer theForm) const override;

  DEFINE_STANDARD_RTTI(IGESSolid_ReadWriteModule)
};

#endif
