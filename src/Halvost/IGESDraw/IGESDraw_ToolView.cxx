/*
 * Moves the parameters of an orthographic view between an IGES file and an IGESDraw_View, and
 * lists, checks, copies and dumps them. The methods keep no state of their own: reading collects
 * local values and hands them to the view's Init in one call, and the other methods go through its
 * accessors. The six planes keep one order throughout: left, top, right, bottom, back, front.
 * Reading, writing and Init depend on that order, so a change in one place must be made in the
 * others.
 */
#include <IGESDraw_ToolView.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDraw_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDraw_ToolView::ReadOwnParams(const Handle(IGESDraw_View)&           theEnt,
                                      const Handle(IGESData_IGESReaderData)& theIR,
                                      IGESData_ParamReader&                  thePR) const
{
  Standard_Integer aViewNum = 0;
  Standard_Real    aScale   = 1.0; // also when void or absent
  thePR.ReadInteger(thePR.Current(), "View Number", aViewNum);
  // A void parameter is stepped over here, so aScale stays 1.0 and the next read starts at the
  // left plane.
  if (thePR.DefinedElseSkip())
    thePR.ReadReal(thePR.Current(), "Scale Factor", aScale);

  static const Standard_CString THE_NAMES[6] = {"Left Side Of View Volume",   "Top Side Of View Volume",
                                                "Right Side Of View Volume",  "Bottom Side Of View Volume",
                                                "Back Side Of View Volume",   "Front Side Of View Volume"};
  Handle(IGESGeom_Plane) aPlanes[6];
  // The index ties the message name to the plane slot, so aPlanes[2] is the right side. The last
  // argument accepts a null reference, as a view need not be bounded on every side; a failed read
  // leaves its slot null and the loop goes on with the next plane.
  for (Standard_Integer i = 0; i < 6; ++i)
    if (!thePR.ReadEntity(theIR, thePR.Current(), THE_NAMES[i], STANDARD_TYPE(IGESGeom_Plane), aPlanes[i],
                          Standard_True))
      aPlanes[i].Nullify();

  // Must come before Init, which sets type 410 and form 0 itself: after it, a wrong type or form
  // from the file could no longer be noticed.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aViewNum, aScale, aPlanes[0], aPlanes[1], aPlanes[2], aPlanes[3], aPlanes[4], aPlanes[5]);
}

void IGESDraw_ToolView::WriteOwnParams(const Handle(IGESDraw_View)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->ViewNumber());
  theIW.Send(theEnt->ScaleFactor());
  // Planes are sent without testing for null, so that each keeps its place in the parameter list.
  theIW.Send(theEnt->LeftPlane());
  theIW.Send(theEnt->TopPlane());
  theIW.Send(theEnt->RightPlane());
  theIW.Send(theEnt->BottomPlane());
  theIW.Send(theEnt->BackPlane());
  theIW.Send(theEnt->FrontPlane());
}

void IGESDraw_ToolView::OwnShared(const Handle(IGESDraw_View)& theEnt, Interface_EntityIterator& theIter) const
{
  // Only entities named by the parameters are listed; the transformation matrix belongs to the
  // directory entry.
  theIter.GetOneItem(theEnt->LeftPlane());
  theIter.GetOneItem(theEnt->TopPlane());
  theIter.GetOneItem(theEnt->RightPlane());
  theIter.GetOneItem(theEnt->BottomPlane());
  theIter.GetOneItem(theEnt->BackPlane());
  theIter.GetOneItem(theEnt->FrontPlane());
}

IGESData_DirChecker IGESDraw_ToolView::DirChecker(const Handle(IGESDraw_View)&) const
{
  return IGESDraw_ToolHelpers::SheetChecker(410, 0);
}

void IGESDraw_ToolView::OwnCheck(const Handle(IGESDraw_View)& theEnt,
                                 const Interface_ShareTool&,
                                 Handle(Interface_Check)& theCheck) const
{
  IGESDraw_ToolHelpers::CheckViewMatrix(*theEnt, theCheck);
}

void IGESDraw_ToolView::OwnCopy(const Handle(IGESDraw_View)& theFrom,
                                const Handle(IGESDraw_View)& theTo,
                                Interface_CopyTool&          theTC) const
{
  auto aCopy = [&theTC](const Handle(IGESGeom_Plane)& thePlane) {
    return IGESData_ToolHelpers::CopyEntity<IGESGeom_Plane>(thePlane, theTC);
  };
  // Each plane goes through theTC, so that the new view refers to planes of the copy and not to
  // those of theFrom. Init also sets the type and form of theTo.
  theTo->Init(theFrom->ViewNumber(), theFrom->ScaleFactor(), aCopy(theFrom->LeftPlane()), aCopy(theFrom->TopPlane()),
              aCopy(theFrom->RightPlane()), aCopy(theFrom->BottomPlane()), aCopy(theFrom->BackPlane()),
              aCopy(theFrom->FrontPlane()));
}

void IGESDraw_ToolView::OwnDump(const Handle(IGESDraw_View)&     theEnt,
                                const IGESData_IGESDumper&       theDumper,
                                const Handle(Message_Messenger)& theS,
                                const Standard_Integer           theLevel) const
{
  auto aPlane = [&](const Standard_CString theLabel, const Handle(IGESGeom_Plane)& thePlane) {
    theS << theLabel;
    IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, thePlane);
    theS << Message_EndLine;
  };
  theS << "IGESDraw_View" << Message_EndLine;
  theS << "View Number  : " << theEnt->ViewNumber() << Message_EndLine;
  theS << "Scale Factor : " << theEnt->ScaleFactor() << Message_EndLine;
  aPlane("Left Plane Of View Volume   : ", theEnt->LeftPlane());
  aPlane("Top Plane Of View Volume    : ", theEnt->TopPlane());
  aPlane("Right Plane Of View Volume  : ", theEnt->RightPlane());
  aPlane("Bottom Plane Of View Volume : ", theEnt->BottomPlane());
  aPlane("Back Plane Of View Volume   : ", theEnt->BackPlane());
  aPlane("Front Plane Of View Volume  : ", theEnt->FrontPlane());
}
