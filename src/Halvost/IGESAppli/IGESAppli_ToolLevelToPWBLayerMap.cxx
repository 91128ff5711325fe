/*
 * Handles a table of level-to-layer definitions, in which a row joins two integers and two texts.
 * Reading spreads the rows over four parallel arrays with bounds 1 to the number of definitions,
 * and one index addresses the same row in them. Writing, copying and dumping walk the rows through
 * the entity's accessors with that same index. The number of definitions is separate from the
 * property count, which is carried along without being compared with anything here.
 */
#include <IGESAppli_ToolLevelToPWBLayerMap.hxx>

#include <IGESAppli_PropertyRules.hxx>
#include <IGESAppli_TextLists.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolLevelToPWBLayerMap::ReadOwnParams(const Handle(IGESAppli_LevelToPWBLayerMap)& theEnt,
                                                     const Handle(IGESData_IGESReaderData)&,
                                                     IGESData_ParamReader& thePR) const
{
  Standard_Integer                        aNbPropVal = 0;
  // These four handles stay null unless a usable number of definitions is read, and Init receives
  // them in that state.
  Handle(TColStd_HArray1OfInteger)        aLevelNumbers, aLayerNumbers;
  Handle(Interface_HArray1OfHAsciiString) aNativeLevels, aLevelIdents;
  thePR.ReadInteger(thePR.Current(), "Number of property values", aNbPropVal);
  Standard_Integer                        aNb = 0;
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of definitions", aNb, 4);
  // A count that is too large gets its own report, and testing it first keeps it from also being
  // reported as not positive. Zero falls into the second branch and is a failure too.
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of definitions");
  else if (aNb < 1)
    thePR.AddFail("Number of definitions: Not Positive", "");
  else
  {
    // The integer arrays start filled with 0 and the text arrays with null handles, so a row whose
    // read fails keeps a defined value and the following rows keep their index.
    aLevelNumbers = new TColStd_HArray1OfInteger(1, aNb, 0);
    aNativeLevels = new Interface_HArray1OfHAsciiString(1, aNb);
    aLayerNumbers = new TColStd_HArray1OfInteger(1, aNb, 0);
    aLevelIdents  = new Interface_HArray1OfHAsciiString(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Standard_Integer                 aVal = 0;
      Handle(TCollection_HAsciiString) aText;
      // aVal serves both integer reads of the row. SetValue is reached only after a successful
      // read, so a failed layer read leaves 0 in its slot and does not store the level number
      // again.
      if (thePR.ReadInteger(thePR.Current(), "Exchange File Level Number", aVal))
        aLevelNumbers->SetValue(i, aVal);
      if (thePR.ReadText(thePR.Current(), "Native Level Identification", aText))
        aNativeLevels->SetValue(i, aText);
      if (thePR.ReadInteger(thePR.Current(), "Physical Layer Number", aVal))
        aLayerNumbers->SetValue(i, aVal);
      // A separate handle is used for the second text, so the native level text is not carried
      // into this read.
      Handle(TCollection_HAsciiString) anIdent;
      if (thePR.ReadText(thePR.Current(), "Exchange File Level Identification", anIdent))
        aLevelIdents->SetValue(i, anIdent);
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aLevelNumbers, aNativeLevels, aLayerNumbers, aLevelIdents);
}

void IGESAppli_ToolLevelToPWBLayerMap::WriteOwnParams(const Handle(IGESAppli_LevelToPWBLayerMap)& theEnt,
                                                      IGESData_IGESWriter&                        theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->NbLevelToLayerDefs());
  // The four values go out row by row, not array by array, because ReadOwnParams expects them
  // interleaved in exactly this order.
  for (Standard_Integer i = 1; i <= theEnt->NbLevelToLayerDefs(); ++i)
  {
    theIW.Send(theEnt->ExchangeFileLevelNumber(i));
    theIW.Send(theEnt->NativeLevel(i));
    theIW.Send(theEnt->PhysicalLayerNumber(i));
    theIW.Send(theEnt->ExchangeFileLevelIdent(i));
  }
}

void IGESAppli_ToolLevelToPWBLayerMap::OwnShared(const Handle(IGESAppli_LevelToPWBLayerMap)&,
                                                 Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESAppli_ToolLevelToPWBLayerMap::DirChecker(const Handle(IGESAppli_LevelToPWBLayerMap)&) const
{
  // The last argument is true here, while the level function and line widening checkers pass false
  // for the same shared rules.
  return IGESAppli_PropertyRules::Checker(406, 24, Standard_True);
}

// Nothing is reported at this stage; a number of definitions that is too large or not positive is
// already reported while reading.
void IGESAppli_ToolLevelToPWBLayerMap::OwnCheck(const Handle(IGESAppli_LevelToPWBLayerMap)&,
                                                const Interface_ShareTool&,
                                                Handle(Interface_Check)&) const
{
}

void IGESAppli_ToolLevelToPWBLayerMap::OwnCopy(const Handle(IGESAppli_LevelToPWBLayerMap)& theFrom,
                                               const Handle(IGESAppli_LevelToPWBLayerMap)& theTo,
                                               Interface_CopyTool&) const
{
  const Standard_Integer                  aNb = theFrom->NbLevelToLayerDefs();
  Handle(TColStd_HArray1OfInteger)        aLevelNumbers, aLayerNumbers;
  Handle(Interface_HArray1OfHAsciiString) aNativeLevels, aLevelIdents;
  // With no definitions the handles stay null, the same form that ReadOwnParams passes to Init.
  if (aNb > 0)
  {
    // No fill value is needed for the integers, because the loop below sets the slots from 1 to
    // aNb without a condition.
    aLevelNumbers = new TColStd_HArray1OfInteger(1, aNb);
    aNativeLevels = new Interface_HArray1OfHAsciiString(1, aNb);
    aLayerNumbers = new TColStd_HArray1OfInteger(1, aNb);
    aLevelIdents  = new Interface_HArray1OfHAsciiString(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aLevelNumbers->SetValue(i, theFrom->ExchangeFileLevelNumber(i));
      // Texts go through CopyText while the integers are passed directly, since a text is held by
      // handle and a plain assignment would share it with the source.
      aNativeLevels->SetValue(i, IGESData_ToolHelpers::CopyText(theFrom->NativeLevel(i)));
      aLayerNumbers->SetValue(i, theFrom->PhysicalLayerNumber(i));
      aLevelIdents->SetValue(i, IGESData_ToolHelpers::CopyText(theFrom->ExchangeFileLevelIdent(i)));
    }
  }
  theTo->Init(theFrom->NbPropertyValues(), aLevelNumbers, aNativeLevels, aLayerNumbers, aLevelIdents);
}

void IGESAppli_ToolLevelToPWBLayerMap::OwnDump(const Handle(IGESAppli_LevelToPWBLayerMap)& theEnt,
                                               const IGESData_IGESDumper&,
                                               const Handle(Message_Messenger)& theS,
                                               const Standard_Integer           theLevel) const
{
  const Standard_Integer aNb = theEnt->NbLevelToLayerDefs();
  theS << "IGESAppli_LevelToPWBLayerMap" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Exchange File Level Number : " << Message_EndLine;
  theS << "Native Level Identification : " << Message_EndLine;
  theS << "Physical Layer Number : " << Message_EndLine;
  theS << "Exchange File Level Identification : ";
  // The level is passed with its sign reversed. The lambda fetches a text by its 1-based index, so
  // the list needs no array of its own.
  IGESAppli_TextLists::Dump(theS, -theLevel, aNb,
                            [&](const Standard_Integer i) { return theEnt->ExchangeFileLevelIdent(i); });
  theS << Message_EndLine;
  // Row details need a level above 4. At level 4 the output ends after the headings, while at
  // level 5 a table of two rows continues with blocks [1] and [2].
  if (theLevel <= 4)
    return;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    theS << "[" << i << "]: " << Message_EndLine;
    theS << "Exchange File Level Number : " << theEnt->ExchangeFileLevelNumber(i) << Message_EndLine;
    theS << "Native Level Identification : ";
    IGESData_ToolHelpers::DumpText(theS, theEnt->NativeLevel(i));
    theS << Message_EndLine;
    theS << "Physical Layer Number : " << theEnt->PhysicalLayerNumber(i) << Message_EndLine;
    theS << "Exchange File Level Identification : ";
    IGESData_ToolHelpers::DumpText(theS, theEnt->ExchangeFileLevelIdent(i));
    theS << Message_EndLine;
  }
}
