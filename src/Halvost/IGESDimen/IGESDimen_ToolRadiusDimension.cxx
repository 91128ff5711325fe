/*
 * Reads, writes, checks, copies and dumps a radius dimension: a note, a leader, an arc center and,
 * in form 1, a place for a second leader. That leader may be null even in form 1, so the form
 * can't be worked out from the data and travels separately, through InitForm beside Init. Reading,
 * writing and checking each look at the form, and a new rule for the second leader has to be
 * applied in all three.
 */
#include <IGESDimen_ToolRadiusDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolRadiusDimension::ReadOwnParams(const Handle(IGESDimen_RadiusDimension)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&   theIR,
                                                  IGESData_ParamReader&                    thePR) const
{
  // The form is taken before any parameter is read because it decides whether a second leader is
  // expected.
  const Standard_Integer              aForm   = theEnt->FormNumber();
  const Handle(IGESDimen_GeneralNote) aNote   = aSup::ReadTyped<IGESDimen_GeneralNote>(thePR, theIR, "General Note");
  const Handle(IGESDimen_LeaderArrow) aLeader = aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Leader arrow");
  gp_XY                               aCenter(0.0, 0.0);
  // A failed read may leave aCenter partly filled, so both coordinates go back to 0.
  if (!thePR.ReadXY(thePR.CurrentList(1, 2), "Arc center", aCenter))
    aCenter.SetCoord(0.0, 0.0);
  Handle(IGESDimen_LeaderArrow) aLeader2;
  // Form 1 has this extra parameter, and Standard_True lets it be null without a fail. In form 0
  // it isn't read and aLeader2 stays null.
  if (aForm == 1)
    aLeader2 = aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Leader arrow 2", Standard_True);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->InitForm(aForm);
  theEnt->Init(aNote, aLeader, aCenter, aLeader2);
}

void IGESDimen_ToolRadiusDimension::WriteOwnParams(const Handle(IGESDimen_RadiusDimension)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  aSup::Send(theIW, theEnt->Note(), theEnt->Leader(), theEnt->Center().X(), theEnt->Center().Y());
  // Form 1 sends the second leader even when it is null, which keeps the place that reading
  // expects. A form 0 entity without one ends after the note, the leader, X and Y.
  if (theEnt->HasLeader2() || theEnt->FormNumber() == 1)
    theIW.Send(theEnt->Leader2());
}

void IGESDimen_ToolRadiusDimension::OwnShared(const Handle(IGESDimen_RadiusDimension)& theEnt,
                                              Interface_EntityIterator&                theIter) const
{
  aSup::Share(theIter, theEnt->Note(), theEnt->Leader(), theEnt->Leader2());
}

IGESData_DirChecker IGESDimen_ToolRadiusDimension::DirChecker(const Handle(IGESDimen_RadiusDimension)&) const
{
  return aSup::DimensionChecker(222, 0, 1);
}

void IGESDimen_ToolRadiusDimension::OwnCheck(const Handle(IGESDimen_RadiusDimension)& theEnt,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)& theCheck) const
{
  // The test goes one way only: a second leader in form 0 fails, while form 1 without one passes,
  // as it does in reading.
  if (theEnt->HasLeader2() && theEnt->FormNumber() == 0)
    theCheck->AddFail("Value of Form Number not consistent with presence of Leader2");
}

void IGESDimen_ToolRadiusDimension::OwnCopy(const Handle(IGESDimen_RadiusDimension)& theFrom,
                                            const Handle(IGESDimen_RadiusDimension)& theTo,
                                            Interface_CopyTool&                      theTC) const
{
  Handle(IGESDimen_LeaderArrow) aLeader2;
  // Without a second leader the handle stays null, and Init receives it that way.
  if (theFrom->HasLeader2())
    aLeader2 = IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->Leader2(), theTC);
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->Leader(), theTC), theFrom->Center().XY(),
              aLeader2);
  // Init takes no form, so it is set here. Without this step a form 1 source with no second leader
  // would give nothing to tell the copy its form.
  theTo->InitForm(theFrom->FormNumber());
}

void IGESDimen_ToolRadiusDimension::OwnDump(const Handle(IGESDimen_RadiusDimension)& theEnt,
                                            const IGESData_IGESDumper&               theDumper,
                                            const Handle(Message_Messenger)&         theS,
                                            const Standard_Integer                   theLevel) const
{
  theS << "IGESDimen_RadiusDimension" << Message_EndLine;
  aSup::DumpEntityLine(theDumper, theS, theLevel, "General note : ", theEnt->Note());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Leader arrow : ", theEnt->Leader());
  theS << "Arc center : ";
  // The depth of the first leader, 0 without one.
  const Standard_Real aZ = theEnt->Leader().IsNull() ? 0.0 : theEnt->Leader()->ZDepth();
  // The center has only X and Y, so it is lifted to aZ before the location is applied. The moved
  // point appears from level 6 on, and only for a location other than the identity.
  aSup::DumpPlanePoint(theS, theLevel, *theEnt, theEnt->Center().XY(), aZ, Standard_True);
  if (theEnt->HasLeader2())
  {
    // DumpPlanePoint leaves its line open, so it is closed before the next label.
    theS << Message_EndLine;
    aSup::DumpEntityLine(theDumper, theS, theLevel, "Leader arrow 2 : ", theEnt->Leader2());
  }
  theS << Message_EndLine;
}
