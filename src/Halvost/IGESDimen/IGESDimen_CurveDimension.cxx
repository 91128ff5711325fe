/*
 * Fills the curve dimension from its parts and sets its type and form, with no check on any
 * handle.
 */
#include <IGESDimen_CurveDimension.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_CurveDimension, IGESData_IGESEntity)

IGESDimen_CurveDimension::IGESDimen_CurveDimension() {}

void IGESDimen_CurveDimension::Init(const Handle(IGESDimen_GeneralNote)& theNote,
                                    const Handle(IGESData_IGESEntity)&   theFirstCurve,
                                    const Handle(IGESData_IGESEntity)&   theSecondCurve,
                                    const Handle(IGESDimen_LeaderArrow)& theFirstLeader,
                                    const Handle(IGESDimen_LeaderArrow)& theSecondLeader,
                                    const Handle(IGESDimen_WitnessLine)& theFirstWitness,
                                    const Handle(IGESDimen_WitnessLine)& theSecondWitness)
{
  // The leaders come before the witness lines here, the reverse of the angular dimension's Init.
  // Swapping a first and a second part of one kind still compiles, so callers must keep the order.
  myNote          = theNote;
  myFirstCurve    = theFirstCurve;
  mySecondCurve   = theSecondCurve;
  myFirstLeader   = theFirstLeader;
  mySecondLeader  = theSecondLeader;
  myFirstWitness  = theFirstWitness;
  mySecondWitness = theSecondWitness;
  InitTypeAndForm(204, 0);
}
