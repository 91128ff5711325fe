/*
 * Groups a note, two leaders and two witness lines into one linear dimension. Init replaces all
 * five parts at once and keeps the form number, which SetFormNumber changes separately.
 */
#include <IGESDimen_LinearDimension.hxx>

#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_LinearDimension, IGESData_IGESEntity)

IGESDimen_LinearDimension::IGESDimen_LinearDimension() {}

void IGESDimen_LinearDimension::Init(const Handle(IGESDimen_GeneralNote)& theNote,
                                     const Handle(IGESDimen_LeaderArrow)& theFirstLeader,
                                     const Handle(IGESDimen_LeaderArrow)& theSecondLeader,
                                     const Handle(IGESDimen_WitnessLine)& theFirstWitness,
                                     const Handle(IGESDimen_WitnessLine)& theSecondWitness)
{
  // The handles are stored without a test, so a null part is accepted and replaces the earlier
  // one.
  myNote          = theNote;
  myFirstLeader   = theFirstLeader;
  mySecondLeader  = theSecondLeader;
  myFirstWitness  = theFirstWitness;
  mySecondWitness = theSecondWitness;
  InitTypeAndForm(216, FormNumber());
}

void IGESDimen_LinearDimension::SetFormNumber(const Standard_Integer theForm)
{
  // Checked before the entity is touched, so a form such as 3 raises and the old one stays.
  if (theForm < 0 || theForm > 2)
    throw Standard_OutOfRange("IGESDimen_LinearDimension : SetFormNumber");
  InitTypeAndForm(216, theForm);
}
