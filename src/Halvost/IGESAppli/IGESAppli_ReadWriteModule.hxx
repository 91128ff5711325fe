// The read-write module of the IGES application entities: recognises their
// types and forms and reads and writes their own parameters, by case
// number (IGESAppli_ToolTable).
//
// Recognition: whatever the form, 134 node (12), 136 finite element (3),
// 138 nodal displacement and rotation (10), 146 nodal results (11), 148
// element results (2), 418 nodal constraint (9); 402 form 18 flow (4),
// form 20 piping flow (17); 406 form 2 region restriction (19), 3 level
// function (6), 5 line widening (8), 6 drilled hole (1), 7 reference
// designator (18), 8 pin number (16), 9 part number (15), 14 flow line
// properties (5), 24 level to board layer map (7), 25 board artwork
// stackup (13), 26 board drilled hole (14).  Anything else gives 0, and so
// does a case whose class the package does not hold.
#ifndef IGESAppli_ReadWriteModule_HeaderFile
#define IGESAppli_ReadWriteModule_HeaderFile

#include <IGESData_ReadWriteModuleOf.hxx>
#include <IGESAppli_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_ReadWriteModule, IGESData_ReadWriteModule)

class IGESAppli_ReadWriteModule : public IGESData_ReadWriteModuleOf<IGESAppli_ToolTable>
{
public:
  Standard_EXPORT IGESAppli_ReadWriteModule();

  Standard_EXPORT Standard_Integer CaseIGES(const Standard_Integer theType,
                                            const Standard_Integer theForm) const override;

  DEFINE_STANDARD_RTTI(IGESAppli_ReadWriteModule)
};

#endif
