#include <IGESGeom_ToolBoundedSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

void IGESGeom_ToolBoundedSurface::ReadOwnParams(const Handle(IGESGeom_BoundedSurface)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                   aType = 0, aNb = 0;
  Handle(IGESData_IGESEntity)        aSurface;
  Handle(IGESGeom_HArray1OfBoundary) aBoundaries;
  if (!thePR.ReadInteger(thePR.Current(), aType))
    thePR.SendFail(Message_Msg("XSTEP_165"));
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_166", aSurface, Standard_False);
  if (!thePR.ReadInteger(thePR.Current(), aNb) || aNb < 1 || !IGESGeom_ToolSupport::Fits(thePR, aNb))
  {
    thePR.SendFail(Message_Msg("XSTEP_167"));
    IGESData_ToolHelpers::LosePlace(thePR); // the boundaries cannot be located
    aNb = 0;
  }
  else
    aBoundaries = new IGESGeom_HArray1OfBoundary(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESGeom_Boundary) aBoundary;
    if (IGESGeom_ToolSupport::ReadTypedRef(thePR, theIR, "XSTEP_168", aBoundary, Standard_False))
      aBoundaries->SetValue(i, aBoundary);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aType, aSurface, aBoundaries);
}

void IGESGeom_ToolBoundedSurface::WriteOwnParams(const Handle(IGESGeom_BoundedSurface)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->RepresentationType());
  theIW.Send(theEnt->Surface());
  theIW.Send(theEnt->NbBoundaries());
  for (Standard_Integer i = 1; i <= theEnt->NbBoundaries(); ++i)
    theIW.Send(theEnt->Boundary(i));
}

void IGESGeom_ToolBoundedSurface::OwnShared(const Handle(IGESGeom_BoundedSurface)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  theIter.GetOneItem(theEnt->Surface());
  for (Standard_Integer i = 1; i <= theEnt->NbBoundaries(); ++i)
    theIter.GetOneItem(theEnt->Boundary(i));
}

IGESData_DirChecker IGESGeom_ToolBoundedSurface::DirChecker(const Handle(IGESGeom_BoundedSurface)&) const
{
  IGESData_DirChecker aDC(143, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(0);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolBoundedSurface::OwnCheck(const Handle(IGESGeom_BoundedSurface)& theEnt,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)& theCheck) const
{
  if (theEnt->RepresentationType() != 0 && theEnt->RepresentationType() != 1)
    theCheck->SendFail(Message_Msg("XSTEP_165"));
}

void IGESGeom_ToolBoundedSurface::OwnCopy(const Handle(IGESGeom_BoundedSurface)& theFrom,
                                          const Handle(IGESGeom_BoundedSurface)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  Handle(IGESGeom_HArray1OfBoundary) aBoundaries;
  const Standard_Integer             aNb = theFrom->NbBoundaries();
  if (aNb > 0)
  {
    aBoundaries = new IGESGeom_HArray1OfBoundary(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aBoundaries->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESGeom_Boundary>(theFrom->Boundary(i), theTC));
  }
  theTo->Init(theFrom->RepresentationType(),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Surface(), theTC), aBoundaries);
}

void IGESGeom_ToolBoundedSurface::OwnDump(const Handle(IGESGeom_BoundedSurface)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  theS << "IGESGeom_BoundedSurface" << Message_EndLine;
  theS << "Representation Type   : " << theEnt->RepresentationType() << Message_EndLine;
  theS << "Surface to be Bounded : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Surface());
  theS << Message_EndLine << "Boundary Entities     : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbBoundaries(),
                                       [&](const Standard_Integer i) {
                                         return Handle(IGESData_IGESEntity)(theEnt->Boundary(i));
                                       });
  theS << Message_EndLine;
}
