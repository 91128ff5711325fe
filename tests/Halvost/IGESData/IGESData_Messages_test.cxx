// The message file of the library: every key that the IGES packages send
// has a text, the file is loaded by default, and the environment's file
// replaces its texts.
#include <IGESData.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Message_Msg.hxx>
#include <Message_MsgFile.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const std::string THE_SOURCES = std::string(QVR_TEST_DATA_DIR) + "/../../src/Halvost";

// The keys of a message file and their texts.
std::map<std::string, std::string> fileTexts(const std::string& theName)
{
  std::map<std::string, std::string> aTexts;
  std::ifstream                      aFile(theName);
  std::string                        aLine, aKey;
  while (std::getline(aFile, aLine))
  {
    if (!aLine.empty() && aLine[0] == '.')
    {
      aKey = aLine.substr(1, aLine.find_first_of(" \t") == std::string::npos ? std::string::npos
                                                                              : aLine.find_first_of(" \t") - 1);
      aTexts[aKey];
    }
    else if (!aKey.empty() && !aLine.empty() && aLine[0] != '!')
      aTexts[aKey] += aLine;
  }
  return aTexts;
}

// The message keys written in the sources of the IGES packages, with the
// file of their first use.
// Calls theDo(package/file, text) for every source and header of the
// packages of src/Halvost whose name theIsPackage accepts.
template <typename IsPackage, typename Do>
void forEachSource(IsPackage theIsPackage, Do theDo)
{
  DIR* aRoot = ::opendir(THE_SOURCES.c_str());
  if (aRoot == nullptr)
    return;
  while (const dirent* aPkg = ::readdir(aRoot))
  {
    const std::string aPkgName = aPkg->d_name;
    if (!theIsPackage(aPkgName))
      continue;
    const std::string aDirName = THE_SOURCES + "/" + aPkgName;
    DIR*              aDir     = ::opendir(aDirName.c_str());
    if (aDir == nullptr)
      continue;
    while (const dirent* aSrc = ::readdir(aDir))
    {
      const std::string aName = aSrc->d_name;
      if (aName.size() < 5 || (aName.substr(aName.size() - 4) != ".cxx" && aName.substr(aName.size() - 4) != ".hxx"))
        continue;
      std::ifstream     aFile(aDirName + "/" + aName);
      std::stringstream aText;
      aText << aFile.rdbuf();
      theDo(aPkgName + "/" + aName, aText.str());
    }
    ::closedir(aDir);
  }
  ::closedir(aRoot);
}

std::map<std::string, std::string> sentKeys()
{
  std::map<std::string, std::string> aKeys;
  const std::regex                   aKeyForm("\"((XSTEP|IGES)_[0-9]+)\"");
  forEachSource([](const std::string& thePkg) { return thePkg.rfind("IGES", 0) == 0; },
                [&](const std::string& theWhere, const std::string& theContent) {
                  for (std::sregex_iterator it(theContent.begin(), theContent.end(), aKeyForm), anEnd; it != anEnd;
                       ++it)
                    aKeys.emplace((*it)[1].str(), theWhere);
                });
  return aKeys;
}
// The placeholders of a message text: "%s", "%d" and "%f".
int nbPlaceholders(const std::string& theText)
{
  int aNb = 0;
  for (std::size_t i = 0; i + 1 < theText.size(); ++i)
    if (theText[i] == '%' && (theText[i + 1] == 's' || theText[i + 1] == 'd' || theText[i + 1] == 'f'))
      ++aNb, ++i;
  return aNb;
}

// A source text with its comments blanked (theCode) and the same text with
// the insides of its literals blanked too (theShape), position for
// position: the key literals are found in the first, the calls around them
// in the second.
void blank(const std::string& theText, std::string& theCode, std::string& theShape)
{
  theCode = theShape = theText;
  for (std::size_t i = 0; i < theText.size(); ++i)
  {
    const char aC = theText[i];
    if (aC == '/' && i + 1 < theText.size() && (theText[i + 1] == '/' || theText[i + 1] == '*'))
    {
      const bool        isLine = theText[i + 1] == '/';
      const std::size_t anEnd  = isLine ? theText.find('\n', i) : theText.find("*/", i + 2);
      const std::size_t aStop  = anEnd == std::string::npos ? theText.size() : (isLine ? anEnd : anEnd + 2);
      for (std::size_t j = i; j < aStop; ++j)
        if (theText[j] != '\n')
          theCode[j] = theShape[j] = ' ';
      i = aStop - 1;
    }
    else if (aC == '"' || aC == '\'')
    {
      std::size_t j = i + 1;
      for (; j < theText.size() && theText[j] != aC; ++j)
      {
        if (theText[j] == '\\')
          theShape[j++] = ' ';
        if (j < theText.size())
          theShape[j] = ' ';
      }
      i = j;
    }
  }
}

// The position after the bracket that closes the one opened at theOpen.
std::size_t closing(const std::string& theShape, std::size_t theOpen)
{
  const char anOpen = theShape[theOpen], aClose = anOpen == '(' ? ')' : (anOpen == '{' ? '}' : '>');
  int        aDepth = 0;
  for (std::size_t i = theOpen; i < theShape.size(); ++i)
  {
    if (theShape[i] == anOpen)
      ++aDepth;
    else if (theShape[i] == aClose && --aDepth == 0)
      return i + 1;
  }
  return theShape.size();
}

std::size_t skipBlanks(const std::string& theShape, std::size_t thePos)
{
  while (thePos < theShape.size() && std::isspace(static_cast<unsigned char>(theShape[thePos])))
    ++thePos;
  return thePos;
}

// The identifier that ends just before thePos (blanks and a template
// argument list skipped), its last component after "::"; theStart gets
// where it begins.
std::string nameBefore(const std::string& theShape, std::size_t thePos, std::size_t& theStart)
{
  std::size_t i = thePos;
  while (i > 0 && std::isspace(static_cast<unsigned char>(theShape[i - 1])))
    --i;
  if (i > 0 && theShape[i - 1] == '>')
  {
    for (int aDepth = 0; i > 0; --i)
    {
      if (theShape[i - 1] == '>')
        ++aDepth;
      else if (theShape[i - 1] == '<' && --aDepth == 0)
      {
        --i;
        break;
      }
    }
  }
  const std::size_t anEnd = i;
  while (i > 0 && (std::isalnum(static_cast<unsigned char>(theShape[i - 1])) || theShape[i - 1] == '_'))
    --i;
  theStart = i;
  return theShape.substr(i, anEnd - i);
}

// The count of ".Arg(...)" calls chained from thePos; theLiteral is set
// when one of them is given a literal that holds a placeholder (the text of
// an argument is never searched for placeholders: it would be printed).
int chainedArgs(const std::string& theCode, const std::string& theShape, std::size_t thePos, bool& theLiteral)
{
  int aNb = 0;
  for (;;)
  {
    const std::size_t aDot = skipBlanks(theShape, thePos);
    if (theShape.compare(aDot, 1, ".") != 0)
      return aNb;
    const std::size_t anArg = skipBlanks(theShape, aDot + 1);
    if (theShape.compare(anArg, 3, "Arg") != 0)
      return aNb;
    const std::size_t anOpen = skipBlanks(theShape, anArg + 3);
    if (theShape.compare(anOpen, 1, "(") != 0)
      return aNb;
    thePos = closing(theShape, anOpen);
    if (nbPlaceholders(theCode.substr(anOpen, thePos - anOpen)) > 0)
      theLiteral = true;
    ++aNb;
  }
}

// The count of the items of the argument list that follows thePos in a call
// closed at theEnd: top-level commas, or the items of a braced list when
// theBraced.
int itemsAfter(const std::string& theShape, std::size_t thePos, const std::size_t theEnd, const bool theBraced)
{
  thePos = skipBlanks(theShape, thePos);
  if (theShape.compare(thePos, 1, ",") != 0)
    return 0;
  if (theBraced)
  {
    const std::size_t anOpen = skipBlanks(theShape, thePos + 1);
    if (theShape.compare(anOpen, 1, "{") != 0)
      return 0;
    const std::size_t aClose = closing(theShape, anOpen);
    if (theShape.find_first_not_of(" \t\n", anOpen + 1) == aClose - 1)
      return 0;
    thePos = anOpen + 1;
    int aNb = 1;
    for (int aDepth = 0; thePos < aClose - 1; ++thePos)
    {
      const char aC = theShape[thePos];
      aDepth += (aC == '(' || aC == '{') ? 1 : ((aC == ')' || aC == '}') ? -1 : 0);
      if (aC == ',' && aDepth == 0)
        ++aNb;
    }
    return aNb;
  }
  int aNb = 0;
  for (int aDepth = 0; thePos < theEnd - 1; ++thePos)
  {
    const char aC = theShape[thePos];
    aDepth += (aC == '(' || aC == '{') ? 1 : ((aC == ')' || aC == '}') ? -1 : 0);
    if (aC == ',' && aDepth == 0)
      ++aNb;
  }
  return aNb;
}

// One message sent with a key written in the sources, and how many
// arguments the sender fills.  More arguments than placeholders are
// harmless (the reason a reader adds is left out of a text without one);
// fewer leave a placeholder in the text.
struct Sending
{
  std::string myKey, myWhere;
  int         myNbArgs = 0;
  bool        myHasLiteral = false; // an argument literal holding a placeholder
};

// The helpers that are given a key and send its message, with the number
// of arguments they fill.  "sendKeyed" fills the items of the braced list
// after the key, "sendMsg" the call arguments after the key.
const std::map<std::string, int> THE_HELPERS = {
  // No argument.
  {"ReadReal", 0}, {"ReadXY", 0}, {"ReadXYZ", 0}, {"ReadCoords", 0}, {"readBreaks", 0}, {"readInteger", 0},
  {"readPair", 0}, {"ReadFlag", 0}, {"ReadPositiveCount", 0}, {"isOfKind", 0}, {"paramFace", 0},
  {"rulingCurve", 0}, {"sendFail", 0},
  // The reason why a reference did not read.
  {"ReadRef", 1}, {"ReadTypedRef", 1}, {"SendReferenceFail", 1}, {"readCurve", 1}, {"ReadKeyedRef", 1},
  {"ReadFlaggedEntities", 1},
  // The entity and the one where a chain of its location closes.
  {"aReport", 2}};

// Every message of the IGES sources whose key is written there; theUnknown
// gets the places where a key is given to a call the scan does not know.
std::vector<Sending> sendings(std::vector<std::string>& theUnknown)
{
  std::vector<Sending> aRes;
  const std::regex     aKeyForm("\"((XSTEP|IGES)_[0-9]+)\"");
  forEachSource([](const std::string& thePkg) { return thePkg.find("IGES") != std::string::npos; },
                [&](const std::string& theWhere, const std::string& theContent) {
      std::string aCode, aShape;
      blank(theContent, aCode, aShape);
      for (std::sregex_iterator it(aCode.begin(), aCode.end(), aKeyForm), anEnd; it != anEnd; ++it)
      {
        const std::size_t aPos = static_cast<std::size_t>(it->position(0));
        Sending           aSend;
        aSend.myKey   = (*it)[1].str();
        aSend.myWhere = theWhere + ":"
                      + std::to_string(1 + std::count(aCode.begin(), aCode.begin() + aPos, '\n'));
        // The innermost call around the literal; a key outside any call
        // (a value given to a variable) is sent where the variable is used.
        std::size_t anOpen = std::string::npos;
        for (std::size_t i = aPos, aDepth = 0; i > 0; --i)
        {
          const char aC = aShape[i - 1];
          if (aC == ')')
            ++aDepth;
          else if (aC == '(' && aDepth-- == 0)
          {
            anOpen = i - 1;
            break;
          }
          else if ((aC == ';' || aC == '{' || aC == '}') && aDepth == 0)
            break;
        }
        if (anOpen == std::string::npos)
          continue;
        const std::size_t aClose = closing(aShape, anOpen);
        std::size_t       aNameStart = 0;
        const std::string aCall      = nameBefore(aShape, anOpen, aNameStart);
        std::size_t       aTypeStart = 0;
        if (aCall == "Message_Msg")
          aSend.myNbArgs = chainedArgs(aCode, aShape, aClose, aSend.myHasLiteral);
        else if (nameBefore(aShape, aNameStart, aTypeStart) == "Message_Msg")
        {
          // A named message: the arguments given to it in the rest of its
          // block.
          std::size_t aBlockEnd = aClose;
          for (int aDepth = 0; aBlockEnd < aShape.size(); ++aBlockEnd)
            if (aShape[aBlockEnd] == '{')
              ++aDepth;
            else if (aShape[aBlockEnd] == '}' && aDepth-- == 0)
              break;
          const std::string aBlock = aShape.substr(aClose, aBlockEnd - aClose);
          const std::regex  aUse("\\b" + aCall + "\\s*(?=\\.\\s*Arg\\s*\\()");
          for (std::sregex_iterator u(aBlock.begin(), aBlock.end(), aUse), aNone; u != aNone; ++u)
            aSend.myNbArgs += chainedArgs(aCode, aShape, aClose + u->position(0) + u->length(0), aSend.myHasLiteral);
          // The reader of an entity list adds the reason of each pointer it
          // skips.
          if (std::regex_search(aBlock, std::regex("ReadEntList\\s*\\([^;]*\\b" + aCall + "\\b")))
            ++aSend.myNbArgs;
        }
        else if (aCall == "sendKeyed" || aCall == "sendMsg")
          aSend.myNbArgs = itemsAfter(aShape, aPos + it->length(0), aClose, aCall == "sendKeyed");
        else if (THE_HELPERS.count(aCall) != 0)
          aSend.myNbArgs = THE_HELPERS.at(aCall);
        else
        {
          theUnknown.push_back(aSend.myKey + " given to " + aCall + " at " + aSend.myWhere);
          continue;
        }
        aRes.push_back(aSend);
      }
    });
  return aRes;
}
} // namespace

TEST(IGESData_Messages, EverySenderFillsThePlaceholdersOfItsText)
{
  const std::map<std::string, std::string> aTexts = fileTexts(THE_SOURCES + "/resources/IGES");
  std::vector<std::string>                 anUnknown;
  const std::vector<Sending>               aSendings = sendings(anUnknown);
  // The scan reads the sends of the reader, the checks and the translators.
  ASSERT_GT(aSendings.size(), 400u);
  EXPECT_EQ(std::vector<std::string>{}, anUnknown) << "calls that send a key with arguments the scan does not know";
  std::map<std::string, std::set<int>> aCounts;
  for (const Sending& aSend : aSendings)
  {
    aCounts[aSend.myKey].insert(aSend.myNbArgs);
    const auto aText = aTexts.find(aSend.myKey);
    if (aText == aTexts.end())
      continue; // the key without a text is the concern of the test above
    EXPECT_LE(nbPlaceholders(aText->second), aSend.myNbArgs)
      << aSend.myKey << " \"" << aText->second << "\" sent at " << aSend.myWhere;
    EXPECT_FALSE(aSend.myHasLiteral) << aSend.myKey << " sent at " << aSend.myWhere
                                     << " is given a literal with a placeholder, which is printed as it is";
  }
  // Known senders, as the scan must see them.
  EXPECT_EQ(std::set<int>{2}, aCounts["XSTEP_19"]);
  EXPECT_EQ(std::set<int>{1}, aCounts["XSTEP_147"]);
  EXPECT_EQ(std::set<int>{0}, aCounts["XSTEP_146"]);
  EXPECT_EQ(std::set<int>{3}, aCounts["XSTEP_37"]);
}

TEST(IGESData_Messages, EveryKeySentHasAText)
{
  const std::map<std::string, std::string> aTexts = fileTexts(THE_SOURCES + "/resources/IGES");
  const std::map<std::string, std::string> aKeys  = sentKeys();
  // The scan finds the keys of the reader, the checks and the entities.
  ASSERT_GT(aKeys.size(), 60u);
  for (const char* aKnown : {"XSTEP_18", "XSTEP_63", "XSTEP_203", "IGES_216"})
    EXPECT_EQ(1u, aKeys.count(aKnown)) << aKnown;
  for (const auto& aKey : aKeys)
  {
    const auto aText = aTexts.find(aKey.first);
    EXPECT_TRUE(aText != aTexts.end() && !aText->second.empty())
      << aKey.first << " (sent in " << aKey.second << ") has no text in the message file";
  }
}

TEST(IGESData_Messages, FileIsLoadedByDefaultAndTheEnvironmentReplacesItsTexts)
{
  if (Interface_InterfaceModel::HasTemplate("iges"))
    GTEST_SKIP() << "the package was registered before this test";
  // A message file of the environment's directory, for one key.
  const std::string aDir = "/tmp/qvr_iges_msg_" + std::to_string(::getpid());
  ASSERT_EQ(0, std::system(("mkdir -p " + aDir).c_str()));
  {
    std::ofstream aFile(aDir + "/IGES");
    aFile << ".XSTEP_20\nNo end record\n";
  }
  ::setenv("QVR_XSMessage", aDir.c_str(), 1);
  IGESData::Init();
  ::unsetenv("QVR_XSMessage");
  std::system(("rm -rf " + aDir).c_str());

  EXPECT_EQ(TCollection_AsciiString("No end record"), TCollection_AsciiString(Message_Msg("XSTEP_20").Value(), '?'));
  // The other keys keep the texts of the installed file, arguments in place.
  Message_Msg aMsg("XSTEP_19");
  aMsg.Arg(12).Arg("D");
  EXPECT_EQ(TCollection_AsciiString("Record 12 : its sequence number is not its rank in section \"D\""),
            TCollection_AsciiString(aMsg.Value(), '?'));
}
