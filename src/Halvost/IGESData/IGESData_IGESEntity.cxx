#include <IGESData_IGESEntity.hxx>

#include <IGESData_ColorEntity.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_NameEntity.hxx>
#include <IGESData_SingleParentEntity.hxx>
#include <IGESData_ToolLocation.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <Interface_InterfaceError.hxx>


IMPLEMENT_STANDARD_RTTI(IGESData_IGESEntity, MMgt_TShared)

namespace
{
const Standard_Integer THE_ASSOCS_LOADED = 0x20000;
const Standard_Integer THE_PROPS_LOADED  = 0x40000;
} // namespace

IGESData_IGESEntity::IGESData_IGESEntity()
    : myType(0),
      myLWeightVal(0.0),
      myForm(0),
      myLevel(0),
      myStatus(0),
      myLWeightNum(0),
      mySubScriptN(0)
{
}

void IGESData_IGESEntity::Clear()
{
  myStructure.Nullify();
  myLineFontEnt.Nullify();
  myColorEnt.Nullify();
  myLevelList.Nullify();
  myView.Nullify();
  myTransf.Nullify();
  myLabDisplay.Nullify();
  myShortLabel.Nullify();
  myLineFont.SetVoid();
  myColor.SetVoid();
  myLevel      = 0;
  mySubScriptN = 0;
  myType       = 0;
  myForm       = 0;
  myLWeightNum = 0;
  myStatus     = 0;
  myLWeightVal = 0.0;
  myAssocs.Clear();
  myProps.Clear();
}

// ---------------------------------------------------------------- accessors

IGESData_DefType IGESData_IGESEntity::DefLineFont() const
{
  return myLineFont.DefType();
}

Handle(IGESData_LineFontEntity) IGESData_IGESEntity::LineFont() const
{
  return Handle(IGESData_LineFontEntity)::DownCast(myLineFontEnt);
}

IGESData_DefList IGESData_IGESEntity::DefLevel() const
{
  if (myLevel > 0)
    return IGESData_DefListOne;
  if (myLevel < 0)
    return IGESData_DefListSeveral;
  return IGESData_DefListNone;
}

Handle(IGESData_LevelListEntity) IGESData_IGESEntity::LevelList() const
{
  return Handle(IGESData_LevelListEntity)::DownCast(myLevelList);
}

IGESData_DefList IGESData_IGESEntity::DefView() const
{
  const Handle(IGESData_ViewKindEntity) aView = View();
  if (aView.IsNull())
    return IGESData_DefListNone;
  return aView->IsSingle() ? IGESData_DefListOne : IGESData_DefListSeveral;
}

Handle(IGESData_ViewKindEntity) IGESData_IGESEntity::View() const
{
  return Handle(IGESData_ViewKindEntity)::DownCast(myView);
}

Handle(IGESData_ViewKindEntity) IGESData_IGESEntity::SingleView() const
{
  const Handle(IGESData_ViewKindEntity) aView = View();
  if (aView.IsNull() || !aView->IsSingle())
    return Handle(IGESData_ViewKindEntity)();
  return aView;
}

Handle(IGESData_ViewKindEntity) IGESData_IGESEntity::ViewList() const
{
  const Handle(IGESData_ViewKindEntity) aView = View();
  if (aView.IsNull() || aView->IsSingle())
    return Handle(IGESData_ViewKindEntity)();
  return aView;
}

Handle(IGESData_TransfEntity) IGESData_IGESEntity::Transf() const
{
  return Handle(IGESData_TransfEntity)::DownCast(myTransf);
}

Handle(IGESData_LabelDisplayEntity) IGESData_IGESEntity::LabelDisplay() const
{
  return Handle(IGESData_LabelDisplayEntity)::DownCast(myLabDisplay);
}

IGESData_DefType IGESData_IGESEntity::DefColor() const
{
  return myColor.DefType();
}

Handle(IGESData_ColorEntity) IGESData_IGESEntity::Color() const
{
  return Handle(IGESData_ColorEntity)::DownCast(myColorEnt);
}

Standard_Boolean IGESData_IGESEntity::CResValues(Standard_Character* theRes1, Standard_Character* theRes2) const
{
  // The reserved fields are empty (see the fields of the class).
  for (Standard_Integer i = 0; i <= 8; ++i)
  {
    theRes1[i] = '\0';
    theRes2[i] = '\0';
  }
  return Standard_False;
}

Standard_Boolean IGESData_IGESEntity::HasSubScriptNumber() const
{
  return mySubScriptN >= 0;
}

Handle(IGESData_IGESEntity) IGESData_IGESEntity::DirFieldEntity(const Standard_Integer theFieldNum) const
{
  switch (theFieldNum)
  {
    case 3:
      return myStructure;
    case 4:
      return myLineFontEnt;
    case 5:
      return myLevelList;
    case 6:
      return myView;
    case 7:
      return myTransf;
    case 8:
      return myLabDisplay;
    case 13:
      return myColorEnt;
    default:
      return Handle(IGESData_IGESEntity)();
  }
}

// ---------------------------------------------------------------- setters

void IGESData_IGESEntity::InitDirFieldEntity(const Standard_Integer             theFieldNum,
                                             const Handle(IGESData_IGESEntity)& theEnt)
{
  switch (theFieldNum)
  {
    case 3:
      myStructure = theEnt;
      break;
    case 4:
      myLineFontEnt = theEnt;
      break;
    case 5:
      myLevelList = theEnt;
      break;
    case 6:
      myView = theEnt;
      break;
    case 7:
      myTransf = theEnt;
      break;
    case 8:
      myLabDisplay = theEnt;
      break;
    case 13:
      myColorEnt = theEnt;
      break;
    default:
      break;
  }
}

void IGESData_IGESEntity::InitTransf(const Handle(IGESData_TransfEntity)& theEnt)
{
  myTransf = theEnt;
}

void IGESData_IGESEntity::InitView(const Handle(IGESData_ViewKindEntity)& theEnt)
{
  myView = theEnt;
}

void IGESData_IGESEntity::InitLineFont(const Handle(IGESData_LineFontEntity)& theEnt, const Standard_Integer theRank)
{
  myLineFontEnt = theEnt;
  myLineFont.SetRank(theEnt.IsNull() ? theRank : -1);
}

void IGESData_IGESEntity::InitLevel(const Handle(IGESData_LevelListEntity)& theEnt, const Standard_Integer theVal)
{
  myLevelList = theEnt;
  myLevel     = theEnt.IsNull() ? theVal : -1;
}

void IGESData_IGESEntity::InitColor(const Handle(IGESData_ColorEntity)& theEnt, const Standard_Integer theRank)
{
  myColorEnt = theEnt;
  myColor.SetRank(theEnt.IsNull() ? theRank : -1);
}

void IGESData_IGESEntity::InitStatus(const Standard_Integer theBlank,
                                     const Standard_Integer theSubordinate,
                                     const Standard_Integer theUseFlag,
                                     const Standard_Integer theHierarchy)
{
  myStatus = (theBlank & 15) | ((theSubordinate & 15) << 4) | ((theUseFlag & 15) << 8)
           | ((theHierarchy & 15) << 12);
}

void IGESData_IGESEntity::SetLabel(const Handle(TCollection_HAsciiString)& theLabel, const Standard_Integer theSub)
{
  myShortLabel = theLabel;
  mySubScriptN = theSub;
}

void IGESData_IGESEntity::InitMisc(const Handle(IGESData_IGESEntity)&         theStructure,
                                   const Handle(IGESData_LabelDisplayEntity)& theLabelDisplay,
                                   const Standard_Integer                     theWeightNum)
{
  myStructure  = theStructure;
  myLabDisplay = theLabelDisplay;
  if (myLWeightNum != 0)
    myLWeightVal = myLWeightVal * static_cast<Standard_Real>(theWeightNum) / static_cast<Standard_Real>(myLWeightNum);
  else if (theWeightNum == 0)
    myLWeightVal = 0.0;
  myLWeightNum = theWeightNum;
}

void IGESData_IGESEntity::SetLineWeight(const Standard_Real    theDefaultWeight,
                                        const Standard_Real    theMaxWeight,
                                        const Standard_Integer theGradations)
{
  if (myLWeightNum == 0)
    myLWeightVal = theDefaultWeight;
  else if (theGradations <= 1)
    myLWeightVal = theMaxWeight * static_cast<Standard_Real>(myLWeightNum);
  else
    myLWeightVal = theMaxWeight * static_cast<Standard_Real>(myLWeightNum) / static_cast<Standard_Real>(theGradations);
}

// ---------------------------------------------------------------- lists

Standard_Boolean IGESData_IGESEntity::ArePresentAssociativities() const
{
  return !myAssocs.IsEmpty() || (myStatus & THE_ASSOCS_LOADED) != 0;
}

Interface_EntityIterator IGESData_IGESEntity::Associativities() const
{
  Interface_EntityIterator anIter;
  myAssocs.FillIterator(anIter);
  return anIter;
}

Standard_Integer IGESData_IGESEntity::NbTypedAssociativities(const Handle(Standard_Type)& theType) const
{
  return myAssocs.NbTypedEntities(theType);
}

Handle(IGESData_IGESEntity) IGESData_IGESEntity::TypedAssociativity(const Handle(Standard_Type)& theType) const
{
  return Handle(IGESData_IGESEntity)::DownCast(myAssocs.TypedEntity(theType, 0));
}

void IGESData_IGESEntity::Associate(const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (!theEnt.IsNull())
    theEnt->AddAssociativity(Handle(IGESData_IGESEntity)(this));
}

void IGESData_IGESEntity::Dissociate(const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (!theEnt.IsNull())
    theEnt->RemoveAssociativity(Handle(IGESData_IGESEntity)(this));
}

void IGESData_IGESEntity::AddAssociativity(const Handle(IGESData_IGESEntity)& theEnt)
{
  myAssocs.Append(theEnt);
}

void IGESData_IGESEntity::RemoveAssociativity(const Handle(IGESData_IGESEntity)& theEnt)
{
  myAssocs.Remove(theEnt);
}

void IGESData_IGESEntity::ClearAssociativities()
{
  myAssocs.Clear();
}

void IGESData_IGESEntity::LoadAssociativities(const Interface_EntityList& theList)
{
  myAssocs = theList;
  myStatus |= THE_ASSOCS_LOADED;
}

Standard_Boolean IGESData_IGESEntity::ArePresentProperties() const
{
  return !myProps.IsEmpty() || (myStatus & THE_PROPS_LOADED) != 0;
}

Interface_EntityIterator IGESData_IGESEntity::Properties() const
{
  Interface_EntityIterator anIter;
  myProps.FillIterator(anIter);
  return anIter;
}

Standard_Integer IGESData_IGESEntity::NbTypedProperties(const Handle(Standard_Type)& theType) const
{
  return myProps.NbTypedEntities(theType);
}

Handle(IGESData_IGESEntity) IGESData_IGESEntity::TypedProperty(const Handle(Standard_Type)& theType,
                                                               const Standard_Integer       theNum) const
{
  return Handle(IGESData_IGESEntity)::DownCast(myProps.TypedEntity(theType, theNum));
}

void IGESData_IGESEntity::AddProperty(const Handle(IGESData_IGESEntity)& theEnt)
{
  myProps.Append(theEnt);
}

void IGESData_IGESEntity::RemoveProperty(const Handle(IGESData_IGESEntity)& theEnt)
{
  myProps.Remove(theEnt);
}

void IGESData_IGESEntity::ClearProperties()
{
  myProps.Clear();
}

void IGESData_IGESEntity::LoadProperties(const Interface_EntityList& theList)
{
  myProps = theList;
  myStatus |= THE_PROPS_LOADED;
}

// ---------------------------------------------------------------- parent, location, name

Standard_Boolean IGESData_IGESEntity::HasOneParent() const
{
  return myProps.NbTypedEntities(STANDARD_TYPE(IGESData_SingleParentEntity)) == 1;
}

Handle(IGESData_IGESEntity) IGESData_IGESEntity::UniqueParent() const
{
  if (!HasOneParent())
    Interface_InterfaceError::Raise("IGESEntity : UniqueParent");
  const Handle(IGESData_SingleParentEntity) aParent = Handle(IGESData_SingleParentEntity)::DownCast(
    myProps.TypedEntity(STANDARD_TYPE(IGESData_SingleParentEntity), 0));
  if (aParent.IsNull())
    Interface_InterfaceError::Raise("IGESEntity : UniqueParent");
  return aParent->SingleParent();
}

gp_GTrsf IGESData_IGESEntity::Location() const
{
  gp_GTrsf aRes;
  IGESData_ToolLocation::TransfChain(*this, aRes);
  return aRes;
}

gp_GTrsf IGESData_IGESEntity::VectorLocation() const
{
  gp_GTrsf aRes = Location();
  aRes.SetTranslationPart(gp_XYZ(0.0, 0.0, 0.0));
  return aRes;
}

gp_GTrsf IGESData_IGESEntity::CompoundLocation() const
{
  gp_GTrsf aRes = Location();
  IGESData_ToolLocation::ParentChain(*this, aRes);
  return aRes;
}

Standard_Boolean IGESData_IGESEntity::HasName() const
{
  if (HasShortLabel())
    return Standard_True;
  return myProps.NbTypedEntities(STANDARD_TYPE(IGESData_NameEntity)) == 1;
}

Handle(TCollection_HAsciiString) IGESData_IGESEntity::NameValue() const
{
  if (myProps.NbTypedEntities(STANDARD_TYPE(IGESData_NameEntity)) == 0)
  {
    if (myShortLabel.IsNull())
      return Handle(TCollection_HAsciiString)();
    if (mySubScriptN < 0)
      return myShortLabel;
    TCollection_AsciiString aText(myShortLabel->String());
    aText += "(";
    aText += TCollection_AsciiString(mySubScriptN);
    aText += ")";
    return new TCollection_HAsciiString(aText);
  }
  const Handle(IGESData_NameEntity) aName =
    Handle(IGESData_NameEntity)::DownCast(myProps.TypedEntity(STANDARD_TYPE(IGESData_NameEntity), 1));
  return aName.IsNull() ? Handle(TCollection_HAsciiString)() : aName->Value();
}
