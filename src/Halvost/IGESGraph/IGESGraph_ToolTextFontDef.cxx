#include <IGESGraph_ToolTextFontDef.hxx>

#include <IGESData_ToolHelpers.hxx>

namespace
{
// Whether the current parameter exists and is void.
Standard_Boolean isVoidHere(const IGESData_ParamReader& thePR)
{
  const Standard_Integer aNum = thePR.CurrentNumber();
  return aNum >= 1 && aNum <= thePR.NbParams() && thePR.ParamType(aNum) == Interface_ParamVoid;
}

// Whether the current parameter is a pointer: a negative integer.  A
// positive one is a font number, even when it is odd.
Standard_Boolean isNegativePointerHere(const IGESData_ParamReader& thePR)
{
  const Standard_Integer aNum = thePR.CurrentNumber();
  if (aNum < 1 || aNum > thePR.NbParams() || thePR.ParamType(aNum) != Interface_ParamInteger)
    return Standard_False;
  Standard_CString aText = thePR.ParamValue(aNum);
  while (*aText == ' ')
    ++aText;
  return *aText == '-';
}

// Reads the pen motions of one character into new arrays of theNb items.
void readMotions(IGESData_ParamReader&             thePR,
                 const Standard_Integer            theNb,
                 Handle(TColStd_HArray1OfInteger)& theFlags,
                 Handle(TColStd_HArray1OfInteger)& theMoveX,
                 Handle(TColStd_HArray1OfInteger)& theMoveY)
{
  theFlags = new TColStd_HArray1OfInteger(1, theNb, 0);
  theMoveX = new TColStd_HArray1OfInteger(1, theNb, 0);
  theMoveY = new TColStd_HArray1OfInteger(1, theNb, 0);
  for (Standard_Integer j = 1; j <= theNb; ++j)
  {
    Standard_Integer aValue = 0;
    if (isVoidHere(thePR))
      thePR.SetCurrentNumber(thePR.CurrentNumber() + 1); // pen down
    else if (thePR.ReadInteger(thePR.Current(), "array penFlags", aValue))
      theFlags->SetValue(j, aValue);
    aValue = 0;
    if (thePR.ReadInteger(thePR.Current(), "array movePenTo X", aValue))
      theMoveX->SetValue(j, aValue);
    aValue = 0;
    if (thePR.ReadInteger(thePR.Current(), "array movePenTo Y", aValue))
      theMoveY->SetValue(j, aValue);
  }
}
} // namespace

void IGESGraph_ToolTextFontDef::ReadOwnParams(const Handle(IGESGraph_TextFontDef)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)& theIR,
                                              IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                            aFontCode = 0, aSupersededCode = 0, aScale = 0, aNbChars = 0;
  Handle(TCollection_HAsciiString)            aFontName;
  Handle(IGESGraph_TextFontDef)               aSuperseded;
  Handle(TColStd_HArray1OfInteger)            aCodes, aNextX, aNextY, aPenMotions;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) aPenFlags, aMoveX, aMoveY;

  thePR.ReadInteger(thePR.Current(), "Font Code", aFontCode);
  thePR.ReadText(thePR.Current(), "Font Name", aFontName);
  if (isNegativePointerHere(thePR))
  {
    aSupersededCode = -1;
    thePR.ReadEntity(theIR,
                     thePR.Current(),
                     "Text Definition Entity",
                     STANDARD_TYPE(IGESGraph_TextFontDef),
                     aSuperseded);
  }
  else
    thePR.ReadInteger(thePR.Current(), "No. of superseded font", aSupersededCode);
  thePR.ReadInteger(thePR.Current(), "Grid units eqvt to one text height", aScale);

  // Each character takes at least four parameters.
  const IGESData_ToolHelpers::CountStatus aStatus =
      IGESData_ToolHelpers::ReadCount(thePR, "No. of characters in this defn", aNbChars, 4);
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    thePR.AddFail("Count of characters in this defn : more than the parameters left");
  else if (aNbChars <= 0)
    thePR.AddFail("Count of characters in this defn : Not Positive");
  else
  {
    aCodes      = new TColStd_HArray1OfInteger(1, aNbChars, 0);
    aNextX      = new TColStd_HArray1OfInteger(1, aNbChars, 0);
    aNextY      = new TColStd_HArray1OfInteger(1, aNbChars, 0);
    aPenMotions = new TColStd_HArray1OfInteger(1, aNbChars, 0);
    aPenFlags   = new IGESBasic_HArray1OfHArray1OfInteger(1, aNbChars);
    aMoveX      = new IGESBasic_HArray1OfHArray1OfInteger(1, aNbChars);
    aMoveY      = new IGESBasic_HArray1OfHArray1OfInteger(1, aNbChars);
    for (Standard_Integer i = 1; i <= aNbChars && thePR.Stage() != IGESData_ReadEnd; ++i)
    {
      Standard_Integer aValue = 0;
      if (thePR.ReadInteger(thePR.Current(), "array aSCIICodes", aValue))
        aCodes->SetValue(i, aValue);
      aValue = 0;
      if (thePR.ReadInteger(thePR.Current(), "array nextChar X", aValue))
        aNextX->SetValue(i, aValue);
      aValue = 0;
      if (thePR.ReadInteger(thePR.Current(), "array nextChar Y", aValue))
        aNextY->SetValue(i, aValue);

      // Each motion takes three parameters; a count that cannot be used
      // ends the reading, the motions that follow being beyond reach.
      Standard_Integer                        aNbMotions = 0;
      const IGESData_ToolHelpers::CountStatus aMotionStatus =
          IGESData_ToolHelpers::ReadCount(thePR, "array penMotions", aNbMotions, 3);
      aPenMotions->SetValue(i, aNbMotions);
      if (aMotionStatus == IGESData_ToolHelpers::CountTooLarge)
        thePR.AddFail("Count of Pen motions : more than the parameters left");
      else if (aMotionStatus == IGESData_ToolHelpers::CountNegative
               || (aMotionStatus == IGESData_ToolHelpers::CountRead && aNbMotions == 0))
        thePR.AddFail("Count of Pen motions : Not Positive");
      else if (aMotionStatus == IGESData_ToolHelpers::CountRead)
      {
        Handle(TColStd_HArray1OfInteger) aFlags, aXs, aYs;
        readMotions(thePR, aNbMotions, aFlags, aXs, aYs);
        aPenFlags->SetValue(i, aFlags);
        aMoveX->SetValue(i, aXs);
        aMoveY->SetValue(i, aYs);
      }
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aFontCode,
               aFontName,
               aSupersededCode,
               aSuperseded,
               aScale,
               aCodes,
               aNextX,
               aNextY,
               aPenMotions,
               aPenFlags,
               aMoveX,
               aMoveY);
}

void IGESGraph_ToolTextFontDef::WriteOwnParams(const Handle(IGESGraph_TextFontDef)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  theIW.Send(theEnt->FontCode());
  theIW.Send(theEnt->FontName());
  if (theEnt->IsSupersededFontEntity())
    theIW.Send(theEnt->SupersededFontEntity(), Standard_True);
  else
    theIW.Send(theEnt->SupersededFontCode());
  theIW.Send(theEnt->Scale());
  const Standard_Integer aNbChars = theEnt->NbCharacters();
  theIW.Send(aNbChars);
  for (Standard_Integer i = 1; i <= aNbChars; ++i)
  {
    Standard_Integer aX = 0, aY = 0;
    theIW.Send(theEnt->ASCIICode(i));
    theEnt->NextCharOrigin(i, aX, aY);
    theIW.Send(aX);
    theIW.Send(aY);
    // The motions written are those the character holds, so that the count
    // always matches what follows it.
    const Standard_Integer aNbMotions = theEnt->NbHeldPenMotions(i);
    theIW.Send(aNbMotions);
    for (Standard_Integer j = 1; j <= aNbMotions; ++j)
    {
      theIW.Send(theEnt->IsPenUp(i, j) ? 1 : 0);
      theEnt->NextPenPosition(i, j, aX, aY);
      theIW.Send(aX);
      theIW.Send(aY);
    }
  }
}

void IGESGraph_ToolTextFontDef::OwnShared(const Handle(IGESGraph_TextFontDef)& theEnt,
                                          Interface_EntityIterator&            theIter) const
{
  theIter.GetOneItem(theEnt->SupersededFontEntity());
}

IGESData_DirChecker IGESGraph_ToolTextFontDef::DirChecker(const Handle(IGESGraph_TextFontDef)&) const
{
  IGESData_DirChecker aDC(310, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolTextFontDef::OwnCheck(const Handle(IGESGraph_TextFontDef)&,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)&) const
{}

void IGESGraph_ToolTextFontDef::OwnCopy(const Handle(IGESGraph_TextFontDef)& theFrom,
                                        const Handle(IGESGraph_TextFontDef)& theTo,
                                        Interface_CopyTool&                  theTC) const
{
  const Standard_Integer                      aNbChars = theFrom->NbCharacters();
  Handle(TColStd_HArray1OfInteger)            aCodes, aNextX, aNextY, aPenMotions;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) aPenFlags, aMoveX, aMoveY;
  if (aNbChars > 0)
  {
    aCodes      = new TColStd_HArray1OfInteger(1, aNbChars);
    aNextX      = new TColStd_HArray1OfInteger(1, aNbChars);
    aNextY      = new TColStd_HArray1OfInteger(1, aNbChars);
    aPenMotions = new TColStd_HArray1OfInteger(1, aNbChars);
    aPenFlags   = new IGESBasic_HArray1OfHArray1OfInteger(1, aNbChars);
    aMoveX      = new IGESBasic_HArray1OfHArray1OfInteger(1, aNbChars);
    aMoveY      = new IGESBasic_HArray1OfHArray1OfInteger(1, aNbChars);
  }
  for (Standard_Integer i = 1; i <= aNbChars; ++i)
  {
    Standard_Integer aX = 0, aY = 0;
    aCodes->SetValue(i, theFrom->ASCIICode(i));
    theFrom->NextCharOrigin(i, aX, aY);
    aNextX->SetValue(i, aX);
    aNextY->SetValue(i, aY);
    aPenMotions->SetValue(i, theFrom->NbPenMotions(i));
    const Standard_Integer aNbMotions = theFrom->NbHeldPenMotions(i);
    if (aNbMotions < 1)
      continue; // the character holds no motion: its arrays stay null
    Handle(TColStd_HArray1OfInteger) aFlags = new TColStd_HArray1OfInteger(1, aNbMotions);
    Handle(TColStd_HArray1OfInteger) aXs    = new TColStd_HArray1OfInteger(1, aNbMotions);
    Handle(TColStd_HArray1OfInteger) aYs    = new TColStd_HArray1OfInteger(1, aNbMotions);
    for (Standard_Integer j = 1; j <= aNbMotions; ++j)
    {
      aFlags->SetValue(j, theFrom->IsPenUp(i, j) ? 1 : 0);
      theFrom->NextPenPosition(i, j, aX, aY);
      aXs->SetValue(j, aX);
      aYs->SetValue(j, aY);
    }
    aPenFlags->SetValue(i, aFlags);
    aMoveX->SetValue(i, aXs);
    aMoveY->SetValue(i, aYs);
  }

  Handle(IGESGraph_TextFontDef) aSuperseded;
  Standard_Integer              aSupersededCode = theFrom->SupersededFontCode();
  if (theFrom->IsSupersededFontEntity())
  {
    aSuperseded     = IGESData_ToolHelpers::CopyEntity<IGESGraph_TextFontDef>(theFrom->SupersededFontEntity(), theTC);
    aSupersededCode = 0;
  }
  theTo->Init(theFrom->FontCode(),
              IGESData_ToolHelpers::CopyText(theFrom->FontName()),
              aSupersededCode,
              aSuperseded,
              theFrom->Scale(),
              aCodes,
              aNextX,
              aNextY,
              aPenMotions,
              aPenFlags,
              aMoveX,
              aMoveY);
}

void IGESGraph_ToolTextFontDef::OwnDump(const Handle(IGESGraph_TextFontDef)& theEnt,
                                        const IGESData_IGESDumper&           theDumper,
                                        const Handle(Message_Messenger)&     theS,
                                        const Standard_Integer               theLevel) const
{
  const Standard_Integer aNbChars = theEnt->NbCharacters();
  theS << "IGESGraph_TextFontDef" << Message_EndLine;
  theS << "Font Code : " << theEnt->FontCode() << Message_EndLine;
  theS << "Font Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->FontName());
  theS << Message_EndLine;
  if (theEnt->IsSupersededFontEntity())
  {
    theS << "Text Definition Entity : ";
    theDumper.Dump(theEnt->SupersededFontEntity(), theS, theLevel > 4 ? 1 : 0, -1);
  }
  else
    theS << "Superseding Font Number : " << theEnt->SupersededFontCode();
  theS << Message_EndLine;
  theS << "No. of Grid Units eqvt to 1 Text Height : " << theEnt->Scale() << Message_EndLine;
  theS << "ASCII Codes                              : " << Message_EndLine;
  theS << "Grid Locations of next character origins : " << Message_EndLine;
  theS << "Pen Motions                              : " << Message_EndLine;
  theS << "Pen Positions                            : " << Message_EndLine;
  theS << "Grid Locations the pen moves to          : "
       << "Count = " << aNbChars << Message_EndLine;
  IGESData_ToolHelpers::DumpList(theS, -theLevel, aNbChars, [&](const Standard_Integer i) {
    theS << " " << theEnt->ASCIICode(i);
  });
  theS << Message_EndLine;
  if (theLevel > 4)
  {
    for (Standard_Integer i = 1; i <= aNbChars; ++i)
    {
      Standard_Integer aX = 0, aY = 0;
      theS << "[" << i << "]: "
           << "ASCII Code : " << theEnt->ASCIICode(i) << Message_EndLine;
      theEnt->NextCharOrigin(i, aX, aY);
      theS << "Grid Location of next character's origin : "
           << "X=" << aX << " Y=" << aY << "  No. of Pen Motions : " << theEnt->NbPenMotions(i);
      if (theLevel <= 5)
      {
        theS << " [ ask level > 5 for Details ]" << Message_EndLine;
        continue;
      }
      theS << Message_EndLine;
      const Standard_Integer aNbMotions = theEnt->NbHeldPenMotions(i);
      for (Standard_Integer j = 1; j <= aNbMotions; ++j)
      {
        theEnt->NextPenPosition(i, j, aX, aY);
        theS << "Pen up(1) / down(0) flag : " << (theEnt->IsPenUp(i, j) ? 1 : 0) << " Next Pen Position : "
             << " X=" << aX << " Y=" << aY << Message_EndLine;
      }
    }
  }
  theS << Message_EndLine;
}
