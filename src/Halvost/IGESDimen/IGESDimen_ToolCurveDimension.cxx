/*
 * Moves a curve dimension between its IGES parameter list and the entity in memory, and serves
 * sharing, checking, copying and dumping. All seven parameters are references to entities: a note,
 * two curves, two leaders and two witness lines. That one order runs through reading, Init,
 * writing, sharing, copying and dumping. The curves may be of any entity class, whereas the other
 * references are read and copied as fixed classes.
 */
#include <IGESDimen_ToolCurveDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>
#include <IGESGeom_Line.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolCurveDimension::ReadOwnParams(const Handle(IGESDimen_CurveDimension)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&  theIR,
                                                 IGESData_ParamReader&                   thePR) const
{
  const Handle(IGESDimen_GeneralNote) aNote =
    aSup::ReadTyped<IGESDimen_GeneralNote>(thePR, theIR, "General Note Entity");
  // The curves are read without a required class, so whether they suit the dimension is left to
  // later checks.
  const Handle(IGESData_IGESEntity)   aFirstCurve  = aSup::ReadAny(thePR, theIR, "First Curve Entity");
  // The extra True goes with the second curve and the two witness lines. OwnCheck accordingly asks
  // HasSecondCurve before it uses the second curve.
  const Handle(IGESData_IGESEntity)   aSecondCurve = aSup::ReadAny(thePR, theIR, "Second Curve Entity", Standard_True);
  // Leaders come before witness lines here, the reverse of the angular dimension, so the read
  // sequence of one tool cannot be reused in the other.
  const Handle(IGESDimen_LeaderArrow) aFirstLeader =
    aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "First Leader Entity");
  const Handle(IGESDimen_LeaderArrow) aSecondLeader =
    aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Second Leader Entity");
  const Handle(IGESDimen_WitnessLine) aFirstWitness =
    aSup::ReadTyped<IGESDimen_WitnessLine>(thePR, theIR, "First Witness Entity", Standard_True);
  const Handle(IGESDimen_WitnessLine) aSecondWitness =
    aSup::ReadTyped<IGESDimen_WitnessLine>(thePR, theIR, "Second Witness Entity", Standard_True);

  // Tests the type and form while they are still those read; Init comes after because it may set
  // them.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, aFirstCurve, aSecondCurve, aFirstLeader, aSecondLeader, aFirstWitness, aSecondWitness);
}

void IGESDimen_ToolCurveDimension::WriteOwnParams(const Handle(IGESDimen_CurveDimension)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  // Must send the references in the order ReadOwnParams takes them. Exchanging the leaders, for
  // instance, would still produce a readable file, but with first and second reversed.
  aSup::Send(theIW, theEnt->Note(), theEnt->FirstCurve(), theEnt->SecondCurve(), theEnt->FirstLeader(),
             theEnt->SecondLeader(), theEnt->FirstWitnessLine(), theEnt->SecondWitnessLine());
}

void IGESDimen_ToolCurveDimension::OwnShared(const Handle(IGESDimen_CurveDimension)& theEnt,
                                             Interface_EntityIterator&               theIter) const
{
  // The list equals the one written, since no parameter is a plain number. A reference added to
  // the entity belongs in both.
  aSup::Share(theIter, theEnt->Note(), theEnt->FirstCurve(), theEnt->SecondCurve(), theEnt->FirstLeader(),
              theEnt->SecondLeader(), theEnt->FirstWitnessLine(), theEnt->SecondWitnessLine());
}

IGESData_DirChecker IGESDimen_ToolCurveDimension::DirChecker(const Handle(IGESDimen_CurveDimension)&) const
{
  // With 0 for both bounds, form 0 is the one accepted, although the read-write module recognises
  // type 204 under any form.
  return aSup::DimensionChecker(204, 0, 0);
}

void IGESDimen_ToolCurveDimension::OwnCheck(const Handle(IGESDimen_CurveDimension)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  // The two presence tests come first because IsKind is called through the handles, and a null one
  // must not be dereferenced. Two lines give the warning; a line with another kind of curve, or a
  // single line, gives none.
  if (theEnt->HasSecondCurve() && !theEnt->FirstCurve().IsNull()
      && theEnt->FirstCurve()->IsKind(STANDARD_TYPE(IGESGeom_Line))
      && theEnt->SecondCurve()->IsKind(STANDARD_TYPE(IGESGeom_Line)))
    theCheck->AddWarning("Both curves are IGESGeom_Line Entities");
}

void IGESDimen_ToolCurveDimension::OwnCopy(const Handle(IGESDimen_CurveDimension)& theFrom,
                                           const Handle(IGESDimen_CurveDimension)& theTo,
                                           Interface_CopyTool&                     theTC) const
{
  // The curves are copied as IGESData_IGESEntity, the base class, because their actual class is
  // not fixed. Naming a narrower class would not fit the handles that FirstCurve and SecondCurve
  // return.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->FirstCurve(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->SecondCurve(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->FirstLeader(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->SecondLeader(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_WitnessLine>(theFrom->FirstWitnessLine(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_WitnessLine>(theFrom->SecondWitnessLine(), theTC));
}

void IGESDimen_ToolCurveDimension::OwnDump(const Handle(IGESDimen_CurveDimension)& theEnt,
                                           const IGESData_IGESDumper&              theDumper,
                                           const Handle(Message_Messenger)&        theS,
                                           const Standard_Integer                  theLevel) const
{
  theS << "IGESDimen_CurveDimension" << Message_EndLine;
  // The labels are padded to one width so that the seven entities line up in the dump.
  aSup::DumpEntityLine(theDumper, theS, theLevel, "General Note Entity   : ", theEnt->Note());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "First  Curve   Entity : ", theEnt->FirstCurve());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Second Curve   Entity : ", theEnt->SecondCurve());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "First  Leader  Entity : ", theEnt->FirstLeader());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Second Leader  Entity : ", theEnt->SecondLeader());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "First  Witness Entity : ", theEnt->FirstWitnessLine());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Second Witness Entity : ", theEnt->SecondWitnessLine());
}
