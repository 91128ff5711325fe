#include <IGESSolid_ToolManifoldSolid.hxx>

#include <IGESSolid_ToolHelpers.hxx>

void IGESSolid_ToolManifoldSolid::ReadOwnParams(const Handle(IGESSolid_ManifoldSolid)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  Handle(IGESSolid_Shell) aShell;
  IGESSolid_ToolHelpers::ReadTypedRef(thePR, theIR, "XSTEP_178", aShell);
  Standard_Boolean aFlag = Standard_False;
  IGESSolid_ToolHelpers::ReadFlag(thePR, "XSTEP_180", aFlag);

  // Each void shell takes two parameters: its pointer and its flag.
  Standard_Integer aNb = 0;
  if (!thePR.ReadInteger(thePR.Current(), aNb) || !IGESData_ToolHelpers::Fits(thePR, 2LL * (aNb > 0 ? aNb : 0)))
  {
    thePR.SendFail(Message_Msg("XSTEP_181"));
    IGESData_ToolHelpers::LosePlace(thePR);
    aNb = 0;
  }
  Handle(IGESSolid_HArray1OfShell) aVoids;
  Handle(TColStd_HArray1OfInteger) aVoidFlags;
  IGESSolid_ToolHelpers::ReadFlaggedEntities(thePR, theIR, "XSTEP_179", aNb, aVoids, aVoidFlags);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aShell, aFlag, aVoids, aVoidFlags);
}

void IGESSolid_ToolManifoldSolid::WriteOwnParams(const Handle(IGESSolid_ManifoldSolid)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->Shell());
  theIW.SendBoolean(theEnt->OrientationFlag());
  theIW.Send(theEnt->NbVoidShells());
  IGESSolid_ToolHelpers::SendFlaggedEntities(
      theIW, theEnt->NbVoidShells(), [&](const Standard_Integer i) { return theEnt->VoidShell(i); },
      [&](const Standard_Integer i) { return theEnt->VoidOrientationFlag(i); });
}

void IGESSolid_ToolManifoldSolid::OwnShared(const Handle(IGESSolid_ManifoldSolid)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  theIter.GetOneItem(theEnt->Shell());
  for (Standard_Integer i = 1; i <= theEnt->NbVoidShells(); ++i)
    theIter.GetOneItem(theEnt->VoidShell(i));
}

IGESData_DirChecker IGESSolid_ToolManifoldSolid::DirChecker(const Handle(IGESSolid_ManifoldSolid)&) const
{
  return IGESSolid_ToolHelpers::TopologyChecker(186, 0, 0, IGESData_DefTypeAny, Standard_False);
}

void IGESSolid_ToolManifoldSolid::OwnCheck(const Handle(IGESSolid_ManifoldSolid)&,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)&) const
{}

void IGESSolid_ToolManifoldSolid::OwnCopy(const Handle(IGESSolid_ManifoldSolid)& theFrom,
                                          const Handle(IGESSolid_ManifoldSolid)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  Handle(IGESSolid_HArray1OfShell) aVoids;
  Handle(TColStd_HArray1OfInteger) aVoidFlags;
  IGESSolid_ToolHelpers::CopyFlaggedEntities(
      theFrom->NbVoidShells(), theTC, [&](const Standard_Integer i) { return theFrom->VoidShell(i); },
      [&](const Standard_Integer i) { return theFrom->VoidOrientationFlag(i); }, aVoids, aVoidFlags);
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESSolid_Shell>(theFrom->Shell(), theTC), theFrom->OrientationFlag(),
              aVoids, aVoidFlags);
}

void IGESSolid_ToolManifoldSolid::OwnDump(const Handle(IGESSolid_ManifoldSolid)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  theS << "IGESSolid_ManifoldSolid" << Message_EndLine;
  theS << "Shell : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Shell());
  theS << Message_EndLine;
  theS << (theEnt->OrientationFlag() ? "Orientation agrees with the underlying surface"
                                     : "Orientation does not agrees with the underlying surface")
       << Message_EndLine;
  theS << "Void shells :" << Message_EndLine;
  theS << "Orientation flags : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, -theLevel, theEnt->NbVoidShells(),
                                       [&](const Standard_Integer i) { return theEnt->VoidShell(i); });
  theS << Message_EndLine;
  if (theLevel > 4)
  {
    theS << "[ " << Message_EndLine;
    IGESSolid_ToolHelpers::DumpFlaggedEntities(
        theDumper, theS, theLevel, "Void shell : ", theEnt->NbVoidShells(),
        [&](const Standard_Integer i) { return theEnt->VoidShell(i); },
        [&](const Standard_Integer i) { return theEnt->VoidOrientationFlag(i); });
    theS << " ]" << Message_EndLine;
  }
  theS << Message_EndLine;
}
