// Small IGES files for the tests of the curve and surface entities, read
// with the geometry protocol and written back, checked, copied and dumped.
// The files are made by the structural-entity test kit.
#ifndef IGESGeom_TestKit_HeaderFile
#define IGESGeom_TestKit_HeaderFile

#include "../IGESBasic/IGESBasic_TestKit.hxx"

#include "IGESGeom_TestProtocol.hxx"
#include <Message_MsgFile.hxx>

#include <string>
#include <vector>

namespace IGESGeomTest
{
using IGESBasicTest::Ent;

// The protocol the files are read with.
inline Handle(IGESData_Protocol) Protocol()
{
  return IGESGeomTest::TestProtocol();
}

// Texts of the message keys: a key that takes an argument stands for
// itself followed by the argument; the others keep their key as text.
inline void LoadMessages()
{
  static bool aDone = false;
  if (aDone)
    return;
  aDone = true;
  const int anArgKeys[] = {124, 127, 131, 132, 133, 147, 148, 149, 150, 151, 152, 153,
                           156, 164, 166, 168, 169, 172, 173};
  for (const int i : anArgKeys)
  {
    const std::string aKey = "XSTEP_" + std::to_string(i);
    Message_MsgFile::AddMsg(aKey.c_str(), (aKey + " %s").c_str());
  }
  Message_MsgFile::AddMsg("IGES_216", "null");
  Message_MsgFile::AddMsg("IGES_217", "type0");
  Message_MsgFile::AddMsg("IGES_218", "kind");
}

inline Handle(IGESData_IGESModel) Read(const std::vector<Ent>& theEnts)
{
  LoadMessages();
  static int        aCount = 0;
  const std::string aName =
    "/tmp/qvr_igesgeom_" + std::to_string(::getpid()) + "_" + std::to_string(++aCount) + ".igs";
  {
    std::ofstream aStream(aName, std::ios::binary);
    aStream << IGESBasicTest::FileText(theEnts);
  }
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  const Standard_Integer     aRes   = IGESFile_Read(aName.c_str(), aModel, Protocol());
  std::remove(aName.c_str());
  if (aRes != 0)
    aModel.Nullify();
  return aModel;
}

// The entity theNum (from 1) of the model, as class T.
template <class T>
Standard_Handle<T> Get(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum = 1)
{
  return Standard_Handle<T>::DownCast(theModel->Value(theNum));
}

// The parameter text of each entity written back from its values, in model
// order (a model that read an entity with fails writes its raw parameters:
// the entities are put in a new model).
inline std::vector<std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) aBuilt = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    aBuilt->AddEntity(theModel->Entity(i));
  IGESData_IGESWriter aWriter(aBuilt);
  aWriter.SendModel(Protocol());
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

// The messages recorded while reading entity theNum: fails, then "|", then
// warnings, each followed by a line end.
inline std::string ReadMessages(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum = 1)
{
  const Handle(Interface_Check) aCheck = theModel->Check(theNum, Standard_False);
  return IGESBasicTest::Fails(aCheck) + "|" + IGESBasicTest::Warnings(aCheck);
}

// The messages of the module's check of entity theNum, the same way.
inline std::string CheckMessages(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum = 1)
{
  Interface_CheckTool     aTool(theModel, Protocol());
  Interface_ShareTool     aShares(theModel, Protocol());
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theModel->Value(theNum));
  Handle(Interface_Check) aCheck = new Interface_Check(anEnt);
  aTool.FillCheck(anEnt, aShares, aCheck);
  return IGESBasicTest::Fails(aCheck) + "|" + IGESBasicTest::Warnings(aCheck);
}

inline std::string Dump(const Handle(IGESData_IGESModel)& theModel,
                        const Standard_Integer            theNum,
                        const Standard_Integer            theLevel)
{
  std::ostringstream              aStream;
  const Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  IGESData_IGESDumper             aDumper(theModel, Protocol());
  aDumper.OwnDump(Handle(IGESData_IGESEntity)::DownCast(theModel->Value(theNum)), aMessenger, theLevel);
  return aStream.str();
}

// A copy of the whole model.
inline Handle(IGESData_IGESModel) Copy(const Handle(IGESData_IGESModel)& theModel)
{
  Handle(IGESData_IGESModel) aCopy = new IGESData_IGESModel();
  Interface_CopyTool         aTool(theModel, Protocol());
  aTool.FillModel(aCopy);
  return aCopy;
}
} // namespace IGESGeomTest

#endif
