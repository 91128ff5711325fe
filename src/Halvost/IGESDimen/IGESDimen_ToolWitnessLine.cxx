/*
 * Reads, writes, checks, copies and dumps witness lines, leaving the work on the point list to
 * IGESDimen_ToolSupport. The code here adds what is particular to this entity: its form number,
 * the rules on its point count and the name used in dumps. The methods keep no state of their own,
 * and reading uses the same directory rules that DirChecker returns.
 */
#include <IGESDimen_ToolWitnessLine.hxx>

#include <IGESDimen_ToolSupport.hxx>

void IGESDimen_ToolWitnessLine::ReadOwnParams(const Handle(IGESDimen_WitnessLine)& theEnt,
                                              const Handle(IGESData_IGESReaderData)&,
                                              IGESData_ParamReader& thePR) const
{
  IGESDimen_ToolSupport::ReadPointsEntity(theEnt, thePR, DirChecker(theEnt));
}

void IGESDimen_ToolWitnessLine::WriteOwnParams(const Handle(IGESDimen_WitnessLine)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  IGESDimen_ToolSupport::WritePoints(*theEnt, theIW);
}

// Lists nothing, since a witness line holds only numbers and 2D points, no other entity.
void IGESDimen_ToolWitnessLine::OwnShared(const Handle(IGESDimen_WitnessLine)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESDimen_ToolWitnessLine::OwnCorrect(const Handle(IGESDimen_WitnessLine)& theEnt) const
{
  return IGESDimen_ToolSupport::CorrectPoints(theEnt);
}

IGESData_DirChecker IGESDimen_ToolWitnessLine::DirChecker(const Handle(IGESDimen_WitnessLine)&) const
{
  // 40 is the form that IGESDimen_WitnessLine::Init sets.
  return IGESDimen_ToolSupport::PointsChecker(40, 40);
}

void IGESDimen_ToolWitnessLine::OwnCheck(const Handle(IGESDimen_WitnessLine)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  IGESDimen_ToolSupport::CheckPoints(*theEnt, theCheck);
  // The two count rules are tested independently: 5 points pass, 4 give only the second fail, and
  // 2 or 0 give both.
  if (theEnt->NbPoints() < 3)
    theCheck->AddFail("Number of data points < 3");
  if (theEnt->NbPoints() % 2 == 0)
    theCheck->AddFail("Number of data points is not odd");
}

void IGESDimen_ToolWitnessLine::OwnCopy(const Handle(IGESDimen_WitnessLine)& theFrom,
                                        const Handle(IGESDimen_WitnessLine)& theTo,
                                        Interface_CopyTool&) const
{
  // Init also sets the type and form of the copy.
  theTo->Init(theFrom->Datatype(), theFrom->ZDisplacement(), IGESDimen_ToolSupport::CopyPoints(*theFrom));
}

void IGESDimen_ToolWitnessLine::OwnDump(const Handle(IGESDimen_WitnessLine)& theEnt,
                                        const IGESData_IGESDumper&,
                                        const Handle(Message_Messenger)& theS,
                                        const Standard_Integer           theLevel) const
{
  IGESDimen_ToolSupport::DumpPointsEntity(*theEnt, theS, theLevel, "IGESDimen_WitnessLine");
}
