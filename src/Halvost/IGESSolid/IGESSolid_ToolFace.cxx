#include <IGESSolid_ToolFace.hxx>

#include <IGESSolid_ToolHelpers.hxx>

void IGESSolid_ToolFace::ReadOwnParams(const Handle(IGESSolid_Face)&          theEnt,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       IGESData_ParamReader&                  thePR) const
{
  Handle(IGESData_IGESEntity) aSurface;
  IGESSolid_ToolHelpers::ReadRef(thePR, theIR, "XSTEP_196", aSurface);
  // The outer-loop flag lies between the count and the loops.
  Standard_Integer       aNb = 0;
  const Standard_Boolean aCounted =
      IGESSolid_ToolHelpers::ReadPositiveCount(thePR, "XSTEP_197", aNb, 1, 1, Standard_False);
  Standard_Boolean aHasOuter = Standard_False;
  IGESSolid_ToolHelpers::ReadFlag(thePR, "XSTEP_198", aHasOuter);
  Handle(IGESSolid_HArray1OfLoop) aLoops;
  if (aCounted)
  {
    aLoops = new IGESSolid_HArray1OfLoop(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Handle(IGESSolid_Loop) aLoop;
      if (IGESSolid_ToolHelpers::ReadTypedRef(thePR, theIR, "XSTEP_199", aLoop))
        aLoops->SetValue(i, aLoop);
    }
  }
  else
    IGESData_ToolHelpers::LosePlace(thePR);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  if (!aLoops.IsNull())
    theEnt->Init(aSurface, aHasOuter, aLoops);
}

void IGESSolid_ToolFace::WriteOwnParams(const Handle(IGESSolid_Face)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->Surface());
  theIW.Send(theEnt->NbLoops());
  theIW.SendBoolean(theEnt->HasOuterLoop());
  for (Standard_Integer i = 1; i <= theEnt->NbLoops(); ++i)
    theIW.Send(theEnt->Loop(i));
}

void IGESSolid_ToolFace::OwnShared(const Handle(IGESSolid_Face)& theEnt, Interface_EntityIterator& theIter) const
{
  theIter.GetOneItem(theEnt->Surface());
  for (Standard_Integer i = 1; i <= theEnt->NbLoops(); ++i)
    theIter.GetOneItem(theEnt->Loop(i));
}

IGESData_DirChecker IGESSolid_ToolFace::DirChecker(const Handle(IGESSolid_Face)&) const
{
  return IGESSolid_ToolHelpers::TopologyChecker(510, 1, 1, IGESData_DefTypeAny);
}

void IGESSolid_ToolFace::OwnCheck(const Handle(IGESSolid_Face)& theEnt,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbLoops() < 1)
    theCheck->SendFail(Message_Msg("XSTEP_197"));
}

void IGESSolid_ToolFace::OwnCopy(const Handle(IGESSolid_Face)& theFrom,
                                 const Handle(IGESSolid_Face)& theTo,
                                 Interface_CopyTool&           theTC) const
{
  Handle(IGESSolid_HArray1OfLoop) aLoops;
  if (theFrom->NbLoops() > 0)
  {
    aLoops = new IGESSolid_HArray1OfLoop(1, theFrom->NbLoops());
    for (Standard_Integer i = 1; i <= theFrom->NbLoops(); ++i)
      aLoops->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESSolid_Loop>(theFrom->Loop(i), theTC));
  }
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Surface(), theTC), theFrom->HasOuterLoop(),
              aLoops);
}

void IGESSolid_ToolFace::OwnDump(const Handle(IGESSolid_Face)&    theEnt,
                                 const IGESData_IGESDumper&       theDumper,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_Face" << Message_EndLine;
  theS << "Surface : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Surface());
  theS << Message_EndLine;
  theS << (theEnt->HasOuterLoop() ? "Outer loop is present (First one)" : "Outer loop is not present")
       << Message_EndLine;
  theS << "Loops : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbLoops(),
                                       [&](const Standard_Integer i) { return theEnt->Loop(i); });
  theS << Message_EndLine;
}
