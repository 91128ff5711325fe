// The message file of the library: every key that the IGES packages send
// has a text, the file is loaded by default, and the environment's file
// replaces its texts.
#include <IGESData.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Message_Msg.hxx>
#include <Message_MsgFile.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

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
std::map<std::string, std::string> sentKeys()
{
  std::map<std::string, std::string> aKeys;
  const std::regex                   aKeyForm("\"((XSTEP|IGES)_[0-9]+)\"");
  DIR*                               aRoot = ::opendir(THE_SOURCES.c_str());
  if (aRoot == nullptr)
    return aKeys;
  while (const dirent* aPkg = ::readdir(aRoot))
  {
    const std::string aPkgName = aPkg->d_name;
    if (aPkgName.rfind("IGES", 0) != 0)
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
      const std::string aContent = aText.str();
      for (std::sregex_iterator it(aContent.begin(), aContent.end(), aKeyForm), anEnd; it != anEnd; ++it)
        aKeys.emplace((*it)[1].str(), aPkgName + "/" + aName);
    }
    ::closedir(aDir);
  }
  ::closedir(aRoot);
  return aKeys;
}
} // namespace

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
