#include <Interface_InterfaceModel.hxx>

#include <Standard_OutOfRange.hxx>

#include <cctype>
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
  myNumbers.clear();
}

void Interface_InterfaceModel::prepareRelease(const Handle(Interface_InterfaceModel)& theThis)
{
  if (myEntities.empty() || myProtocol.IsNull())
    return;
  // The entities of the model, then those that they reach through the
  // references the modules list (shared and implied) without being in the
  // model.  Each such reference is one handle held by one of them: what
  // remains of the count of handles of an entity is held from outside.
  const Interface_GeneralLib                       aLib(myProtocol);
  std::vector<Handle(Standard_Transient)>          aNodes(myEntities);
  std::unordered_map<const Standard_Transient*, std::size_t> anIndex;
  for (std::size_t i = 0; i < aNodes.size(); ++i)
    anIndex.emplace(aNodes[i].get(), i);
  std::vector<Handle(Interface_GeneralModule)> aModules;
  std::vector<Standard_Integer>                aCases;
  std::vector<std::vector<std::size_t>>        aRefs;
  // The count of a node less the handles of this pass (aNodes) and of the
  // model (for its entities).
  std::vector<Standard_Integer> anOutside;
  for (std::size_t i = 0; i < aNodes.size(); ++i)
  {
    anOutside.push_back(aNodes[i]->GetRefCount() - (i < myEntities.size() ? 2 : 1));
    aModules.emplace_back();
    aCases.push_back(0);
    aRefs.emplace_back();
    if (!aLib.Select(aNodes[i], aModules[i], aCases[i]))
      continue;
    Interface_EntityIterator anIter;
    aModules[i]->FillShared(theThis, aCases[i], aNodes[i], anIter);
    aModules[i]->ListImplied(theThis, aCases[i], aNodes[i], anIter);
    for (const Handle(Standard_Transient)& aRef : anIter.Items())
    {
      if (aRef.IsNull())
        continue;
      const auto        aFound  = anIndex.emplace(aRef.get(), aNodes.size());
      const std::size_t aTarget = aFound.first->second;
      if (aFound.second)
        aNodes.push_back(aRef); // its count is read in its turn, once this iterator is gone
      aRefs[i].push_back(aTarget);
    }
  }
  for (std::size_t i = 0; i < aNodes.size(); ++i)
    for (const std::size_t aTarget : aRefs[i])
      --anOutside[aTarget];
  // Kept: every entity held from outside (by another model, by the caller,
  // by anything that is not one of these entities), and everything it
  // reaches.  A count below zero means that a module listed more references
  // than there are handles: such an entity is kept too.
  std::vector<char>        aKept(aNodes.size(), 0);
  std::vector<std::size_t> aStack;
  for (std::size_t i = 0; i < aNodes.size(); ++i)
  {
    if (anOutside[i] != 0)
    {
      aKept[i] = 1;
      aStack.push_back(i);
    }
  }
  while (!aStack.empty())
  {
    const std::size_t aCurrent = aStack.back();
    aStack.pop_back();
    for (const std::size_t aTarget : aRefs[aCurrent])
    {
      if (!aKept[aTarget])
      {
        aKept[aTarget] = 1;
        aStack.push_back(aTarget);
      }
    }
  }
  // The others are reached only from this model: they drop their
  // references, which breaks the cycles among them.
  for (std::size_t i = 0; i < aNodes.size(); ++i)
  {
    if (!aKept[i] && !aModules[i].IsNull())
      aModules[i]->WhenDeleteCase(aCases[i], aNodes[i], Standard_False);
  }
}

void Interface_InterfaceModel::Reservate(const Standard_Integer theNb)
{
  if (theNb > 0)
  {
    myEntities.reserve(myEntities.size() + static_cast<std::size_t>(theNb));
    myNumbers.reserve(myEntities.size() + static_cast<std::size_t>(theNb));
  }
}

void Interface_InterfaceModel::AddEntity(const Handle(Standard_Transient)& theEntity)
{
  if (theEntity.IsNull())
    return;
  // One look-up: the number is taken only by an entity not yet in the model.
  if (myNumbers.emplace(theEntity.get(), static_cast<Standard_Integer>(myEntities.size()) + 1).second)
    myEntities.push_back(theEntity);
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
  return !theEntity.IsNull() && myNumbers.count(theEntity.get()) != 0;
}

Standard_Integer Interface_InterfaceModel::Number(const Handle(Standard_Transient)& theEntity) const
{
  if (theEntity.IsNull())
    return 0;
  const auto aFound = myNumbers.find(theEntity.get());
  return aFound == myNumbers.end() ? 0 : aFound->second;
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
