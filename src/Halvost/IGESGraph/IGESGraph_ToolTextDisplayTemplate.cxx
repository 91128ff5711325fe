#include <IGESGraph_ToolTextDisplayTemplate.hxx>

#include <IGESData_ToolHelpers.hxx>

namespace
{
// Whether the current parameter exists and is void.
Standard_Boolean isVoidHere(const IGESData_ParamReader& thePR)
{
  const Standard_Integer aNum = thePR.CurrentNumber();
  return aNum >= 1 && aNum <= thePR.NbParams() && thePR.ParamType(aNum) == Interface_ParamVoid;
}

void dumpXYZ(const Handle(Message_Messenger)& theS, const gp_Pnt& theP)
{
  theS << " (" << theP.X() << "," << theP.Y() << "," << theP.Z() << ")";
}
} // namespace

void IGESGraph_ToolTextDisplayTemplate::ReadOwnParams(const Handle(IGESGraph_TextDisplayTemplate)& theEnt,
                                                      const Handle(IGESData_IGESReaderData)&       theIR,
                                                      IGESData_ParamReader&                        thePR) const
{
  Standard_Real                 aWidth = 0.0, aHeight = 0.0, aSlant = 0.0, aRotation = 0.0;
  Standard_Integer              aFontCode = 0, aMirror = 0, aRotate = 0;
  Handle(IGESGraph_TextFontDef) aFont;
  gp_XYZ                        aCorner(0.0, 0.0, 0.0);

  thePR.ReadReal(thePR.Current(), "Character box width", aWidth);
  thePR.ReadReal(thePR.Current(), "Character box height", aHeight);
  if (isVoidHere(thePR))
  {
    aFontCode = 1;
    thePR.SetCurrentNumber(thePR.CurrentNumber() + 1);
  }
  else if (thePR.ReadInteger(thePR.Current(), "Font Code", aFontCode) && aFontCode < 0)
  {
    // A negative code is a pointer to the font definition.
    const Standard_Integer aNum = thePR.CurrentNumber() - 1;
    if (thePR.IsParamEntity(aNum))
      aFont = Handle(IGESGraph_TextFontDef)::DownCast(thePR.ParamEntity(theIR, aNum));
    if (aFont.IsNull())
      thePR.AddFail("Font Entity : incorrect reference");
  }
  if (isVoidHere(thePR))
  {
    aSlant = 1.5707963267948966;
    thePR.SetCurrentNumber(thePR.CurrentNumber() + 1);
  }
  else
    thePR.ReadReal(thePR.Current(), "Slant Angle", aSlant);
  thePR.ReadReal(thePR.Current(), "Rotation Angle", aRotation);
  thePR.ReadInteger(thePR.Current(), "Mirror Flag", aMirror);
  thePR.ReadInteger(thePR.Current(), "Rotate Flag", aRotate);
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Lower left coordinates/Increments", aCorner);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aWidth, aHeight, aFontCode, aFont, aSlant, aRotation, aMirror, aRotate, aCorner);
}

void IGESGraph_ToolTextDisplayTemplate::WriteOwnParams(const Handle(IGESGraph_TextDisplayTemplate)& theEnt,
                                                       IGESData_IGESWriter&                         theIW) const
{
  theIW.Send(theEnt->BoxWidth());
  theIW.Send(theEnt->BoxHeight());
  if (theEnt->IsFontEntity())
    theIW.Send(theEnt->FontEntity(), Standard_True);
  else
    theIW.Send(theEnt->FontCode());
  theIW.Send(theEnt->SlantAngle());
  theIW.Send(theEnt->RotationAngle());
  theIW.Send(theEnt->MirrorFlag());
  theIW.Send(theEnt->RotateFlag());
  const gp_Pnt aCorner = theEnt->StartingCorner();
  theIW.Send(aCorner.X());
  theIW.Send(aCorner.Y());
  theIW.Send(aCorner.Z());
}

void IGESGraph_ToolTextDisplayTemplate::OwnShared(const Handle(IGESGraph_TextDisplayTemplate)& theEnt,
                                                  Interface_EntityIterator&                    theIter) const
{
  theIter.GetOneItem(theEnt->FontEntity());
}

IGESData_DirChecker IGESGraph_ToolTextDisplayTemplate::DirChecker(const Handle(IGESGraph_TextDisplayTemplate)&) const
{
  IGESData_DirChecker aDC(312, 0, 1);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeAny);
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusRequired(0);
  return aDC;
}

void IGESGraph_ToolTextDisplayTemplate::OwnCheck(const Handle(IGESGraph_TextDisplayTemplate)&,
                                                 const Interface_ShareTool&,
                                                 Handle(Interface_Check)&) const
{}

void IGESGraph_ToolTextDisplayTemplate::OwnCopy(const Handle(IGESGraph_TextDisplayTemplate)& theFrom,
                                                const Handle(IGESGraph_TextDisplayTemplate)& theTo,
                                                Interface_CopyTool&                          theTC) const
{
  Handle(IGESGraph_TextFontDef) aFont;
  Standard_Integer              aFontCode = theFrom->FontCode();
  if (theFrom->IsFontEntity())
  {
    aFont     = IGESData_ToolHelpers::CopyEntity<IGESGraph_TextFontDef>(theFrom->FontEntity(), theTC);
    aFontCode = 0;
  }
  theTo->Init(theFrom->BoxWidth(),
              theFrom->BoxHeight(),
              aFontCode,
              aFont,
              theFrom->SlantAngle(),
              theFrom->RotationAngle(),
              theFrom->MirrorFlag(),
              theFrom->RotateFlag(),
              theFrom->StartingCorner().XYZ());
  theTo->SetIncremental(theFrom->IsIncremental());
}

void IGESGraph_ToolTextDisplayTemplate::OwnDump(const Handle(IGESGraph_TextDisplayTemplate)& theEnt,
                                                const IGESData_IGESDumper&                   theDumper,
                                                const Handle(Message_Messenger)&             theS,
                                                const Standard_Integer                       theLevel) const
{
  theS << "IGESGraph_TextDisplayTemplate" << Message_EndLine;
  theS << "Character box width  : " << theEnt->BoxWidth() << "  "
       << "Character box height : " << theEnt->BoxHeight() << Message_EndLine;
  if (theEnt->IsFontEntity())
  {
    theS << "Font Entity : ";
    theDumper.Dump(theEnt->FontEntity(), theS, theLevel > 4 ? 1 : 0, -1);
  }
  else
    theS << "Font code : " << theEnt->FontCode();
  theS << Message_EndLine;
  theS << "Slant angle    : " << theEnt->SlantAngle() << "  "
       << "Rotation angle : " << theEnt->RotationAngle() << Message_EndLine;
  theS << "Mirror flag    : " << theEnt->MirrorFlag() << "  "
       << "Rotate flag    : " << theEnt->RotateFlag() << Message_EndLine;
  if (theEnt->FormNumber() == 0)
    theS << "Lower Left Corner coordinates : ";
  else
    theS << "Increments from coordinates : ";
  dumpXYZ(theS, theEnt->StartingCorner());
  if (theLevel > 5 && theEnt->Location().Form() != gp_Identity)
  {
    theS << "  Transformed :";
    dumpXYZ(theS, theEnt->TransformedStartingCorner());
  }
  theS << Message_EndLine;
}
