/*
 * Carries a surface of revolution between its parameter list and the entity, as axis, generatrix,
 * start angle and end angle. Parameters are known by position alone, so reading and writing must
 * keep this same order. Reading gathers the four values in locals and gives them to the entity in
 * one Init call, even after a fail, with the faults left in the reader's check. The two references
 * are what sharing and the copy tool deal with; the angles pass as plain numbers.
 */
#include <IGESGeom_ToolSurfaceOfRevolution.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

void IGESGeom_ToolSurfaceOfRevolution::ReadOwnParams(const Handle(IGESGeom_SurfaceOfRevolution)& theEnt,
                                                     const Handle(IGESData_IGESReaderData)&      theIR,
                                                     IGESData_ParamReader&                       thePR) const
{
  Handle(IGESGeom_Line)       anAxis;
  Handle(IGESData_IGESEntity) aGeneratrix;
  // Preset so that Init gets a defined angle even if a failed read assigns nothing.
  Standard_Real               aStart = 0.0, anEnd = 0.0;
  // The axis must be a line: another kind of entity gives a fail and leaves anAxis null. The
  // result is not tested, so the reading goes on to the generatrix.
  IGESGeom_ToolSupport::ReadTypedRef(thePR, theIR, "XSTEP_152", anAxis, Standard_False);
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_153", aGeneratrix, Standard_False);
  // Current() is the place reached by the reads before, so the two references must already have
  // been taken.
  if (!thePR.ReadReal(thePR.Current(), aStart))
    thePR.SendFail(Message_Msg("XSTEP_154"));
  if (!thePR.ReadReal(thePR.Current(), anEnd))
    thePR.SendFail(Message_Msg("XSTEP_155"));

  // A wrong type or form is noted in the reader's check and does not keep Init from being called.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(anAxis, aGeneratrix, aStart, anEnd);
}

void IGESGeom_ToolSurfaceOfRevolution::WriteOwnParams(const Handle(IGESGeom_SurfaceOfRevolution)& theEnt,
                                                      IGESData_IGESWriter&                        theIW) const
{
  theIW.Send(theEnt->AxisOfRevolution());
  theIW.Send(theEnt->Generatrix());
  theIW.Send(theEnt->StartAngle());
  theIW.Send(theEnt->EndAngle());
}

void IGESGeom_ToolSurfaceOfRevolution::OwnShared(const Handle(IGESGeom_SurfaceOfRevolution)& theEnt,
                                                 Interface_EntityIterator&                   theIter) const
{
  theIter.GetOneItem(theEnt->AxisOfRevolution());
  theIter.GetOneItem(theEnt->Generatrix());
}

IGESData_DirChecker IGESGeom_ToolSurfaceOfRevolution::DirChecker(const Handle(IGESGeom_SurfaceOfRevolution)&) const
{
  // Low and up are both 0, so form 0 is the only one within the range for type 120.
  return IGESGeom_ToolSupport::GeometryChecker(120, 0, 0);
}

void IGESGeom_ToolSurfaceOfRevolution::OwnCheck(const Handle(IGESGeom_SurfaceOfRevolution)&,
                                                const Interface_ShareTool&,
                                                Handle(Interface_Check)&) const
{}

void IGESGeom_ToolSurfaceOfRevolution::OwnCopy(const Handle(IGESGeom_SurfaceOfRevolution)& theFrom,
                                               const Handle(IGESGeom_SurfaceOfRevolution)& theTo,
                                               Interface_CopyTool&                         theTC) const
{
  // The references go through theTC so that theTo refers to entities of the copy, not to those of
  // theFrom; the axis is asked for as IGESGeom_Line, the type Init takes.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESGeom_Line>(theFrom->AxisOfRevolution(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Generatrix(), theTC),
              theFrom->StartAngle(), theFrom->EndAngle());
}

void IGESGeom_ToolSurfaceOfRevolution::OwnDump(const Handle(IGESGeom_SurfaceOfRevolution)& theEnt,
                                               const IGESData_IGESDumper&                  theDumper,
                                               const Handle(Message_Messenger)&            theS,
                                               const Standard_Integer                      theLevel) const
{
  theS << "IGESGeom_SurfaceOfRevolution" << Message_EndLine << Message_EndLine;
  theS << "Axis Of Revolution : ";
  // At level 4 the axis shows as its number, at level 5 in its short form; the angles below are
  // printed the same way at every level.
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->AxisOfRevolution());
  theS << Message_EndLine << "Generatrix         : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Generatrix());
  theS << Message_EndLine;
  theS << "Start Angle        : " << theEnt->StartAngle() << "  "
       << "End Angle   : " << theEnt->EndAngle() << Message_EndLine;
}
