/*
 * Records three separate restriction codes, for vias, components and circuits, exactly as they are
 * given.
 */
#include <IGESAppli_RegionRestriction.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_RegionRestriction, IGESData_IGESEntity)

IGESAppli_RegionRestriction::IGESAppli_RegionRestriction() {}

void IGESAppli_RegionRestriction::Init(const Standard_Integer theNbPropVal,
                                       const Standard_Integer theViasRest,
                                       const Standard_Integer theCompoRest,
                                       const Standard_Integer theCktRest)
{
  myNbPropertyValues  = theNbPropVal;
  myElectViasRestrict = theViasRest;
  myElectCompRestrict = theCompoRest;
  myElectCktRestrict  = theCktRest;
  // Set on every Init, this pair is what CaseIGES maps to case 19.
  InitTypeAndForm(406, 2);
}
