/*
 * Fills a drilled hole in one call, with no test on the values, and stamps the entity as type 406,
 * form 6; until then the in-class defaults leave all six values at zero.
 */
#include <IGESAppli_DrilledHole.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_DrilledHole, IGESData_IGESEntity)

IGESAppli_DrilledHole::IGESAppli_DrilledHole() {}

void IGESAppli_DrilledHole::Init(const Standard_Integer theNbPropVal,
                                 const Standard_Real    theDrillDia,
                                 const Standard_Real    theFinishDia,
                                 const Standard_Integer thePlating,
                                 const Standard_Integer theLowerLayer,
                                 const Standard_Integer theHigherLayer)
{
  myNbPropertyValues = theNbPropVal;
  myDrillDiaSize     = theDrillDia;
  myFinishDiaSize    = theFinishDia;
  myPlatingFlag      = thePlating;
  myNbLowerLayer     = theLowerLayer;
  myNbHigherLayer    = theHigherLayer;
  // The form number is what separates this entity from the flow line specification, which shares
  // type 406 under form 14.
  InitTypeAndForm(406, 6);
}
