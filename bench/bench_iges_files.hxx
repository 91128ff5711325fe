// Writing the generated IGES files the reading benchmarks read: entities of
// a few kinds in turn, each kind a type number and its parameter text, in a
// file with a start, a global, a directory and a parameter section.  Finding
// the IGES files to read: those of folders of the source tree, and those an
// environment variable names.
#ifndef QVR_BENCH_IGES_FILES_HXX
#define QVR_BENCH_IGES_FILES_HXX

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace BenchIGES
{
// The parameter text cut into data areas of at most 64 columns, after a
// delimiter.
inline std::vector<std::string> Areas(const std::string& theText)
{
  std::vector<std::string> aLines;
  std::string              aLine, aToken;
  for (const char c : theText)
  {
    aToken += c;
    if (c == ',' || c == ';')
    {
      if (aLine.size() + aToken.size() > 64)
      {
        aLines.push_back(aLine);
        aLine.clear();
      }
      aLine += aToken;
      aToken.clear();
    }
  }
  aLines.push_back(aLine);
  return aLines;
}

// Writes theNbEnt entities taking theKinds (type number, parameter text) in
// turn, their directory entries labelled theLabel; gives the file's size.
inline std::size_t WriteFile(const std::string&                              theName,
                             const std::vector<std::pair<int, std::string>>& theKinds,
                             const int                                       theNbEnt,
                             const char*                                     theLabel)
{
  std::vector<std::vector<std::string>> aParams;
  for (const std::pair<int, std::string>& aKind : theKinds)
    aParams.push_back(Areas(aKind.second));
  const std::size_t aNbKinds = theKinds.size();

  std::ofstream aOut(theName, std::ios::binary);
  char          aRec[96];
  const auto    record = [&](const std::string& theData, const char theLetter, const int theSeq) {
    std::snprintf(aRec, sizeof(aRec), "%-72.72s%c%07d\n", theData.c_str(), theLetter, theSeq);
    aOut << aRec;
  };
  record("QVR benchmark file", 'S', 1);
  record(",,5HBENCH,9Hbench.igs,3HQVR,3H1.0,32,38,6,308,15,5HBENCH,1.,2,2HMM,1,0.01,", 'G', 1);
  record("15H20240101.120000,0.0001,1000.,3HQVR,3HQVR,11,0,15H20240101.120000;", 'G', 2);
  int aPLine = 1;
  for (int i = 0; i < theNbEnt; ++i)
  {
    const std::size_t aKind = static_cast<std::size_t>(i) % aNbKinds;
    const int         aType = theKinds[aKind].first;
    const int         aSeq  = 2 * i + 1;
    const int         aNb   = static_cast<int>(aParams[aKind].size());
    std::snprintf(aRec, sizeof(aRec), "%8d%8d%8d%8d%8d%8d%8d%8d%8.8dD%07d\n", aType, aPLine, 0, 1, 0, 0, 0, 0, 0, aSeq);
    aOut << aRec;
    std::snprintf(aRec, sizeof(aRec), "%8d%8d%8d%8d%8d%8s%8s%8s%8sD%07d\n", aType, 0, 2, aNb, 0, "", "", theLabel, "",
                  aSeq + 1);
    aOut << aRec;
    aPLine += aNb;
  }
  int aP = 1;
  for (int i = 0; i < theNbEnt; ++i)
    for (const std::string& aLine : aParams[static_cast<std::size_t>(i) % aNbKinds])
    {
      std::snprintf(aRec, sizeof(aRec), "%-64.64s %07dP%07d\n", aLine.c_str(), 2 * i + 1, aP++);
      aOut << aRec;
    }
  std::snprintf(aRec, sizeof(aRec), "S%7dG%7dD%7dP%7d", 1, 2, 2 * theNbEnt, aP - 1);
  record(aRec, 'T', 1);
  aOut.flush();
  return static_cast<std::size_t>(aOut.tellp());
}

// The IGES files (.igs, .iges) under theDirs of theRoot, recursively, by
// their paths relative to theRoot, sorted.
inline std::vector<std::string> FilesUnder(const std::string& theRoot, const std::vector<std::string>& theDirs)
{
  namespace fs = std::filesystem;
  std::vector<std::string> aFiles;
  for (const std::string& aDir : theDirs)
  {
    std::error_code anErr;
    for (fs::recursive_directory_iterator anIt(fs::path(theRoot) / aDir, anErr), anEnd; !anErr && anIt != anEnd;
         anIt.increment(anErr))
    {
      std::string anExt = anIt->path().extension().string();
      std::transform(anExt.begin(), anExt.end(), anExt.begin(), [](unsigned char c) { return std::tolower(c); });
      if (anIt->is_regular_file() && (anExt == ".igs" || anExt == ".iges"))
        aFiles.push_back(fs::relative(anIt->path(), theRoot).generic_string());
    }
  }
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

// The paths the environment variable theVariable lists, separated by ':';
// none when it is not set.
inline std::vector<std::string> FilesNamedBy(const char* theVariable)
{
  std::vector<std::string> aFiles;
  const char*              aList = std::getenv(theVariable);
  if (aList == nullptr)
    return aFiles;
  std::string aName;
  for (const char* c = aList;; ++c)
  {
    if (*c != ':' && *c != '\0')
    {
      aName += *c;
      continue;
    }
    if (!aName.empty())
      aFiles.push_back(aName);
    aName.clear();
    if (*c == '\0')
      break;
  }
  return aFiles;
}
} // namespace BenchIGES

#endif
