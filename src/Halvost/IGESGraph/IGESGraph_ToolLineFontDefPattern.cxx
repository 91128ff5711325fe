/*
 * Handles a line font given as a counted list of segment lengths followed by a display pattern
 * text. Reading checks the count, takes the lengths one by one and reads the pattern if parameters
 * remain, then passes the array and the text to the entity together. Writing and copying follow
 * the same layout, with the count taken from the entity. The rank checked by OwnCheck is not among
 * these parameters: it is asked of the entity separately.
 */
#include <IGESGraph_ToolLineFontDefPattern.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolLineFontDefPattern::ReadOwnParams(const Handle(IGESGraph_LineFontDefPattern)& theEnt,
                                                     const Handle(IGESData_IGESReaderData)&,
                                                     IGESData_ParamReader& thePR) const
{
  Handle(TColStd_HArray1OfReal)    aSegments;
  Handle(TCollection_HAsciiString) aPattern;
  Standard_Integer                 aNb = 0;
  // The lengths and the pattern follow the count.
  switch (IGESData_ToolHelpers::ReadCount(thePR, "Number of Visible-Blank Segments", aNb, 1))
  {
    case IGESData_ToolHelpers::CountRead:
      // Zero is a count that was read correctly, so it arrives with the CountRead status and needs
      // its own test to be refused.
      if (aNb == 0)
        thePR.AddFail("Number of Visible-Blank Segments : Not Positive");
      break;
    case IGESData_ToolHelpers::CountNegative: thePR.AddFail("Number of Visible-Blank Segments : Not Positive"); break;
    case IGESData_ToolHelpers::CountTooLarge:
      thePR.AddFail("Number of Visible-Blank Segments : more than the parameters left");
      break;
    // This case adds no message of its own, unlike the others that leave no usable count.
    case IGESData_ToolHelpers::CountUnread: break;
  }
  // Without a positive count the array stays null, and Init receives it that way.
  if (aNb > 0)
  {
    // The array is filled with 0.0 first because the loop below skips the store when a read fails.
    aSegments = new TColStd_HArray1OfReal(1, aNb, 0.0);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Standard_Real aLength = 0.0;
      // A length that can't be read leaves 0.0 in its place and the loop goes on, so later lengths
      // keep their index. With three segments and a bad second one, the array holds the first
      // length, 0.0 and the third length.
      if (thePR.ReadReal(thePR.Current(), "Length of Segment", aLength))
        aSegments->SetValue(i, aLength);
    }
  }
  // The stage tells whether the parameters are used up. At the end there is no text to ask for,
  // and the pattern stays null.
  if (thePR.Stage() != IGESData_ReadEnd)
    thePR.ReadText(thePR.Current(), "Visible-Blank Display Pattern", aPattern);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aSegments, aPattern);
}

void IGESGraph_ToolLineFontDefPattern::WriteOwnParams(const Handle(IGESGraph_LineFontDefPattern)& theEnt,
                                                      IGESData_IGESWriter&                        theIW) const
{
  // The count is taken from the entity and also bounds the loop, so it matches the lengths sent
  // before the pattern.
  const Standard_Integer aNb = theEnt->NbSegments();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->Length(i));
  theIW.Send(theEnt->DisplayPattern());
}

void IGESGraph_ToolLineFontDefPattern::OwnShared(const Handle(IGESGraph_LineFontDefPattern)&,
                                                 Interface_EntityIterator&) const
{}

IGESData_DirChecker IGESGraph_ToolLineFontDefPattern::DirChecker(const Handle(IGESGraph_LineFontDefPattern)&) const
{
  IGESData_DirChecker aDC(304, 2);
  aDC.Structure(IGESData_DefTypeVoid);
  // The line font field has to hold a value here, while the other tools' line font fields are
  // declared void; OwnCheck looks at the rank itself.
  aDC.LineFont(IGESData_DefTypeValue);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolLineFontDefPattern::OwnCheck(const Handle(IGESGraph_LineFontDefPattern)& theEnt,
                                                const Interface_ShareTool&,
                                                Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aRank = theEnt->RankLineFont();
  // Zero is tested first because it would also satisfy the range test below and get the wrong
  // message. Rank 0 gives the first warning, 6 or -2 the second, and 1 to 5 none. These are
  // warnings, so they don't count as fails.
  if (aRank == 0)
    theCheck->AddWarning("Line Font Rank is zero");
  else if (aRank < 1 || aRank > 5)
    theCheck->AddWarning("Invalid Value As Line Font Rank(Valid Range 1 to 5)");
}

void IGESGraph_ToolLineFontDefPattern::OwnCopy(const Handle(IGESGraph_LineFontDefPattern)& theFrom,
                                               const Handle(IGESGraph_LineFontDefPattern)& theTo,
                                               Interface_CopyTool&) const
{
  const Standard_Integer        aNb = theFrom->NbSegments();
  Handle(TColStd_HArray1OfReal) aSegments;
  if (aNb > 0)
  {
    // No starting value is needed here, unlike in ReadOwnParams, because the loop sets every
    // element.
    aSegments = new TColStd_HArray1OfReal(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aSegments->SetValue(i, theFrom->Length(i));
  }
  // The new array keeps the copy's lengths apart from the source's. With no segments the handle is
  // null, as after reading a count of zero.
  theTo->Init(aSegments, IGESData_ToolHelpers::CopyText(theFrom->DisplayPattern()));
}

void IGESGraph_ToolLineFontDefPattern::OwnDump(const Handle(IGESGraph_LineFontDefPattern)& theEnt,
                                               const IGESData_IGESDumper&,
                                               const Handle(Message_Messenger)& theS,
                                               const Standard_Integer           theLevel) const
{
  const Standard_Integer aNb = theEnt->NbSegments();
  theS << "IGESGraph_LineFontDefPattern" << Message_EndLine;
  theS << "Visible-Blank Segments : ";
  IGESData_ToolHelpers::DumpList(theS, theLevel, aNb, [&](const Standard_Integer i) {
    theS << " " << theEnt->Length(i);
  });
  theS << Message_EndLine;
  theS << "Display Pattern : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->DisplayPattern());
  theS << Message_EndLine;
  // The list of visible segments is extra detail, printed from level 5 upwards; at level 4 the
  // dump ends with the pattern.
  if (theLevel > 4)
  {
    theS << " -> Which Segments are Visible (the others are Blank) : " << Message_EndLine;
    // Segments are numbered from 1 and the blank ones are left out: if 1 and 3 of four are
    // visible, the line shows 1 and 3.
    for (Standard_Integer i = 1; i <= aNb; ++i)
      if (theEnt->IsVisible(i))
        theS << "  " << i;
    theS << Message_EndLine;
  }
}
