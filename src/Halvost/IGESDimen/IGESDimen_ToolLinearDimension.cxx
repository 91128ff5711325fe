/*
 * Reads, writes, shares, copies and dumps linear dimensions, which consist of five references to
 * other entities: a general note, two leaders and two witness lines. That order is the parameter
 * order, and the reader, the writer, Init and the copier all rely on it. The references are read
 * into local handles and set together by Init. The form number is not a parameter: it comes from
 * the directory part, so the copier has to carry it over separately and the dumper turns it into
 * words.
 */
#include <IGESDimen_ToolLinearDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolLinearDimension::ReadOwnParams(const Handle(IGESDimen_LinearDimension)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&   theIR,
                                                  IGESData_ParamReader&                    thePR) const
{
  // Each read takes the next parameter from thePR, so these statements must stay in this order.
  // Both leaders have one type and so do both witness lines; swapping two of a pair would compile
  // and exchange first and second without notice.
  const Handle(IGESDimen_GeneralNote) aNote =
    aSup::ReadTyped<IGESDimen_GeneralNote>(thePR, theIR, "General Note Entity");
  const Handle(IGESDimen_LeaderArrow) aFirstLeader =
    aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "First Leader Entity");
  const Handle(IGESDimen_LeaderArrow) aSecondLeader =
    aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Second Leader Entity");
  // The two witness reads pass a further Standard_True that the note and leader reads leave at its
  // default.
  const Handle(IGESDimen_WitnessLine) aFirstWitness =
    aSup::ReadTyped<IGESDimen_WitnessLine>(thePR, theIR, "First Witness Entity", Standard_True);
  const Handle(IGESDimen_WitnessLine) aSecondWitness =
    aSup::ReadTyped<IGESDimen_WitnessLine>(thePR, theIR, "Second Witness Entity", Standard_True);

  // Checked before Init, against type 216 and the forms 0 to 2 set in DirChecker.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, aFirstLeader, aSecondLeader, aFirstWitness, aSecondWitness);
  // A form outside 0 to 2 stays as the directory gave it (and was warned
  // about above).
  const Standard_Integer aForm = theEnt->FormNumber();
  if (aForm >= 0 && aForm <= 2)
    theEnt->SetFormNumber(aForm);
}

void IGESDimen_ToolLinearDimension::WriteOwnParams(const Handle(IGESDimen_LinearDimension)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  // Sends the references in the order ReadOwnParams takes them back, with no count in front, as
  // their number is fixed.
  aSup::Send(theIW, theEnt->Note(), theEnt->FirstLeader(), theEnt->SecondLeader(), theEnt->FirstWitness(),
             theEnt->SecondWitness());
}

void IGESDimen_ToolLinearDimension::OwnShared(const Handle(IGESDimen_LinearDimension)& theEnt,
                                              Interface_EntityIterator&                theIter) const
{
  // Lists the same five entities that are written. A reference added to the parameters has to be
  // added here too, or tools that follow shared entities will not reach it.
  aSup::Share(theIter, theEnt->Note(), theEnt->FirstLeader(), theEnt->SecondLeader(), theEnt->FirstWitness(),
              theEnt->SecondWitness());
}

IGESData_DirChecker IGESDimen_ToolLinearDimension::DirChecker(const Handle(IGESDimen_LinearDimension)&) const
{
  return aSup::DimensionChecker(216, 0, 2);
}

void IGESDimen_ToolLinearDimension::OwnCheck(const Handle(IGESDimen_LinearDimension)&,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)&) const
{
}

void IGESDimen_ToolLinearDimension::OwnCopy(const Handle(IGESDimen_LinearDimension)& theFrom,
                                            const Handle(IGESDimen_LinearDimension)& theTo,
                                            Interface_CopyTool&                      theTC) const
{
  // Each reference goes through the copy tool, so the new dimension refers to the copied note,
  // leaders and witness lines and not to those of the source model.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->FirstLeader(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->SecondLeader(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_WitnessLine>(theFrom->FirstWitness(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_WitnessLine>(theFrom->SecondWitness(), theTC));
  // The source's form as it is, also one that SetFormNumber refuses.
  theTo->InitTypeAndForm(216, theFrom->FormNumber());
}

void IGESDimen_ToolLinearDimension::OwnDump(const Handle(IGESDimen_LinearDimension)& theEnt,
                                            const IGESData_IGESDumper&               theDumper,
                                            const Handle(Message_Messenger)&         theS,
                                            const Standard_Integer                   theLevel) const
{
  theS << "IGESDimen_LinearDimension" << Message_EndLine;
  // The cases cover the forms DirChecker accepts. Another form prints no line here, and the dump
  // goes on with the entities.
  switch (theEnt->FormNumber())
  {
  case 0: theS << "     (Undetermined Form)" << Message_EndLine; break;
  case 1: theS << "     (Diameter Form)" << Message_EndLine; break;
  case 2: theS << "     (Radius Form)" << Message_EndLine; break;
  default: break;
  }
  aSup::DumpEntityLine(theDumper, theS, theLevel, "General Note Entity : ", theEnt->Note());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "First  Leader  Entity : ", theEnt->FirstLeader());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Second Leader  Entity : ", theEnt->SecondLeader());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "First  Witness Entity : ", theEnt->FirstWitness());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Second Witness Entity : ", theEnt->SecondWitness());
}
