/*
 * Reads, writes, checks, copies and dumps an ordinate dimension held in an IGES record. The form
 * number decides what follows the general note: one reference, a witness line or a leader, in form
 * 0, and both references otherwise. ReadOwnParams turns either layout into two handles and a flag
 * for Init, and WriteOwnParams uses the form and the flag to pick what it sends, so the two must
 * change together. Data passes through the entity alone; the common steps come from
 * IGESDimen_ToolSupport.
 */
#include <IGESDimen_ToolOrdinateDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolOrdinateDimension::ReadOwnParams(const Handle(IGESDimen_OrdinateDimension)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&     theIR,
                                                    IGESData_ParamReader&                      thePR) const
{
  // Every read advances the current parameter, so the calls must stay in record order, with the
  // note first.
  const Handle(IGESDimen_GeneralNote) aNote = aSup::ReadTyped<IGESDimen_GeneralNote>(thePR, theIR, "General Note");
  Handle(IGESDimen_WitnessLine)       aWitness;
  Handle(IGESDimen_LeaderArrow)       aLeader;
  Standard_Boolean                    anIsLine = Standard_False;
  if (theEnt->FormNumber() == 0)
  {
    // The reference is read without a required kind because form 0 allows two. DownCast gives null
    // for the wrong kind, so at most one of the two handles is set.
    const Handle(IGESData_IGESEntity) aRef = aSup::ReadAny(thePR, theIR, "Line or Leader");
    aWitness                               = Handle(IGESDimen_WitnessLine)::DownCast(aRef);
    aLeader                                = Handle(IGESDimen_LeaderArrow)::DownCast(aRef);
    anIsLine                               = !aWitness.IsNull();
    // A null reference is left out of this test; only an entity that was read but is neither kind
    // gets this fail.
    if (!aRef.IsNull() && aWitness.IsNull() && aLeader.IsNull())
      thePR.AddFail("Line or Leader : Type is incorrect");
  }
  else
  {
    // Neither reference may be null here, as theCanBeNul keeps its default of false.
    aWitness = aSup::ReadTyped<IGESDimen_WitnessLine>(thePR, theIR, "Line");
    aLeader  = aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Leader");
    // A witness line read without its leader is the single reference of
    // form 0 that Init then gives: it must stay the one written back.
    anIsLine = !aWitness.IsNull() && aLeader.IsNull();
  }

  // The test must come before Init, which can change the form: it has to see the form that was
  // read.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, anIsLine, aWitness, aLeader);
}

void IGESDimen_ToolOrdinateDimension::WriteOwnParams(const Handle(IGESDimen_OrdinateDimension)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  theIW.Send(theEnt->Note());
  // The flag counts only in form 0, where one reference is sent. An entity read with a witness
  // line but no leader has form 0 after Init, so it goes out as note and witness line.
  if (theEnt->FormNumber() != 0)
  {
    theIW.Send(theEnt->WitnessLine());
    theIW.Send(theEnt->Leader());
  }
  else if (theEnt->IsLine())
    theIW.Send(theEnt->WitnessLine());
  else
    theIW.Send(theEnt->Leader());
}

void IGESDimen_ToolOrdinateDimension::OwnShared(const Handle(IGESDimen_OrdinateDimension)& theEnt,
                                                Interface_EntityIterator&                  theIter) const
{
  // Both handles are passed whatever the form, because a null one adds nothing to the iterator.
  aSup::Share(theIter, theEnt->Note(), theEnt->WitnessLine(), theEnt->Leader());
}

IGESData_DirChecker IGESDimen_ToolOrdinateDimension::DirChecker(const Handle(IGESDimen_OrdinateDimension)&) const
{
  return aSup::DimensionChecker(218, 0, 1);
}

void IGESDimen_ToolOrdinateDimension::OwnCheck(const Handle(IGESDimen_OrdinateDimension)& theEnt,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)& theCheck) const
{
  const Standard_Boolean aLine   = !theEnt->WitnessLine().IsNull();
  const Standard_Boolean aLeader = !theEnt->Leader().IsNull();
  // The tests run from the emptiest case on, so at most one fail is added. A witness line alone in
  // form 1 stops at the second test; both references in form 0 reach the third.
  if (!aLine && !aLeader)
    theCheck->AddFail("Neither WitnessLine nor LeaderArrow is defined");
  else if (theEnt->FormNumber() != 0 && (!aLine || !aLeader))
    theCheck->AddFail("Form 1 requires both WtnessLine and LeaderArrow");
  else if (theEnt->FormNumber() == 0 && aLine && aLeader)
    theCheck->AddFail("Form 0 cannot afford both WitnessLine and LeaderArrow");
}

void IGESDimen_ToolOrdinateDimension::OwnCopy(const Handle(IGESDimen_OrdinateDimension)& theFrom,
                                              const Handle(IGESDimen_OrdinateDimension)& theTo,
                                              Interface_CopyTool&                        theTC) const
{
  // IsLine is passed on as stored, because the two copied handles alone don't carry the flag to
  // Init.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC), theFrom->IsLine(),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_WitnessLine>(theFrom->WitnessLine(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->Leader(), theTC));
}

void IGESDimen_ToolOrdinateDimension::OwnDump(const Handle(IGESDimen_OrdinateDimension)& theEnt,
                                              const IGESData_IGESDumper&                 theDumper,
                                              const Handle(Message_Messenger)&           theS,
                                              const Standard_Integer                     theLevel) const
{
  theS << "IGESDimen_OrdinateDimension" << Message_EndLine;
  aSup::DumpEntityLine(theDumper, theS, theLevel, "General Note : ", theEnt->Note());
  // A null reference loses its whole line, label included, so a form 0 entity with one reference
  // shows one line after the note.
  if (!theEnt->WitnessLine().IsNull())
    aSup::DumpEntityLine(theDumper, theS, theLevel, "Witness line : ", theEnt->WitnessLine());
  if (!theEnt->Leader().IsNull())
    aSup::DumpEntityLine(theDumper, theS, theLevel, "Leader arrow :", theEnt->Leader());
}
