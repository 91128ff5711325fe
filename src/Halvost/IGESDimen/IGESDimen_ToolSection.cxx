/*
 * Handles a section, a list of 2D points at a common depth, by handing nearly all the work to the
 * copious-data helpers of IGESDimen_ToolSupport. What is particular to it is the range of forms,
 * the even number of points and the form carried over in a copy. A change in those helpers also
 * reaches the other entities that use them.
 */
#include <IGESDimen_ToolSection.hxx>

#include <IGESDimen_ToolSupport.hxx>

void IGESDimen_ToolSection::ReadOwnParams(const Handle(IGESDimen_Section)& theEnt,
                                          const Handle(IGESData_IGESReaderData)&,
                                          IGESData_ParamReader& thePR) const
{
  // The reader data stays unnamed because the record holds only numbers and no references to
  // resolve.
  IGESDimen_ToolSupport::ReadPointsEntity(theEnt, thePR, DirChecker(theEnt));
}

void IGESDimen_ToolSection::WriteOwnParams(const Handle(IGESDimen_Section)& theEnt, IGESData_IGESWriter& theIW) const
{
  IGESDimen_ToolSupport::WritePoints(*theEnt, theIW);
}

void IGESDimen_ToolSection::OwnShared(const Handle(IGESDimen_Section)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESDimen_ToolSection::OwnCorrect(const Handle(IGESDimen_Section)& theEnt) const
{
  // The result is true only if the line font or the interpretation flag had to be changed, so a
  // second call on a repaired entity returns false.
  return IGESDimen_ToolSupport::CorrectPoints(theEnt);
}

IGESData_DirChecker IGESDimen_ToolSection::DirChecker(const Handle(IGESDimen_Section)&) const
{
  return IGESDimen_ToolSupport::PointsChecker(31, 38);
}

void IGESDimen_ToolSection::OwnCheck(const Handle(IGESDimen_Section)& theEnt,
                                     const Interface_ShareTool&,
                                     Handle(Interface_Check)& theCheck) const
{
  IGESDimen_ToolSupport::CheckPoints(*theEnt, theCheck);
  // This is added to the common checks, so one entity can collect several fails. Five points leave
  // a remainder of 1 and fail; an empty list, with 0, passes this test.
  if (theEnt->NbPoints() % 2 != 0)
    theCheck->AddFail("Number of data points is not even");
}

void IGESDimen_ToolSection::OwnCopy(const Handle(IGESDimen_Section)& theFrom,
                                    const Handle(IGESDimen_Section)& theTo,
                                    Interface_CopyTool&) const
{
  // CopyPoints builds a new list, so source and copy don't share their points; for an entity
  // without points it gives null.
  theTo->Init(theFrom->Datatype(), theFrom->ZDisplacement(), IGESDimen_ToolSupport::CopyPoints(*theFrom));
  // Any form that reading recognised (form 39 included) is carried over.
  theTo->InitTypeAndForm(106, theFrom->FormNumber());
}

void IGESDimen_ToolSection::OwnDump(const Handle(IGESDimen_Section)& theEnt,
                                    const IGESData_IGESDumper&,
                                    const Handle(Message_Messenger)& theS,
                                    const Standard_Integer           theLevel) const
{
  IGESDimen_ToolSupport::DumpPointsEntity(*theEnt, theS, theLevel, "IGESDimen_Section");
}
