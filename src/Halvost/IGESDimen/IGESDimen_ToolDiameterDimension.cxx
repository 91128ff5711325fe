/*
 * Moves a diameter dimension between its IGES parameter list and the entity in memory, and serves
 * sharing, copying and dumping. Its data are a note, two leaders and the arc centre, in that
 * order. Reading collects them in locals, tests the type and form and ends with Init, which
 * copying also uses to fill its target. The centre is a plain pair of coordinates, so it is left
 * out of the sharing step.
 */
#include <IGESDimen_ToolDiameterDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolDiameterDimension::ReadOwnParams(const Handle(IGESDimen_DiameterDimension)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&     theIR,
                                                    IGESData_ParamReader&                      thePR) const
{
  const Handle(IGESDimen_GeneralNote) aNote =
    aSup::ReadTyped<IGESDimen_GeneralNote>(thePR, theIR, "General Note Entity");
  const Handle(IGESDimen_LeaderArrow) aFirstLeader =
    aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "First Leader Entity");
  // The extra True sets this read apart from that of the first leader. The second leader has no
  // effect on the form here, unlike in a radius dimension, where its presence selects form 1.
  const Handle(IGESDimen_LeaderArrow) aSecondLeader =
    aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Second Leader Entity", Standard_True);
  // Starts at the origin, which is the centre passed to Init if ReadXY assigns nothing.
  gp_XY aCenter(0.0, 0.0);
  thePR.ReadXY(thePR.CurrentList(1, 2), "Arc Center Co-ords", aCenter);

  // Placed between the last read and Init, so the check sees the type and form that came with the
  // entity.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, aFirstLeader, aSecondLeader, aCenter);
}

void IGESDimen_ToolDiameterDimension::WriteOwnParams(const Handle(IGESDimen_DiameterDimension)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  // The centre is split into X and Y, so four stored values become five parameters. The centre
  // comes last, as ReadOwnParams expects.
  aSup::Send(theIW, theEnt->Note(), theEnt->FirstLeader(), theEnt->SecondLeader(), theEnt->Center().X(),
             theEnt->Center().Y());
}

void IGESDimen_ToolDiameterDimension::OwnShared(const Handle(IGESDimen_DiameterDimension)& theEnt,
                                                Interface_EntityIterator&                  theIter) const
{
  aSup::Share(theIter, theEnt->Note(), theEnt->FirstLeader(), theEnt->SecondLeader());
}

IGESData_DirChecker IGESDimen_ToolDiameterDimension::DirChecker(const Handle(IGESDimen_DiameterDimension)&) const
{
  // Type 206 is recognised with any form, but this checker gives 0 as both the lowest and the
  // highest form.
  return aSup::DimensionChecker(206, 0, 0);
}

// Has nothing to add to the check, as no rule links the note, leaders and centre.
void IGESDimen_ToolDiameterDimension::OwnCheck(const Handle(IGESDimen_DiameterDimension)&,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)&) const
{
}

void IGESDimen_ToolDiameterDimension::OwnCopy(const Handle(IGESDimen_DiameterDimension)& theFrom,
                                              const Handle(IGESDimen_DiameterDimension)& theTo,
                                              Interface_CopyTool&                        theTC) const
{
  // The note and leaders go through theTC so that the target does not simply take over the
  // source's handles. The centre needs no such step and is passed as coordinates.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->FirstLeader(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->SecondLeader(), theTC),
              theFrom->Center().XY());
}

void IGESDimen_ToolDiameterDimension::OwnDump(const Handle(IGESDimen_DiameterDimension)& theEnt,
                                              const IGESData_IGESDumper&                 theDumper,
                                              const Handle(Message_Messenger)&           theS,
                                              const Standard_Integer                     theLevel) const
{
  theS << "IGESDimen_DiameterDimension" << Message_EndLine;
  aSup::DumpEntityLine(theDumper, theS, theLevel, "General Note Entity : ", theEnt->Note());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "First  Leader Entity : ", theEnt->FirstLeader());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Second Leader Entity : ", theEnt->SecondLeader());
  theS << "Center Point : ";
  // The centre is given as stored, in 2D, along with the entity itself; the line is ended
  // separately afterwards, as the label and the point share it.
  aSup::DumpPlanePoint(theS, theLevel, *theEnt, theEnt->Center().XY(), 0.0, Standard_False);
  theS << Message_EndLine;
}
