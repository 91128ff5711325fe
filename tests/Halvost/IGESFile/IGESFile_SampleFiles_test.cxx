// Every sample IGES file of the project, as written and damaged or
// reordered in several ways, reads into the entities and checks recorded in
// tests/data/iges/reading (made by the reader before it was made faster):
// type, form, class, directory fields, every parameter and every message.
//
// With QVR_IGES_DUMP_DIR set, the texts are written into that directory
// instead of being compared (to record them anew).
#include "IGESFile_ModelDump.hxx"

#include <IGESData.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The .igs files under theDir and its subdirectories, by their paths from
// theDir (thePrefix and the names of the subdirectories).
void findFiles(const std::string& theDir, const std::string& thePrefix, std::vector<std::string>& theFiles)
{
  DIR* aDir = ::opendir((theDir + "/" + thePrefix).c_str());
  if (aDir == nullptr)
    return;
  for (dirent* anEntry = ::readdir(aDir); anEntry != nullptr; anEntry = ::readdir(aDir))
  {
    const std::string aName = anEntry->d_name;
    struct stat       aStat;
    if (aName == "." || aName == ".." || ::stat((theDir + "/" + thePrefix + aName).c_str(), &aStat) != 0)
      continue;
    if (S_ISDIR(aStat.st_mode))
      findFiles(theDir, thePrefix + aName + "/", theFiles);
    else if (aName.size() > 4 && aName.compare(aName.size() - 4, 4, ".igs") == 0)
      theFiles.push_back(thePrefix + aName);
  }
  ::closedir(aDir);
}

std::string readText(const std::string& theName)
{
  std::ifstream     anIn(theName, std::ios::binary);
  std::stringstream aText;
  aText << anIn.rdbuf();
  return aText.str();
}

// The first line where theActual leaves theExpected, with its number.
std::string firstDifference(const std::string& theExpected, const std::string& theActual)
{
  std::istringstream anExp(theExpected), anAct(theActual);
  std::string        aLineExp, aLineAct;
  for (int aLine = 1;; ++aLine)
  {
    const bool hasExp = static_cast<bool>(std::getline(anExp, aLineExp));
    const bool hasAct = static_cast<bool>(std::getline(anAct, aLineAct));
    if (!hasExp && !hasAct)
      return "";
    if (hasExp != hasAct || aLineExp != aLineAct)
      return "line " + std::to_string(aLine) + "\n  recorded: " + (hasExp ? aLineExp : "(end)")
             + "\n  read:     " + (hasAct ? aLineAct : "(end)");
  }
}
} // namespace

TEST(IGESFileSampleFiles, ReadTheRecordedEntitiesAndChecks)
{
  IGESData::Init();
  Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  const Handle(IGESData_Protocol) aTyped = IGESSelect_WorkLibrary::DefineProtocol();

  const std::string aData     = QVR_TEST_DATA_DIR;
  const std::string aRecorded = aData + "/iges/reading/";
  const char*       aWriteTo  = std::getenv("QVR_IGES_DUMP_DIR");
  const std::string aScratch  = "/tmp/qvr_iges_samples_" + std::to_string(::getpid()) + ".igs";
  int               aNbFiles  = 0;
  for (const auto& aRoot : {std::make_pair(aData + "/../../examples/data", "examples"), std::make_pair(aData + "/iges", "tests")})
  {
    std::vector<std::string> aNames;
    findFiles(aRoot.first, "", aNames);
    std::sort(aNames.begin(), aNames.end());
    for (const std::string& aName : aNames)
    {
      SCOPED_TRACE(aName);
      ++aNbFiles;
      // The record of a file is named by its path, its slashes made
      // underscores.
      std::string aRecord = std::string(aRoot.second) + "_" + aName.substr(0, aName.size() - 4) + ".txt";
      std::replace(aRecord.begin(), aRecord.end(), '/', '_');
      const std::string aDump = IGESTest::DumpFile(aRoot.first + "/" + aName, aScratch, IGESData::Protocol(), aTyped);
      if (aWriteTo != nullptr)
      {
        std::ofstream(std::string(aWriteTo) + "/" + aRecord, std::ios::binary) << aDump;
        continue;
      }
      const std::string anExpected = readText(aRecorded + aRecord);
      ASSERT_FALSE(anExpected.empty()) << "no record " << aRecord;
      EXPECT_TRUE(anExpected == aDump) << firstDifference(anExpected, aDump);
    }
  }
  EXPECT_GE(aNbFiles, 15);
}
