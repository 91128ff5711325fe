#include <IGESData_IGESModel.hxx>

#include <IGESData_BasicEditor.hxx>
#include <Interface_Static.hxx>
#include <Message_Msg.hxx>

#include <cstring>

IMPLEMENT_STANDARD_RTTI(IGESData_IGESModel, Interface_InterfaceModel)

namespace
{
// A two-digit field of a date text is above theMax (compared digit by digit).
Standard_Boolean aboveTwoDigits(const Standard_Character theFirst,
                                const Standard_Character theSecond,
                                const Standard_Integer   theMax)
{
  const Standard_Character aMaxFirst  = static_cast<Standard_Character>('0' + theMax / 10);
  const Standard_Character aMaxSecond = static_cast<Standard_Character>('0' + theMax % 10);
  return theFirst > aMaxFirst || (theFirst == aMaxFirst && theSecond > aMaxSecond);
}

// The date check of the header: one fail "XSTEP_57" at most.
void verifyDate(const Handle(TCollection_HAsciiString)& theDate,
                const Handle(Interface_Check)&          theCheck,
                const Standard_Integer                  theParam)
{
  if (theDate.IsNull())
  {
    // The parameter is named here too, so that the text reads whole.
    Message_Msg aMsg("XSTEP_57");
    aMsg.Arg(theParam);
    theCheck->SendFail(aMsg);
    return;
  }
  const Standard_Integer aLen = theDate->Length();
  Standard_Boolean       aBad = (aLen != 13 && aLen != 15) || !theDate->IsRealValue();
  if (!aBad)
  {
    const Standard_CString aText = theDate->ToCString();
    auto c = [aText](const Standard_Integer theRank) { return aText[theRank - 1]; };
    if (aLen == 13)
      aBad = aboveTwoDigits(c(3), c(4), 12) || aboveTwoDigits(c(5), c(6), 31) || c(7) != '.' || c(10) > '5'
          || c(12) >= '6' || aboveTwoDigits(c(8), c(9), 23);
    else
      aBad = aboveTwoDigits(c(5), c(6), 12) || aboveTwoDigits(c(7), c(8), 31) || c(9) != '.' || c(12) > '5'
          || c(14) > '5' || aboveTwoDigits(c(10), c(11), 23);
  }
  if (aBad)
  {
    Message_Msg aMsg("XSTEP_57");
    aMsg.Arg(theParam);
    theCheck->SendFail(aMsg);
  }
}

// A delimiter that a number or a Hollerith text could start with is refused.
Standard_Boolean isBadDelimiter(const Standard_Character theChar)
{
  const Standard_Integer aCode = static_cast<unsigned char>(theChar);
  if (aCode <= 32 || aCode >= 127)
    return Standard_True;
  return std::strchr("+-.0123456789DEH", theChar) != nullptr;
}
} // namespace

IGESData_IGESModel::IGESData_IGESModel()
    : myStart(new TColStd_HSequenceOfHAsciiString())
{
}

void IGESData_IGESModel::ClearHeader()
{
  myHeader = IGESData_GlobalSection();
  myStart  = new TColStd_HSequenceOfHAsciiString();
}

Standard_Integer IGESData_IGESModel::NbStartLines() const
{
  return myStart->Length();
}

Standard_CString IGESData_IGESModel::StartLine(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > myStart->Length())
    return "";
  const Handle(TCollection_HAsciiString)& aLine = myStart->Value(theNum);
  return aLine.IsNull() ? "" : aLine->ToCString();
}

void IGESData_IGESModel::ClearStartSection()
{
  myStart->Clear();
}

void IGESData_IGESModel::SetStartSection(const Handle(TColStd_HSequenceOfHAsciiString)& theList,
                                         const Standard_Boolean                         theCopy)
{
  if (!theCopy)
  {
    myStart = theList.IsNull() ? new TColStd_HSequenceOfHAsciiString() : theList;
    return;
  }
  myStart = new TColStd_HSequenceOfHAsciiString();
  if (theList.IsNull())
    return;
  const Standard_Integer aNb = theList->Length();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Handle(TCollection_HAsciiString)& aLine = theList->Value(i);
    myStart->Append(new TCollection_HAsciiString(aLine.IsNull() ? TCollection_AsciiString() : aLine->String()));
  }
}

void IGESData_IGESModel::AddStartLine(const Standard_CString theLine, const Standard_Integer theAtNum)
{
  Handle(TCollection_HAsciiString) aLine = new TCollection_HAsciiString(theLine != nullptr ? theLine : "");
  if (theAtNum < 1 || theAtNum > myStart->Length())
    myStart->Append(aLine);
  else
    myStart->InsertBefore(theAtNum, aLine);
}

void IGESData_IGESModel::SetGlobalSection(const IGESData_GlobalSection& theSection)
{
  myHeader = theSection;
}

Standard_Boolean IGESData_IGESModel::ApplyStatic(const Standard_CString theParam)
{
  if (theParam == nullptr || theParam[0] == '\0')
  {
    ApplyStatic("receiver");
    ApplyStatic("author");
    ApplyStatic("company");
    return Standard_True;
  }
  Standard_CString aName = nullptr;
  switch (theParam[0])
  {
    case 'r': aName = "write.iges.header.receiver"; break;
    case 'a': aName = "write.iges.header.author"; break;
    case 'c': aName = "write.iges.header.company"; break;
    default: return Standard_True;
  }
  const Standard_CString aValue = Interface_Static::CVal(aName);
  if (aValue == nullptr || aValue[0] == '\0')
    return Standard_False;
  const Handle(TCollection_HAsciiString) aString = new TCollection_HAsciiString(aValue);
  if (theParam[0] == 'r')
    myHeader.SetReceiveName(aString);
  else if (theParam[0] == 'a')
    myHeader.SetAuthorName(aString);
  else
    myHeader.SetCompanyName(aString);
  return Standard_True;
}

Handle(IGESData_IGESEntity) IGESData_IGESModel::Entity(const Standard_Integer theNum) const
{
  return Handle(IGESData_IGESEntity)::DownCast(Value(theNum));
}

Standard_Integer IGESData_IGESModel::DNum(const Handle(IGESData_IGESEntity)& theEntity) const
{
  const Standard_Integer aNum = Number(theEntity);
  return aNum == 0 ? 0 : 2 * aNum - 1;
}

void IGESData_IGESModel::GetFromAnother(const Handle(Interface_InterfaceModel)& theOther)
{
  const Handle(IGESData_IGESModel) anOther = Handle(IGESData_IGESModel)::DownCast(theOther);
  // Only an IGES model has an IGES header to give.
  if (anOther.IsNull())
    return;
  myHeader = anOther->GlobalSection();
  myHeader.CopyRefs();
  SetStartSection(anOther->StartSection(), Standard_True);
}

Handle(Interface_InterfaceModel) IGESData_IGESModel::NewEmptyModel() const
{
  return new IGESData_IGESModel();
}

void IGESData_IGESModel::VerifyCheck(Handle(Interface_Check)& theCheck) const
{
  if (theCheck.IsNull())
    theCheck = new Interface_Check();
  const IGESData_GlobalSection& G = myHeader;

  if (G.Separator() == G.EndMark())
    theCheck->SendFail(Message_Msg("XSTEP_40"));
  if (isBadDelimiter(G.Separator()))
    theCheck->SendFail(Message_Msg("XSTEP_41"));
  if (isBadDelimiter(G.EndMark()))
    theCheck->SendFail(Message_Msg("XSTEP_42"));

  if (G.MaxPower10Single() < 1)
    theCheck->SendFail(Message_Msg("XSTEP_43"));
  if (G.MaxDigitsSingle() < 1)
    theCheck->SendFail(Message_Msg("XSTEP_44"));
  if (G.MaxPower10Double() < 1)
    theCheck->SendFail(Message_Msg("XSTEP_45"));
  if (G.MaxDigitsDouble() < 1)
    theCheck->SendFail(Message_Msg("XSTEP_46"));

  if (G.Scale() <= 0.0)
    theCheck->SendFail(Message_Msg("XSTEP_47"));

  const Standard_Integer aUnitFlag = G.UnitFlag();
  if (aUnitFlag < 1 || aUnitFlag > 11)
    theCheck->SendFail(Message_Msg("XSTEP_48"));
  if (!G.UnitName().IsNull())
  {
    const Standard_CString aName = G.UnitName()->ToCString();
    Standard_Boolean       aOK   = Standard_True;
    switch (aUnitFlag)
    {
      case 1: aOK = std::strcmp(aName, "IN") == 0 || std::strcmp(aName, "INCH") == 0; break;
      case 3: break;
      case 2:
      case 4:
      case 5:
      case 6:
      case 7:
      case 8:
      case 9:
      case 10:
      case 11: aOK = std::strcmp(aName, IGESData_BasicEditor::UnitFlagName(aUnitFlag)) == 0; break;
      default: theCheck->SendFail(Message_Msg("XSTEP_48")); break;
    }
    if (!aOK)
      theCheck->SendFail(Message_Msg("XSTEP_51"));
  }
  else if (aUnitFlag == 3)
    theCheck->SendFail(Message_Msg("XSTEP_50"));

  verifyDate(G.Date(), theCheck, 18);

  if (G.Resolution() <= 0.0)
    theCheck->SendFail(Message_Msg("XSTEP_52"));
  if (G.IGESVersion() < 1 || G.IGESVersion() > IGESData_BasicEditor::IGESVersionMax())
    theCheck->SendWarning(Message_Msg("XSTEP_53"));
  if (G.DraftingStandard() < 0 || G.DraftingStandard() > IGESData_BasicEditor::DraftingMax())
    theCheck->SendWarning(Message_Msg("XSTEP_54"));
  if (G.IGESVersion() >= 9)
  {
    if (G.HasLastChangeDate())
      verifyDate(G.LastChangeDate(), theCheck, 25);
    else
      theCheck->SendWarning(Message_Msg("XSTEP_55"));
  }
}

void IGESData_IGESModel::SetLineWeights(const Standard_Real theDefaultWeight)
{
  const Standard_Integer aGrad   = myHeader.LineWeightGrad();
  Standard_Real          aWeight = myHeader.MaxLineWeight();
  Standard_Integer       aGrads  = aGrad;
  if (aGrad > 0)
  {
    aWeight /= aGrad;
    aGrads = 1;
  }
  const Standard_Integer aNb = NbEntities();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = Entity(i);
    if (!anEnt.IsNull())
      anEnt->SetLineWeight(theDefaultWeight, aWeight, aGrads);
  }
}

void IGESData_IGESModel::ClearLabels() {}

void IGESData_IGESModel::PrintLabel(const Handle(Standard_Transient)& theEntity,
                                    const Handle(Message_Messenger)&  theMessenger) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEntity);
  if (anEnt.IsNull())
  {
    theMessenger << "Null";
    return;
  }
  const Standard_Integer aNum = DNum(anEnt);
  if (aNum == 0)
    theMessenger << "??";
  else
    theMessenger << "D" << aNum;
}

void IGESData_IGESModel::PrintToLog(const Handle(Standard_Transient)& theEntity,
                                    const Handle(Message_Messenger)&  theMessenger) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEntity);
  if (anEnt.IsNull())
    return;
  const Standard_Integer aNum = DNum(anEnt);
  if (aNum == 0)
    theMessenger << "??";
  else
    theMessenger << " DE : " << aNum << " type : " << anEnt->TypeNumber();
}

void IGESData_IGESModel::PrintInfo(const Handle(Standard_Transient)& theEntity,
                                   const Handle(Message_Messenger)&  theMessenger) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEntity);
  if (anEnt.IsNull())
  {
    theMessenger << "(NOT IGES)";
    return;
  }
  const Standard_Integer aNum = DNum(anEnt);
  if (aNum == 0)
  {
    theMessenger << "??";
    return;
  }
  const Handle(Standard_Type) aType = Type(anEnt, 1);
  theMessenger << aNum << "type " << (aType.IsNull() ? "" : aType->Name());
}

Handle(TCollection_HAsciiString) IGESData_IGESModel::StringLabel(const Handle(Standard_Transient)& theEntity) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEntity);
  if (anEnt.IsNull())
    return new TCollection_HAsciiString("(NOT IGES)");
  const Standard_Integer aNum = DNum(anEnt);
  if (aNum == 0)
    return new TCollection_HAsciiString("D0...");
  TCollection_AsciiString aText("D");
  aText += TCollection_AsciiString(aNum);
  return new TCollection_HAsciiString(aText);
}

void IGESData_IGESModel::DumpHeader(const Handle(Message_Messenger)& S, const Standard_Integer) const
{
  const IGESData_GlobalSection& G = myHeader;
  S << "****    Dump of IGES Model , Start and Global Sections   ****" << Message_EndLine;
  const Standard_Integer aNbStart = NbStartLines();
  if (aNbStart > 0)
  {
    S << "****    Start Section : " << aNbStart << " Line(s)   ****" << "\n";
    for (Standard_Integer i = 1; i <= aNbStart; ++i)
      S << "[" << (i <= 9 ? " " : "") << i << "]:" << StartLine(i) << Message_EndLine;
  }
  S << "\n" << "****    Global Section    ****" << "\n";
  if (G.Separator() == ',')
    S << "[ 1]      Default Separator : ";
  else
    S << "[ 1]  Non Default Separator : ";
  S << static_cast<Standard_Integer>(static_cast<unsigned char>(G.Separator()));
  if (G.EndMark() == ';')
    S << "        [ 2]      Default End Mark  : ";
  else
    S << "        [ 2]  Non Default End Mark  : ";
  S << static_cast<Standard_Integer>(static_cast<unsigned char>(G.EndMark())) << "\n";

  if (!G.SendName().IsNull())
    S << "[ 3]  Sender                : " << G.SendName() << Message_EndLine;
  if (!G.FileName().IsNull())
    S << "[ 4]  (recorded) File Name  : " << G.FileName() << Message_EndLine;
  if (!G.SystemId().IsNull())
    S << "[ 5]  System Identification : " << G.SystemId() << Message_EndLine;
  if (!G.InterfaceVersion().IsNull())
    S << "[ 6]  Interface Version     : " << G.InterfaceVersion() << Message_EndLine;
  S << Message_EndLine;

  S << "[ 7]  Integer Bits          : " << G.IntegerBits() << "          Features for Reals : " << Message_EndLine;
  S << "[ 8]  Single Max.Power(10)  : " << G.MaxPower10Single() << "         [ 9]  Digits   : "
    << G.MaxDigitsSingle() << "\n";
  S << "[10]  Double Max.Power(10)  : " << G.MaxPower10Double() << "         [11]  Digits   : "
    << G.MaxDigitsDouble() << "\n\n";
  if (!G.ReceiveName().IsNull())
    S << "[12]  Receiver              : " << G.ReceiveName() << "\n";
  S << "[13]  Scale                 : " << G.Scale() << "\n";
  S << "[14]  Unit  Flag            : " << G.UnitFlag() << "    -> Value (in Veltrane units) = " << G.UnitValue()
    << "\n";
  if (!G.UnitName().IsNull())
    S << "[15]  Unit  Name            : " << G.UnitName() << "\n\n";
  S << "[16]  Line Weight  Gradient : " << G.LineWeightGrad() << "\n";
  S << "[17]  Line Weight  Max Value: " << G.MaxLineWeight() << "\n";
  if (!G.Date().IsNull())
    S << "[18]  (Creation) Date       : " << G.Date() << "  i.e. "
      << IGESData_GlobalSection::NewDateString(G.Date(), 1) << "\n";
  S << "[19]  Resolution            : " << G.Resolution() << "\n";
  if (G.HasMaxCoord())
    S << "[20]  Maximum Coord         : " << G.MaxCoord() << "\n\n";
  else
    S << "[20]  Maximum Coord           not defined" << "\n\n";
  if (!G.AuthorName().IsNull())
    S << "[21]  Author                : " << G.AuthorName() << "\n";
  if (!G.CompanyName().IsNull())
    S << "[22]  Company               : " << G.CompanyName() << "\n";
  S << "[23]  IGES Version Number   : " << G.IGESVersion() << "   -> Name : "
    << IGESData_BasicEditor::IGESVersionName(G.IGESVersion()) << "\n";
  S << "[24]  Drafting Standard     : " << G.DraftingStandard();
  if (G.DraftingStandard() > 0)
    S << "   -> Name : " << IGESData_BasicEditor::DraftingName(G.DraftingStandard());
  S << Message_EndLine;
  if (G.HasLastChangeDate())
    S << "[25]  Last Change Date      : " << G.LastChangeDate() << "  i.e. "
      << IGESData_GlobalSection::NewDateString(G.LastChangeDate(), 1) << Message_EndLine;
  else
    S << "[25]  Last Change Date        not defined (version IGES < 5.1)" << Message_EndLine;
  if (G.HasApplicationProtocol())
    S << "[26]  Application Protocol  : " << G.ApplicationProtocol() << Message_EndLine;
  S << " ****     End of Dump      ****" << Message_EndLine;
}
