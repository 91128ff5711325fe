#include <IGESDimen_ToolDimensionDisplayData.hxx>

#include <IGESDimen_ToolSupport.hxx>

#include <cmath>

typedef IGESDimen_ToolSupport aSup;

void IGESDimen_ToolDimensionDisplayData::ReadOwnParams(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                                                       const Handle(IGESData_IGESReaderData)&,
                                                       IGESData_ParamReader& thePR) const
{
  const Standard_Integer           aNbProp   = aSup::ReadIntegerValue(thePR, "Number of Properties");
  const Standard_Integer           aDimType  = aSup::ReadIntegerValue(thePR, "Dimension Type");
  const Standard_Integer           aLabelPos = aSup::ReadIntegerValue(thePR, "Label Position");
  const Standard_Integer           aCharSet  = aSup::ReadIntegerOr(thePR, "Character Set", 1);
  Handle(TCollection_HAsciiString) aLString;
  if (!thePR.ReadText(thePR.Current(), "L String", aLString))
    aLString.Nullify();
  const Standard_Integer aDecimal    = aSup::ReadIntegerValue(thePR, "Decimal Symbol");
  const Standard_Real    anAngle     = aSup::ReadRealOr(thePR, "Witness Line Angle", M_PI / 2.0);
  const Standard_Integer anAlign     = aSup::ReadIntegerValue(thePR, "Text Alignment");
  const Standard_Integer aLevel      = aSup::ReadIntegerOr(thePR, "Text Level", 0);
  const Standard_Integer aPlace      = aSup::ReadIntegerOr(thePR, "Text Place", 0);
  const Standard_Integer anOrient    = aSup::ReadIntegerValue(thePR, "ArrowHeadOrientation");
  const Standard_Real    anInitValue = aSup::ReadRealValue(thePR, "Initial Value");

  Handle(TColStd_HArray1OfInteger) aNotes, aStarts, anEnds;
  Standard_Integer                 aNb    = 0;
  const Standard_Boolean           aCount = thePR.ReadInteger(thePR.Current(), "No. of supplementary notes", aNb);
  if (aCount && aNb > 0 && aSup::AcceptCount(thePR, "No. of supplementary notes", aNb, 3))
  {
    aNotes  = new TColStd_HArray1OfInteger(1, aNb, 0);
    aStarts = new TColStd_HArray1OfInteger(1, aNb, 0);
    anEnds  = new TColStd_HArray1OfInteger(1, aNb, 0);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aNotes->SetValue(i, aSup::ReadIntegerValue(thePR, "Supplementary Notes"));
      aStarts->SetValue(i, aSup::ReadIntegerValue(thePR, "Start Index"));
      anEnds->SetValue(i, aSup::ReadIntegerValue(thePR, "End Index"));
    }
  }
  else if (!aCount || aNb < 0)
    IGESData_ToolHelpers::LosePlace(thePR);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbProp, aDimType, aLabelPos, aCharSet, aLString, aDecimal, anAngle, anAlign, aLevel, aPlace, anOrient,
               anInitValue, aNotes, aStarts, anEnds);
}

void IGESDimen_ToolDimensionDisplayData::WriteOwnParams(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                                                        IGESData_IGESWriter&                          theIW) const
{
  aSup::Send(theIW, theEnt->NbPropertyValues(), theEnt->DimensionType(), theEnt->LabelPosition(),
             theEnt->CharacterSet(), theEnt->LString(), theEnt->DecimalSymbol(), theEnt->WitnessLineAngle(),
             theEnt->TextAlignment(), theEnt->TextLevel(), theEnt->TextPlacement(), theEnt->ArrowHeadOrientation(),
             theEnt->InitialValue());
  const Standard_Integer aNb = theEnt->NbSupplementaryNotes();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    theIW.Send(theEnt->SupplementaryNote(i));
    theIW.Send(theEnt->StartIndex(i));
    theIW.Send(theEnt->EndIndex(i));
  }
}

void IGESDimen_ToolDimensionDisplayData::OwnShared(const Handle(IGESDimen_DimensionDisplayData)&,
                                                   Interface_EntityIterator&) const
{
}

// theTo initialised with theNbProp property values, theLString, new copies
// of the note lists and the other values of theFrom.
static void reinit(const Handle(IGESDimen_DimensionDisplayData)& theTo,
                   const IGESDimen_DimensionDisplayData&         theFrom,
                   const Standard_Integer                        theNbProp,
                   const Handle(TCollection_HAsciiString)&       theLString)
{
  const Standard_Integer           aNb = theFrom.NbSupplementaryNotes();
  Handle(TColStd_HArray1OfInteger) aNotes, aStarts, anEnds;
  if (aNb > 0)
  {
    aNotes  = new TColStd_HArray1OfInteger(1, aNb);
    aStarts = new TColStd_HArray1OfInteger(1, aNb);
    anEnds  = new TColStd_HArray1OfInteger(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aNotes->SetValue(i, theFrom.SupplementaryNote(i));
      aStarts->SetValue(i, theFrom.StartIndex(i));
      anEnds->SetValue(i, theFrom.EndIndex(i));
    }
  }
  theTo->Init(theNbProp, theFrom.DimensionType(), theFrom.LabelPosition(), theFrom.CharacterSet(), theLString,
              theFrom.DecimalSymbol(), theFrom.WitnessLineAngle(), theFrom.TextAlignment(), theFrom.TextLevel(),
              theFrom.TextPlacement(), theFrom.ArrowHeadOrientation(), theFrom.InitialValue(), aNotes, aStarts, anEnds);
}

Standard_Boolean
IGESDimen_ToolDimensionDisplayData::OwnCorrect(const Handle(IGESDimen_DimensionDisplayData)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 14)
    return Standard_False;
  reinit(theEnt, *theEnt, 14, theEnt->LString());
  return Standard_True;
}

IGESData_DirChecker IGESDimen_ToolDimensionDisplayData::DirChecker(const Handle(IGESDimen_DimensionDisplayData)&) const
{
  return IGESDimen_ToolSupport::PropertyChecker(406, 30, 2, Standard_False);
}

void IGESDimen_ToolDimensionDisplayData::OwnCheck(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                                                  const Interface_ShareTool&,
                                                  Handle(Interface_Check)& theCheck) const
{
  const auto outside = [](const Standard_Integer theValue, const Standard_Integer theMax)
  { return theValue < 0 || theValue > theMax; };
  if (theEnt->NbPropertyValues() != 14)
    theCheck->AddFail("The No. of property values != 14 ");
  if (outside(theEnt->DimensionType(), 2))
    theCheck->AddFail("Incorrect Dimension Type");
  if (outside(theEnt->LabelPosition(), 4))
    theCheck->AddFail("Incorrect Preferred Label Position");
  const Standard_Integer aCharSet = theEnt->CharacterSet();
  if (aCharSet != 1 && (aCharSet < 1001 || aCharSet > 1003))
    theCheck->AddFail("Incorrect Character Set");
  if (outside(theEnt->DecimalSymbol(), 1))
    theCheck->AddFail("Incorrect Decimal Symbol");
  if (outside(theEnt->TextAlignment(), 1))
    theCheck->AddFail("Incorrect Text Alignment");
  if (outside(theEnt->TextLevel(), 2))
    theCheck->AddFail("Incorrect Text Level");
  if (outside(theEnt->TextPlacement(), 2))
    theCheck->AddFail("Incorrect Text Placement");
  if (outside(theEnt->ArrowHeadOrientation(), 1))
    theCheck->AddFail("Incorrect ArrowHead Orientation");
  for (Standard_Integer i = 1; i <= theEnt->NbSupplementaryNotes(); ++i)
    if (theEnt->SupplementaryNote(i) < 1 || theEnt->SupplementaryNote(i) > 4)
      theCheck->AddFail("Incorrect First supplement note");
}

void IGESDimen_ToolDimensionDisplayData::OwnCopy(const Handle(IGESDimen_DimensionDisplayData)& theFrom,
                                                 const Handle(IGESDimen_DimensionDisplayData)& theTo,
                                                 Interface_CopyTool&) const
{
  reinit(theTo, *theFrom, theFrom->NbPropertyValues(), IGESData_ToolHelpers::CopyText(theFrom->LString()));
}

// theValue and the suffix of its position in theSuffixes (from 0), or
// theOther outside.
static void dumpCode(const Handle(Message_Messenger)& theS,
                     const Standard_CString           theLabel,
                     const Standard_Integer           theValue,
                     const Standard_CString*          theSuffixes,
                     const Standard_Integer           theNb,
                     const Standard_CString           theOther = " (Incorrect Value)")
{
  theS << theLabel << theValue << (theValue >= 0 && theValue < theNb ? theSuffixes[theValue] : theOther)
       << Message_EndLine;
}

void IGESDimen_ToolDimensionDisplayData::OwnDump(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                                                 const IGESData_IGESDumper&,
                                                 const Handle(Message_Messenger)& theS,
                                                 const Standard_Integer           theLevel) const
{
  static const Standard_CString THE_TYPES[]     = {" (Ordinary)", " (Reference)", " (Basic)"};
  static const Standard_CString THE_POSITIONS[] = {" (Does not exist)", " (Before Measurement)", " (After Measurement)",
                                                   " (Above Measurement)", " (Below Measurement)"};
  static const Standard_CString THE_LEVELS[]    = {" (Neither above nor below)", " (Above)", " (Below)"};
  static const Standard_CString THE_PLACES[]    = {" (Between witness lines)", " (Outside near the first witness line)",
                                                   " (Outside near second witness line)"};
  static const Standard_CString THE_ORIENTS[]   = {" (In, pointing out)", " (Out, pointing in)"};

  theS << "IGESDimen_DimensionDisplayData" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  dumpCode(theS, "DimensionType : ", theEnt->DimensionType(), THE_TYPES, 3);
  dumpCode(theS, "Preferred Label Position : ", theEnt->LabelPosition(), THE_POSITIONS, 5);
  const Standard_Integer aCharSet = theEnt->CharacterSet();
  theS << "Character set interpretation : " << aCharSet;
  switch (aCharSet)
  {
  case 1: theS << " (Standard ASCII)"; break;
  case 1001: theS << " (Symbol Font 1)"; break;
  case 1002: theS << " (Symbol Font 2)"; break;
  case 1003: theS << " (Drafting Font)"; break;
  default: theS << " (Not meaningful)"; break;
  }
  theS << Message_EndLine;
  theS << "LString : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->LString());
  theS << Message_EndLine;
  theS << "Decimal Symbol : " << (theEnt->DecimalSymbol() == 0 ? "0 (.)" : "1 (,)") << Message_EndLine;
  theS << "Witness Line Angle : " << theEnt->WitnessLineAngle() << Message_EndLine;
  theS << "Text Alignment : ";
  if (theEnt->TextAlignment() == 0)
    theS << "0 (Horizontal)";
  else if (theEnt->TextAlignment() == 1)
    theS << "1 (Parallel)";
  else
    theS << theEnt->TextAlignment() << " (Incorrect Value)";
  theS << Message_EndLine;
  dumpCode(theS, "Text Level : ", theEnt->TextLevel(), THE_LEVELS, 3);
  dumpCode(theS, "Preferred Text placement : ", theEnt->TextPlacement(), THE_PLACES, 3);
  dumpCode(theS, "Arrow Head Orientation : ", theEnt->ArrowHeadOrientation(), THE_ORIENTS, 2);
  theS << " Primary Dimension Value : " << theEnt->InitialValue() << Message_EndLine;
  const Standard_Integer aNb = theEnt->NbSupplementaryNotes();
  theS << " Number of Supplementary Notes : " << aNb << Message_EndLine;
  theS << "Supplementary Notes , "
       << " Start Index , "
       << " End   Index : " << Message_EndLine;
  if (aNb <= 0)
    theS << " (Empty List)";
  else
  {
    theS << " (Count : " << aNb << ")";
    if (theLevel == 4 || theLevel == -4)
      theS << " [content : ask level > 4]";
    else if (theLevel < 0)
    {
      theS << " :";
      for (Standard_Integer i = 1; i <= aNb; ++i)
        theS << " " << theEnt->EndIndex(i);
    }
  }
  theS << Message_EndLine;
  if (theLevel > 4)
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]: " << Message_EndLine;
      theS << "Supplementary Note : " << theEnt->SupplementaryNote(i) << ", Start Index : " << theEnt->StartIndex(i)
           << ", End Index : " << theEnt->EndIndex(i) << Message_EndLine;
    }
  theS << Message_EndLine;
}
