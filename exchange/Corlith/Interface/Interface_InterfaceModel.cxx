#include <Interface_InterfaceModel.hxx>

#include <Standard_OutOfRange.hxx>

#include <cctype>
#include <cstdint>
#include <new>
#include <map>
#include <string>
#include <utility>

IMPLEMENT_STANDARD_RTTI(Interface_InterfaceModel, MMgt_TShared)

namespace
{
// The template models, for the whole process.
std::map<std::string, Handle(Interface_InterfaceModel)>& templates()
{
  static std::map<std::string, Handle(Interface_InterfaceModel)> THE_TEMPLATES;
  return THE_TEMPLATES;
}

// The slot of an address in the table of numbers (once reduced to its size)
// and its tag.  Entities made one after the other lie near each other: the
// address itself, above the alignment, picks the slot, so that they take
// slots near each other too and the table is walked in order while a file is
// read; the part of the address above 4 MB scatters the windows.  The tag is
// the address above the alignment: equal tags almost always mean the same
// entity.
std::uint64_t slotHash(const Standard_Transient* theEntity) noexcept
{
  const std::uint64_t anAddress = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(theEntity));
  return (anAddress >> 4) ^ ((anAddress >> 22) * 0x9E3779B97F4A7C15ULL);
}

std::uint32_t addressTag(const Standard_Transient* theEntity) noexcept
{
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(theEntity) >> 4);
}

Standard_Boolean holdsIgnoringCase(const std::string& theText, const std::string& thePart)
{
  if (thePart.size() > theText.size())
    return Standard_False;
  for (std::size_t aStart = 0; aStart + thePart.size() <= theText.size(); ++aStart)
  {
    std::size_t i = 0;
    for (; i < thePart.size(); ++i)
    {
      if (std::tolower(static_cast<unsigned char>(theText[aStart + i]))
          != std::tolower(static_cast<unsigned char>(thePart[i])))
        break;
    }
    if (i == thePart.size())
      return Standard_True;
  }
  return Standard_False;
}
} // namespace

Interface_InterfaceModel::Interface_InterfaceModel()
    : myGlobalCheck(new Interface_Check())
{
}

Interface_InterfaceModel::~Interface_InterfaceModel()
{
  releaseEntities(Handle(Interface_InterfaceModel)());
}

Handle(Interface_Protocol) Interface_InterfaceModel::Protocol() const
{
  return myProtocol;
}

void Interface_InterfaceModel::Clear()
{
  ClearEntities();
  myGlobalCheck = new Interface_Check();
  ClearHeader();
  ClearLabels();
}

void Interface_InterfaceModel::ClearEntities()
{
  // A handle to this model for the modules, only when the model is already
  // held by handles (see AddWithRefs).
  Handle(Interface_InterfaceModel) aThis;
  if (GetRefCount() > 0)
    aThis = this;
  releaseEntities(aThis);
}

void Interface_InterfaceModel::releaseEntities(const Handle(Interface_InterfaceModel)& theThis) noexcept
{
  // The reports go first: their checks hold the entities they are about.
  myReports.clear();
  mySemanticReports.clear();
  try
  {
    prepareRelease(theThis);
  }
  catch (...)
  {
    // A module that fails leaves the remaining entities as they are: they
    // may then stay alive, but nothing is released that is still in use.
  }
  myEntities.clear();
  std::vector<NumberSlot>().swap(myNumbers);
}

void Interface_InterfaceModel::prepareRelease(const Handle(Interface_InterfaceModel)& theThis)
{
  if (myEntities.empty() || myProtocol.IsNull())
    return;
  // The nodes: the entities of the model, by their rank, then those that
  // they reach through the references the modules list (shared and
  // implied) without being in the model.  Each such reference is one handle
  // held by one of them: what remains of the count of handles of a node is
  // held from outside.
  struct Node
  {
    Standard_Integer myOutside; // its count less the handle of the model or of anOthers, less the references
    Standard_Integer myCase;
    std::uint32_t    myRefEnd;  // its references end there in aTargets (they begin where the former's end)
    std::uint16_t    myModule;  // 1 + its module's rank in aModules, 0 for none
    bool             myIsKept;
  };
  const Interface_GeneralLib                                aLib(myProtocol);
  const std::size_t                                         aNbModel = myEntities.size();
  std::vector<Node>                                         aNodes;
  std::vector<std::uint32_t>                                aTargets;
  std::vector<Handle(Standard_Transient)>                   anOthers;
  std::unordered_map<const Standard_Transient*, std::uint32_t> anOtherRanks;
  std::vector<Handle(Interface_GeneralModule)>              aModules;
  aNodes.reserve(aNbModel);
  Handle(Interface_GeneralModule) aModule;
  Interface_EntityIterator        anIter;
  for (std::size_t i = 0; i < aNbModel + anOthers.size(); ++i)
  {
    if (aNodes.size() >= UINT32_MAX || aTargets.size() >= UINT32_MAX)
      throw std::bad_alloc(); // beyond what the ranks hold: nothing is released
    // The count is read while this pass holds no handle but anOthers'.
    const Handle(Standard_Transient) anOther = i < aNbModel ? Handle(Standard_Transient)() : anOthers[i - aNbModel];
    const Handle(Standard_Transient)& anEnt  = i < aNbModel ? myEntities[i] : anOther;
    Node aNode;
    aNode.myOutside = anEnt->GetRefCount() - (i < aNbModel ? 1 : 2);
    aNode.myCase    = 0;
    aNode.myModule  = 0;
    aNode.myIsKept  = false;
    if (aLib.Select(anEnt, aModule, aNode.myCase))
    {
      std::size_t aRank = 0;
      while (aRank < aModules.size() && aModules[aRank] != aModule)
        ++aRank;
      if (aRank == aModules.size())
      {
        if (aRank >= UINT16_MAX)
          throw std::bad_alloc();
        aModules.push_back(aModule);
      }
      aNode.myModule = static_cast<std::uint16_t>(aRank + 1);
      aModule->FillShared(theThis, aNode.myCase, anEnt, anIter);
      aModule->ListImplied(theThis, aNode.myCase, anEnt, anIter);
      for (const Handle(Standard_Transient)& aRef : anIter.Items())
      {
        const Standard_Integer aNum = Number(aRef);
        if (aNum > 0)
        {
          aTargets.push_back(static_cast<std::uint32_t>(aNum - 1));
          continue;
        }
        const auto aFound = anOtherRanks.emplace(aRef.get(), static_cast<std::uint32_t>(aNbModel + anOthers.size()));
        if (aFound.second)
          anOthers.push_back(aRef); // its count is read in its turn, once the iterator is emptied
        aTargets.push_back(aFound.first->second);
      }
      anIter.Destroy();
    }
    aNode.myRefEnd = static_cast<std::uint32_t>(aTargets.size());
    aNodes.push_back(aNode);
  }
  aModule.Nullify();
  for (const std::uint32_t aTarget : aTargets)
    --aNodes[aTarget].myOutside;
  // Kept: every entity held from outside (by another model, by the caller,
  // by anything that is not one of these entities), and everything it
  // reaches.  A count below zero means that a module listed more references
  // than there are handles: such an entity is kept too.
  std::vector<std::uint32_t> aStack;
  for (std::size_t i = 0; i < aNodes.size(); ++i)
  {
    if (aNodes[i].myOutside != 0)
    {
      aNodes[i].myIsKept = true;
      aStack.push_back(static_cast<std::uint32_t>(i));
    }
  }
  while (!aStack.empty())
  {
    const std::uint32_t aCurrent = aStack.back();
    aStack.pop_back();
    for (std::uint32_t k = aCurrent == 0 ? 0 : aNodes[aCurrent - 1].myRefEnd; k < aNodes[aCurrent].myRefEnd; ++k)
    {
      Node& aTarget = aNodes[aTargets[k]];
      if (!aTarget.myIsKept)
      {
        aTarget.myIsKept = true;
        aStack.push_back(aTargets[k]);
      }
    }
  }
  // The others are reached only from this model: they drop their
  // references, which breaks the cycles among them.  The model lets each of
  // its entities go at once, while its memory is at hand.
  for (std::size_t i = 0; i < aNodes.size(); ++i)
  {
    const Node&                 aNode = aNodes[i];
    Handle(Standard_Transient)& anEnt = i < aNbModel ? myEntities[i] : anOthers[i - aNbModel];
    if (!aNode.myIsKept && aNode.myModule != 0)
      aModules[aNode.myModule - 1]->WhenDeleteCase(aNode.myCase, anEnt, Standard_False);
    anEnt.Nullify();
  }
}

inline std::size_t Interface_InterfaceModel::numberSlot(const Standard_Transient* theEntity) const noexcept
{
  const std::uint32_t aTag  = addressTag(theEntity);
  const std::size_t   aMask = myNumbers.size() - 1;
  for (std::size_t aSlot = static_cast<std::size_t>(slotHash(theEntity)) & aMask;; aSlot = (aSlot + 1) & aMask)
  {
    const NumberSlot& aNumber = myNumbers[aSlot];
    if (aNumber.myNumber == 0
        || (aNumber.myTag == aTag && myEntities[aNumber.myNumber - 1].get() == theEntity))
      return aSlot;
  }
}

void Interface_InterfaceModel::reserveNumbers(const std::size_t theNbEntities)
{
  std::size_t aSize = myNumbers.empty() ? 16 : myNumbers.size();
  while (aSize / 4 * 3 < theNbEntities)
    aSize *= 2;
  if (aSize == myNumbers.size())
    return;
  std::vector<NumberSlot> aNumbers(aSize, NumberSlot{0, 0});
  const std::size_t       aMask = aSize - 1;
  for (std::size_t i = 0; i < myEntities.size(); ++i)
  {
    const Standard_Transient* anEntity = myEntities[i].get();
    std::size_t               aSlot    = static_cast<std::size_t>(slotHash(anEntity)) & aMask;
    while (aNumbers[aSlot].myNumber != 0)
      aSlot = (aSlot + 1) & aMask;
    aNumbers[aSlot] = NumberSlot{static_cast<std::uint32_t>(i + 1), addressTag(anEntity)};
  }
  myNumbers.swap(aNumbers);
}

void Interface_InterfaceModel::Reservate(const Standard_Integer theNb)
{
  if (theNb > 0)
  {
    myEntities.reserve(myEntities.size() + static_cast<std::size_t>(theNb));
    reserveNumbers(myEntities.size() + static_cast<std::size_t>(theNb));
  }
}

void Interface_InterfaceModel::AddEntity(const Handle(Standard_Transient)& theEntity)
{
  if (theEntity.IsNull())
    return;
  // One look-up: the number is taken only by an entity not yet in the model.
  const std::size_t aNb = myEntities.size();
  if ((aNb + 1) * 4 > myNumbers.size() * 3)
    reserveNumbers(aNb + 1);
  const std::size_t aSlot = numberSlot(theEntity.get());
  if (myNumbers[aSlot].myNumber != 0)
    return;
  myEntities.push_back(theEntity);
  myNumbers[aSlot] =
    NumberSlot{static_cast<std::uint32_t>(aNb + 1), addressTag(theEntity.get())};
}

void Interface_InterfaceModel::AddWithRefs(const Handle(Standard_Transient)& theEntity,
                                           const Handle(Interface_Protocol)& theProtocol,
                                           const Standard_Integer            theLevel,
                                           const Standard_Boolean            theListAll)
{
  AddWithRefs(theEntity, Interface_GeneralLib(theProtocol), theLevel, theListAll);
}

void Interface_InterfaceModel::AddWithRefs(const Handle(Standard_Transient)& theEntity,
                                           const Standard_Integer            theLevel,
                                           const Standard_Boolean            theListAll)
{
  AddWithRefs(theEntity, Interface_GeneralLib(myProtocol), theLevel, theListAll);
}

void Interface_InterfaceModel::AddWithRefs(const Handle(Standard_Transient)& theEntity,
                                           const Interface_GeneralLib&       theLib,
                                           const Standard_Integer            theLevel,
                                           const Standard_Boolean            theListAll)
{
  if (theEntity.IsNull())
    return;
  // A handle to this model for the modules, only when the model is already
  // held by handles (a handle made on a model held by none would delete it).
  Handle(Interface_InterfaceModel) aThis;
  if (GetRefCount() > 0)
    aThis = this;
  // Depth first, each entity before its references, with an explicit stack
  // so that long chains of references do not exhaust the call stack.  The
  // entities already followed in this call are not followed again (cycles).
  std::vector<std::pair<Handle(Standard_Transient), Standard_Integer>> aStack;
  std::unordered_map<const Standard_Transient*, bool>                   aFollowed;
  aStack.emplace_back(theEntity, 0);
  while (!aStack.empty())
  {
    const Handle(Standard_Transient) anEnt   = aStack.back().first;
    const Standard_Integer           aDepth  = aStack.back().second;
    aStack.pop_back();
    const Standard_Boolean aWasHeld = Contains(anEnt);
    AddEntity(anEnt);
    if ((aWasHeld && !theListAll) || (theLevel > 0 && aDepth >= theLevel))
      continue;
    if (!aFollowed.emplace(anEnt.get(), true).second)
      continue;
    Handle(Interface_GeneralModule) aModule;
    Standard_Integer                aCase = 0;
    if (!theLib.Select(anEnt, aModule, aCase))
      continue;
    Interface_EntityIterator aShared;
    aModule->FillShared(aThis, aCase, anEnt, aShared);
    const std::vector<Handle(Standard_Transient)>& anItems = aShared.Items();
    for (std::size_t i = anItems.size(); i > 0; --i)
      aStack.emplace_back(anItems[i - 1], aDepth + 1);
  }
}

Standard_Boolean Interface_InterfaceModel::Contains(const Handle(Standard_Transient)& theEntity) const
{
  return Number(theEntity) != 0;
}

Standard_Integer Interface_InterfaceModel::Number(const Handle(Standard_Transient)& theEntity) const
{
  if (theEntity.IsNull() || myNumbers.empty())
    return 0;
  return static_cast<Standard_Integer>(myNumbers[numberSlot(theEntity.get())].myNumber);
}

const Handle(Standard_Transient)& Interface_InterfaceModel::Value(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbEntities())
    Standard_OutOfRange::Raise("Interface_InterfaceModel : Value, entity number out of range");
  return myEntities[static_cast<std::size_t>(theNum - 1)];
}

Interface_EntityIterator Interface_InterfaceModel::Entities() const
{
  Interface_EntityIterator anIter;
  for (const Handle(Standard_Transient)& anEnt : myEntities)
    anIter.AddItem(anEnt);
  return anIter;
}

void Interface_InterfaceModel::SetGlobalCheck(const Handle(Interface_Check)& theCheck)
{
  myGlobalCheck = theCheck.IsNull() ? new Interface_Check() : theCheck;
}

void Interface_InterfaceModel::VerifyCheck(Handle(Interface_Check)&) const {}

Standard_Boolean Interface_InterfaceModel::SetReportEntity(const Standard_Integer                theNum,
                                                           const Handle(Interface_ReportEntity)& theReport,
                                                           const Standard_Boolean                semantic)
{
  if (theNum < 1 || theNum > NbEntities())
    return Standard_False;
  ReportMap& aMap = semantic ? mySemanticReports : myReports;
  if (theReport.IsNull())
    aMap.erase(theNum);
  else
    aMap[theNum] = theReport;
  return Standard_True;
}

Standard_Boolean Interface_InterfaceModel::IsReportEntity(const Standard_Integer theNum,
                                                          const Standard_Boolean semantic) const
{
  return reports(semantic).count(theNum) != 0;
}

Handle(Interface_ReportEntity) Interface_InterfaceModel::ReportEntity(const Standard_Integer theNum,
                                                                      const Standard_Boolean semantic) const
{
  const ReportMap& aMap   = reports(semantic);
  const auto       aFound = aMap.find(theNum);
  return aFound == aMap.end() ? Handle(Interface_ReportEntity)() : aFound->second;
}

Standard_Boolean Interface_InterfaceModel::IsErrorEntity(const Standard_Integer theNum) const
{
  const auto aFound = myReports.find(theNum);
  return aFound != myReports.end() && aFound->second->IsError();
}

Standard_Boolean Interface_InterfaceModel::IsRedefinedContent(const Standard_Integer theNum) const
{
  const auto aFound = myReports.find(theNum);
  return aFound != myReports.end() && aFound->second->HasNewContent();
}

Handle(Standard_Transient) Interface_InterfaceModel::EffectiveEntity(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbEntities())
    return Handle(Standard_Transient)();
  const auto aFound = myReports.find(theNum);
  if (aFound != myReports.end() && aFound->second->HasNewContent())
    return aFound->second->Content();
  return myEntities[static_cast<std::size_t>(theNum - 1)];
}

Handle(Interface_Check) Interface_InterfaceModel::Check(const Standard_Integer theNum,
                                                        const Standard_Boolean semantic) const
{
  const ReportMap& aMap   = reports(semantic);
  const auto       aFound = aMap.find(theNum);
  if (aFound != aMap.end())
    return aFound->second->Check();
  Handle(Standard_Transient) anEnt;
  if (theNum >= 1 && theNum <= NbEntities())
    anEnt = myEntities[static_cast<std::size_t>(theNum - 1)];
  return new Interface_Check(anEnt);
}

Standard_Integer Interface_InterfaceModel::NbReports(const Standard_Boolean semantic) const
{
  return static_cast<Standard_Integer>(reports(semantic).size());
}

void Interface_InterfaceModel::ClearReports(const Standard_Boolean semantic)
{
  (semantic ? mySemanticReports : myReports).clear();
}

Standard_Boolean Interface_InterfaceModel::IsUnknownEntity(const Standard_Integer theNum) const
{
  const Handle(Interface_Protocol) aProtocol = Protocol();
  if (aProtocol.IsNull() || theNum < 1 || theNum > NbEntities())
    return Standard_False;
  return aProtocol->IsUnknownEntity(myEntities[static_cast<std::size_t>(theNum - 1)]);
}

void Interface_InterfaceModel::PrintToLog(const Handle(Standard_Transient)& theEntity,
                                          const Handle(Message_Messenger)&  theMessenger) const
{
  PrintLabel(theEntity, theMessenger);
}

Standard_Integer Interface_InterfaceModel::NextNumberForLabel(const Standard_CString theLabel,
                                                              const Standard_Integer theLastNum,
                                                              const Standard_Boolean theExact) const
{
  if (theLabel == nullptr)
    return 0;
  const std::string aLabel(theLabel);
  const Standard_Integer aNb = NbEntities();
  for (Standard_Integer i = (theLastNum < 0 ? 0 : theLastNum) + 1; i <= aNb; ++i)
  {
    const Handle(TCollection_HAsciiString) aText = StringLabel(myEntities[static_cast<std::size_t>(i - 1)]);
    if (aText.IsNull())
      continue;
    const std::string anEntLabel(aText->ToCString());
    if (theExact ? anEntLabel == aLabel : holdsIgnoringCase(anEntLabel, aLabel))
      return i;
  }
  return 0;
}

Handle(Standard_Type) Interface_InterfaceModel::Type(const Handle(Standard_Transient)& theEntity,
                                                     const Standard_Integer            theNum) const
{
  if (theEntity.IsNull())
    return Handle(Standard_Type)();
  const Handle(Interface_Protocol) aProtocol = Protocol();
  if (!aProtocol.IsNull())
    return aProtocol->Type(theEntity, theNum);
  return theEntity->DynamicType();
}

Standard_CString Interface_InterfaceModel::TypeName(const Handle(Standard_Transient)& theEntity) const
{
  const Handle(Standard_Type) aType = Type(theEntity, 1);
  return aType.IsNull() ? "" : aType->Name();
}

Standard_CString Interface_InterfaceModel::ClassName(const Standard_CString theTypeName)
{
  return theTypeName != nullptr ? theTypeName : "";
}

Standard_Boolean Interface_InterfaceModel::SetTemplate(const Standard_CString                  theName,
                                                       const Handle(Interface_InterfaceModel)& theModel)
{
  if (theName == nullptr || theModel.IsNull())
    return Standard_False;
  templates()[theName] = theModel;
  return Standard_True;
}

Standard_Boolean Interface_InterfaceModel::HasTemplate(const Standard_CString theName)
{
  return theName != nullptr && templates().count(theName) != 0;
}

Handle(Interface_InterfaceModel) Interface_InterfaceModel::Template(const Standard_CString theName)
{
  if (theName == nullptr)
    return Handle(Interface_InterfaceModel)();
  const auto aFound = templates().find(theName);
  if (aFound == templates().end())
    return Handle(Interface_InterfaceModel)();
  const Handle(Interface_InterfaceModel)& aTemplate = aFound->second;
  Handle(Interface_InterfaceModel)        aModel    = aTemplate->NewEmptyModel();
  if (aModel.IsNull())
    return aModel;
  aModel->GetFromAnother(aTemplate);
  if (aModel->myProtocol.IsNull())
    aModel->myProtocol = aTemplate->Protocol();
  return aModel;
}

void Interface_InterfaceModel::ClearTemplates()
{
  templates().clear();
}
