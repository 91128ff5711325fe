/*
 * Moves an offset surface between its entity and the IGES parameter list, and also copies and
 * dumps it. The parameters have one fixed order: three indicator coordinates, the distance, then
 * the surface reference. ReadOwnParams and WriteOwnParams must keep that same order, since values
 * are found by position. The entity holds all the state, which goes in through Init and comes out
 * through its getters. The base surface is an entity of its own, so it is also listed as shared
 * and copied through the copy tool.
 */
#include <IGESGeom_ToolOffsetSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

void IGESGeom_ToolOffsetSurface::ReadOwnParams(const Handle(IGESGeom_OffsetSurface)&  theEnt,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               IGESData_ParamReader&                  thePR) const
{
  gp_XYZ                      anIndicator(0.0, 0.0, 0.0);
  Standard_Real               aDistance = 0.0;
  Handle(IGESData_IGESEntity) aSurface;
  IGESGeom_ToolHelpers::ReadXYZ(thePR, "XSTEP_162", anIndicator);
  // A distance that is not a real adds a fail, but reading goes on, so a bad surface reference can
  // still be reported in the same pass.
  if (!thePR.ReadReal(thePR.Current(), aDistance))
    thePR.SendFail(Message_Msg("XSTEP_163"));
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_164", aSurface, Standard_False);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init is reached even after fails: the entity gets what was read, and the fails stay with the
  // reader's check.
  theEnt->Init(anIndicator, aDistance, aSurface);
}

void IGESGeom_ToolOffsetSurface::WriteOwnParams(const Handle(IGESGeom_OffsetSurface)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  theIW.Send(theEnt->OffsetIndicator().X());
  theIW.Send(theEnt->OffsetIndicator().Y());
  theIW.Send(theEnt->OffsetIndicator().Z());
  theIW.Send(theEnt->Distance());
  theIW.Send(theEnt->Surface());
}

void IGESGeom_ToolOffsetSurface::OwnShared(const Handle(IGESGeom_OffsetSurface)& theEnt,
                                           Interface_EntityIterator&             theIter) const
{
  // The surface is the one entity this one refers to; without this line the dependency would not
  // appear in the shared list.
  theIter.GetOneItem(theEnt->Surface());
}

IGESData_DirChecker IGESGeom_ToolOffsetSurface::DirChecker(const Handle(IGESGeom_OffsetSurface)&) const
{
  return IGESGeom_ToolSupport::GeometryChecker(140, 0, 0);
}

void IGESGeom_ToolOffsetSurface::OwnCheck(const Handle(IGESGeom_OffsetSurface)&,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)&) const
{}

void IGESGeom_ToolOffsetSurface::OwnCopy(const Handle(IGESGeom_OffsetSurface)& theFrom,
                                         const Handle(IGESGeom_OffsetSurface)& theTo,
                                         Interface_CopyTool&                   theTC) const
{
  // The indicator and the distance are plain values, while the surface goes through theTC so that
  // the new entity refers to the copied surface.
  theTo->Init(theFrom->OffsetIndicator().XYZ(), theFrom->Distance(),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Surface(), theTC));
}

void IGESGeom_ToolOffsetSurface::OwnDump(const Handle(IGESGeom_OffsetSurface)& theEnt,
                                         const IGESData_IGESDumper&            theDumper,
                                         const Handle(Message_Messenger)&      theS,
                                         const Standard_Integer                theLevel) const
{
  theS << "IGESGeom_OffsetSurface" << Message_EndLine;
  theS << "Offset Indicator     : ";
  IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->OffsetIndicator().XYZ(), Standard_True);
  theS << Message_EndLine;
  theS << "Offset Distance      : " << theEnt->Distance() << "  "
       << "Surface to be offset : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Surface());
  theS << Message_EndLine;
}
