// The read-write module of the IGES dimension and annotation entities:
// recognises their types and forms and reads and writes their own
// parameters, by case number (IGESDimen_ToolTable).
//
// Recognition: 106 forms 20 and 21 centre line (3), 31 to 39 section (21),
// 40 witness line (23), its other forms being left to the curve and surface
// package; whatever the form, 202 angular (1), 204 curve (4), 206 diameter
// (5), 208 flag note (10), 210 general label (11), 212 general note (12),
// 213 new general note (17), 214 leader arrow (14), 216 linear (15), 218
// ordinate (18), 220 point (19), 222 radius (20), 228 general symbol (13),
// 230 sectioned area (22); 402 form 13 dimensioned geometry (9), form 21
// new dimensioned geometry (16); 406 form 28 units (8), 29 tolerance (7),
// 30 display data (6), 31 basic dimension (2).  Anything else gives 0, and
// so does a case whose class the package does not hold.
#ifndef IGESDimen_ReadWriteModule_HeaderFile
#define IGESDimen_ReadWriteModule_HeaderFile

#include <IGESData_ReadWriteModuleOf.hxx>
#include <IGESDimen_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_ReadWriteModule, IGESData_ReadWriteModule)

class IGESDimen_ReadWriteModule : public IGESData_ReadWriteModuleOf<IGESDimen_ToolTable>
{
public:
  Standard_EXPORT IGESDimen_ReadWriteModule();

  Standard_EXPORT Standard_Integer CaseIGES(const Standard_Integer theType,
                                            const Standard_Integer theForm) const override;

  DEFINE_STANDARD_RTTI(IGESDimen_ReadWriteModule)
};

#endif
