/*
 * Handles a ruled surface, spanned between two curves, with a direction flag and a developable
 * flag. Reading and writing follow the same order: first curve, second curve, direction,
 * developable. Both curves are separate entities, so each is listed as shared and copied through
 * the copy tool. The form number is not part of the parameters; it lives in the entity's directory
 * data and has to be carried over separately when copying.
 */
#include <IGESGeom_ToolRuledSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

void IGESGeom_ToolRuledSurface::ReadOwnParams(const Handle(IGESGeom_RuledSurface)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)& theIR,
                                              IGESData_ParamReader&                  thePR) const
{
  Handle(IGESData_IGESEntity) aCurve1, aCurve2;
  Standard_Integer            aDirFlag = 0, aDevFlag = 0;
  // The two references differ by position alone, so swapping these readings would swap the curves,
  // and with them the sense of the direction flag.
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_148", aCurve1, Standard_False);
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_149", aCurve2, Standard_False);
  if (!thePR.ReadInteger(thePR.Current(), aDirFlag))
    thePR.SendFail(Message_Msg("XSTEP_150"));
  if (!thePR.ReadInteger(thePR.Current(), aDevFlag))
    thePR.SendFail(Message_Msg("XSTEP_151"));

  // A failed reading above does not stop the method: type and form are still checked, and Init
  // still receives the values at hand.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aCurve1, aCurve2, aDirFlag, aDevFlag);
}

void IGESGeom_ToolRuledSurface::WriteOwnParams(const Handle(IGESGeom_RuledSurface)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  theIW.Send(theEnt->FirstCurve());
  theIW.Send(theEnt->SecondCurve());
  theIW.Send(theEnt->DirectionFlag());
  // The developable flag leaves the entity as a boolean, although it was read and given to Init as
  // an integer.
  theIW.SendBoolean(theEnt->IsDevelopable());
}

void IGESGeom_ToolRuledSurface::OwnShared(const Handle(IGESGeom_RuledSurface)& theEnt,
                                          Interface_EntityIterator&            theIter) const
{
  theIter.GetOneItem(theEnt->FirstCurve());
  theIter.GetOneItem(theEnt->SecondCurve());
}

IGESData_DirChecker IGESGeom_ToolRuledSurface::DirChecker(const Handle(IGESGeom_RuledSurface)&) const
{
  // Both forms, 0 and 1, are accepted here, which is why OwnCopy cannot assume one of them.
  return IGESGeom_ToolSupport::GeometryChecker(118, 0, 1);
}

void IGESGeom_ToolRuledSurface::OwnCheck(const Handle(IGESGeom_RuledSurface)&,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)&) const
{}

void IGESGeom_ToolRuledSurface::OwnCopy(const Handle(IGESGeom_RuledSurface)& theFrom,
                                        const Handle(IGESGeom_RuledSurface)& theTo,
                                        Interface_CopyTool&                  theTC) const
{
  // Init takes the developable flag as an integer while the getter gives a boolean, so the copy
  // receives exactly 1 or 0.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->FirstCurve(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->SecondCurve(), theTC),
              theFrom->DirectionFlag(), theFrom->IsDevelopable() ? 1 : 0);
  // The form tells how the rulings are matched: the copy keeps it.
  theTo->InitTypeAndForm(118, theFrom->FormNumber());
}

void IGESGeom_ToolRuledSurface::OwnDump(const Handle(IGESGeom_RuledSurface)& theEnt,
                                        const IGESData_IGESDumper&           theDumper,
                                        const Handle(Message_Messenger)&     theS,
                                        const Standard_Integer               theLevel) const
{
  theS << "IGESGeom_RuledSurface" << Message_EndLine;
  theS << "First  Curve   : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->FirstCurve());
  theS << Message_EndLine << "Second Curve   : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->SecondCurve());
  // Zero selects the first text and any other value the second: a flag of 1 and an out-of-range 7
  // both print "Join First to Last", with the number beside it to tell them apart.
  theS << Message_EndLine << "Direction Flag : " << theEnt->DirectionFlag() << "  i.e."
       << (theEnt->DirectionFlag() == 0 ? "Join First to First, Last to Last" : "Join First to Last, Last to First")
       << Message_EndLine;
  theS << (theEnt->IsDevelopable() ? " .. Is Developable" : " .. Is possibly not developable ..") << Message_EndLine;
}
