// Small IGES files written by the tests: 80-column records built from
// their data, section letter and sequence number.
#ifndef IGESFile_TestFile_HeaderFile
#define IGESFile_TestFile_HeaderFile

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace IGESTest
{
// One record: theData blank-padded to 72 columns, the letter, the number.
inline std::string Record(const std::string& theData, const char theLetter, const int theSeq)
{
  std::string aRec = theData.substr(0, 72);
  aRec.resize(72, ' ');
  char aTail[16];
  std::snprintf(aTail, sizeof(aTail), "%c%7.7d", theLetter, theSeq);
  return aRec + aTail;
}

// A parameter record: theData (64 columns), the directory pointer, the
// number.
inline std::string PRecord(const std::string& theData, const int theDE, const int theSeq)
{
  std::string aRec = theData.substr(0, 64);
  aRec.resize(64, ' ');
  char aTail[24];
  std::snprintf(aTail, sizeof(aTail), " %7.7dP%7.7d", theDE, theSeq);
  return aRec + aTail;
}

// The two directory records of an entity.
struct DirEntry
{
  int         myType = 0, myPData = 0, myStructure = 0, myFont = 0, myLevel = 0, myView = 0, myTransf = 0,
      myLabelDisp = 0;
  int         myBlank = 0, mySub = 0, myUse = 0, myHier = 0;
  int         myWeight = 0, myColor = 0, myLineCount = 0, myForm = 0;
  std::string myLabel = "", mySubscript = "";
};

inline std::vector<std::string> DRecords(const DirEntry& theE, const int theSeq)
{
  char aBuf[128];
  std::snprintf(aBuf, sizeof(aBuf), "%8d%8d%8d%8d%8d%8d%8d%8d%2.2d%2.2d%2.2d%2.2dD%7.7d", theE.myType, theE.myPData,
                theE.myStructure, theE.myFont, theE.myLevel, theE.myView, theE.myTransf, theE.myLabelDisp,
                theE.myBlank, theE.mySub, theE.myUse, theE.myHier, theSeq);
  std::string aFirst(aBuf);
  std::snprintf(aBuf, sizeof(aBuf), "%8d%8d%8d%8d%8d%8s%8s%-8s%8sD%7.7d", theE.myType, theE.myWeight, theE.myColor,
                theE.myLineCount, theE.myForm, "", "", theE.myLabel.c_str(), theE.mySubscript.c_str(), theSeq + 1);
  return {aFirst, std::string(aBuf)};
}

// Cuts a parameter text into data areas of theWidth columns, breaking only
// after a delimiter (as a writer does).
inline std::vector<std::string> Cut(const std::string& theText, const std::size_t theWidth)
{
  std::vector<std::string> aLines;
  std::string              aLine;
  std::string              aToken;
  for (const char c : theText)
  {
    aToken += c;
    if (c == ',' || c == ';')
    {
      if (aLine.size() + aToken.size() > theWidth)
      {
        aLines.push_back(aLine);
        aLine.clear();
      }
      aLine += aToken;
      aToken.clear();
    }
  }
  aLine += aToken;
  if (!aLine.empty())
    aLines.push_back(aLine);
  return aLines;
}

// A standard version-11 global section, in millimetres.
inline std::string GlobalText()
{
  return ",,4HTEST,8Htest.igs,6HSYSTEM,3H1.0,32,38,6,308,15,4HRECV,1.,2,2HMM,1,0.01,"
         "15H20240101.120000,0.0001,0.,6HAUTHOR,7HCOMPANY,11,0,15H20240102.130000;";
}

// An entity of a file: its directory entry and parameter text (the type
// number first, ending with ";").
struct Entity
{
  DirEntry    myDir;
  std::string myParams;
};

// The records of a whole file, in order.
inline std::vector<std::string> FileRecords(const std::vector<std::string>& theStart,
                                            const std::string&              theGlobal,
                                            std::vector<Entity>             theEntities)
{
  std::vector<std::string> aRecs;
  int                      aSeq = 0;
  for (const std::string& aLine : theStart)
    aRecs.push_back(Record(aLine, 'S', ++aSeq));
  const int aNbS = aSeq;
  aSeq           = 0;
  for (const std::string& aLine : Cut(theGlobal, 72))
    aRecs.push_back(Record(aLine, 'G', ++aSeq));
  const int aNbG = aSeq;
  // Parameter lines first, to know each entity's pointer and line count.
  std::vector<std::string> aPRecs;
  int                      aPSeq = 0;
  for (std::size_t i = 0; i < theEntities.size(); ++i)
  {
    const int                aDE    = 2 * static_cast<int>(i) + 1;
    const std::vector<std::string> aLines = Cut(theEntities[i].myParams, 64);
    theEntities[i].myDir.myPData     = aPSeq + 1;
    theEntities[i].myDir.myLineCount = static_cast<int>(aLines.size());
    for (const std::string& aLine : aLines)
      aPRecs.push_back(PRecord(aLine, aDE, ++aPSeq));
  }
  for (std::size_t i = 0; i < theEntities.size(); ++i)
    for (const std::string& aRec : DRecords(theEntities[i].myDir, 2 * static_cast<int>(i) + 1))
      aRecs.push_back(aRec);
  for (const std::string& aRec : aPRecs)
    aRecs.push_back(aRec);
  char aT[96];
  std::snprintf(aT, sizeof(aT), "S%7dG%7dD%7dP%7d", aNbS, aNbG, 2 * static_cast<int>(theEntities.size()), aPSeq);
  aRecs.push_back(Record(aT, 'T', 1));
  return aRecs;
}

inline std::string Join(const std::vector<std::string>& theRecs, const std::string& theEnd = "\n")
{
  std::string aText;
  for (const std::string& aRec : theRecs)
    aText += aRec + theEnd;
  return aText;
}

// A file in the temporary directory, removed with the object.
class TempFile
{
public:
  explicit TempFile(const std::string& theContent)
  {
    static int aCount = 0;
    myName = "/tmp/qvr_iges_test_" + std::to_string(::getpid()) + "_" + std::to_string(++aCount) + ".igs";
    std::ofstream aStream(myName, std::ios::binary);
    aStream << theContent;
  }
  ~TempFile() { std::remove(myName.c_str()); }
  TempFile(const TempFile&)            = delete;
  TempFile& operator=(const TempFile&) = delete;
  const char* Name() const { return myName.c_str(); }

private:
  std::string myName;
};
} // namespace IGESTest

#endif
