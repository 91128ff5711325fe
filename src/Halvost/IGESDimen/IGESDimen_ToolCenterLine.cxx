/*
 * Handles centre lines by passing most of the work to the point-list helpers in
 * IGESDimen_ToolSupport. What it adds is the range of forms, the demand for an even number of
 * points, and the cross-hair state. That state is not among the arguments of Init, so copying has
 * to carry it in a separate step.
 */
#include <IGESDimen_ToolCenterLine.hxx>

#include <IGESDimen_ToolSupport.hxx>

void IGESDimen_ToolCenterLine::ReadOwnParams(const Handle(IGESDimen_CenterLine)& theEnt,
                                             const Handle(IGESData_IGESReaderData)&,
                                             IGESData_ParamReader& thePR) const
{
  // The checker is passed in because the helper does the whole read, including the test of type
  // and form.
  IGESDimen_ToolSupport::ReadPointsEntity(theEnt, thePR, DirChecker(theEnt));
}

void IGESDimen_ToolCenterLine::WriteOwnParams(const Handle(IGESDimen_CenterLine)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  IGESDimen_ToolSupport::WritePoints(*theEnt, theIW);
}

// The data are numbers and points, so there is no entity to list.
void IGESDimen_ToolCenterLine::OwnShared(const Handle(IGESDimen_CenterLine)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESDimen_ToolCenterLine::OwnCorrect(const Handle(IGESDimen_CenterLine)& theEnt) const
{
  return IGESDimen_ToolSupport::CorrectPoints(theEnt);
}

IGESData_DirChecker IGESDimen_ToolCenterLine::DirChecker(const Handle(IGESDimen_CenterLine)&) const
{
  // The bounds 20 and 21 are the forms for which the read-write module returns the centre line
  // case.
  return IGESDimen_ToolSupport::PointsChecker(20, 21);
}

void IGESDimen_ToolCenterLine::OwnCheck(const Handle(IGESDimen_CenterLine)& theEnt,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)& theCheck) const
{
  IGESDimen_ToolSupport::CheckPoints(*theEnt, theCheck);
  // Points count in pairs: 4 pass and 5 fail. An empty list passes this test, as 0 is even.
  if (theEnt->NbPoints() % 2 != 0)
    theCheck->AddFail("Number of data points is not even");
}

void IGESDimen_ToolCenterLine::OwnCopy(const Handle(IGESDimen_CenterLine)& theFrom,
                                       const Handle(IGESDimen_CenterLine)& theTo,
                                       Interface_CopyTool&) const
{
  theTo->Init(theFrom->Datatype(), theFrom->ZDisplacement(), IGESDimen_ToolSupport::CopyPoints(*theFrom));
  // Follows Init, so that the cross-hair state set here is the final one whatever Init does to the
  // form.
  theTo->SetCrossHair(theFrom->IsCrossHair());
}

void IGESDimen_ToolCenterLine::OwnDump(const Handle(IGESDimen_CenterLine)& theEnt,
                                       const IGESData_IGESDumper&,
                                       const Handle(Message_Messenger)& theS,
                                       const Standard_Integer           theLevel) const
{
  theS << "IGESDimen_CenterLine" << Message_EndLine;
  theS << (theEnt->IsCrossHair() ? "Cross Hair" : "Through Circle Centers") << Message_EndLine;
  IGESDimen_ToolSupport::DumpPointsHeader(*theEnt, theS, "Data Type : ");
  theS << "  Data Points : " << Message_EndLine;
  IGESDimen_ToolSupport::DumpPoints(*theEnt, theS, theLevel);
  theS << Message_EndLine;
}
