// A text of everything a reading gives: the status, the start and global
// sections, the model's global check, and for each entity its type, form,
// class, directory fields, references, its own data (every raw parameter of
// an undefined entity, the specific dump of a typed one) and the messages of
// its check.  Two readings that give the same text read the same entities
// with the same checks.
#ifndef IGESFile_ModelDump_HeaderFile
#define IGESFile_ModelDump_HeaderFile

#include <IGESData_ColorEntity.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_Protocol.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <IGESFile_Read.hxx>
#include <Interface_Check.hxx>
#include <Interface_ParamSet.hxx>
#include <Interface_ReportEntity.hxx>
#include <Interface_UndefinedContent.hxx>
#include <Message_Messenger.hxx>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace IGESTest
{
// Turns the result of reading an IGES file into plain text, so that two readings can be compared
// as strings. DumpFile makes several damaged or reordered variants of a file, writes each to a
// scratch file and has it read twice, with a raw and with a typed protocol; each reading fills a
// new model, which is then put into text entity by entity. References are printed as entity
// numbers and not as addresses, which keeps the text the same from run to run. Check messages are
// printed in two forms, final and original.
inline void DumpCheck(std::ostream& theOut, const char* theWhat, const Handle(Interface_Check)& theCheck)
{
  if (theCheck.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theCheck->NbFails(); ++i)
    theOut << theWhat << " fail [" << theCheck->CFail(i, Standard_True) << "] ["
           << theCheck->CFail(i, Standard_False) << "]\n";
  for (Standard_Integer i = 1; i <= theCheck->NbWarnings(); ++i)
    theOut << theWhat << " warning [" << theCheck->CWarning(i, Standard_True) << "] ["
           << theCheck->CWarning(i, Standard_False) << "]\n";
  for (Standard_Integer i = 1; i <= theCheck->NbInfoMsgs(); ++i)
    theOut << theWhat << " info [" << theCheck->CInfoMsg(i, Standard_True) << "] ["
           << theCheck->CInfoMsg(i, Standard_False) << "]\n";
}

// The number of theEnt in theModel, 0 for a null entity, -1 for one that is
// not in the model.
inline Standard_Integer DumpNumber(const Handle(IGESData_IGESModel)& theModel, const Handle(Standard_Transient)& theEnt)
{
  if (theEnt.IsNull())
    return 0;
  // The model answers 0 for an entity it does not hold, which would look like a null reference; -1
  // keeps the two cases apart.
  const Standard_Integer aNum = theModel->Number(theEnt);
  return aNum > 0 ? aNum : -1;
}

// Both theModel and its global section are read without a test for a null model, so the caller
// must pass one even when the reading failed.
inline std::string DumpModel(const Standard_Integer             theStatus,
                             const Handle(IGESData_IGESModel)& theModel,
                             const Handle(IGESData_Protocol)&  theProtocol)
{
  std::ostringstream anOut;
  // Seventeen significant digits are enough to tell any two different doubles apart, so a small
  // change of a value such as the line weight shows in the text.
  anOut.precision(17);
  anOut << "status " << theStatus << "\n";
  for (Standard_Integer i = 1; i <= theModel->NbStartLines(); ++i)
    anOut << "S [" << theModel->StartLine(i) << "]\n";
  const Handle(Interface_ParamSet) aGlobal = theModel->GlobalSection().Params();
  // The test for null stands in the loop condition: a model without global parameters simply gives
  // no G line.
  for (Standard_Integer i = 1; !aGlobal.IsNull() && i <= aGlobal->NbParams(); ++i)
    anOut << "G " << aGlobal->Param(i).ParamType() << " [" << aGlobal->Param(i).CValue() << "]\n";
  DumpCheck(anOut, "global", theModel->GlobalCheck());

  IGESData_IGESDumper             aDumper(theModel, theProtocol);
  // The specific dump of a typed entity goes to a stream of its own through one messenger, which
  // is used for all the entities and emptied before each dump.
  std::ostringstream              anOwn;
  const Handle(Message_Messenger) aMessenger = new Message_Messenger(anOwn);
  for (Standard_Integer aNum = 1; aNum <= theModel->NbEntities(); ++aNum)
  {
    const Handle(IGESData_IGESEntity) anEnt = theModel->Entity(aNum);
    // A null entity still gets its line, so a gap is seen in the text and nothing is called on the
    // null handle.
    if (anEnt.IsNull())
    {
      anOut << "E " << aNum << " null\n";
      continue;
    }
    anOut << "E " << aNum << " " << anEnt->TypeNumber() << " " << anEnt->FormNumber() << " "
          << anEnt->DynamicType()->Name() << "\n";
    // Eight characters for each reserved field and a closing zero. The arrays start out zeroed, so
    // they can be printed as strings.
    char aRes1[9] = {}, aRes2[9] = {};
    anEnt->CResValues(aRes1, aRes2);
    // The values have no names and are told apart by position alone, so their order is part of the
    // format. Absent values keep their place too: a missing label prints as [] and a missing
    // subscript as -1.
    anOut << "  dir " << DumpNumber(theModel, anEnt->Structure()) << " " << anEnt->DefLineFont() << " "
          << anEnt->RankLineFont() << " " << DumpNumber(theModel, anEnt->LineFont()) << " " << anEnt->DefLevel()
          << " " << anEnt->Level() << " " << DumpNumber(theModel, anEnt->LevelList()) << " " << anEnt->DefView()
          << " " << DumpNumber(theModel, anEnt->View()) << " " << DumpNumber(theModel, anEnt->Transf()) << " "
          << DumpNumber(theModel, anEnt->LabelDisplay()) << " " << anEnt->BlankStatus() << " "
          << anEnt->SubordinateStatus() << " " << anEnt->UseFlag() << " " << anEnt->HierarchyStatus() << " "
          << anEnt->LineWeightNumber() << " " << anEnt->LineWeight() << " " << anEnt->DefColor() << " "
          << anEnt->RankColor() << " " << DumpNumber(theModel, anEnt->Color()) << " [" << aRes1 << "] [" << aRes2
          << "] [" << (anEnt->HasShortLabel() ? anEnt->ShortLabel()->ToCString() : "") << "] "
          << (anEnt->HasSubScriptNumber() ? anEnt->SubScriptNumber() : -1) << "\n";
    anOut << "  fields";
    // The entities named by the directory fields are listed by field rank, with 0 where there is
    // none, so a reference that moves to another field changes the text.
    for (Standard_Integer aField = 1; aField <= 20; ++aField)
      anOut << " " << DumpNumber(theModel, anEnt->DirFieldEntity(aField));
    anOut << "\n  assocs";
    // The numbers follow the order of the list, so two readings that find the same associativities
    // in another order give different texts.
    for (Interface_EntityIterator anIt = anEnt->Associativities(); anIt.More(); anIt.Next())
      anOut << " " << DumpNumber(theModel, anIt.Value());
    anOut << "\n  props";
    for (Interface_EntityIterator anIt = anEnt->Properties(); anIt.More(); anIt.Next())
      anOut << " " << DumpNumber(theModel, anIt.Value());
    anOut << "\n";
    const Handle(IGESData_UndefinedEntity) anUndef = Handle(IGESData_UndefinedEntity)::DownCast(anEnt);
    // An undefined entity has no specific dump of its own kind, so its raw parameters are listed;
    // a typed one goes to the dumper instead.
    if (!anUndef.IsNull())
    {
      const Handle(Interface_UndefinedContent) aContent = anUndef->UndefinedContent();
      for (Standard_Integer i = 1; i <= aContent->NbParams(); ++i)
      {
        // A parameter that refers to an entity prints as # and a number, any other as its text in
        // brackets, so a reference to entity 3 (#3) cannot be taken for the value 3 ([3]).
        if (aContent->IsParamEntity(i))
          anOut << "  P " << aContent->ParamType(i) << " #" << DumpNumber(theModel, aContent->ParamEntity(i)) << "\n";
        else
          anOut << "  P " << aContent->ParamType(i) << " [" << aContent->ParamValue(i)->ToCString() << "]\n";
      }
    }
    else
    {
      // Without this the text of the entities dumped before would be repeated for each new one.
      anOwn.str("");
      aDumper.OwnDump(anEnt, aMessenger, 5);
      anOut << anOwn.str() << "\n";
    }
    // Only entities with a report have these lines. Their absence is thus part of the comparison
    // as well.
    if (theModel->IsReportEntity(aNum))
    {
      const Handle(Interface_ReportEntity) aReport = theModel->ReportEntity(aNum);
      anOut << "  report " << theModel->IsErrorEntity(aNum) << " " << theModel->IsRedefinedContent(aNum) << "\n";
      DumpCheck(anOut, "  check", aReport->Check());
    }
  }
  return anOut.str();
}

// Reads theName with theProtocol and gives the text of the reading.
inline std::string DumpReading(const std::string&               theName,
                               const Handle(IGESData_Protocol)& theProtocol,
                               const bool                       theFnes = false)
{
  // A new model for each reading, so nothing is left over from the one before. The status goes
  // into the text instead of stopping here: a failed reading is dumped with whatever the model
  // holds.
  const Handle(IGESData_IGESModel) aModel  = new IGESData_IGESModel();
  const Standard_Integer           aStatus = theFnes ? IGESFile_ReadFNES(theName.c_str(), aModel, theProtocol)
                                                     : IGESFile_Read(theName.c_str(), aModel, theProtocol);
  return DumpModel(aStatus, aModel, theProtocol);
}
// The file theText and damaged or reordered forms of it: its parameter
// records in reverse order, its directory entries in reverse order, every
// seventh line dropped, its last 40 % cut off, and its lines joined without
// line ends.
inline std::vector<std::pair<std::string, std::string>> DumpVariants(const std::string& theText)
{
  std::vector<std::string> aLines;
  std::istringstream       anIn(theText);
  // Lines are split at the line feed only; a carriage return, if there is one, stays at the end of
  // its line and is written back with it.
  for (std::string aLine; std::getline(anIn, aLine);)
    aLines.push_back(aLine);
  const auto aJoin = [](const std::vector<std::string>& theLines, const char* theEnd) {
    std::string aText;
    for (const std::string& aLine : theLines)
      aText += aLine + theEnd;
    return aText;
  };
  // Finds the lines whose column 73 (index 72) holds the section letter and gives them as a
  // half-open range: with the letter on indices 10 to 20, theFirst is 10 and theLast 21. If no
  // line has it, theFirst stays at the size and theLast at 0, and the answer is false. Lines of 72
  // characters or fewer never match.
  const auto aSection = [&aLines](const char theLetter, std::size_t& theFirst, std::size_t& theLast) {
    theFirst = aLines.size();
    theLast  = 0;
    for (std::size_t i = 0; i < aLines.size(); ++i)
      if (aLines[i].size() > 72 && aLines[i][72] == theLetter)
      {
        theFirst = std::min(theFirst, i);
        theLast  = i + 1;
      }
    return theFirst < theLast;
  };
  std::vector<std::pair<std::string, std::string>> aVariants;
  aVariants.emplace_back("as written", theText);
  std::size_t aFirst = 0, aLast = 0;
  if (aSection('P', aFirst, aLast))
  {
    // Single lines are reversed, so a record that spans several lines gets them in reverse order
    // too. The text of each line, with its sequence number, is left as it is.
    std::vector<std::string> aReversed = aLines;
    std::reverse(aReversed.begin() + static_cast<std::ptrdiff_t>(aFirst),
                 aReversed.begin() + static_cast<std::ptrdiff_t>(aLast));
    aVariants.emplace_back("parameter records reversed", aJoin(aReversed, "\n"));
  }
  if (aSection('D', aFirst, aLast))
  {
    // The records taken two by two from the end (a lone first record last).
    std::vector<std::string> aReversed(aLines.begin(), aLines.begin() + static_cast<std::ptrdiff_t>(aFirst));
    std::size_t              anEnd = aLast;
    for (; anEnd >= aFirst + 2; anEnd -= 2)
    {
      aReversed.push_back(aLines[anEnd - 2]);
      aReversed.push_back(aLines[anEnd - 1]);
    }
    if (anEnd > aFirst)
      aReversed.push_back(aLines[aFirst]);
    aReversed.insert(aReversed.end(), aLines.begin() + static_cast<std::ptrdiff_t>(aLast), aLines.end());
    aVariants.emplace_back("directory entries reversed", aJoin(aReversed, "\n"));
  }
  std::vector<std::string> aSparse;
  // Indices 6, 13, 20 and so on are left out, whatever section they belong to, so directory pairs
  // and parameter records can both be broken.
  for (std::size_t i = 0; i < aLines.size(); ++i)
    if (i % 7 != 6)
      aSparse.push_back(aLines[i]);
  aVariants.emplace_back("every seventh line dropped", aJoin(aSparse, "\n"));
  // The division is between integers and rounds down: of 25 lines the first 15 are kept, of 11 the
  // first 6.
  aVariants.emplace_back("cut", aJoin(std::vector<std::string>(aLines.begin(), aLines.begin() + static_cast<std::ptrdiff_t>(aLines.size() * 6 / 10)), "\n"));
  aVariants.emplace_back("no line ends", aJoin(aLines, ""));
  return aVariants;
}

// The texts of the readings of every variant of the file theName, as
// undefined entities (theRaw) and with the entities of every package
// (theTyped), written to theScratch one after the other.
inline std::string DumpFile(const std::string&               theName,
                            const std::string&               theScratch,
                            const Handle(IGESData_Protocol)& theRaw,
                            const Handle(IGESData_Protocol)& theTyped)
{
  // Binary mode here and for the scratch file keeps the line ends as they are. A file that cannot
  // be opened gives an empty text, which goes through the variants like any other.
  std::ifstream     anIn(theName, std::ios::binary);
  std::stringstream aText;
  aText << anIn.rdbuf();
  std::string aDump;
  for (const std::pair<std::string, std::string>& aVariant : DumpVariants(aText.str()))
  {
    {
      // The inner block closes the stream, and so writes out the last of the data, before the file
      // is read again below.
      std::ofstream anOut(theScratch, std::ios::binary);
      anOut << aVariant.second;
    }
    // The heading names the variant and the protocol, so a difference between two dumps can be
    // traced to one reading.
    aDump += "== " + aVariant.first + ", undefined entities\n" + DumpReading(theScratch, theRaw);
    aDump += "== " + aVariant.first + ", typed entities\n" + DumpReading(theScratch, theTyped);
  }
  // The same scratch file is overwritten for each variant and removed once, after the last
  // reading.
  std::remove(theScratch.c_str());
  return aDump;
}
} // namespace IGESTest

#endif
