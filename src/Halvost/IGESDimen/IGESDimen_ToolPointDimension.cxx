/*
 * Reads, writes, copies and dumps a point dimension: a general note, a leader and an enclosing
 * geometry that may be absent. ReadOwnParams looks ahead before it reads the geometry, and Init
 * then stores the three handles, which the other methods take from the entity in the same order.
 * That order is the record's order, so reading and writing must change together.
 */
#include <IGESDimen_ToolPointDimension.hxx>

#include <IGESDimen_ToolSupport.hxx>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolPointDimension::ReadOwnParams(const Handle(IGESDimen_PointDimension)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&  theIR,
                                                 IGESData_ParamReader&                   thePR) const
{
  // The note and the leader are required: a null reference for either is a failed read and leaves
  // its handle null.
  const Handle(IGESDimen_GeneralNote) aNote   = aSup::ReadTyped<IGESDimen_GeneralNote>(thePR, theIR, "General Note");
  const Handle(IGESDimen_LeaderArrow) aLeader = aSup::ReadTyped<IGESDimen_LeaderArrow>(thePR, theIR, "Leader");
  Handle(IGESData_IGESEntity)         aGeom;
  // CurrentNumber gives the position of the next parameter without consuming it. The range test
  // comes first so that IsParamEntity is asked only about a parameter the record has. With two
  // parameters, both already read, the position is 3, the test fails and aGeom stays null with no
  // fail added.
  const Standard_Integer              aNum = thePR.CurrentNumber();
  if (aNum >= 1 && aNum <= thePR.NbParams() && thePR.IsParamEntity(aNum))
    aGeom = aSup::ReadAny(thePR, theIR, "Enclosing entity");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, aLeader, aGeom);
}

void IGESDimen_ToolPointDimension::WriteOwnParams(const Handle(IGESDimen_PointDimension)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  // The geometry is sent without a null test, so the call passes three items even when no geometry
  // was read.
  aSup::Send(theIW, theEnt->Note(), theEnt->LeaderArrow(), theEnt->Geom());
}

void IGESDimen_ToolPointDimension::OwnShared(const Handle(IGESDimen_PointDimension)& theEnt,
                                             Interface_EntityIterator&               theIter) const
{
  aSup::Share(theIter, theEnt->Note(), theEnt->LeaderArrow(), theEnt->Geom());
}

IGESData_DirChecker IGESDimen_ToolPointDimension::DirChecker(const Handle(IGESDimen_PointDimension)&) const
{
  return aSup::DimensionChecker(220, 0, 0);
}

// No fail is added here for a missing geometry, in line with the reading, which accepts a record
// without one.
void IGESDimen_ToolPointDimension::OwnCheck(const Handle(IGESDimen_PointDimension)&,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)&) const
{
}

void IGESDimen_ToolPointDimension::OwnCopy(const Handle(IGESDimen_PointDimension)& theFrom,
                                           const Handle(IGESDimen_PointDimension)& theTo,
                                           Interface_CopyTool&                     theTC) const
{
  // The geometry is copied as a plain IGESData_IGESEntity because reading accepts any kind for it;
  // a narrower type here would lose some of them.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESDimen_LeaderArrow>(theFrom->LeaderArrow(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Geom(), theTC));
}

void IGESDimen_ToolPointDimension::OwnDump(const Handle(IGESDimen_PointDimension)& theEnt,
                                           const IGESData_IGESDumper&              theDumper,
                                           const Handle(Message_Messenger)&        theS,
                                           const Standard_Integer                  theLevel) const
{
  theS << "IGESDimen_PointDimension" << Message_EndLine;
  aSup::DumpEntityLine(theDumper, theS, theLevel, "General Note : ", theEnt->Note());
  aSup::DumpEntityLine(theDumper, theS, theLevel, "Leader Arrow : ", theEnt->LeaderArrow());
  // Only the geometry is tested for null, being the optional one; the note and leader lines are
  // printed in any case.
  if (!theEnt->Geom().IsNull())
    aSup::DumpEntityLine(theDumper, theS, theLevel, "Enclosing Entity : ", theEnt->Geom());
}
