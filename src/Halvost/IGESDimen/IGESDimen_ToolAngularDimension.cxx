/*
 * Moves an angular dimension between its IGES parameter list and the entity in memory, and serves
 * sharing, copying and dumping. Reading gathers seven values in locals, tests the type and form,
 * then hands everything over in a single Init; copying fills its target through the same call. The
 * methods keep no state in the tool. Reading and writing depend on one order: note, two witness
 * lines, vertex, radius, two leaders.
 */
#include <IGESDimen_ToolAngularDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolAngularDimension::ReadOwnParams(const Handle(IGESDimen_AngularDimension)& theEnt,
                                                   const Handle(IGESData_IGESReaderData)&    theIR,
                                                   IGESData_ParamReader&                     thePR) const
{
  // These reads consume the parameters one after the other, so the order of the statements is the
  // file order. Swapping two of them would put values in the wrong members even where the types
  // still match, as with the two witness lines.
  const Handle(IGESDimen_GeneralNote) aNote =
    aSup::ReadTyped<IGESDimen_GeneralNote>(thePR, theIR, "General Note Entity");
  const Handle(IGESDimen_WitnessLine) aFirstWitness =
    aSup::ReadTyped<IGESDimen_WitnessLine>(thePR, theIR, "First Witness Entity", Standard_True);
  const Handle(IGESDimen_WitnessLine) aSecondWitness =
    aSup::ReadTyped<IGESDimen_WitnessLine>(thePR, theIR, "Second Witness Entity", Standard_True);
  gp_XY aVertex(0.0, 0.0);
  // CurrentList(1, 2) takes one item of two parameters, so X and Y are consumed together and the
  // radius is the next parameter.
  thePR.ReadXY(thePR.CurrentList(1, 2), "Vertex Point Co-ords", aVertex);
  const Standard_Real                 aRadius = aSup::ReadRealValue(thePR, "Radius of Leader arcs");
  const Handle(IGESDimen_LeaderArrow) aFirstLeader =
    aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "First Leader Entity");
  const Handle(IGESDimen_LeaderArrow) aSecondLeader =
    aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Second Leader Entity");

  // Runs before Init so that the type and form are judged as they were read, not as Init may set
  // them.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, aFirstWitness, aSecondWitness, aVertex, aRadius, aFirstLeader, aSecondLeader);
}

void IGESDimen_ToolAngularDimension::WriteOwnParams(const Handle(IGESDimen_AngularDimension)& theEnt,
                                                    IGESData_IGESWriter&                      theIW) const
{
  // The vertex goes out as two separate reals, matching the pair that reading takes. The seven
  // stored values therefore make eight parameters.
  aSup::Send(theIW, theEnt->Note(), theEnt->FirstWitnessLine(), theEnt->SecondWitnessLine(), theEnt->Vertex().X(),
             theEnt->Vertex().Y(), theEnt->Radius(), theEnt->FirstLeader(), theEnt->SecondLeader());
}

void IGESDimen_ToolAngularDimension::OwnShared(const Handle(IGESDimen_AngularDimension)& theEnt,
                                               Interface_EntityIterator&                 theIter) const
{
  // Lists the five entity references; the vertex and radius are plain numbers and have nothing to
  // share. A new reference member would have to be added here as well as in the read, write and
  // copy methods.
  aSup::Share(theIter, theEnt->Note(), theEnt->FirstWitnessLine(), theEnt->SecondWitnessLine(), theEnt->FirstLeader(),
              theEnt->SecondLeader());
}

IGESData_DirChecker IGESDimen_ToolAngularDimension::DirChecker(const Handle(IGESDimen_AngularDimension)&) const
{
  // Both form bounds are 0. The read-write module recognises type 202 whatever its form, so the
  // limit on the form is set here.
  return aSup::DimensionChecker(202, 0, 0);
}

// Adds no message of its own; the rule on type and form is in DirChecker.
void IGESDimen_ToolAngularDimension::OwnCheck(const Handle(IGESDimen_AngularDimension)&,
                                              const Interface_ShareTool&,
                                              Handle(Interface_Check)&) const
{
}

void IGESDimen_ToolAngularDimension::OwnCopy(const Handle(IGESDimen_AngularDimension)& theFrom,
                                             const Handle(IGESDimen_AngularDimension)& theTo,
                                             Interface_CopyTool&                       theTC) const
{
  // References pass through theTC, while the vertex and radius are handed over directly. Giving
  // Init the source's own handles would leave the copy pointing at the source's note, witness
  // lines and leaders.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_WitnessLine>(theFrom->FirstWitnessLine(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_WitnessLine>(theFrom->SecondWitnessLine(), theTC),
              theFrom->Vertex().XY(), theFrom->Radius(),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->FirstLeader(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->SecondLeader(), theTC));
}

void IGESDimen_ToolAngularDimension::OwnDump(const Handle(IGESDimen_AngularDimension)& theEnt,
                                             const IGESData_IGESDumper&                theDumper,
                                             const Handle(Message_Messenger)&          theS,
                                             const Standard_Integer                    theLevel) const
{
  theS << "IGESDimen_AngularDimension" << Message_EndLine;
  aSup::DumpEntityLine(theDumper, theS, theLevel, "General Note Entity   : ", theEnt->Note());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "First  Witness Entity : ", theEnt->FirstWitnessLine());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Second Witness Entity : ", theEnt->SecondWitnessLine());
  theS << "Vertex Point Co-ords  : ";
  aSup::DumpPlanePoint(theS, theLevel, *theEnt, theEnt->Vertex().XY(), 0.0, Standard_False);
  theS << Message_EndLine;
  theS << "Radius of Leader arcs : " << theEnt->Radius() << Message_EndLine;
  aSup::DumpEntityLine(theDumper, theS, theLevel, "First  Leader Entity  : ", theEnt->FirstLeader());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Second Leader Entity  : ", theEnt->SecondLeader());
}
