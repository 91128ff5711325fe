// Small IGES files for the tests of the structural entities: written from
// a list of entities, read with the package protocol, written back, dumped,
// checked and copied.
#ifndef IGESBasic_TestKit_HeaderFile
#define IGESBasic_TestKit_HeaderFile

#include <IGESBasic.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESFile_Read.hxx>
#include <Interface_CheckTool.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_ShareTool.hxx>
#include <Message_Messenger.hxx>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace IGESBasicTest
{
// One entity of a file: the directory fields that matter here and the
// parameter text (type number first, ending with ";").
struct Ent
{
  int         myType = 0;
  int         myForm = 0;
  std::string myParams;
  int         myBlank = 0, mySub = 0, myUse = 0, myHier = 0;
  int         myTransf = 0; // directory number of a transformation
};

inline std::string record(const std::string& theData, const std::size_t theWidth, const std::string& theTail)
{
  std::string aRec = theData.substr(0, theWidth);
  aRec.resize(theWidth, ' ');
  return aRec + theTail;
}

// Data areas of theWidth columns, cut after delimiters only.
inline std::vector<std::string> cut(const std::string& theText, const std::size_t theWidth)
{
  std::vector<std::string> aLines;
  std::string              aLine, aToken;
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

inline std::string FileText(const std::vector<Ent>& theEnts)
{
  char                     aBuf[128];
  std::vector<std::string> aRecs;
  aRecs.push_back(record("structural entities", 72, "S0000001"));
  const std::string        aGlobal = "1H,,1H;,4HTEST,8Htest.igs,6HSYSTEM,3H1.0,32,38,6,308,15,4HRECV,1.,2,2HMM,1,0.01,"
                                     "15H20240101.120000,0.0001,0.,6HAUTHOR,7HCOMPANY,11,0,15H20240102.130000;";
  int aSeq = 0;
  for (const std::string& aLine : cut(aGlobal, 72))
  {
    std::snprintf(aBuf, sizeof(aBuf), "G%7.7d", ++aSeq);
    aRecs.push_back(record(aLine, 72, aBuf));
  }
  const int                aNbG = aSeq;
  std::vector<std::string> aDRecs, aPRecs;
  int                      aPSeq = 0;
  for (std::size_t i = 0; i < theEnts.size(); ++i)
  {
    const Ent&                     anEnt  = theEnts[i];
    const int                      aDE    = 2 * static_cast<int>(i) + 1;
    const std::vector<std::string> aLines = cut(anEnt.myParams, 64);
    std::snprintf(aBuf, sizeof(aBuf), "%8d%8d%8d%8d%8d%8d%8d%8d%2.2d%2.2d%2.2d%2.2dD%7.7d", anEnt.myType, aPSeq + 1,
                  0, 0, 0, 0, anEnt.myTransf, 0, anEnt.myBlank, anEnt.mySub, anEnt.myUse, anEnt.myHier, aDE);
    aDRecs.push_back(aBuf);
    std::snprintf(aBuf, sizeof(aBuf), "%8d%8d%8d%8d%8d%8s%8s%8s%8dD%7.7d", anEnt.myType, 0, 0,
                  static_cast<int>(aLines.size()), anEnt.myForm, "", "", "", 0, aDE + 1);
    aDRecs.push_back(aBuf);
    for (const std::string& aLine : aLines)
    {
      std::snprintf(aBuf, sizeof(aBuf), " %7.7dP%7.7d", aDE, ++aPSeq);
      aPRecs.push_back(record(aLine, 64, aBuf));
    }
  }
  std::string aText;
  for (const std::string& aRec : aRecs)
    aText += aRec + "\n";
  for (const std::string& aRec : aDRecs)
    aText += aRec + "\n";
  for (const std::string& aRec : aPRecs)
    aText += aRec + "\n";
  std::snprintf(aBuf, sizeof(aBuf), "S%7.7dG%7.7dD%7.7dP%7.7d", 1, aNbG, static_cast<int>(aDRecs.size()), aPSeq);
  aText += record(aBuf, 72, "T0000001") + "\n";
  return aText;
}

// Reads the entities as a file with the package protocol.
inline Handle(IGESData_IGESModel) Read(const std::vector<Ent>& theEnts)
{
  IGESBasic::Init();
  static int        aCount = 0;
  const std::string aName =
    "/tmp/qvr_igesbasic_" + std::to_string(::getpid()) + "_" + std::to_string(++aCount) + ".igs";
  {
    std::ofstream aStream(aName, std::ios::binary);
    aStream << FileText(theEnts);
  }
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  const Standard_Integer     aRes   = IGESFile_Read(aName.c_str(), aModel, IGESBasic::Protocol());
  std::remove(aName.c_str());
  if (aRes != 0)
    aModel.Nullify();
  return aModel;
}

// The parameter text of each entity as the writer gives it (P records of
// one entity joined, trailing blanks of each data area removed).
inline std::vector<std::string> WrittenParams(const Handle(IGESData_IGESModel)& theModel)
{
  IGESData_IGESWriter aWriter(theModel);
  aWriter.SendModel(IGESBasic::Protocol());
  std::ostringstream aStream;
  aWriter.Print(aStream);
  std::map<int, std::string> aByDE;
  std::istringstream         anIn(aStream.str());
  std::string                aLine;
  while (std::getline(anIn, aLine))
  {
    if (aLine.size() < 80 || aLine[72] != 'P')
      continue;
    std::string aData = aLine.substr(0, 64);
    aData.erase(aData.find_last_not_of(' ') + 1);
    aByDE[std::stoi(aLine.substr(65, 7))] += aData;
  }
  std::vector<std::string> aRes;
  for (const auto& aPair : aByDE)
    aRes.push_back(aPair.second);
  return aRes;
}

// The own dump of theEnt at level theLevel.
inline std::string OwnDump(const Handle(IGESData_IGESModel)& theModel,
                           const Handle(IGESData_IGESEntity)& theEnt,
                           const Standard_Integer            theLevel)
{
  std::ostringstream              aStream;
  const Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  IGESData_IGESDumper             aDumper(theModel, IGESBasic::Protocol());
  aDumper.OwnDump(theEnt, aMessenger, theLevel);
  return aStream.str();
}

// The check of theEnt by its module (directory rules and own check).
inline Handle(Interface_Check) Check(const Handle(IGESData_IGESModel)& theModel, const Handle(IGESData_IGESEntity)& theEnt)
{
  Interface_CheckTool     aTool(theModel, IGESBasic::Protocol());
  Interface_ShareTool     aShares(theModel, IGESBasic::Protocol());
  Handle(Interface_Check) aCheck = new Interface_Check(theEnt);
  aTool.FillCheck(theEnt, aShares, aCheck);
  return aCheck;
}

// The texts of the fails (or warnings) of a check, one per line.
inline std::string Fails(const Handle(Interface_Check)& theCheck)
{
  std::string aRes;
  for (Standard_Integer i = 1; i <= theCheck->NbFails(); ++i)
    aRes += std::string(theCheck->CFail(i)) + "\n";
  return aRes;
}
inline std::string Warnings(const Handle(Interface_Check)& theCheck)
{
  std::string aRes;
  for (Standard_Integer i = 1; i <= theCheck->NbWarnings(); ++i)
    aRes += std::string(theCheck->CWarning(i)) + "\n";
  return aRes;
}
} // namespace IGESBasicTest

#endif
