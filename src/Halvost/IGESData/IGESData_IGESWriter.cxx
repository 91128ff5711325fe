#include <IGESData_IGESWriter.hxx>

#include <IGESData_ColorEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <Interface_InterfaceError.hxx>
#include <Standard_AllocationFailure.hxx>
#include <Standard_OutOfMemory.hxx>

#include <charconv>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace
{
const Standard_Integer THE_MAX_SEQUENCE = 9999999; // 7 columns of sequence number

// The byte that stands for theChar in the scrambled variant.
inline Standard_Character scrambled(const Standard_Character theChar)
{
  const unsigned aCode = static_cast<unsigned char>(theChar);
  if (aCode >= 128)
    return theChar;
  return static_cast<Standard_Character>(0x80 | ((aCode + 37) % 128));
}

// Fits in an 8-column integer field.
inline Standard_Boolean fitsEight(const Standard_Integer theValue)
{
  return theValue >= -9999999 && theValue <= 99999999;
}

inline Standard_Boolean fitsTwo(const Standard_Integer theValue)
{
  return theValue >= 0 && theValue <= 99;
}

Standard_Boolean hasLineEnd(const Standard_CString theText)
{
  return std::strpbrk(theText, "\r\n") != nullptr;
}

// The parameter lines fit in 64 columns and hold no line end.
Standard_Boolean paramLinesFit(const std::string& theText, const std::vector<std::size_t>& theEnds)
{
  std::size_t aStart = 0;
  for (const std::size_t anEnd : theEnds)
  {
    if (anEnd - aStart > 64)
      return Standard_False;
    aStart = anEnd;
  }
  return theText.find_first_of("\r\n") == std::string::npos;
}

// Appends the first theLength characters of theText to theLine, up to a NUL
// among them.
inline void appendText(std::string& theLine, const Standard_CString theText, const std::size_t theLength)
{
  const void* aNul = std::memchr(theText, '\0', theLength);
  theLine.append(theText, aNul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(aNul) - theText) : theLength);
}

Standard_Boolean linesFit(const Handle(TColStd_HSequenceOfHAsciiString)& theLines, const Standard_Integer theMax)
{
  if (theLines.IsNull())
    return Standard_True;
  const Standard_Integer aNb = theLines->Length();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Handle(TCollection_HAsciiString)& aLine = theLines->Value(i);
    if (!aLine.IsNull() && (aLine->Length() > theMax || hasLineEnd(aLine->ToCString())))
      return Standard_False;
  }
  return Standard_True;
}

// The records gathered in blocks, each block written at once.
class RecordOutput
{
public:
  RecordOutput(Standard_OStream& theStream, const Standard_Boolean theScrambled)
      : myStream(theStream),
        myScrambled(theScrambled)
  {
  }

  // Writes one record (already 80 characters) and its line end.
  void Put(const Standard_CString theRecord)
  {
    if (myLength + 81 > THE_BLOCK)
      Flush();
    Standard_Character* anOut = myBlock + myLength;
    if (myScrambled)
    {
      for (Standard_Integer i = 0; i < 80; ++i)
        anOut[i] = scrambled(theRecord[i]);
    }
    else
      std::memcpy(anOut, theRecord, 80);
    anOut[80] = '\n';
    myLength += 81;
  }

  void Flush()
  {
    if (myLength > 0)
      myStream.write(myBlock, static_cast<std::streamsize>(myLength));
    myLength = 0;
  }

  Standard_Boolean IsGood() const { return myStream.good(); }

private:
  static constexpr std::size_t THE_BLOCK = 81 * 800;

  Standard_OStream&      myStream;
  const Standard_Boolean myScrambled;
  std::size_t            myLength = 0;
  Standard_Character     myBlock[THE_BLOCK];
};

// theValue in theWidth columns, zeros in front (the sequence numbers).
void putZeroPadded(Standard_Character* theText, Standard_Integer theValue, const Standard_Integer theWidth)
{
  for (Standard_Integer i = theWidth - 1; i >= 0; --i)
  {
    theText[i] = static_cast<Standard_Character>('0' + theValue % 10);
    theValue /= 10;
  }
}

// theValue right-justified in theWidth columns, as "%*d" prints it when it
// fits them; false, nothing written, when it does not.
bool putRight(Standard_Character* theText, const Standard_Integer theValue, const Standard_Integer theWidth)
{
  unsigned long long aMagnitude = theValue < 0 ? 0ULL - static_cast<unsigned long long>(theValue)
                                               : static_cast<unsigned long long>(theValue);
  Standard_Character aDigits[24];
  Standard_Integer   aNb = 0;
  do
  {
    aDigits[aNb++] = static_cast<Standard_Character>('0' + aMagnitude % 10);
    aMagnitude /= 10;
  } while (aMagnitude != 0);
  const Standard_Integer aLength = aNb + (theValue < 0 ? 1 : 0);
  if (aLength > theWidth)
    return Standard_False;
  std::memset(theText, ' ', static_cast<std::size_t>(theWidth - aLength));
  Standard_Character* aTo = theText + (theWidth - aLength);
  if (theValue < 0)
    *aTo++ = '-';
  while (aNb > 0)
    *aTo++ = aDigits[--aNb];
  return Standard_True;
}

// A text right-justified in theWidth columns, as "%*s" prints it when it
// fits them; false, nothing written, when it does not.
bool putRightText(Standard_Character* theText, const Standard_CString theValue, const Standard_Integer theWidth)
{
  const std::size_t aLength = std::strlen(theValue);
  if (aLength > static_cast<std::size_t>(theWidth))
    return Standard_False;
  std::memset(theText, ' ', static_cast<std::size_t>(theWidth) - aLength);
  std::memcpy(theText + (static_cast<std::size_t>(theWidth) - aLength), theValue, aLength);
  return Standard_True;
}

// The two records of a directory entry, as "%8d%8d%8d%8d%8d%8d%8d%8d%2.2d
// %2.2d%2.2d%2.2dD%7.7d" and "%8d%8d%8d%8d%8d%8s%8s%8s%8sD%7.7d" print them
// when every field fits its columns (as in any model of sane size); false
// otherwise, the records then left to the C library.
bool putDirRecords(Standard_Character*      theFirst,
                   Standard_Character*      theSecond,
                   const Standard_Integer   theValues[8], // the first record's fields of 8 columns
                   const Standard_Integer   theFlags[4],  // its fields of 2 columns
                   const Standard_Integer   theSecondValues[5],
                   const Standard_CString   theTexts[4],
                   const Standard_Integer   theSeq)
{
  if (theSeq < 0 || theSeq + 1 > 9999999)
    return Standard_False;
  for (Standard_Integer i = 0; i < 4; ++i)
    if (theFlags[i] < 0 || theFlags[i] > 99)
      return Standard_False;
  for (Standard_Integer i = 0; i < 8; ++i)
    if (!putRight(theFirst + 8 * i, theValues[i], 8))
      return Standard_False;
  for (Standard_Integer i = 0; i < 4; ++i)
    putZeroPadded(theFirst + 64 + 2 * i, theFlags[i], 2);
  theFirst[72] = 'D';
  putZeroPadded(theFirst + 73, theSeq, 7);
  theFirst[80] = '\0';
  for (Standard_Integer i = 0; i < 5; ++i)
    if (!putRight(theSecond + 8 * i, theSecondValues[i], 8))
      return Standard_False;
  for (Standard_Integer i = 0; i < 4; ++i)
    if (!putRightText(theSecond + 40 + 8 * i, theTexts[i], 8))
      return Standard_False;
  theSecond[72] = 'D';
  putZeroPadded(theSecond + 73, theSeq + 1, 7);
  theSecond[80] = '\0';
  return Standard_True;
}

// A line followed by blanks up to theWidth, then theTail.
void padded(Standard_Character* theRecord, const Standard_CString theLine, const Standard_Integer theWidth)
{
  const Standard_Integer aLen = static_cast<Standard_Integer>(std::strlen(theLine));
  std::memcpy(theRecord, theLine, static_cast<std::size_t>(aLen));
  std::memset(theRecord + aLen, ' ', static_cast<std::size_t>(theWidth - aLen));
}
} // namespace

IGESData_IGESWriter::IGESData_IGESWriter()
    : myGlobal(new TColStd_HSequenceOfHAsciiString()),
      mySep(','),
      myEnd(';'),
      myDirs(0, 0),
      myPNum(1, 1),
      myLineMax(73),
      mySection(0),
      myStep(-1),
      myWriteMode(0),
      myFloatWriter(0),
      myCheck(new Interface_Check()),
      myCurrentEnt(0)
{
  myPNum.Init(0);
}

IGESData_IGESWriter::IGESData_IGESWriter(const Handle(IGESData_IGESModel)& theModel)
    : myModel(theModel),
      myGlobal(new TColStd_HSequenceOfHAsciiString()),
      mySep(','),
      myEnd(';'),
      myDirs(0, theModel.IsNull() ? 0 : theModel->NbEntities()),
      myPNum(1, (theModel.IsNull() ? 0 : theModel->NbEntities()) + 1),
      myLineMax(73),
      mySection(0),
      myStep(-1),
      myWriteMode(0),
      myFloatWriter(0),
      myCheck(new Interface_Check()),
      myCurrentEnt(0)
{
  myPNum.Init(0);
}

IGESData_IGESWriter::IGESData_IGESWriter(const IGESData_IGESWriter&)
    : IGESData_IGESWriter()
{
}

// ---------------------------------------------------------------- lines

void IGESData_IGESWriter::moveLine()
{
  if (myLine.empty())
    return;
  if (mySection <= 2)
    myGlobal->Append(new TCollection_HAsciiString(myLine.c_str()));
  else
  {
    // No string of its own per line: the parameter lines are many.  A line
    // ends at a NUL, as a C string of it does.
    myParamText.append(myLine.c_str(), std::strlen(myLine.c_str()));
    myParamEnds.push_back(myParamText.size());
  }
  myLine.clear();
}

void IGESData_IGESWriter::addString(const Standard_CString theText,
                                    const Standard_Integer theLength,
                                    const Standard_Integer theMore)
{
  Standard_Integer aLen = theLength;
  if (aLen < 1)
    aLen = static_cast<Standard_Integer>(std::strlen(theText));
  // One character of room is kept for the delimiter that follows, so that a
  // value and its delimiter stay on one line.
  if (!canGet(aLen + theMore + 1))
    moveLine();
  const Standard_Integer aMax  = mySection == 3 ? 64 : 72;
  Standard_CString       aText = theText;
  while (aLen > aMax)
  {
    appendText(myLine, aText, static_cast<std::size_t>(aMax));
    moveLine();
    aText += aMax;
    aLen -= aMax;
  }
  appendText(myLine, aText, static_cast<std::size_t>(aLen));
}

void IGESData_IGESWriter::addChar(const Standard_Character theChar, const Standard_Integer theMore)
{
  if (!canGet(theMore + 1))
    moveLine();
  myLine.push_back(theChar);
}

// ---------------------------------------------------------------- sections

void IGESData_IGESWriter::SendStartLine(const Standard_CString theText)
{
  if (theText == nullptr || theText[0] == '\0')
    return;
  if (myStart.IsNull())
    myStart = new TColStd_HSequenceOfHAsciiString();
  Standard_CString       aText = theText;
  Standard_Integer       aLen  = static_cast<Standard_Integer>(std::strlen(aText));
  while (aLen > 72)
  {
    myStart->Append(new TCollection_HAsciiString(std::string(aText, 72).c_str()));
    aText += 72;
    aLen -= 72;
  }
  myStart->Append(new TCollection_HAsciiString(aText));
}

void IGESData_IGESWriter::SectionS()
{
  if (mySection != 0)
    Interface_InterfaceError::Raise("IGESWriter : SectionS");
  mySection = 1;
}

void IGESData_IGESWriter::SectionG(const IGESData_GlobalSection& theHeader)
{
  if (mySection != 1)
    Interface_InterfaceError::Raise("IGESWriter : SectionG");
  mySection = 2;
  mySep     = theHeader.Separator();
  myEnd     = theHeader.EndMark();
  myLineMax = 72;
  const Handle(Interface_ParamSet) aParams = theHeader.Params();
  const Standard_Integer           aNb     = aParams->NbParams();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Interface_FileParameter& aParam = aParams->Param(i);
    addString(aParam.CValue(), aParam.Length());
    addChar(i < aNb ? mySep : myEnd);
  }
  moveLine();
}

void IGESData_IGESWriter::SectionsDP()
{
  if (mySection != 2)
    Interface_InterfaceError::Raise("IGESWriter : SectionsDP");
  mySection = 3;
  myLineMax = 64;
  myStep = 4;
}

void IGESData_IGESWriter::SectionT()
{
  if (mySection != 3)
    Interface_InterfaceError::Raise("IGESWriter : SectionT");
  mySection = 4;
  myPNum.SetValue(myPNum.Upper(), nbParamLines() + 1);
}

// ---------------------------------------------------------------- entities

Standard_Integer IGESData_IGESWriter::entityNumber(const Handle(IGESData_IGESEntity)& theEnt,
                                                   const Standard_CString             theWhat)
{
  if (theEnt.IsNull())
    return 0;
  const Standard_Integer aNum = myModel.IsNull() ? 0 : myModel->DNum(theEnt);
  if (aNum == 0)
  {
    // The reference cannot be written: the file would lose it silently.
    std::string aText = std::string("IGESWriter : ") + theWhat + " refers to an entity not in the model, written 0";
    if (myCurrentEnt > 0)
      aText += ", entity D" + std::to_string(2 * myCurrentEnt - 1);
    myCheck->AddFail(aText.c_str(), (std::string("IGESWriter : ") + theWhat + " refers to an entity not in the model").c_str());
  }
  return aNum;
}

void IGESData_IGESWriter::DirPart(const Handle(IGESData_IGESEntity)& theEnt)
{
  if (mySection != 3 && myStep != 4)
    Interface_InterfaceError::Raise("IGESWriter : DirPart");
  const Standard_Integer aNum = (myModel.IsNull() || theEnt.IsNull()) ? 0 : myModel->Number(theEnt);
  if (aNum <= 0 || aNum > myDirs.Upper())
    return;
  myCurrentEnt = aNum;

  // A slot holding an entity of another kind than its field expects is
  // written as the reference it is, so that the field reads back the same.
  const Handle(IGESData_IGESEntity) aStruct = theEnt->Structure();
  const Standard_Integer aStructNum = aStruct.IsNull() ? 0 : -entityNumber(aStruct, "structure");

  Standard_Integer aFont = 0;
  if (theEnt->DefLineFont() == IGESData_DefTypeValue)
    aFont = theEnt->RankLineFont();
  else if (!theEnt->DirFieldEntity(4).IsNull())
    aFont = -entityNumber(theEnt->DirFieldEntity(4), "line font");

  Standard_Integer aLevel = 0;
  if (theEnt->DefLevel() == IGESData_DefListOne)
    aLevel = theEnt->Level();
  else if (!theEnt->DirFieldEntity(5).IsNull())
    aLevel = -entityNumber(theEnt->DirFieldEntity(5), "level");

  const Standard_Integer aView   = entityNumber(theEnt->DirFieldEntity(6), "view");
  const Standard_Integer aTransf = entityNumber(theEnt->DirFieldEntity(7), "transformation");
  const Standard_Integer aLabel  = entityNumber(theEnt->DirFieldEntity(8), "label display");

  Standard_Integer aColor = 0;
  if (theEnt->DefColor() == IGESData_DefTypeValue)
    aColor = theEnt->RankColor();
  else if (!theEnt->DirFieldEntity(13).IsNull())
    aColor = -entityNumber(theEnt->DirFieldEntity(13), "colour");

  Standard_Character aRes1[9], aRes2[9];
  theEnt->CResValues(aRes1, aRes2);

  Standard_Character aLabelText[9] = "        ";
  if (theEnt->HasShortLabel())
  {
    const Handle(TCollection_HAsciiString)& aShort = theEnt->ShortLabel();
    const Standard_Integer                  aLen   = aShort->Length() < 8 ? aShort->Length() : 8;
    std::memcpy(aLabelText, aShort->ToCString(), static_cast<std::size_t>(aLen));
  }
  Standard_Character aSubText[9] = "        ";
  if (theEnt->HasSubScriptNumber())
  {
    Standard_Character aBuffer[32];
    std::snprintf(aBuffer, sizeof(aBuffer), "%8d", theEnt->SubScriptNumber());
    const std::size_t aLen = std::strlen(aBuffer);
    if (aLen <= 8)
      std::memcpy(aSubText, aBuffer, 8);
    else
    {
      myCheck->AddFail("IGESWriter : subscript number of more than 8 digits, not written");
    }
  }

  myDirs.ChangeValue(aNum).Init(theEnt->TypeNumber(), 0, aStructNum, aFont, aLevel, aView, aTransf, aLabel,
                                theEnt->BlankStatus(), theEnt->SubordinateStatus(), theEnt->UseFlag(),
                                theEnt->HierarchyStatus(), theEnt->TypeNumber(), theEnt->LineWeightNumber(), aColor,
                                0, theEnt->FormNumber(), aRes1, aRes2, aLabelText, aSubText);
  myStep = 0;
}

void IGESData_IGESWriter::OwnParams(const Handle(IGESData_IGESEntity)& theEnt)
{
  if (mySection != 3 && myStep != 0)
    Interface_InterfaceError::Raise("IGESWriter : OwnParams");
  const Standard_Integer aNum = (myModel.IsNull() || theEnt.IsNull()) ? 0 : myModel->Number(theEnt);
  if (aNum >= 1 && aNum < myPNum.Upper())
    myPNum.SetValue(aNum, nbParamLines() + 1);
  else
    myCheck->AddFail("IGESWriter : parameters sent for an entity not in the model");
  myCurrentEnt = aNum;
  myLine.clear();
  addString(TCollection_AsciiString(theEnt.IsNull() ? 0 : theEnt->TypeNumber()).ToCString());
  myStep = 1;
}

void IGESData_IGESWriter::Associativities(const Handle(IGESData_IGESEntity)& theEnt)
{
  if (mySection != 3 && myStep != 1)
    Interface_InterfaceError::Raise("IGESWriter : Associativities");
  myStep = 2;
  if (theEnt.IsNull() || (!theEnt->ArePresentAssociativities() && !theEnt->ArePresentProperties()))
    return;
  Send(theEnt->NbAssociativities());
  for (Interface_EntityIterator anIter = theEnt->Associativities(); anIter.More(); anIter.Next())
    Send(Handle(IGESData_IGESEntity)::DownCast(anIter.Value()));
}

void IGESData_IGESWriter::Properties(const Handle(IGESData_IGESEntity)& theEnt)
{
  if (mySection != 3 && myStep != 1)
    Interface_InterfaceError::Raise("IGESWriter : Properties");
  myStep = 3;
  if (theEnt.IsNull() || !theEnt->ArePresentProperties())
    return;
  Send(theEnt->NbProperties());
  for (Interface_EntityIterator anIter = theEnt->Properties(); anIter.More(); anIter.Next())
    Send(Handle(IGESData_IGESEntity)::DownCast(anIter.Value()));
}

void IGESData_IGESWriter::EndEntity()
{
  if (mySection != 3 && myStep != 1)
    Interface_InterfaceError::Raise("IGESWriter : EndEntity");
  addChar(myEnd);
  moveLine();
  myStep       = 4;
  myCurrentEnt = 0;
}

// ---------------------------------------------------------------- parameters

void IGESData_IGESWriter::SendVoid()
{
  addChar(mySep);
}

void IGESData_IGESWriter::Send(const Standard_Integer theValue)
{
  addChar(mySep);
  Standard_Character         aText[16];
  const std::to_chars_result aRes = std::to_chars(aText, aText + sizeof(aText), theValue);
  addString(aText, static_cast<Standard_Integer>(aRes.ptr - aText));
}

void IGESData_IGESWriter::SendBoolean(const Standard_Boolean theValue)
{
  addChar(mySep);
  addString(theValue ? "1" : "0");
}

void IGESData_IGESWriter::Send(const Standard_Real theValue)
{
  addChar(mySep);
  Standard_Character     aText[64];
  const Standard_Integer aLength = myFloatWriter.Write(theValue, aText, static_cast<Standard_Integer>(sizeof(aText)));
  if (aLength < static_cast<Standard_Integer>(sizeof(aText)))
    addString(aText, aLength);
  else
  {
    // A format that gives a longer text than the buffer.
    const TCollection_AsciiString aLong = myFloatWriter.Write(theValue);
    addString(aLong.ToCString(), aLong.Length());
  }
}

void IGESData_IGESWriter::Send(const Handle(TCollection_HAsciiString)& theValue)
{
  addChar(mySep);
  if (theValue.IsNull() || theValue->IsEmpty())
    return;
  TCollection_AsciiString aText(theValue->Length());
  aText += "H";
  aText += theValue->String();
  addString(aText.ToCString(), aText.Length());
}

void IGESData_IGESWriter::SendString(const Handle(TCollection_HAsciiString)& theValue)
{
  addChar(mySep);
  if (theValue.IsNull() || theValue->IsEmpty())
    return;
  addString(theValue->ToCString(), theValue->Length());
}

void IGESData_IGESWriter::Send(const Handle(IGESData_IGESEntity)& theEnt, const Standard_Boolean theNegative)
{
  const Standard_Integer aNum = entityNumber(theEnt, "a parameter");
  Send(theNegative ? -aNum : aNum);
}

void IGESData_IGESWriter::Send(const gp_XY& theValue)
{
  Send(theValue.X());
  Send(theValue.Y());
}

void IGESData_IGESWriter::Send(const gp_XYZ& theValue)
{
  Send(theValue.X());
  Send(theValue.Y());
  Send(theValue.Z());
}

// ---------------------------------------------------------------- output

Handle(TColStd_HSequenceOfHAsciiString) IGESData_IGESWriter::SectionStrings(const Standard_Integer theNumSec) const
{
  if (theNumSec <= 0)
    return Handle(TColStd_HSequenceOfHAsciiString)();
  if (theNumSec == 1)
    return myStart;
  if (theNumSec == 2)
    return myGlobal;
  Handle(TColStd_HSequenceOfHAsciiString) aLines = new TColStd_HSequenceOfHAsciiString();
  std::size_t                             aStart = 0;
  for (const std::size_t anEnd : myParamEnds)
  {
    aLines->Append(new TCollection_HAsciiString(myParamText.substr(aStart, anEnd - aStart).c_str()));
    aStart = anEnd;
  }
  return aLines;
}

Standard_Boolean IGESData_IGESWriter::canPrint() const
{
  const Standard_Integer aNbEnt   = myDirs.Upper();
  const Standard_Integer aNbStart = myStart.IsNull() ? 1 : myStart->Length();
  Standard_CString       aProblem = nullptr;
  if (aNbStart > THE_MAX_SEQUENCE || myGlobal->Length() > THE_MAX_SEQUENCE || nbParamLines() > THE_MAX_SEQUENCE
      || static_cast<long long>(aNbEnt) * 2 > THE_MAX_SEQUENCE)
    aProblem = "IGESWriter : more records in a section than 7 columns can number";
  else if (!linesFit(myStart, 72) || !linesFit(myGlobal, 72) || !paramLinesFit(myParamText, myParamEnds))
    aProblem = "IGESWriter : a line does not fit in its record";
  for (Standard_Integer n = 1; aProblem == nullptr && n <= aNbEnt; ++n)
  {
    const Standard_Integer aStart = myPNum.Value(n);
    const Standard_Integer aNext  = myPNum.Value(n + 1);
    if (aStart < 1 || aNext <= aStart)
    {
      aProblem = "IGESWriter : an entity has no parameter data";
      break;
    }
    Standard_Integer   v[17];
    Standard_Character aTexts[4][9];
    myDirs.Value(n).Values(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                           v[14], v[15], v[16], aTexts[0], aTexts[1], aTexts[2], aTexts[3]);
    v[1]  = aStart;
    v[15] = aNext - aStart;
    for (Standard_Integer i = 0; i < 17 && aProblem == nullptr; ++i)
    {
      const Standard_Boolean aStatus = i >= 8 && i <= 11;
      if (aStatus ? !fitsTwo(v[i]) : !fitsEight(v[i]))
        aProblem = "IGESWriter : a directory field does not fit in its columns";
    }
    for (Standard_Integer i = 0; i < 4 && aProblem == nullptr; ++i)
    {
      if (hasLineEnd(aTexts[i]))
        aProblem = "IGESWriter : a directory text holds a line end";
    }
  }
  if (aProblem == nullptr)
    return Standard_True;
  myCheck->AddFail(aProblem, aProblem);
  return Standard_False;
}

Standard_Boolean IGESData_IGESWriter::Print(Standard_OStream& theStream) const
{
  if (!theStream.good() || myStep == THE_NO_MEMORY_STEP)
    return Standard_False;
  if (mySection != 4)
    Interface_InterfaceError::Raise("IGESWriter not ready for Print");
  return Standard_AllocationFailure::Guard(
    [&] {
      return printRecords(theStream);
    },
    [&] {
      addOutOfMemory();
      return Standard_False;
    });
}

void IGESData_IGESWriter::addOutOfMemory() const noexcept
{
  char aText[128] = "IGESWriter : ";
  const std::size_t aHead = std::strlen(aText);
  Standard_AllocationFailure::Text(aText + aHead, sizeof(aText) - aHead);
  try
  {
    myCheck->AddFail(aText, "IGESWriter : out of memory");
  }
  catch (...)
  {
    // No memory even for the message: the result says it.
  }
}

Standard_Boolean IGESData_IGESWriter::printRecords(Standard_OStream& theStream) const
{
  // A record that is not 80 columns would make the whole file unreadable:
  // nothing is written unless every record fits.
  if (!canPrint())
    return Standard_False;

  const Standard_Boolean aScrambled = myWriteMode >= 10;
  Standard_Character     aRecord[128];
  Standard_Character     aSecond[128]; // the second record of a directory entry
  // Each block is written at once: the records (about 80 kB at a time) do
  // not go through the stream one by one.
  std::unique_ptr<RecordOutput> anOutput(new RecordOutput(theStream, aScrambled));

  // Start section.
  const Standard_Integer aNbStart = myStart.IsNull() ? 0 : myStart->Length();
  if (aNbStart == 0)
  {
    if (aScrambled)
      theStream << "                              ***  Korvat/Baniq  DESKTOP CLIPBOARD  ***\n";
    std::memset(aRecord, ' ', 72);
    std::snprintf(aRecord + 72, sizeof(aRecord) - 72, "S%7.7d", 1);
    anOutput->Put(aRecord);
  }
  for (Standard_Integer i = 1; i <= aNbStart && anOutput->IsGood(); ++i)
  {
    padded(aRecord, myStart->Value(i)->ToCString(), 72);
    std::snprintf(aRecord + 72, sizeof(aRecord) - 72, "S%7.7d", i);
    anOutput->Put(aRecord);
  }

  // Global section.
  const Standard_Integer aNbGlobal = myGlobal->Length();
  for (Standard_Integer i = 1; i <= aNbGlobal && anOutput->IsGood(); ++i)
  {
    padded(aRecord, myGlobal->Value(i)->ToCString(), 72);
    std::snprintf(aRecord + 72, sizeof(aRecord) - 72, "G%7.7d", i);
    anOutput->Put(aRecord);
  }

  // Directory entry section.
  const Standard_Integer aNbEnt = myDirs.Upper();
  for (Standard_Integer n = 1; n <= aNbEnt && anOutput->IsGood(); ++n)
  {
    Standard_Integer   v[17];
    Standard_Character aRes1[9], aRes2[9], aLabel[9], aSub[9];
    myDirs.Value(n).Values(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                           v[14], v[15], v[16], aRes1, aRes2, aLabel, aSub);
    const Standard_Integer aStart = myPNum.Value(n);
    const Standard_Integer aCount = myPNum.Value(n + 1) - aStart;
    const Standard_Integer aFirstValues[8]  = {v[0], aStart, v[2], v[3], v[4], v[5], v[6], v[7]};
    const Standard_Integer aSecondValues[5] = {v[12], v[13], v[14], aCount, v[16]};
    const Standard_CString aTexts[4]        = {aRes1, aRes2, aLabel, aSub};
    if (putDirRecords(aRecord, aSecond, aFirstValues, v + 8, aSecondValues, aTexts, 2 * n - 1))
    {
      anOutput->Put(aRecord);
      anOutput->Put(aSecond);
      continue;
    }
    std::snprintf(aRecord, sizeof(aRecord), "%8d%8d%8d%8d%8d%8d%8d%8d%2.2d%2.2d%2.2d%2.2dD%7.7d", v[0], aStart, v[2],
                  v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], 2 * n - 1);
    anOutput->Put(aRecord);
    std::snprintf(aRecord, sizeof(aRecord), "%8d%8d%8d%8d%8d%8s%8s%8s%8sD%7.7d", v[12], v[13], v[14], aCount, v[16],
                  aRes1, aRes2, aLabel, aSub, 2 * n);
    anOutput->Put(aRecord);
  }

  // Parameter data section.
  for (Standard_Integer n = 1; n <= aNbEnt && anOutput->IsGood(); ++n)
  {
    const Standard_Integer aNext = myPNum.Value(n + 1);
    for (Standard_Integer j = myPNum.Value(n); j < aNext && anOutput->IsGood(); ++j)
    {
      const std::size_t aStart = j > 1 ? myParamEnds[static_cast<std::size_t>(j - 2)] : 0;
      const std::size_t aLen   = myParamEnds[static_cast<std::size_t>(j - 1)] - aStart;
      std::memcpy(aRecord, myParamText.data() + aStart, aLen);
      std::memset(aRecord + aLen, ' ', 65 - aLen);
      putZeroPadded(aRecord + 65, 2 * n - 1, 7);
      aRecord[72] = 'P';
      putZeroPadded(aRecord + 73, j, 7);
      anOutput->Put(aRecord);
    }
  }

  // Terminate section.
  if (anOutput->IsGood())
  {
    std::snprintf(aRecord, sizeof(aRecord), "S%7dG%7dD%7dP%7d%40sT0000001", aNbStart > 0 ? aNbStart : 1, aNbGlobal,
                  2 * aNbEnt, nbParamLines(), "");
    anOutput->Put(aRecord);
  }
  anOutput->Flush();
  theStream.flush();
  return theStream.good();
}
