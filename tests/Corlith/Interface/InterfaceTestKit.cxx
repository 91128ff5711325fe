#include "InterfaceTestKit.hxx"

#include <Interface_Check.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>
#include <Standard_DomainError.hxx>

#include <cstdlib>

IMPLEMENT_STANDARD_RTTI(KitNode, Standard_Transient)
IMPLEMENT_STANDARD_RTTI(KitLeaf, Standard_Transient)
IMPLEMENT_STANDARD_RTTI(KitRaw, Standard_Transient)
IMPLEMENT_STANDARD_RTTI(KitStranger, Standard_Transient)
IMPLEMENT_STANDARD_RTTI(KitBaseProtocol, Interface_Protocol)
IMPLEMENT_STANDARD_RTTI(KitProtocol, KitBaseProtocol)
IMPLEMENT_STANDARD_RTTI(KitGeneralModule, Interface_GeneralModule)
IMPLEMENT_STANDARD_RTTI(KitBaseGeneralModule, Interface_GeneralModule)
IMPLEMENT_STANDARD_RTTI(KitReaderModule, Interface_ReaderModule)
IMPLEMENT_STANDARD_RTTI(KitModel, Interface_InterfaceModel)
IMPLEMENT_STANDARD_RTTI(KitReaderData, Interface_FileReaderData)

namespace
{
struct Kit
{
  Handle(KitBaseProtocol)      myBase    = new KitBaseProtocol();
  Handle(KitProtocol)          myProto   = new KitProtocol();
  Handle(KitGeneralModule)     myGeneral = new KitGeneralModule();
  Handle(KitBaseGeneralModule) myBaseGen = new KitBaseGeneralModule();
  Handle(KitReaderModule)      myReader  = new KitReaderModule();
  Kit()
  {
    Interface_GeneralLib::SetGlobal(myGeneral, myProto);
    Interface_GeneralLib::SetGlobal(myBaseGen, myBase);
    Interface_ReaderLib::SetGlobal(myReader, myProto);
  }
};

const Kit& kit()
{
  static const Kit THE_KIT;
  return THE_KIT;
}
} // namespace

const Handle(KitProtocol)& InterfaceTestKit::Protocol()
{
  return kit().myProto;
}

const Handle(KitBaseProtocol)& InterfaceTestKit::BaseProtocol()
{
  return kit().myBase;
}

const Handle(KitGeneralModule)& InterfaceTestKit::GeneralModule()
{
  return kit().myGeneral;
}

const Handle(KitBaseGeneralModule)& InterfaceTestKit::BaseGeneralModule()
{
  return kit().myBaseGen;
}

Handle(KitNode) InterfaceTestKit::Node(const Standard_Integer theValue, const std::vector<Handle(Standard_Transient)>& theRefs)
{
  Handle(KitNode) aNode = new KitNode();
  aNode->myValue        = theValue;
  aNode->myRefs         = theRefs;
  return aNode;
}

Handle(KitModel) InterfaceTestKit::NewModel()
{
  Handle(KitModel) aModel = new KitModel();
  aModel->SetProtocol(Protocol());
  return aModel;
}

Standard_Integer KitBaseProtocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  return theType == STANDARD_TYPE(KitRaw) ? 1 : 0;
}

Handle(Interface_InterfaceModel) KitBaseProtocol::NewModel() const
{
  return new KitModel();
}

Standard_Boolean KitBaseProtocol::IsSuitableModel(const Handle(Interface_InterfaceModel)& theModel) const
{
  return !theModel.IsNull() && theModel->IsKind(STANDARD_TYPE(KitModel));
}

Handle(Interface_Protocol) KitProtocol::Resource(const Standard_Integer theNum) const
{
  return theNum == 1 ? Handle(Interface_Protocol)(InterfaceTestKit::BaseProtocol()) : Handle(Interface_Protocol)();
}

Standard_Integer KitProtocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  if (theType == STANDARD_TYPE(KitNode))
    return 1;
  if (theType == STANDARD_TYPE(KitLeaf))
    return 2;
  return 0;
}

void KitGeneralModule::FillSharedCase(const Standard_Integer            theCase,
                                      const Handle(Standard_Transient)& theEnt,
                                      Interface_EntityIterator&         theIter) const
{
  if (theCase != 1)
    return;
  for (const Handle(Standard_Transient)& aRef : Handle(KitNode)::DownCast(theEnt)->myRefs)
    theIter.GetOneItem(aRef);
}

void KitGeneralModule::ListImpliedCase(const Standard_Integer            theCase,
                                       const Handle(Standard_Transient)& theEnt,
                                       Interface_EntityIterator&         theIter) const
{
  if (theCase != 1)
    return;
  for (const Handle(Standard_Transient)& aRef : Handle(KitNode)::DownCast(theEnt)->myImplied)
    theIter.GetOneItem(aRef);
}

void KitGeneralModule::CheckCase(const Standard_Integer            theCase,
                                 const Handle(Standard_Transient)& theEnt,
                                 const Interface_ShareTool&,
                                 Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aValue =
    theCase == 1 ? Handle(KitNode)::DownCast(theEnt)->myValue : Handle(KitLeaf)::DownCast(theEnt)->myValue;
  if (aValue < 0)
    theCheck->AddWarning("negative value", "");
  if (aValue == 13)
    theCheck->AddFail("unlucky value", "");
}

Standard_Boolean KitGeneralModule::NewVoid(const Standard_Integer theCase, Handle(Standard_Transient)& theEnt) const
{
  if (theCase == 1)
    theEnt = new KitNode();
  else if (theCase == 2)
    theEnt = new KitLeaf();
  else
    theEnt.Nullify();
  return !theEnt.IsNull();
}

void KitGeneralModule::CopyCase(const Standard_Integer            theCase,
                                const Handle(Standard_Transient)& theFrom,
                                const Handle(Standard_Transient)& theTo,
                                Interface_CopyTool&               theTC) const
{
  if (theCase == 2)
  {
    Handle(KitLeaf)::DownCast(theTo)->myValue = Handle(KitLeaf)::DownCast(theFrom)->myValue;
    return;
  }
  const Handle(KitNode) aFrom = Handle(KitNode)::DownCast(theFrom);
  const Handle(KitNode) aTo   = Handle(KitNode)::DownCast(theTo);
  aTo->myValue                = aFrom->myValue;
  for (const Handle(Standard_Transient)& aRef : aFrom->myRefs)
    aTo->myRefs.push_back(theTC.Transferred(aRef));
}

void KitGeneralModule::RenewImpliedCase(const Standard_Integer            theCase,
                                        const Handle(Standard_Transient)& theFrom,
                                        const Handle(Standard_Transient)& theTo,
                                        const Interface_CopyTool&         theTC) const
{
  if (theCase != 1)
    return;
  for (const Handle(Standard_Transient)& aRef : Handle(KitNode)::DownCast(theFrom)->myImplied)
  {
    Handle(Standard_Transient) aCopy;
    if (theTC.Search(aRef, aCopy))
      Handle(KitNode)::DownCast(theTo)->myImplied.push_back(aCopy);
  }
}

void KitBaseGeneralModule::FillSharedCase(const Standard_Integer,
                                          const Handle(Standard_Transient)& theEnt,
                                          Interface_EntityIterator&         theIter) const
{
  const Handle(Interface_UndefinedContent)& aContent = Handle(KitRaw)::DownCast(theEnt)->myContent;
  for (Standard_Integer i = 1; i <= aContent->NbParams(); ++i)
    if (aContent->IsParamEntity(i))
      theIter.GetOneItem(aContent->ParamEntity(i));
}

void KitBaseGeneralModule::CheckCase(const Standard_Integer,
                                     const Handle(Standard_Transient)&,
                                     const Interface_ShareTool&,
                                     Handle(Interface_Check)& theCheck) const
{
  theCheck->AddWarning("raw entity", "");
}

Standard_Boolean KitBaseGeneralModule::NewVoid(const Standard_Integer theCase, Handle(Standard_Transient)& theEnt) const
{
  theEnt.Nullify();
  if (theCase == 1)
    theEnt = new KitRaw();
  return !theEnt.IsNull();
}

void KitBaseGeneralModule::CopyCase(const Standard_Integer,
                                    const Handle(Standard_Transient)& theFrom,
                                    const Handle(Standard_Transient)& theTo,
                                    Interface_CopyTool&               theTC) const
{
  Handle(KitRaw)::DownCast(theTo)->myContent->GetFromAnother(Handle(KitRaw)::DownCast(theFrom)->myContent, theTC);
}

Standard_Integer KitReaderModule::CaseNum(const Handle(Interface_FileReaderData)& theData,
                                          const Standard_Integer                  theNum) const
{
  if (theData->NbParams(theNum) < 1)
    return 0;
  const std::string aKind = theData->ParamCValue(theNum, 1);
  if (aKind == "NODE")
    return 1;
  if (aKind == "LEAF")
    return 2;
  return 0;
}

void KitModel::GetFromAnother(const Handle(Interface_InterfaceModel)& theOther)
{
  const Handle(KitModel) anOther = Handle(KitModel)::DownCast(theOther);
  if (!anOther.IsNull())
    myHeader = anOther->myHeader;
}

void KitModel::DumpHeader(const Handle(Message_Messenger)& theMessenger, const Standard_Integer) const
{
  theMessenger << "Header : " << myHeader.c_str() << Message_EndLine;
}

void KitModel::PrintLabel(const Handle(Standard_Transient)& theEnt, const Handle(Message_Messenger)& theMessenger) const
{
  theMessenger << StringLabel(theEnt);
}

Handle(TCollection_HAsciiString) KitModel::StringLabel(const Handle(Standard_Transient)& theEnt) const
{
  const Standard_Integer aNum = Number(theEnt);
  if (aNum == 0)
    return new TCollection_HAsciiString("?");
  return new TCollection_HAsciiString(("#" + std::to_string(aNum)).c_str());
}

Standard_Integer KitReaderData::FindNextRecord(const Standard_Integer theNum) const
{
  if (myOrder.empty())
    return theNum < NbRecords() ? theNum + 1 : 0;
  if (theNum == 0)
    return myOrder.front();
  for (std::size_t i = 0; i + 1 < myOrder.size(); ++i)
    if (myOrder[i] == theNum)
      return myOrder[i + 1];
  return 0;
}

void KitReaderData::AddRecord(const Standard_Integer theNum, const std::vector<std::string>& theParams)
{
  for (const std::string& aParam : theParams)
  {
    if (!aParam.empty() && aParam[0] == '@')
      AddParam(theNum, aParam.c_str(), Interface_ParamIdent, std::atoi(aParam.c_str() + 1));
    else
      AddParam(theNum, aParam.c_str(), Interface_ParamText);
  }
  InitParams(theNum);
}

KitReaderTool::KitReaderTool(const Handle(Interface_FileReaderData)& theData,
                             const Handle(Interface_Protocol)&       theProtocol)
    : myGLib(theProtocol),
      myRLib(theProtocol)
{
  SetData(theData, theProtocol);
}

Standard_Boolean KitReaderTool::Recognize(const Standard_Integer      theNum,
                                          Handle(Interface_Check)&    theCheck,
                                          Handle(Standard_Transient)& theEnt)
{
  return RecognizeByLib(theNum, myGLib, myRLib, theCheck, theEnt);
}

Standard_Boolean KitReaderTool::AnalyseRecord(const Standard_Integer            theNum,
                                              const Handle(Standard_Transient)& theEnt,
                                              Handle(Interface_Check)&          theCheck)
{
  myCalls += "read " + std::to_string(theNum) + ";";
  const Handle(Interface_FileReaderData)& aData = Data();
  const Standard_Integer                  aNb   = aData->NbParams(theNum);
  if (const Handle(KitRaw) aRaw = Handle(KitRaw)::DownCast(theEnt))
  {
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      if (aData->ParamNumber(theNum, i) != 0)
        aRaw->myContent->AddEntity(Interface_ParamIdent, aData->ParamEntity(theNum, i));
      else
        aRaw->myContent->AddLiteral(aData->ParamType(theNum, i),
                                    new TCollection_HAsciiString(aData->ParamCValue(theNum, i)));
    }
    return Standard_True;
  }
  const std::string aValue = aNb >= 2 ? aData->ParamCValue(theNum, 2) : "";
  if (aValue == "RAISE")
    Standard_DomainError::Raise("bad record");
  if (aValue == "FAIL")
  {
    theCheck->AddFail("value refused", "");
    return Standard_False;
  }
  if (aValue == "WARN")
    theCheck->AddWarning("value doubtful", "");
  if (aValue == "KEEP")
    myKept.push_back(theCheck);
  const Standard_Integer anInt = std::atoi(aValue.c_str());
  if (const Handle(KitLeaf) aLeaf = Handle(KitLeaf)::DownCast(theEnt))
  {
    aLeaf->myValue = anInt;
    return Standard_True;
  }
  const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theEnt);
  aNode->myValue              = anInt;
  for (Standard_Integer i = 3; i <= aNb; ++i)
    aNode->myRefs.push_back(aData->ParamEntity(theNum, i));
  return !theCheck->HasFailed();
}
