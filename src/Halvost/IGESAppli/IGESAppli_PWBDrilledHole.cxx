/*
 * Fills the plain values of a drilled hole property in one call, each Init replacing all four.
 */
#include <IGESAppli_PWBDrilledHole.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_PWBDrilledHole, IGESData_IGESEntity)

IGESAppli_PWBDrilledHole::IGESAppli_PWBDrilledHole() {}

void IGESAppli_PWBDrilledHole::Init(const Standard_Integer theNbPropVal,
                                    const Standard_Real    theDrillDia,
                                    const Standard_Real    theFinishDia,
                                    const Standard_Integer theFunctionCode)
{
  myNbPropertyValues = theNbPropVal;
  myDrillDiameter    = theDrillDia;
  myFinishDiameter   = theFinishDia;
  myFunctionCode     = theFunctionCode;
  // Form 26 sets this entity apart from the 406 form 6 drilled hole, another case in CaseIGES.
  InitTypeAndForm(406, 26);
}
