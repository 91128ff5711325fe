#include <IGESDraw_ToolPerspectiveView.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDraw_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESDraw_ToolPerspectiveView::ReadOwnParams(const Handle(IGESDraw_PerspectiveView)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&,
                                                 IGESData_ParamReader& thePR) const
{
  Standard_Integer aViewNum = 0, aDepthClip = 0;
  Standard_Real    aScale = 0.0, aPlaneDist = 0.0, aBackDist = 0.0, aFrontDist = 0.0;
  gp_XYZ           aNormal(0.0, 0.0, 0.0), aRefPoint(0.0, 0.0, 0.0), aCenter(0.0, 0.0, 0.0), anUp(0.0, 0.0, 0.0);
  gp_XY            aTopLeft(0.0, 0.0), aBottomRight(0.0, 0.0);

  // A triple keeps (0, 0, 0) unless its three values read.
  auto aTriple = [&thePR](const Standard_CString theName, gp_XYZ& theXYZ) {
    gp_XYZ aRead(0.0, 0.0, 0.0);
    if (thePR.ReadXYZ(thePR.CurrentList(1, 3), theName, aRead))
      theXYZ = aRead;
  };
  // A side of the window is stored only when it reads.
  auto aSide = [&thePR](const Standard_CString theName, gp_XY& theCorner, const Standard_Integer theCoord) {
    Standard_Real aValue = 0.0;
    if (thePR.ReadReal(thePR.Current(), theName, aValue))
      theCorner.SetCoord(theCoord, aValue);
  };

  thePR.ReadInteger(thePR.Current(), "View Number", aViewNum);
  thePR.ReadReal(thePR.Current(), "Scale Number", aScale);
  aTriple("View Plane Normal Vector", aNormal);
  aTriple("View Reference Point", aRefPoint);
  aTriple("Center Of Projection", aCenter);
  aTriple("View Up Vector", anUp);
  thePR.ReadReal(thePR.Current(), "View Plane Distance", aPlaneDist);
  aSide("Left Side Of Clipping Window", aTopLeft, 1);
  aSide("Right Side Of Clipping Window", aBottomRight, 1);
  aSide("Bottom Of Clipping Window", aBottomRight, 2);
  aSide("Top Of Clipping Window", aTopLeft, 2);
  thePR.ReadInteger(thePR.Current(), "Depth Clipping Indicator", aDepthClip);
  thePR.ReadReal(thePR.Current(), "Back Plane Distance", aBackDist);
  thePR.ReadReal(thePR.Current(), "Front Plane Distance", aFrontDist);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aViewNum, aScale, aNormal, aRefPoint, aCenter, anUp, aPlaneDist, aTopLeft, aBottomRight, aDepthClip,
               aBackDist, aFrontDist);
}

void IGESDraw_ToolPerspectiveView::WriteOwnParams(const Handle(IGESDraw_PerspectiveView)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  theIW.Send(theEnt->ViewNumber());
  theIW.Send(theEnt->ScaleFactor());
  theIW.Send(theEnt->ViewNormalVector().XYZ());
  theIW.Send(theEnt->ViewReferencePoint().XYZ());
  theIW.Send(theEnt->CenterOfProjection().XYZ());
  theIW.Send(theEnt->ViewUpVector().XYZ());
  theIW.Send(theEnt->ViewPlaneDistance());
  theIW.Send(theEnt->TopLeft().X());
  theIW.Send(theEnt->BottomRight().X());
  theIW.Send(theEnt->BottomRight().Y());
  theIW.Send(theEnt->TopLeft().Y());
  theIW.Send(theEnt->DepthClip());
  theIW.Send(theEnt->BackPlaneDistance());
  theIW.Send(theEnt->FrontPlaneDistance());
}

void IGESDraw_ToolPerspectiveView::OwnShared(const Handle(IGESDraw_PerspectiveView)&, Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESDraw_ToolPerspectiveView::DirChecker(const Handle(IGESDraw_PerspectiveView)&) const
{
  return IGESDraw_ToolHelpers::SheetChecker(410, 1);
}

void IGESDraw_ToolPerspectiveView::OwnCheck(const Handle(IGESDraw_PerspectiveView)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  if (theEnt->DepthClip() < 0 || theEnt->DepthClip() > 3)
    theCheck->AddFail("DepthClip has invalid value", "");
  IGESDraw_ToolHelpers::CheckViewMatrix(*theEnt, theCheck);
}

void IGESDraw_ToolPerspectiveView::OwnCopy(const Handle(IGESDraw_PerspectiveView)& theFrom,
                                           const Handle(IGESDraw_PerspectiveView)& theTo,
                                           Interface_CopyTool&) const
{
  theTo->Init(theFrom->ViewNumber(), theFrom->ScaleFactor(), theFrom->ViewNormalVector().XYZ(),
              theFrom->ViewReferencePoint().XYZ(), theFrom->CenterOfProjection().XYZ(),
              theFrom->ViewUpVector().XYZ(), theFrom->ViewPlaneDistance(), theFrom->TopLeft().XY(),
              theFrom->BottomRight().XY(), theFrom->DepthClip(), theFrom->BackPlaneDistance(),
              theFrom->FrontPlaneDistance());
}

void IGESDraw_ToolPerspectiveView::OwnDump(const Handle(IGESDraw_PerspectiveView)& theEnt,
                                           const IGESData_IGESDumper&,
                                           const Handle(Message_Messenger)& theS,
                                           const Standard_Integer           theLevel) const
{
  // The vectors move by the linear part of the location, the points by
  // the whole of it.
  theS << "IGESDraw_PerspectiveView" << Message_EndLine;
  theS << "View Number  : " << theEnt->ViewNumber() << "  "
       << "Scale Factor : " << theEnt->ScaleFactor() << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPointLine(theS, "View Plane Normal Vector : ", theLevel, *theEnt,
                                      theEnt->ViewNormalVector().XYZ(), Standard_True);
  IGESGeom_ToolHelpers::DumpPointLine(theS, "View Reference Point     : ", theLevel, *theEnt,
                                      theEnt->ViewReferencePoint().XYZ());
  IGESGeom_ToolHelpers::DumpPointLine(theS, "Center Of Projection     : ", theLevel, *theEnt,
                                      theEnt->CenterOfProjection().XYZ());
  IGESGeom_ToolHelpers::DumpPointLine(theS, "View Up Vector           : ", theLevel, *theEnt,
                                      theEnt->ViewUpVector().XYZ(), Standard_True);
  theS << "View Plane Distance      : " << theEnt->ViewPlaneDistance() << Message_EndLine;
  theS << "Left   Side Of Clipping Window : " << theEnt->TopLeft().X() << Message_EndLine;
  theS << "Right  Side Of Clipping Window : " << theEnt->BottomRight().X() << Message_EndLine;
  theS << "Bottom Side Of Clipping Window : " << theEnt->BottomRight().Y() << Message_EndLine;
  theS << "Top    Side Of Clipping Window : " << theEnt->TopLeft().Y() << Message_EndLine;
  theS << "Depth Clipping : " << theEnt->DepthClip();
  switch (theEnt->DepthClip())
  {
    case 0: theS << " (No Depth Clipping)"; break;
    case 1: theS << " (Back Clipping Plane ON)"; break;
    case 2: theS << " (Front Clipping Plane ON)"; break;
    case 3: theS << " (Front and Back Clipping Planes ON)"; break;
    default: theS << " (Invalid Value)"; break;
  }
  theS << Message_EndLine;
  theS << "Back Plane Distance  : " << theEnt->BackPlaneDistance() << "  "
       << "Front Plane Distance : " << theEnt->FrontPlaneDistance() << Message_EndLine;
  theS << Message_EndLine;
}
