/*
 * Handles the parameters of a views visible associativity in which each view carries its own line
 * font, colour and line weight. In the file these form one block per view, whereas the entity
 * holds parallel arrays, where index i describes the same view in each; reading spreads the blocks
 * over the arrays and writing gathers them again. The displayed entities follow the blocks and are
 * implied references: OwnCopy leaves them out and OwnRenew attaches them afterwards. Reading and
 * writing must agree with THE_BLOCK_SIZE and on the order inside a block.
 */
#include <IGESDraw_ToolViewsVisibleWithAttr.hxx>

#include <IGESDraw_AssocHelpers.hxx>

// A block gives, for one view: the view, the line font value, the line font
// definition (0 for none), the colour (a value or a negated definition) and
// the line weight.  The definition parameter is present in every block,
// whatever the value, so that the blocks always read back as written.
static const Standard_Integer THE_BLOCK_SIZE = 5;

void IGESDraw_ToolViewsVisibleWithAttr::ReadOwnParams(const Handle(IGESDraw_ViewsVisibleWithAttr)& theEnt,
                                                      const Handle(IGESData_IGESReaderData)&       theIR,
                                                      IGESData_ParamReader&                        thePR) const
{
  Standard_Integer       aValue = 0;
  const Standard_Boolean aRead  = thePR.ReadInteger(thePR.Current(), "Number Of Blocks", aValue);
  // The count of displayed entities comes before the blocks, so it has to be read here to bring
  // the cursor to the first block.
  const Standard_Integer aNbDisplayed = IGESDraw_AssocHelpers::ReadDisplayedCount(thePR);
  Standard_Integer       aNb          = 0;
  // The count is judged with five parameters per block, so 3 blocks call for 15. A refused count
  // leaves aNb at 0, and no array is made.
  IGESDraw_AssocHelpers::AcceptCount(thePR, "Number Of Blocks", aRead, aValue, THE_BLOCK_SIZE, aNb);

  Handle(IGESDraw_HArray1OfViewKindEntity)  aViews;
  // All six arrays are made together with bounds 1 to aNb, or all stay null when there is no
  // block.
  Handle(TColStd_HArray1OfInteger)          aFonts, aColors, aWeights;
  Handle(IGESBasic_HArray1OfLineFontEntity) aFontDefs;
  Handle(IGESGraph_HArray1OfColor)          aColorDefs;
  if (aNb > 0)
  {
    aViews     = new IGESDraw_HArray1OfViewKindEntity(1, aNb);
    // The integer arrays start filled with 0, which is what remains for a block whose value fails
    // to read.
    aFonts     = new TColStd_HArray1OfInteger(1, aNb, 0);
    aFontDefs  = new IGESBasic_HArray1OfLineFontEntity(1, aNb);
    aColors    = new TColStd_HArray1OfInteger(1, aNb, 0);
    aColorDefs = new IGESGraph_HArray1OfColor(1, aNb);
    aWeights   = new TColStd_HArray1OfInteger(1, aNb, 0);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Handle(IGESData_ViewKindEntity) aView;
      // Each read moves the cursor on by itself, so the order of the reads in this loop is the
      // order of the parameters in the block. A failed view leaves a null item and the rest of its
      // block is still read.
      if (thePR.ReadEntity(theIR, thePR.Current(), "View Entity", STANDARD_TYPE(IGESData_ViewKindEntity), aView))
        aViews->SetValue(i, aView);
      Standard_Integer anInt = 0;
      if (thePR.ReadInteger(thePR.Current(), "Line Font Value", anInt))
        aFonts->SetValue(i, anInt);
      Handle(IGESData_LineFontEntity) aFontDef;
      // The last argument lets 0 stand for no definition, the normal case when the font is given
      // by its value. The parameter is read even then, or the colour would be taken from the wrong
      // place.
      if (thePR.ReadEntity(theIR, thePR.Current(), "Line Font Definition", STANDARD_TYPE(IGESData_LineFontEntity),
                           aFontDef, Standard_True))
        aFontDefs->SetValue(i, aFontDef);
      Handle(IGESGraph_Color) aColorDef;
      // Colour uses a single parameter for both cases: 5 is a colour value, while a negative
      // number such as -17 points to a colour definition. Both results are stored at index i, and
      // aColorDef is a fresh null handle for each block, so no definition carries over from the
      // previous one.
      IGESDraw_AssocHelpers::ReadValueOrDefinition(thePR, theIR, "Color Value", "Color Value : undefined, set to Zero",
                                                   "A Color Definition Entity is incorrect", anInt, aColorDef);
      aColors->SetValue(i, anInt);
      aColorDefs->SetValue(i, aColorDef);
      // Clears the colour left in anInt, which serves all three integers of the block.
      anInt = 0;
      if (thePR.ReadInteger(thePR.Current(), "Line Weight Value", anInt))
        aWeights->SetValue(i, anInt);
    }
  }
  // Behind a refused count of views the displayed entities cannot be
  // located.
  Handle(IGESData_HArray1OfIGESEntity) aDisplayed;
  // Skipped only when a positive count was read but refused: with aValue = 3 and aNb = 0 the
  // blocks have not been passed, so the cursor is not at the displayed list. A count of 0 has no
  // blocks to pass, and reading goes on.
  if (aNb > 0 || !aRead || aValue <= 0)
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Displayed Entities", aNbDisplayed, aDisplayed);

  // The type and form are checked on the entity as it came from the file, ahead of Init.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aViews, aFonts, aFontDefs, aColors, aColorDefs, aWeights, aDisplayed);
}

void IGESDraw_ToolViewsVisibleWithAttr::WriteOwnParams(const Handle(IGESDraw_ViewsVisibleWithAttr)& theEnt,
                                                       IGESData_IGESWriter&                         theIW) const
{
  // One count governs all the arrays. For 2 views and 3 displayed entities the output is the 2
  // counts, 10 block parameters and 3 references, 15 parameters in all.
  const Standard_Integer aNb = theEnt->NbViews();
  theIW.Send(aNb);
  theIW.Send(theEnt->NbDisplayedEntities());
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    // Five parameters leave this loop per pass, in the order ReadOwnParams takes them. One more or
    // one fewer would shift every later block and the displayed list.
    theIW.Send(theEnt->ViewItem(i));
    theIW.Send(theEnt->LineFontValue(i));
    theIW.Send(theEnt->FontDefinition(i));
    // Value and definition share one parameter here, unlike the line font above, which sends two.
    IGESDraw_AssocHelpers::SendValueOrDefinition(theIW, theEnt->ColorValue(i), theEnt->ColorDefinition(i));
    theIW.Send(theEnt->LineWeightItem(i));
  }
  IGESData_ToolHelpers::SendItems(theIW, theEnt->myDisplayed);
}

void IGESDraw_ToolViewsVisibleWithAttr::OwnShared(const Handle(IGESDraw_ViewsVisibleWithAttr)& theEnt,
                                                  Interface_EntityIterator&                    theIter) const
{
  // Goes block by block, so the list runs view, font definition, colour definition for view 1,
  // then the same for view 2. The displayed entities are reported by OwnImplied instead.
  for (Standard_Integer i = 1; i <= theEnt->NbViews(); ++i)
  {
    theIter.GetOneItem(theEnt->ViewItem(i));
    theIter.GetOneItem(theEnt->FontDefinition(i));
    theIter.GetOneItem(theEnt->ColorDefinition(i));
  }
}

void IGESDraw_ToolViewsVisibleWithAttr::OwnImplied(const Handle(IGESDraw_ViewsVisibleWithAttr)& theEnt,
                                                   Interface_EntityIterator&                    theIter) const
{
  IGESDraw_AssocHelpers::ListDisplayed(*theEnt, theIter);
}

void IGESDraw_ToolViewsVisibleWithAttr::OwnRenew(const Handle(IGESDraw_ViewsVisibleWithAttr)& theFrom,
                                                 const Handle(IGESDraw_ViewsVisibleWithAttr)& theTo,
                                                 const Interface_CopyTool&                    theTC) const
{
  // theTC is constant here, unlike in OwnCopy: this step finds copies already made, so it has to
  // run after them.
  IGESDraw_AssocHelpers::RenewDisplayed(*theFrom, *theTo, theTC);
}

void IGESDraw_ToolViewsVisibleWithAttr::OwnWhenDelete(const Handle(IGESDraw_ViewsVisibleWithAttr)& theEnt) const
{
  // Drops the handles to the displayed entities, so that entities referring back to this one do
  // not keep it alive in a reference cycle.
  theEnt->InitImplied(Handle(IGESData_HArray1OfIGESEntity)());
}

IGESData_DirChecker IGESDraw_ToolViewsVisibleWithAttr::DirChecker(const Handle(IGESDraw_ViewsVisibleWithAttr)&) const
{
  // Form 4 tells this associativity from the plain views visible one, which is form 3.
  return IGESDraw_AssocHelpers::ViewsChecker(4);
}

void IGESDraw_ToolViewsVisibleWithAttr::OwnCheck(const Handle(IGESDraw_ViewsVisibleWithAttr)& theEnt,
                                                 const Interface_ShareTool&,
                                                 Handle(Interface_Check)& theCheck) const
{
  // A line font is given by value or by definition, not by both. Value 2 with a definition fails;
  // value 2 alone, or value 0 with a definition, passes. Colour needs no such test on its file
  // form, as its single parameter holds one or the other.
  for (Standard_Integer i = 1; i <= theEnt->NbViews(); ++i)
    if (theEnt->LineFontValue(i) != 0 && theEnt->IsFontDefinition(i))
      theCheck->AddFail("At least one Line Font Definition Mismatch (both Value and Entity");
  IGESDraw_AssocHelpers::CheckDisplayed(*theEnt, theCheck);
}

Standard_Boolean IGESDraw_ToolViewsVisibleWithAttr::OwnCorrect(const Handle(IGESDraw_ViewsVisibleWithAttr)& theEnt) const
{
  return IGESDraw_AssocHelpers::CorrectDisplayed(*theEnt);
}

void IGESDraw_ToolViewsVisibleWithAttr::OwnCopy(const Handle(IGESDraw_ViewsVisibleWithAttr)& theFrom,
                                                const Handle(IGESDraw_ViewsVisibleWithAttr)& theTo,
                                                Interface_CopyTool&                          theTC) const
{
  // The displayed entities are re-attached by OwnRenew once the copy is made.
  theTo->Init(IGESData_ToolHelpers::CopyEntities(theFrom->myViews, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myLineFonts),
              IGESData_ToolHelpers::CopyEntities(theFrom->myLineDefinitions, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myColorValues),
              IGESData_ToolHelpers::CopyEntities(theFrom->myColorDefinitions, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myLineWeights),
              Handle(IGESData_HArray1OfIGESEntity)());
}

void IGESDraw_ToolViewsVisibleWithAttr::OwnDump(const Handle(IGESDraw_ViewsVisibleWithAttr)& theEnt,
                                                const IGESData_IGESDumper&                   theDumper,
                                                const Handle(Message_Messenger)&             theS,
                                                const Standard_Integer                       theLevel) const
{
  // The headings and the count are printed at any level; the contents of the blocks appear only
  // above level 4.
  const Standard_Integer aNb = theEnt->NbViews();
  theS << "IGESDraw_ViewsVisibleWithAttr" << Message_EndLine;
  theS << "View Entities            : " << Message_EndLine;
  theS << "Line Font Values         : " << Message_EndLine;
  theS << "Line Font Definitions    : " << Message_EndLine;
  theS << "Color Number/Definitions : " << Message_EndLine;
  theS << "Line Weights             : " << Message_EndLine;
  theS << "Count of View Blocks : " << aNb << Message_EndLine;
  if (theLevel > 4)
  {
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]: " << Message_EndLine;
      theS << "View Entity : ";
      // The block details use fixed levels, so a higher theLevel does not make them deeper; it
      // acts on the displayed entities at the end.
      theDumper.Dump(theEnt->ViewItem(i), theS, 1, -1);
      theS << Message_EndLine;
      // Both the definition and the value are passed, each with its own label, since a block may
      // hold either.
      IGESDraw_AssocHelpers::DumpValueOrDefinition(theDumper, theS, 1, "Line Font Definition  : ",
                                                    theEnt->FontDefinition(i), "Line Font Value       : ",
                                                    theEnt->LineFontValue(i));
      IGESDraw_AssocHelpers::DumpValueOrDefinition(theDumper, theS, 1, "Color Definition : ", theEnt->ColorDefinition(i),
                                                    "Color Value      : ", theEnt->ColorValue(i));
      theS << "Line Weight      : " << theEnt->LineWeightItem(i) << Message_EndLine;
    }
  }
  theS << "Displayed Entities : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myDisplayed);
  theS << Message_EndLine;
}
