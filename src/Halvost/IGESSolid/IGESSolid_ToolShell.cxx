#include <IGESSolid_ToolShell.hxx>

#include <IGESSolid_ToolHelpers.hxx>

void IGESSolid_ToolShell::ReadOwnParams(const Handle(IGESSolid_Shell)&         theEnt,
                                        const Handle(IGESData_IGESReaderData)& theIR,
                                        IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                 aNb = 0;
  Handle(IGESSolid_HArray1OfFace)  aFaces;
  Handle(TColStd_HArray1OfInteger) aFlags;
  if (IGESSolid_ToolHelpers::ReadPositiveCount(thePR, "XSTEP_200", aNb, 2))
  {
    aFaces = new IGESSolid_HArray1OfFace(1, aNb);
    aFlags = new TColStd_HArray1OfInteger(1, aNb, 0);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESSolid_Face) aFace;
    if (IGESSolid_ToolHelpers::ReadTypedRef(thePR, theIR, "XSTEP_201", aFace))
      aFaces->SetValue(i, aFace);
    Standard_Integer aFlag = 0;
    if (IGESSolid_ToolHelpers::ReadFlag(thePR, "XSTEP_180", aFlag))
      aFlags->SetValue(i, aFlag);
  }

  const Standard_Integer aForm = theEnt->FormNumber();
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  if (aFaces.IsNull())
    return;
  theEnt->Init(aFaces, aFlags);
  IGESSolid_ToolHelpers::RestoreForm(aForm, 1, 2, [&](const Standard_Integer theForm) {
    theEnt->SetClosed(theForm != 2);
  });
}

void IGESSolid_ToolShell::WriteOwnParams(const Handle(IGESSolid_Shell)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->NbFaces());
  for (Standard_Integer i = 1; i <= theEnt->NbFaces(); ++i)
  {
    theIW.Send(theEnt->Face(i));
    theIW.SendBoolean(theEnt->Orientation(i));
  }
}

void IGESSolid_ToolShell::OwnShared(const Handle(IGESSolid_Shell)& theEnt, Interface_EntityIterator& theIter) const
{
  for (Standard_Integer i = 1; i <= theEnt->NbFaces(); ++i)
    theIter.GetOneItem(theEnt->Face(i));
}

IGESData_DirChecker IGESSolid_ToolShell::DirChecker(const Handle(IGESSolid_Shell)&) const
{
  IGESData_DirChecker aDC(514, 1, 2);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.SubordinateStatusRequired(1);
  return aDC;
}

void IGESSolid_ToolShell::OwnCheck(const Handle(IGESSolid_Shell)& theEnt,
                                   const Interface_ShareTool&,
                                   Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbFaces() < 1)
    theCheck->SendFail(Message_Msg("XSTEP_200"));
}

void IGESSolid_ToolShell::OwnCopy(const Handle(IGESSolid_Shell)& theFrom,
                                  const Handle(IGESSolid_Shell)& theTo,
                                  Interface_CopyTool&            theTC) const
{
  const Standard_Integer           aNb = theFrom->NbFaces();
  Handle(IGESSolid_HArray1OfFace)  aFaces;
  Handle(TColStd_HArray1OfInteger) aFlags;
  if (aNb > 0)
  {
    aFaces = new IGESSolid_HArray1OfFace(1, aNb);
    aFlags = new TColStd_HArray1OfInteger(1, aNb, 0);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aFaces->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESSolid_Face>(theFrom->Face(i), theTC));
      aFlags->SetValue(i, theFrom->Orientation(i) ? 1 : 0);
    }
  }
  theTo->Init(aFaces, aFlags);
  theTo->SetClosed(theFrom->IsClosed());
}

void IGESSolid_ToolShell::OwnDump(const Handle(IGESSolid_Shell)&   theEnt,
                                  const IGESData_IGESDumper&       theDumper,
                                  const Handle(Message_Messenger)& theS,
                                  const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_Shell" << Message_EndLine;
  theS << "Faces : " << Message_EndLine;
  theS << "Orientation flags : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, -theLevel, theEnt->NbFaces(),
                                       [&](const Standard_Integer i) { return theEnt->Face(i); });
  theS << Message_EndLine;
  if (theLevel > 4)
  {
    theS << "[" << Message_EndLine;
    for (Standard_Integer i = 1; i <= theEnt->NbFaces(); ++i)
    {
      theS << "[" << i << "]:  " << "Face : ";
      IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Face(i));
      theS << "  - Orientation flag : " << (theEnt->Orientation(i) ? "True" : "False") << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
