// A small norm written for the tests of the framework:
// - entities: KitNode (a value and references to other entities, shared, plus
//   implied references), KitLeaf (a value), KitRaw (the unknown entity: the
//   raw parameters of a record);
// - KitProtocol knows KitNode (case 1) and KitLeaf (case 2) and builds on
//   KitBaseProtocol, which knows KitRaw (case 1);
// - a general module for each protocol, a reader module for KitProtocol;
// - a model with a one-line header, reader data and a reader tool.
//
// Records of the kit files: parameter 1 is the kind ("NODE", "LEAF", anything
// else is unknown), parameter 2 the value ("FAIL" makes the reading fail,
// "RAISE" makes it raise Standard_DomainError "bad record"), then the
// references (parameters designating records).
#ifndef InterfaceTestKit_HeaderFile
#define InterfaceTestKit_HeaderFile

#include <Interface_FileReaderData.hxx>
#include <Interface_FileReaderTool.hxx>
#include <Interface_GeneralModule.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_Protocol.hxx>
#include <Interface_ReaderModule.hxx>
#include <Interface_UndefinedContent.hxx>

#include <string>
#include <vector>

DEFINE_STANDARD_HANDLE(KitNode, Standard_Transient)
class KitNode : public Standard_Transient
{
public:
  Standard_Integer                        myValue = 0;
  std::vector<Handle(Standard_Transient)> myRefs;
  std::vector<Handle(Standard_Transient)> myImplied;
  DEFINE_STANDARD_RTTI(KitNode)
};

DEFINE_STANDARD_HANDLE(KitLeaf, Standard_Transient)
class KitLeaf : public Standard_Transient
{
public:
  explicit KitLeaf(const Standard_Integer theValue = 0) : myValue(theValue) {}
  Standard_Integer myValue;
  DEFINE_STANDARD_RTTI(KitLeaf)
};

DEFINE_STANDARD_HANDLE(KitRaw, Standard_Transient)
class KitRaw : public Standard_Transient
{
public:
  KitRaw() : myContent(new Interface_UndefinedContent()) {}
  Handle(Interface_UndefinedContent) myContent;
  DEFINE_STANDARD_RTTI(KitRaw)
};

// A class that no protocol of the kit knows.
DEFINE_STANDARD_HANDLE(KitStranger, Standard_Transient)
class KitStranger : public Standard_Transient
{
public:
  DEFINE_STANDARD_RTTI(KitStranger)
};

DEFINE_STANDARD_HANDLE(KitBaseProtocol, Interface_Protocol)
class KitBaseProtocol : public Interface_Protocol
{
public:
  Standard_Integer                 NbResources() const override { return 0; }
  Handle(Interface_Protocol)       Resource(const Standard_Integer) const override { return nullptr; }
  Standard_Integer                 TypeNumber(const Handle(Standard_Type)& theType) const override;
  Handle(Interface_InterfaceModel) NewModel() const override;
  Standard_Boolean IsSuitableModel(const Handle(Interface_InterfaceModel)& theModel) const override;
  Handle(Standard_Transient) UnknownEntity() const override { return new KitRaw(); }
  Standard_Boolean           IsUnknownEntity(const Handle(Standard_Transient)& theEnt) const override
  {
    return !theEnt.IsNull() && theEnt->IsKind(STANDARD_TYPE(KitRaw));
  }
  DEFINE_STANDARD_RTTI(KitBaseProtocol)
};

DEFINE_STANDARD_HANDLE(KitProtocol, KitBaseProtocol)
class KitProtocol : public KitBaseProtocol
{
public:
  Standard_Integer           NbResources() const override { return 1; }
  Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;
  Standard_Integer           TypeNumber(const Handle(Standard_Type)& theType) const override;
  DEFINE_STANDARD_RTTI(KitProtocol)
};

DEFINE_STANDARD_HANDLE(KitGeneralModule, Interface_GeneralModule)
class KitGeneralModule : public Interface_GeneralModule
{
public:
  void FillSharedCase(const Standard_Integer, const Handle(Standard_Transient)&, Interface_EntityIterator&) const override;
  void ListImpliedCase(const Standard_Integer, const Handle(Standard_Transient)&, Interface_EntityIterator&) const override;
  // A negative value is a warning, the value 13 a fail.
  void CheckCase(const Standard_Integer, const Handle(Standard_Transient)&, const Interface_ShareTool&,
                 Handle(Interface_Check)&) const override;
  Standard_Boolean CanCopy(const Standard_Integer, const Handle(Standard_Transient)&) const override { return Standard_True; }
  Standard_Boolean NewVoid(const Standard_Integer, Handle(Standard_Transient)&) const override;
  void CopyCase(const Standard_Integer, const Handle(Standard_Transient)&, const Handle(Standard_Transient)&,
                Interface_CopyTool&) const override;
  void RenewImpliedCase(const Standard_Integer, const Handle(Standard_Transient)&, const Handle(Standard_Transient)&,
                        const Interface_CopyTool&) const override;
  DEFINE_STANDARD_RTTI(KitGeneralModule)
};

DEFINE_STANDARD_HANDLE(KitBaseGeneralModule, Interface_GeneralModule)
class KitBaseGeneralModule : public Interface_GeneralModule
{
public:
  void FillSharedCase(const Standard_Integer, const Handle(Standard_Transient)&, Interface_EntityIterator&) const override;
  // A raw entity always has the warning "raw entity".
  void CheckCase(const Standard_Integer, const Handle(Standard_Transient)&, const Interface_ShareTool&,
                 Handle(Interface_Check)&) const override;
  Standard_Boolean CanCopy(const Standard_Integer, const Handle(Standard_Transient)&) const override { return Standard_True; }
  Standard_Boolean NewVoid(const Standard_Integer, Handle(Standard_Transient)&) const override;
  void CopyCase(const Standard_Integer, const Handle(Standard_Transient)&, const Handle(Standard_Transient)&,
                Interface_CopyTool&) const override;
  DEFINE_STANDARD_RTTI(KitBaseGeneralModule)
};

DEFINE_STANDARD_HANDLE(KitReaderModule, Interface_ReaderModule)
class KitReaderModule : public Interface_ReaderModule
{
public:
  Standard_Integer CaseNum(const Handle(Interface_FileReaderData)& theData, const Standard_Integer theNum) const override;
  void Read(const Standard_Integer, const Handle(Interface_FileReaderData)&, const Standard_Integer,
            Handle(Interface_Check)&, const Handle(Standard_Transient)&) const override {}
  DEFINE_STANDARD_RTTI(KitReaderModule)
};

DEFINE_STANDARD_HANDLE(KitModel, Interface_InterfaceModel)
class KitModel : public Interface_InterfaceModel
{
public:
  std::string myHeader;
  void ClearLabels() override {}
  void ClearHeader() override { myHeader.clear(); }
  void GetFromAnother(const Handle(Interface_InterfaceModel)& theOther) override;
  Handle(Interface_InterfaceModel) NewEmptyModel() const override { return new KitModel(); }
  void DumpHeader(const Handle(Message_Messenger)& theMessenger, const Standard_Integer) const override;
  void PrintLabel(const Handle(Standard_Transient)& theEnt, const Handle(Message_Messenger)& theMessenger) const override;
  // "#n", or "?" for an entity outside the model.
  Handle(TCollection_HAsciiString) StringLabel(const Handle(Standard_Transient)& theEnt) const override;
  DEFINE_STANDARD_RTTI(KitModel)
};

DEFINE_STANDARD_HANDLE(KitReaderData, Interface_FileReaderData)
class KitReaderData : public Interface_FileReaderData
{
public:
  // Records read in the order of theOrder (1..n when empty).
  KitReaderData(const Standard_Integer theNbRecords, const std::vector<Standard_Integer>& theOrder = {})
      : Interface_FileReaderData(theNbRecords, 10 * theNbRecords), myOrder(theOrder)
  {
  }
  Standard_Integer FindNextRecord(const Standard_Integer theNum) const override;
  // Adds one record: its parameters are texts, except those of the form
  // "@n", which designate record n.
  void AddRecord(const Standard_Integer theNum, const std::vector<std::string>& theParams);
  std::vector<Standard_Integer> myOrder;
  DEFINE_STANDARD_RTTI(KitReaderData)
};

class KitReaderTool : public Interface_FileReaderTool
{
public:
  KitReaderTool(const Handle(Interface_FileReaderData)& theData, const Handle(Interface_Protocol)& theProtocol);
  Standard_Boolean Recognize(const Standard_Integer, Handle(Interface_Check)&, Handle(Standard_Transient)&) override;
  void             BeginRead(const Handle(Interface_InterfaceModel)&) override { myCalls += "begin;"; }
  Standard_Boolean AnalyseRecord(const Standard_Integer, const Handle(Standard_Transient)&, Handle(Interface_Check)&) override;
  void             EndRead(const Handle(Interface_InterfaceModel)&) override { myCalls += "end;"; }

  std::string          myCalls; // "begin;", "read <n>;", "end;" in order
  // The checks of the records whose value is "KEEP", kept by the reader.
  std::vector<Handle(Interface_Check)> myKept;
  Interface_GeneralLib myGLib;
  Interface_ReaderLib  myRLib;
};

namespace InterfaceTestKit
{
// Registers the kit's modules once for the process and gives its protocol.
const Handle(KitProtocol)& Protocol();
const Handle(KitBaseProtocol)& BaseProtocol();
const Handle(KitGeneralModule)& GeneralModule();
const Handle(KitBaseGeneralModule)& BaseGeneralModule();

Handle(KitNode) Node(const Standard_Integer theValue, const std::vector<Handle(Standard_Transient)>& theRefs = {});
Handle(KitModel) NewModel();
} // namespace InterfaceTestKit

#endif
