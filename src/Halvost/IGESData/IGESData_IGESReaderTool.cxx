/*
 * Turns the records held by IGESData_IGESReaderData into the entities and header of an IGES model.
 * Entities are first created from the record types, then the model header is filled, and only then
 * are the records read one at a time: directory part, own parameters, associativities, properties.
 * The number and type of the current record are kept in fields that the reading steps use for
 * their messages, so they must be set before those steps run. Problems go into a check: a bad
 * directory pointer is a warning, while unusable parameters are a failure.
 */
#include <IGESData_IGESReaderTool.hxx>

#include <IGESData_ColorEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_ReadWriteModule.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <Interface_Check.hxx>
#include <Message_Msg.hxx>

#include <string>

namespace
{
// Sends a keyed message with integer arguments.  When the key has no text
// (no message file loaded) the message is kept as a literal made of the key
// and its arguments, with the key as original, so that nothing is lost.
void sendKeyed(const Handle(Interface_Check)&          theCheck,
               const Standard_Boolean                  theIsFail,
               const char*                             theKey,
               std::initializer_list<Standard_Integer> theArgs = {})
{
  Message_Msg aMsg(theKey);
  if (aMsg.IsKnown())
  {
    for (const Standard_Integer anArg : theArgs)
      aMsg.Arg(anArg);
    if (theIsFail)
      theCheck->SendFail(aMsg);
    else
      theCheck->SendWarning(aMsg);
    return;
  }
  // Key XSTEP_29 with 7 and 110 gives the text "XSTEP_29 : 7, 110"; without arguments the text is
  // the bare key.
  std::string aText(theKey);
  Standard_Boolean isFirst = Standard_True;
  for (const Standard_Integer anArg : theArgs)
  {
    aText += isFirst ? " : " : ", ";
    aText += std::to_string(anArg);
    isFirst = Standard_False;
  }
  if (theIsFail)
    theCheck->AddFail(aText.c_str(), theKey);
  else
    theCheck->AddWarning(aText.c_str(), theKey);
}

// The integer of a parameter text ("%d" like, saturated); false without a
// digit.
Standard_Boolean textInteger(const Standard_CString theText, long long& theValue)
{
  // Only leading blanks are skipped, and theText must not be null. Characters after the digits are
  // ignored, so "12AB" gives 12. When false is returned, theValue is left as it was.
  const char* p = theText;
  while (*p == ' ')
    ++p;
  Standard_Boolean isNegative = Standard_False;
  if (*p == '+' || *p == '-')
  {
    isNegative = *p == '-';
    ++p;
  }
  if (*p < '0' || *p > '9')
    return Standard_False;
  long long aValue = 0;
  // Digits past the limit are consumed but not added, so the product cannot overflow. Fourteen
  // nines stop at 9999999999, which is still beyond a 32-bit integer and so cannot be mistaken for
  // a valid number.
  for (; *p >= '0' && *p <= '9'; ++p)
    if (aValue < 4000000000LL)
      aValue = aValue * 10 + (*p - '0');
  theValue = isNegative ? -aValue : aValue;
  return Standard_True;
}

Standard_Boolean hasVisibleChar(const Standard_Character* theText)
{
  // Stops at the end mark or after the eight characters of a directory text field. The cast
  // matters where char is signed: a character above 127 would be negative there and count as
  // blank.
  for (Standard_Integer i = 0; i < 8 && theText[i] != '\0'; ++i)
    if (static_cast<unsigned char>(theText[i]) > 32)
      return Standard_True;
  return Standard_False;
}
} // namespace

IGESData_IGESReaderTool::IGESData_IGESReaderTool(const Handle(IGESData_IGESReaderData)& theData,
                                                 const Handle(IGESData_Protocol)&       theProtocol)
    : myIGESData(theData),
      myGLib(theProtocol),
      myRLib(theProtocol),
      myCNum(0),
      myStage(IGESData_ReadDir),
      myMaxWeight(0.0),
      myGradWeight(0)
{
  SetData(theData, theProtocol);
}

void IGESData_IGESReaderTool::Prepare(const Handle(IGESData_FileRecognizer)& theRecognizer)
{
  if (myIGESData.IsNull())
    return;
  // The order counts: the record numbers and the recognizer must be in place before SetEntities,
  // because Recognize consults myReco.
  myIGESData->SetEntityNumbers();
  myReco = theRecognizer;
  SetEntities();
  // One list serves all records; AnalyseRecord finds its own part of it by first rank and count.
  myList = myIGESData->Params(0);
}

Standard_Boolean IGESData_IGESReaderTool::Recognize(const Standard_Integer      theNum,
                                                    Handle(Interface_Check)&    theCheck,
                                                    Handle(Standard_Transient)& theEnt)
{
  // Three sources are tried in turn: the recognizer if there is one, then the libraries of the
  // protocol, then the unknown entity of the protocol. The first that yields an entity wins, so a
  // recognizer can override the libraries. False is returned only when even the last gives null.
  myCNum  = theNum;
  myCType = myIGESData->DirType(theNum);
  if (!myReco.IsNull())
  {
    Handle(IGESData_IGESEntity) anEnt;
    if (myReco->Evaluate(myCType, anEnt))
    {
      theEnt = anEnt;
      return Standard_True;
    }
  }
  if (RecognizeByLib(theNum, myGLib, myRLib, theCheck, theEnt))
    return Standard_True;
  theEnt = UnknownEntity();
  return !theEnt.IsNull();
}

void IGESData_IGESReaderTool::BeginRead(const Handle(Interface_InterfaceModel)& theModel)
{
  const Handle(IGESData_IGESModel) aModel = Handle(IGESData_IGESModel)::DownCast(theModel);
  if (aModel.IsNull() || myIGESData.IsNull())
    return;
  // The list of lines is shared with the reader data, not copied, so a change made through one
  // shows in the other. The header must be set before records are read, since ReadDir uses the
  // weights computed below.
  aModel->SetStartSection(myIGESData->StartSection(), Standard_False);
  aModel->SetGlobalSection(myIGESData->GlobalSection());

  // A new check gathers what the model already had, then the messages of the global section, so
  // replacing the model's check at the end loses neither.
  Handle(Interface_Check) aCheck = new Interface_Check();
  aCheck->GetMessages(aModel->GlobalCheck());
  aCheck->GetMessages(myIGESData->GlobalCheck());

  const IGESData_GlobalSection& aGS    = myIGESData->GlobalSection();
  const Standard_Integer        aGrads = aGS.LineWeightGrad();
  // Reduced here to the weight of one gradation, which is why myGradWeight becomes 1: a maximum of
  // 2.0 over 4 gradations leaves 0.5. A count of zero or less would make the division meaningless,
  // so the maximum is then kept whole and a warning added.
  myMaxWeight                          = aGS.MaxLineWeight();
  if (aGrads > 0)
    myMaxWeight /= aGrads;
  else
  {
    const std::string aText =
      "Global section : " + std::to_string(aGrads) + " line weight gradations, taken as 1";
    aCheck->AddWarning(aText.c_str(), "Global section : %d line weight gradations, taken as 1");
  }
  myGradWeight = 1;
  aModel->SetGlobalCheck(aCheck);
}

Standard_Boolean IGESData_IGESReaderTool::AnalyseRecord(const Standard_Integer            theNum,
                                                        const Handle(Standard_Transient)& theEnt,
                                                        Handle(Interface_Check)&          theCheck)
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anEnt.IsNull() || myIGESData.IsNull())
    return Standard_False;
  if (theCheck.IsNull())
    theCheck = new Interface_Check(theEnt);
  // The record being read; LoadModel reads records after all of them were
  // recognised, so the current number and type are set again here.
  myCNum  = theNum;
  myCType = myIGESData->DirType(theNum);

  // Emptied first, so that nothing from before mixes with what is read now.
  anEnt->Clear();
  const Handle(IGESData_UndefinedEntity) anUndef = Handle(IGESData_UndefinedEntity)::DownCast(anEnt);
  if (!anUndef.IsNull())
  {
    // A copy, so that changes made to the part by the undefined entity's own ReadDir reach the
    // common ReadDir below but not the stored directory.
    IGESData_DirPart aDP = myIGESData->DirPart(theNum);
    anUndef->ReadDir(myIGESData, aDP, theCheck);
    ReadDir(anEnt, myIGESData, aDP, theCheck);
  }
  else
    ReadDir(anEnt, myIGESData, myIGESData->DirPart(theNum), theCheck);

  myStage                    = IGESData_ReadDir;
  const Standard_Integer aNb = myIGESData->NbParams(theNum);
  // Record 1 starts at rank 1; a later one starts just after the rank given for the record before
  // it. If ParamFirstRank(2) is 12, record 3 starts at 13.
  const Standard_Integer aFirst = theNum == 1 ? 1 : myIGESData->ParamFirstRank(theNum - 1) + 1;
  if (aNb == 0)
  {
    // An undefined entity may stand on its directory part alone; for other entities a record
    // without parameters is a failure.
    if (!anUndef.IsNull())
      return Standard_True;
    sendKeyed(theCheck, Standard_True, "XSTEP_27", {myCNum});
    return Standard_False;
  }
  if (myList.IsNull() || aFirst < 1 || aFirst > myList->Length())
  {
    sendKeyed(theCheck, Standard_True, "XSTEP_27", {myCNum});
    return Standard_False;
  }
  // The first parameter repeats the entity type. It must be an integer equal to the type that
  // ReadDir has just set from the directory, so ReadDir has to run before this test: a directory
  // type of 110 with a first parameter of 116 fails.
  const Interface_ParamList::ParamView aTypeParam = myList->View(aFirst);
  long long                      aTypeNum   = 0;
  if (aTypeParam.ParamType() != Interface_ParamInteger || !textInteger(aTypeParam.CValue(), aTypeNum)
      || aTypeNum != anEnt->TypeNumber())
  {
    sendKeyed(theCheck, Standard_True, "XSTEP_28", {myCNum});
    return Standard_False;
  }

  IGESData_ParamReader aPR(myList, theCheck, aFirst, aNb, theNum);
  myStage = IGESData_ReadOwn;
  ReadOwnParams(anEnt, myIGESData, aPR);
  // The code that read the own parameters may have moved the reader on, or ended it, by itself.
  // The stage is advanced only if it still stands at ReadOwn, so that no stage is skipped; ReadEnd
  // means no associativities or properties follow.
  if (aPR.Stage() == IGESData_ReadOwn)
    aPR.NextStage();
  myStage = aPR.Stage();
  if (myStage != IGESData_ReadEnd)
  {
    ReadAssocs(anEnt, myIGESData, aPR);
    if (aPR.Stage() == IGESData_ReadAssocs)
      aPR.NextStage();
    myStage = aPR.Stage();
    if (myStage != IGESData_ReadEnd)
      ReadProps(anEnt, myIGESData, aPR);
    myStage = aPR.Stage();
  }
  // A failure reported at any step, the directory part included, makes the result false; warnings
  // do not.
  return !theCheck->HasFailed();
}

void IGESData_IGESReaderTool::EndRead(const Handle(Interface_InterfaceModel)&) {}

Handle(IGESData_IGESEntity) IGESData_IGESReaderTool::designated(const Handle(IGESData_IGESReaderData)& theData,
                                                                const long long thePointer) const
{
  // Directory-entry numbers are odd, 2n - 1 for record n: 7 gives record 4, while 0, 8 or a
  // negative number gives null. The arithmetic is done in long long because adding 1 to the
  // largest 32-bit integer would overflow, and the range is tested before the value is narrowed.
  if (thePointer < 1 || (thePointer % 2) == 0)
    return Handle(IGESData_IGESEntity)();
  const long long aNum = (thePointer + 1) / 2;
  if (aNum > theData->NbRecords())
    return Handle(IGESData_IGESEntity)();
  // Relies on the entities being bound to their records beforehand, which lets a pointer lead to a
  // later record. An entity that is not an IGES one gives null.
  return Handle(IGESData_IGESEntity)::DownCast(theData->BoundEntity(static_cast<Standard_Integer>(aNum)));
}

void IGESData_IGESReaderTool::ReadDir(const Handle(IGESData_IGESEntity)&     theEnt,
                                      const Handle(IGESData_IGESReaderData)& theData,
                                      const IGESData_DirPart&                theDP,
                                      Handle(Interface_Check)&               theCheck) const
{
  // Relies on myCNum and myCType, which AnalyseRecord sets, for its messages.
  if (theCheck.IsNull())
    theCheck = new Interface_Check(theEnt);
  Standard_Integer   v[17];
  Standard_Character aRes1[9], aRes2[9], aLabel[9], aSubs[9];
  theDP.Values(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
               v[15], v[16], aRes1, aRes2, aLabel, aSubs);
  const Standard_Integer aType = myCType.Type();

  theEnt->InitTypeAndForm(v[0], v[16]);

  Handle(IGESData_IGESEntity) aStructure;
  // Only a negative value is a pointer here. It is widened before the sign is changed, because the
  // smallest 32-bit integer has no positive counterpart; the same is done for line font, level and
  // colour.
  if (v[2] < 0)
  {
    aStructure = designated(theData, -static_cast<long long>(v[2]));
    if (aStructure.IsNull())
    {
      const std::string aText = "Record " + std::to_string(myCNum) + " (type " + std::to_string(aType)
                                + ") : structure pointer " + std::to_string(-static_cast<long long>(v[2]))
                                + " designates no entity";
      theCheck->AddWarning(aText.c_str(), "Record %d (type %d) : structure pointer %d designates no entity");
    }
  }

  // A negative value points to a definition entity, any other is a plain font number. An entity of
  // the wrong class gives a warning but is still recorded for field 4; aDes is null when the
  // pointer leads nowhere.
  if (v[3] < 0)
  {
    const Handle(IGESData_IGESEntity)     aDes  = designated(theData, -static_cast<long long>(v[3]));
    const Handle(IGESData_LineFontEntity) aFont = Handle(IGESData_LineFontEntity)::DownCast(aDes);
    if (!aFont.IsNull())
      theEnt->InitLineFont(aFont, 0);
    else
    {
      sendKeyed(theCheck, Standard_False, "XSTEP_29", {myCNum, aType});
      theEnt->InitDirFieldEntity(4, aDes);
    }
  }
  else
    theEnt->InitLineFont(Handle(IGESData_LineFontEntity)(), v[3]);

  if (v[4] < 0)
  {
    const Handle(IGESData_IGESEntity)      aDes  = designated(theData, -static_cast<long long>(v[4]));
    const Handle(IGESData_LevelListEntity) aList = Handle(IGESData_LevelListEntity)::DownCast(aDes);
    // A list goes with level -1, not 0 as for fonts and colours, since 0 is passed as a level
    // number by the other branch.
    if (!aList.IsNull())
      theEnt->InitLevel(aList, -1);
    else
    {
      sendKeyed(theCheck, Standard_False, "XSTEP_30", {myCNum, aType});
      theEnt->InitDirFieldEntity(5, aDes);
    }
  }
  else
    theEnt->InitLevel(Handle(IGESData_LevelListEntity)(), v[4]);

  // View, transformation and label display are positive pointers, with 0 for none. A negative
  // value therefore designates nothing and gives the warning.
  if (v[5] != 0)
  {
    const Handle(IGESData_IGESEntity)     aDes  = designated(theData, v[5]);
    const Handle(IGESData_ViewKindEntity) aView = Handle(IGESData_ViewKindEntity)::DownCast(aDes);
    if (!aView.IsNull())
      theEnt->InitView(aView);
    else
    {
      sendKeyed(theCheck, Standard_False, "XSTEP_31", {myCNum, aType});
      theEnt->InitDirFieldEntity(6, aDes);
    }
  }

  if (v[6] != 0)
  {
    const Handle(IGESData_IGESEntity)   aDes    = designated(theData, v[6]);
    const Handle(IGESData_TransfEntity) aTransf = Handle(IGESData_TransfEntity)::DownCast(aDes);
    if (!aTransf.IsNull())
      theEnt->InitTransf(aTransf);
    else
    {
      sendKeyed(theCheck, Standard_False, "XSTEP_32", {myCNum, aType});
      theEnt->InitDirFieldEntity(7, aDes);
    }
  }

  Handle(IGESData_IGESEntity)         aLabelDes;
  Handle(IGESData_LabelDisplayEntity) aLabelDisplay;
  if (v[7] != 0)
  {
    aLabelDes     = designated(theData, v[7]);
    aLabelDisplay = Handle(IGESData_LabelDisplayEntity)::DownCast(aLabelDes);
    if (aLabelDisplay.IsNull())
      sendKeyed(theCheck, Standard_False, "XSTEP_33", {myCNum, aType});
  }

  theEnt->InitStatus(v[8], v[9], v[10], v[11]);

  // Same rule as the line font, but the numbering differs: the colour is v[14] here and field 13
  // for InitDirFieldEntity, whereas for fields 4 to 8 the field number is the index plus one.
  if (v[14] < 0)
  {
    const Handle(IGESData_IGESEntity)  aDes   = designated(theData, -static_cast<long long>(v[14]));
    const Handle(IGESData_ColorEntity) aColor = Handle(IGESData_ColorEntity)::DownCast(aDes);
    if (!aColor.IsNull())
      theEnt->InitColor(aColor, 0);
    else
    {
      sendKeyed(theCheck, Standard_False, "XSTEP_34", {myCNum, aType});
      theEnt->InitDirFieldEntity(13, aDes);
    }
  }
  else
    theEnt->InitColor(Handle(IGESData_ColorEntity)(), v[14]);

  theEnt->InitMisc(aStructure, aLabelDisplay, v[13]);
  // Comes after InitMisc, which gets only an entity of the right class: field 8 is thus given last
  // whatever the pointer designates, or null.
  theEnt->InitDirFieldEntity(8, aLabelDes);

  Handle(TCollection_HAsciiString) aLabelText;
  if (hasVisibleChar(aLabel))
    aLabelText = new TCollection_HAsciiString(aLabel);
  // The subscript is -1 when the field is blank, its number when it starts with one, and 0 when it
  // holds other visible text: "      12" gives 12 and "AB" gives 0.
  Standard_Integer aSubscript = -1;
  if (hasVisibleChar(aSubs))
  {
    long long aValue = 0;
    if (textInteger(aSubs, aValue))
      aSubscript = static_cast<Standard_Integer>(aValue); // at most 8 digits
    else
      aSubscript = 0;
  }
  theEnt->SetLabel(aLabelText, aSubscript);

  // Must follow InitMisc, which gives the entity its line weight number v[13], since the weight
  // value is worked out from that number.
  theEnt->SetLineWeight(theData->DefaultLineWeight(), myMaxWeight, myGradWeight);
}

void IGESData_IGESReaderTool::ReadOwnParams(const Handle(IGESData_IGESEntity)&     theEnt,
                                            const Handle(IGESData_IGESReaderData)& theData,
                                            IGESData_ParamReader&                  thePR) const
{
  Handle(Interface_ReaderModule) aModule;
  Standard_Integer               aCase = 0;
  // The library gives both the module and the case number by which that module knows the entity's
  // type. A module that is not an IGES one is passed over, and the undefined entity, which reads
  // its own parameters, is tried next.
  if (myRLib.Select(theEnt, aModule, aCase))
  {
    const Handle(IGESData_ReadWriteModule) anIGESModule = Handle(IGESData_ReadWriteModule)::DownCast(aModule);
    if (!anIGESModule.IsNull())
    {
      anIGESModule->ReadOwnParams(aCase, theEnt, theData, thePR);
      return;
    }
  }
  const Handle(IGESData_UndefinedEntity) anUndef = Handle(IGESData_UndefinedEntity)::DownCast(theEnt);
  if (!anUndef.IsNull())
  {
    anUndef->ReadOwnParams(theData, thePR);
    return;
  }
  // An entity that nothing reads: its parameters would be lost silently.
  Handle(Interface_Check) aCheck = thePR.Check();
  sendKeyed(aCheck, Standard_True, "XSTEP_36", {myCNum, myCType.Type()});
}

void IGESData_IGESReaderTool::ReadAssocs(const Handle(IGESData_IGESEntity)&     theEnt,
                                         const Handle(IGESData_IGESReaderData)& theData,
                                         IGESData_ParamReader&                  thePR) const
{
  // Both lists have the same layout, a count followed by that many pointers, associativities
  // first. In 2, 11, 15, 1, 21 the associativities are entities 6 and 8 and the only property is
  // entity 11.
  readList(theEnt, theData, thePR, Standard_False);
}

void IGESData_IGESReaderTool::ReadProps(const Handle(IGESData_IGESEntity)&     theEnt,
                                        const Handle(IGESData_IGESReaderData)& theData,
                                        IGESData_ParamReader&                  thePR) const
{
  readList(theEnt, theData, thePR, Standard_True);
}

void IGESData_IGESReaderTool::readList(const Handle(IGESData_IGESEntity)&     theEnt,
                                       const Handle(IGESData_IGESReaderData)& theData,
                                       IGESData_ParamReader&                  thePR,
                                       const Standard_Boolean                 theProps) const
{
  // The trailing lists may be left out: running out of parameters ends the reading without a
  // message.
  if (thePR.CurrentNumber() > thePR.NbParams())
  {
    thePR.EndAll();
    return;
  }
  // An undefined count is skipped and means no list, so the reader stands at the next parameter.
  if (!thePR.DefinedElseSkip())
    return;
  Standard_Integer aCount = 0;
  if (!thePR.ReadInteger(thePR.Current(), aCount) || aCount < 0)
  {
    thePR.SendFail(Message_Msg(theProps ? "XSTEP_221" : "XSTEP_220"));
    return;
  }
  // The count has been consumed by now, so the property count can follow directly.
  if (aCount == 0)
    return;
  // A list of several pointers that runs past the parameters is not read.
  if (aCount > 1 && !IGESData_ToolHelpers::Fits(thePR, aCount))
  {
    thePR.SendFail(Message_Msg(theProps ? "XSTEP_221" : "XSTEP_220"));
    return;
  }
  // The message is made only for a list that is read (most entities have none).
  Message_Msg aMsg(theProps ? "XSTEP_38" : "XSTEP_37");
  aMsg.Arg(myCNum);
  aMsg.Arg(myCType.Type());
  Interface_EntityList aList;
  // When the pointers cannot be read, the entity is given no list at all.
  if (!thePR.ReadEntList(theData, thePR.CurrentList(aCount), aMsg, aList, Standard_False))
    return;
  if (theProps)
    theEnt->LoadProperties(aList);
  else
    theEnt->LoadAssociativities(aList);
}
