#include <IGESDraw_ToolSegmentedViewsVisible.hxx>

#include <IGESDraw_AssocHelpers.hxx>

// A block: view, breakpoint parameter, display flag, colour, line font and
// line weight.
static const Standard_Integer THE_BLOCK_SIZE = 6;

void IGESDraw_ToolSegmentedViewsVisible::ReadOwnParams(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt,
                                                       const Handle(IGESData_IGESReaderData)&        theIR,
                                                       IGESData_ParamReader&                         thePR) const
{
  Standard_Integer aNb = 0;
  if (!IGESDraw_AssocHelpers::ReadCount(thePR, "No. of View/segment blocks", THE_BLOCK_SIZE, aNb))
  {
    // No block: the entity is left without lists.
    DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
    return;
  }
  Handle(IGESDraw_HArray1OfViewKindEntity)  aViews     = new IGESDraw_HArray1OfViewKindEntity(1, aNb);
  Handle(TColStd_HArray1OfReal)             aBreaks    = new TColStd_HArray1OfReal(1, aNb, 0.0);
  Handle(TColStd_HArray1OfInteger)          aFlags     = new TColStd_HArray1OfInteger(1, aNb, 0);
  Handle(TColStd_HArray1OfInteger)          aColors    = new TColStd_HArray1OfInteger(1, aNb, 0);
  Handle(IGESGraph_HArray1OfColor)          aColorDefs = new IGESGraph_HArray1OfColor(1, aNb);
  Handle(TColStd_HArray1OfInteger)          aFonts     = new TColStd_HArray1OfInteger(1, aNb, 0);
  Handle(IGESBasic_HArray1OfLineFontEntity) aFontDefs  = new IGESBasic_HArray1OfLineFontEntity(1, aNb);
  Handle(TColStd_HArray1OfInteger)          aWeights   = new TColStd_HArray1OfInteger(1, aNb, 0);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESData_ViewKindEntity) aView;
    if (thePR.ReadEntity(theIR, thePR.Current(), "Instance of views", STANDARD_TYPE(IGESData_ViewKindEntity), aView))
      aViews->SetValue(i, aView);
    Standard_Real aReal = 0.0;
    if (thePR.ReadReal(thePR.Current(), "array breakpointParameters", aReal))
      aBreaks->SetValue(i, aReal);
    Standard_Integer anInt = 0;
    if (thePR.ReadInteger(thePR.Current(), "array displayFlags", anInt))
      aFlags->SetValue(i, anInt);
    Handle(IGESGraph_Color) aColorDef;
    IGESDraw_AssocHelpers::ReadValueOrDefinition(thePR, theIR, "array colorValues", nullptr,
                                                 "A Color Definition Entity is incorrect", anInt, aColorDef);
    aColors->SetValue(i, anInt);
    aColorDefs->SetValue(i, aColorDef);
    Handle(IGESData_LineFontEntity) aFontDef;
    IGESDraw_AssocHelpers::ReadValueOrDefinition(thePR, theIR, "array lineFontValues", nullptr,
                                                 "A Line Font Definition Entity is incorrect", anInt, aFontDef);
    aFonts->SetValue(i, anInt);
    aFontDefs->SetValue(i, aFontDef);
    anInt = 0;
    if (thePR.ReadInteger(thePR.Current(), "array lineWeights", anInt))
      aWeights->SetValue(i, anInt);
  }
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aViews, aBreaks, aFlags, aColors, aColorDefs, aFonts, aFontDefs, aWeights);
}

void IGESDraw_ToolSegmentedViewsVisible::WriteOwnParams(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt,
                                                        IGESData_IGESWriter&                          theIW) const
{
  const Standard_Integer aNb = theEnt->NbSegmentBlocks();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    theIW.Send(theEnt->ViewItem(i));
    theIW.Send(theEnt->BreakpointParameter(i));
    theIW.Send(theEnt->DisplayFlag(i));
    IGESDraw_AssocHelpers::SendValueOrDefinition(theIW, theEnt->ColorValue(i), theEnt->ColorDefinition(i));
    IGESDraw_AssocHelpers::SendValueOrDefinition(theIW, theEnt->LineFontValue(i), theEnt->LineFontDefinition(i));
    theIW.Send(theEnt->LineWeightItem(i));
  }
}

void IGESDraw_ToolSegmentedViewsVisible::OwnShared(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt,
                                                   Interface_EntityIterator&                     theIter) const
{
  for (Standard_Integer i = 1; i <= theEnt->NbSegmentBlocks(); ++i)
  {
    theIter.GetOneItem(theEnt->ViewItem(i));
    theIter.GetOneItem(theEnt->ColorDefinition(i));
    theIter.GetOneItem(theEnt->LineFontDefinition(i));
  }
}

IGESData_DirChecker IGESDraw_ToolSegmentedViewsVisible::DirChecker(const Handle(IGESDraw_SegmentedViewsVisible)&) const
{
  return IGESDraw_AssocHelpers::ViewsChecker(19);
}

void IGESDraw_ToolSegmentedViewsVisible::OwnCheck(const Handle(IGESDraw_SegmentedViewsVisible)&,
                                                  const Interface_ShareTool&,
                                                  Handle(Interface_Check)&) const
{
}

void IGESDraw_ToolSegmentedViewsVisible::OwnCopy(const Handle(IGESDraw_SegmentedViewsVisible)& theFrom,
                                                 const Handle(IGESDraw_SegmentedViewsVisible)& theTo,
                                                 Interface_CopyTool&                           theTC) const
{
  if (theFrom->NbSegmentBlocks() == 0)
  {
    theTo->InitTypeAndForm(402, 19); // an entity without blocks copies to one
    return;
  }
  theTo->Init(IGESData_ToolHelpers::CopyEntities(theFrom->myViews, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myBreakpoints),
              IGESData_ToolHelpers::CopyValues(theFrom->myDisplayFlags),
              IGESData_ToolHelpers::CopyValues(theFrom->myColorValues),
              IGESData_ToolHelpers::CopyEntities(theFrom->myColorDefinitions, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myLineFontValues),
              IGESData_ToolHelpers::CopyEntities(theFrom->myLineFontDefinitions, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myLineWeights));
}

void IGESDraw_ToolSegmentedViewsVisible::OwnDump(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt,
                                                 const IGESData_IGESDumper&                    theDumper,
                                                 const Handle(Message_Messenger)&              theS,
                                                 const Standard_Integer                        theLevel) const
{
  const Standard_Integer aNb = theEnt->NbSegmentBlocks();
  theS << "IGESDraw_SegmentedViewsVisible" << Message_EndLine;
  theS << "View Entities            : " << Message_EndLine;
  theS << "Breakpoint parameters    : " << Message_EndLine;
  theS << "Display flags            : " << Message_EndLine;
  theS << "Color Values             : " << Message_EndLine;
  theS << "Color Definitions        : " << Message_EndLine;
  theS << "LineFont Values          : " << Message_EndLine;
  theS << "LineFont Definitions     : " << Message_EndLine;
  theS << "Line Weights : " << Message_EndLine;
  theS << "Count Of Blocks = " << aNb << Message_EndLine;
  if (theLevel == 4)
    theS << " [ for content, ask level > 4 ]" << Message_EndLine;
  else if (theLevel > 4) // every level above 5 prints the whole content
  {
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]:" << Message_EndLine;
      theS << "View Entity : ";
      IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->ViewItem(i));
      theS << Message_EndLine;
      theS << "Breakpoint parameter : " << theEnt->BreakpointParameter(i) << Message_EndLine;
      theS << "Display Flag : " << theEnt->DisplayFlag(i) << Message_EndLine;
      IGESDraw_AssocHelpers::DumpValueOrDefinition(theDumper, theS, 1, "Color Definition : ", theEnt->ColorDefinition(i),
                                                    "Color Value : ", theEnt->ColorValue(i));
      IGESDraw_AssocHelpers::DumpValueOrDefinition(theDumper, theS, 1, "LineFont Definition : ",
                                                    theEnt->LineFontDefinition(i), "LineFont Value : ",
                                                    theEnt->LineFontValue(i));
      theS << "Line Weight : " << theEnt->LineWeightItem(i) << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
