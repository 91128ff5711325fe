/*
 * Handles a drawing without rotation angles: a list of views with their origins, followed by
 * annotations. Most of the work is in helpers shared with the rotated drawing, and the
 * Standard_False passed to them means that no angles take part. The view data travels as one
 * ViewLists bundle from reading, correcting or copying into Init, which keeps views and origins
 * together. OwnCorrect replaces the view lists only when AllViewsValid finds something wrong.
 */
#include <IGESDraw_ToolDrawing.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDraw_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESDraw_ToolDrawing::ReadOwnParams(const Handle(IGESDraw_Drawing)&        theEnt,
                                         const Handle(IGESData_IGESReaderData)& theIR,
                                         IGESData_ParamReader&                  thePR) const
{
  // A view block holds three parameters: the view and its origin.
  Standard_Integer                        aNb = 0;
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Count of array of view entities", aNb, 3);
  // A negative count gets its own message; all other outcomes are left to ReportCount. A count of
  // 0 does not take this branch, unlike in the drawing with rotation.
  if (aStatus == IGESData_ToolHelpers::CountNegative)
    thePR.AddFail("Count of view entities : Less than zero");
  else
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Count of array of view entities");

  IGESDraw_ToolHelpers::ViewLists aLists;
  // The lists are sized before the blocks are read into them, and the flag leaves out the angles.
  aLists.Make(aNb, Standard_False);
  IGESDraw_ToolHelpers::ReadViewBlocks(thePR, theIR, "View Entity", aLists);
  Handle(IGESData_HArray1OfIGESEntity) anAnnotations;
  // The annotations start right after the view blocks, so their position is known only if the
  // count is. With a count of 2 they follow 2 x 3 = 6 view parameters. After any other status the
  // handle stays null and Init receives no annotations.
  if (aStatus == IGESData_ToolHelpers::CountRead)
    anAnnotations = IGESDraw_ToolHelpers::ReadAnnotations(thePR, theIR);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aLists.myViews, aLists.myOrigins, anAnnotations);
}

void IGESDraw_ToolDrawing::WriteOwnParams(const Handle(IGESDraw_Drawing)& theEnt, IGESData_IGESWriter& theIW) const
{
  IGESDraw_ToolHelpers::WriteDrawing(*theEnt, Standard_False, theIW);
}

void IGESDraw_ToolDrawing::OwnShared(const Handle(IGESDraw_Drawing)& theEnt, Interface_EntityIterator& theIter) const
{
  IGESDraw_ToolHelpers::ShareDrawing(*theEnt, theIter);
}

IGESData_DirChecker IGESDraw_ToolDrawing::DirChecker(const Handle(IGESDraw_Drawing)&) const
{
  return IGESDraw_ToolHelpers::SheetChecker(404, 0);
}

void IGESDraw_ToolDrawing::OwnCheck(const Handle(IGESDraw_Drawing)& theEnt,
                                    const Interface_ShareTool&,
                                    Handle(Interface_Check)& theCheck) const
{
  IGESDraw_ToolHelpers::CheckDrawing(*theEnt, theCheck);
}

Standard_Boolean IGESDraw_ToolDrawing::OwnCorrect(const Handle(IGESDraw_Drawing)& theEnt) const
{
  // Returning early leaves the entity and its lists untouched and tells the caller that nothing
  // was corrected.
  if (IGESDraw_ToolHelpers::AllViewsValid(*theEnt))
    return Standard_False;
  // The replacement lists are built completely from the current ones before Init overwrites those.
  const IGESDraw_ToolHelpers::ViewLists aLists = IGESDraw_ToolHelpers::ValidViews(*theEnt, Standard_False);
  // The existing annotation list is handed back to Init, because Init sets all the lists at once
  // and would otherwise lose it.
  theEnt->Init(aLists.myViews, aLists.myOrigins, theEnt->myAnnotations);
  return Standard_True;
}

void IGESDraw_ToolDrawing::OwnCopy(const Handle(IGESDraw_Drawing)& theFrom,
                                   const Handle(IGESDraw_Drawing)& theTo,
                                   Interface_CopyTool&             theTC) const
{
  // Both sets of copies are complete before theTo is changed by the single Init call.
  const Handle(IGESData_HArray1OfIGESEntity) anAnnotations = IGESDraw_ToolHelpers::CopyAnnotations(*theFrom, theTC);
  const IGESDraw_ToolHelpers::ViewLists      aLists = IGESDraw_ToolHelpers::CopyViews(*theFrom, Standard_False, theTC);
  theTo->Init(aLists.myViews, aLists.myOrigins, anAnnotations);
}

void IGESDraw_ToolDrawing::OwnDump(const Handle(IGESDraw_Drawing)&  theEnt,
                                   const IGESData_IGESDumper&       theDumper,
                                   const Handle(Message_Messenger)& theS,
                                   const Standard_Integer           theLevel) const
{
  // Levels above 6 show what level 6 shows.
  const Standard_Integer aNb = theEnt->NbViews();
  theS << "IGESDraw_Drawing" << Message_EndLine;
  theS << "View Entities            : " << Message_EndLine << "Transformed View Origins : "
       << "Count = " << aNb;
  // Below level 4 only the count is printed, and level 4 adds the hint. From level 5 on the blocks
  // follow; level 5 differs from 6 only by one extra line end before them.
  if (theLevel == 4)
    theS << " [ ask level > 4 for content ]" << Message_EndLine;
  else if (theLevel >= 5)
  {
    if (theLevel == 5)
      theS << Message_EndLine;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << Message_EndLine << "[" << i << "] "
           << "View Entity : ";
      // The view is dumped at the fixed level 1, so a high theLevel does not unfold the whole view
      // inside the drawing.
      theDumper.Dump(theEnt->ViewItem(i), theS, 1);
      theS << Message_EndLine << "Transformed View Origin : ";
      IGESGeom_ToolHelpers::DumpXY(theS, theEnt->ViewOrigin(i).XY());
    }
  }
  // Closes the line left open by the count or by the last origin, so that the annotations start on
  // a new one.
  theS << Message_EndLine;
  IGESDraw_ToolHelpers::DumpAnnotations(*theEnt, theDumper, theS, theLevel);
}
