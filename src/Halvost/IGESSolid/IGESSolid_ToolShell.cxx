/*
 * Handles a shell as a list of faces, each paired with an orientation flag. Reading builds two
 * parallel arrays and gives them to Init, and the other methods walk the pairs by an index that
 * starts at 1. Whether the shell is closed is not among the parameters: it lives in the form
 * number of the directory entry, so reading and copying have to carry it over separately from the
 * arrays.
 */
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
    IGESSolid_ToolHelpers::ReadFlaggedEntities(thePR, theIR, "XSTEP_201", aNb, aFaces, aFlags);

  // The form is saved before Init so that RestoreForm can work from the value of the directory
  // entry.
  const Standard_Integer aForm = theEnt->FormNumber();
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // The directory check above runs even when no face list was built. In that case Init is skipped
  // and the entity is left as it was.
  if (aFaces.IsNull())
    return;
  theEnt->Init(aFaces, aFlags);
  // Form 1 leads to SetClosed(true) and form 2 to SetClosed(false). The bounds 1 and 2 are the
  // same as those given to TopologyChecker in DirChecker.
  IGESSolid_ToolHelpers::RestoreForm(aForm, 1, 2,
                                     [&](const Standard_Integer theForm) { theEnt->SetClosed(theForm != 2); });
}

void IGESSolid_ToolShell::WriteOwnParams(const Handle(IGESSolid_Shell)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->NbFaces());
  IGESSolid_ToolHelpers::SendFlaggedEntities(
      theIW, theEnt->NbFaces(), [&](const Standard_Integer i) { return theEnt->Face(i); },
      [&](const Standard_Integer i) { return theEnt->Orientation(i); });
}

void IGESSolid_ToolShell::OwnShared(const Handle(IGESSolid_Shell)& theEnt, Interface_EntityIterator& theIter) const
{
  // Only the faces are listed, because the orientation flags are plain integers and not entities.
  for (Standard_Integer i = 1; i <= theEnt->NbFaces(); ++i)
    theIter.GetOneItem(theEnt->Face(i));
}

IGESData_DirChecker IGESSolid_ToolShell::DirChecker(const Handle(IGESSolid_Shell)&) const
{
  return IGESSolid_ToolHelpers::TopologyChecker(514, 1, 2, IGESData_DefTypeVoid);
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
  Handle(IGESSolid_HArray1OfFace)  aFaces;
  Handle(TColStd_HArray1OfInteger) aFlags;
  IGESSolid_ToolHelpers::CopyFlaggedEntities(
      theFrom->NbFaces(), theTC, [&](const Standard_Integer i) { return theFrom->Face(i); },
      [&](const Standard_Integer i) { return theFrom->Orientation(i); }, aFaces, aFlags);
  theTo->Init(aFaces, aFlags);
  // Init receives just faces and flags, so the closed state is set after it from the source.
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
  // The level is negated for this list only; the detailed block below passes it unchanged.
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, -theLevel, theEnt->NbFaces(),
                                       [&](const Standard_Integer i) { return theEnt->Face(i); });
  theS << Message_EndLine;
  // Each face is shown with its flag from level 5 upwards; level 4 still stops at the short list.
  if (theLevel > 4)
  {
    theS << "[" << Message_EndLine;
    IGESSolid_ToolHelpers::DumpFlaggedEntities(
        theDumper, theS, theLevel, "Face : ", theEnt->NbFaces(),
        [&](const Standard_Integer i) { return theEnt->Face(i); },
        [&](const Standard_Integer i) { return theEnt->Orientation(i); });
  }
  theS << Message_EndLine;
}
