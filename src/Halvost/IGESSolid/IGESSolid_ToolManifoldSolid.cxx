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
  if (!thePR.ReadInteger(thePR.Current(), aNb) || !IGESGeom_ToolSupport::Fits(thePR, 2LL * (aNb > 0 ? aNb : 0)))
  {
    thePR.SendFail(Message_Msg("XSTEP_181"));
    IGESData_ToolHelpers::LosePlace(thePR);
    aNb = 0;
  }
  Handle(IGESSolid_HArray1OfShell) aVoids;
  Handle(TColStd_HArray1OfInteger) aVoidFlags;
  if (aNb > 0)
  {
    aVoids     = new IGESSolid_HArray1OfShell(1, aNb);
    aVoidFlags = new TColStd_HArray1OfInteger(1, aNb, 0);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESSolid_Shell) aVoid;
    if (IGESSolid_ToolHelpers::ReadTypedRef(thePR, theIR, "XSTEP_179", aVoid))
      aVoids->SetValue(i, aVoid);
    Standard_Integer aVoidFlag = 0;
    if (IGESSolid_ToolHelpers::ReadFlag(thePR, "XSTEP_180", aVoidFlag))
      aVoidFlags->SetValue(i, aVoidFlag);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aShell, aFlag, aVoids, aVoidFlags);
}

void IGESSolid_ToolManifoldSolid::WriteOwnParams(const Handle(IGESSolid_ManifoldSolid)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->Shell());
  theIW.SendBoolean(theEnt->OrientationFlag());
  theIW.Send(theEnt->NbVoidShells());
  for (Standard_Integer i = 1; i <= theEnt->NbVoidShells(); ++i)
  {
    theIW.Send(theEnt->VoidShell(i));
    theIW.SendBoolean(theEnt->VoidOrientationFlag(i));
  }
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
  IGESData_DirChecker aDC(186, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeAny);
  return aDC;
}

void IGESSolid_ToolManifoldSolid::OwnCheck(const Handle(IGESSolid_ManifoldSolid)&,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)&) const
{
}

void IGESSolid_ToolManifoldSolid::OwnCopy(const Handle(IGESSolid_ManifoldSolid)& theFrom,
                                          const Handle(IGESSolid_ManifoldSolid)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  const Standard_Integer           aNb = theFrom->NbVoidShells();
  Handle(IGESSolid_HArray1OfShell) aVoids;
  Handle(TColStd_HArray1OfInteger) aVoidFlags;
  if (aNb > 0)
  {
    aVoids     = new IGESSolid_HArray1OfShell(1, aNb);
    aVoidFlags = new TColStd_HArray1OfInteger(1, aNb, 0);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aVoids->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESSolid_Shell>(theFrom->VoidShell(i), theTC));
      aVoidFlags->SetValue(i, theFrom->VoidOrientationFlag(i) ? 1 : 0);
    }
  }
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
    for (Standard_Integer i = 1; i <= theEnt->NbVoidShells(); ++i)
    {
      theS << "[" << i << "]:  " << "Void shell : ";
      IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->VoidShell(i));
      theS << "  - Orientation flag : " << (theEnt->VoidOrientationFlag(i) ? "True" : "False") << Message_EndLine;
    }
    theS << " ]" << Message_EndLine;
  }
  theS << Message_EndLine;
}
