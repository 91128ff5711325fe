/*
 * Handles a drawing whose views carry an orientation angle besides their origin. It follows the
 * same path as the plain drawing and uses the same helpers, but passes Standard_True so that the
 * angles are read, written, filtered and copied along with the views. Three view lists therefore
 * have to reach Init together, and an angle must stay at the index of its view. A record without
 * views is reported as a failure here.
 */
#include <IGESDraw_ToolDrawingWithRotation.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDraw_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESDraw_ToolDrawingWithRotation::ReadOwnParams(const Handle(IGESDraw_DrawingWithRotation)&        theEnt,
                                         const Handle(IGESData_IGESReaderData)& theIR,
                                         IGESData_ParamReader&                  thePR) const
{
  // A view block holds four parameters: the view, its origin and angle.
  Standard_Integer                        aNb = 0;
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "count of array views", aNb, 4);
  // Zero is refused as well as a negative count. The second test needs the status too, because aNb
  // also starts at 0 and would not by itself tell a count that was read as 0 from one that was not
  // read.
  if (aStatus == IGESData_ToolHelpers::CountNegative || (aStatus == IGESData_ToolHelpers::CountRead && aNb == 0))
    thePR.AddFail("Count of view entities : Not Positive");
  else
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "count of array views");

  IGESDraw_ToolHelpers::ViewLists aLists;
  // The flag asks for an angle list next to the views and origins; it must agree with the four
  // parameters per block given to ReadCount.
  aLists.Make(aNb, Standard_True);
  IGESDraw_ToolHelpers::ReadViewBlocks(thePR, theIR, "Instance of views", aLists);
  Handle(IGESData_HArray1OfIGESEntity) anAnnotations;
  // Depends on the status, not on the number of views. A count read as 0 has been reported above,
  // yet its annotations are still read, since they follow directly. With 2 views they come after 2
  // x 4 = 8 parameters.
  if (aStatus == IGESData_ToolHelpers::CountRead)
    anAnnotations = IGESDraw_ToolHelpers::ReadAnnotations(thePR, theIR);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aLists.myViews, aLists.myOrigins, aLists.myAngles, anAnnotations);
}

void IGESDraw_ToolDrawingWithRotation::WriteOwnParams(const Handle(IGESDraw_DrawingWithRotation)& theEnt, IGESData_IGESWriter& theIW) const
{
  // The flag has to match the one used for reading: without the angles the blocks would be one
  // parameter short and a reader would take the next view for an angle.
  IGESDraw_ToolHelpers::WriteDrawing(*theEnt, Standard_True, theIW);
}

void IGESDraw_ToolDrawingWithRotation::OwnShared(const Handle(IGESDraw_DrawingWithRotation)& theEnt, Interface_EntityIterator& theIter) const
{
  IGESDraw_ToolHelpers::ShareDrawing(*theEnt, theIter);
}

IGESData_DirChecker IGESDraw_ToolDrawingWithRotation::DirChecker(const Handle(IGESDraw_DrawingWithRotation)&) const
{
  // The form number 1 is what sets this drawing apart from the plain one, which has the same type
  // 404 with form 0.
  return IGESDraw_ToolHelpers::SheetChecker(404, 1);
}

void IGESDraw_ToolDrawingWithRotation::OwnCheck(const Handle(IGESDraw_DrawingWithRotation)& theEnt,
                                    const Interface_ShareTool&,
                                    Handle(Interface_Check)& theCheck) const
{
  IGESDraw_ToolHelpers::CheckDrawing(*theEnt, theCheck);
}

Standard_Boolean IGESDraw_ToolDrawingWithRotation::OwnCorrect(const Handle(IGESDraw_DrawingWithRotation)& theEnt) const
{
  // The entity is rebuilt only if some view fails the test, so the result is true exactly when
  // Init has been called again.
  if (IGESDraw_ToolHelpers::AllViewsValid(*theEnt))
    return Standard_False;
  // The angles are filtered together with the views. If they were kept as they were, the angles
  // after a dropped view would belong to the wrong views.
  const IGESDraw_ToolHelpers::ViewLists aLists = IGESDraw_ToolHelpers::ValidViews(*theEnt, Standard_True);
  // The annotations are not part of the correction and go back into Init unchanged.
  theEnt->Init(aLists.myViews, aLists.myOrigins, aLists.myAngles, theEnt->myAnnotations);
  return Standard_True;
}

void IGESDraw_ToolDrawingWithRotation::OwnCopy(const Handle(IGESDraw_DrawingWithRotation)& theFrom,
                                   const Handle(IGESDraw_DrawingWithRotation)& theTo,
                                   Interface_CopyTool&             theTC) const
{
  const Handle(IGESData_HArray1OfIGESEntity) anAnnotations = IGESDraw_ToolHelpers::CopyAnnotations(*theFrom, theTC);
  const IGESDraw_ToolHelpers::ViewLists      aLists = IGESDraw_ToolHelpers::CopyViews(*theFrom, Standard_True, theTC);
  // Init comes last, when the copies of the views, origins, angles and annotations are all
  // available, so theTo is filled in one step.
  theTo->Init(aLists.myViews, aLists.myOrigins, aLists.myAngles, anAnnotations);
}

void IGESDraw_ToolDrawingWithRotation::OwnDump(const Handle(IGESDraw_DrawingWithRotation)&  theEnt,
                                   const IGESData_IGESDumper&       theDumper,
                                   const Handle(Message_Messenger)& theS,
                                   const Standard_Integer           theLevel) const
{
  const Standard_Integer aNb = theEnt->NbViews();
  theS << "IGESDraw_DrawingWithRotation" << Message_EndLine;
  theS << "View Entities            : " << Message_EndLine << "Transformed View Origins : " << Message_EndLine
       << "Orientation Angles : "
       << "Count = " << aNb << Message_EndLine;
  // Up to level 4 only the count appears. Higher levels print the same blocks, as theLevel is not
  // used inside the loop.
  if (theLevel > 4)
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]:" << Message_EndLine << "View Entity : ";
      // Level 1 is fixed for the nested view, which keeps its output short whatever level was
      // asked for the drawing.
      theDumper.Dump(theEnt->ViewItem(i), theS, 1);
      theS << Message_EndLine << "Transformed View Origin : ";
      IGESGeom_ToolHelpers::DumpXY(theS, theEnt->ViewOrigin(i).XY());
      // Each block ends its own line, so no closing line end is needed before the annotations.
      theS << "  Orientation Angle : " << theEnt->OrientationAngle(i) << Message_EndLine;
    }
  IGESDraw_ToolHelpers::DumpAnnotations(*theEnt, theDumper, theS, theLevel);
}
