// Small concrete entities of every kind, for the tests of the data model.
#ifndef IGESData_Core_TestKit_HeaderFile
#define IGESData_Core_TestKit_HeaderFile

#include <IGESData_ColorEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_NameEntity.hxx>
#include <IGESData_SingleParentEntity.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(CoreTestEntity, IGESData_IGESEntity)
class CoreTestEntity : public IGESData_IGESEntity
{
public:
  explicit CoreTestEntity(const Standard_Integer theType = 116, const Standard_Integer theForm = 0)
  {
    InitTypeAndForm(theType, theForm);
  }
  void SetTypeAndForm(const Standard_Integer theType, const Standard_Integer theForm)
  {
    InitTypeAndForm(theType, theForm);
  }
  void SetAssociativities(const Interface_EntityList& theList) { LoadAssociativities(theList); }
  void SetProperties(const Interface_EntityList& theList) { LoadProperties(theList); }
  DEFINE_STANDARD_RTTI(CoreTestEntity)
};

DEFINE_STANDARD_HANDLE(CoreTestLineFont, IGESData_LineFontEntity)
class CoreTestLineFont : public IGESData_LineFontEntity
{
public:
  CoreTestLineFont() { InitTypeAndForm(304, 1); }
  DEFINE_STANDARD_RTTI(CoreTestLineFont)
};

DEFINE_STANDARD_HANDLE(CoreTestColor, IGESData_ColorEntity)
class CoreTestColor : public IGESData_ColorEntity
{
public:
  CoreTestColor() { InitTypeAndForm(314, 0); }
  DEFINE_STANDARD_RTTI(CoreTestColor)
};

DEFINE_STANDARD_HANDLE(CoreTestLabelDisplay, IGESData_LabelDisplayEntity)
class CoreTestLabelDisplay : public IGESData_LabelDisplayEntity
{
public:
  CoreTestLabelDisplay() { InitTypeAndForm(402, 5); }
  DEFINE_STANDARD_RTTI(CoreTestLabelDisplay)
};

DEFINE_STANDARD_HANDLE(CoreTestLevelList, IGESData_LevelListEntity)
class CoreTestLevelList : public IGESData_LevelListEntity
{
public:
  explicit CoreTestLevelList(const std::vector<Standard_Integer>& theLevels = {}) : myLevels(theLevels)
  {
    InitTypeAndForm(406, 1);
  }
  Standard_Integer NbLevelNumbers() const override { return static_cast<Standard_Integer>(myLevels.size()); }
  Standard_Integer LevelNumber(const Standard_Integer theNum) const override { return myLevels.at(theNum - 1); }
  DEFINE_STANDARD_RTTI(CoreTestLevelList)

private:
  std::vector<Standard_Integer> myLevels;
};

DEFINE_STANDARD_HANDLE(CoreTestView, IGESData_ViewKindEntity)
// A single view, or a list of views when built with views.
class CoreTestView : public IGESData_ViewKindEntity
{
public:
  explicit CoreTestView(const std::vector<Handle(IGESData_ViewKindEntity)>& theViews = {}) : myViews(theViews)
  {
    InitTypeAndForm(theViews.empty() ? 410 : 402, theViews.empty() ? 0 : 3);
  }
  Standard_Boolean IsSingle() const override { return myViews.empty(); }
  Standard_Integer NbViews() const override { return myViews.empty() ? 1 : static_cast<Standard_Integer>(myViews.size()); }
  Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer theNum) const override
  {
    return myViews.empty() ? Handle(IGESData_ViewKindEntity)(this) : myViews.at(theNum - 1);
  }
  DEFINE_STANDARD_RTTI(CoreTestView)

private:
  std::vector<Handle(IGESData_ViewKindEntity)> myViews;
};

DEFINE_STANDARD_HANDLE(CoreTestTransf, IGESData_TransfEntity)
class CoreTestTransf : public IGESData_TransfEntity
{
public:
  explicit CoreTestTransf(const gp_GTrsf& theValue) : myValue(theValue) { InitTypeAndForm(124, 0); }
  gp_GTrsf Value() const override { return myValue; }
  DEFINE_STANDARD_RTTI(CoreTestTransf)

private:
  gp_GTrsf myValue;
};

DEFINE_STANDARD_HANDLE(CoreTestSingleParent, IGESData_SingleParentEntity)
class CoreTestSingleParent : public IGESData_SingleParentEntity
{
public:
  CoreTestSingleParent(const Handle(IGESData_IGESEntity)&              theParent,
                       const std::vector<Handle(IGESData_IGESEntity)>& theChildren)
      : myParent(theParent), myChildren(theChildren)
  {
    InitTypeAndForm(402, 9);
  }
  Handle(IGESData_IGESEntity) SingleParent() const override { return myParent; }
  Standard_Integer NbChildren() const override { return static_cast<Standard_Integer>(myChildren.size()); }
  Handle(IGESData_IGESEntity) Child(const Standard_Integer theNum) const override { return myChildren.at(theNum - 1); }
  DEFINE_STANDARD_RTTI(CoreTestSingleParent)

private:
  Handle(IGESData_IGESEntity)              myParent;
  std::vector<Handle(IGESData_IGESEntity)> myChildren;
};

DEFINE_STANDARD_HANDLE(CoreTestName, IGESData_NameEntity)
class CoreTestName : public IGESData_NameEntity
{
public:
  explicit CoreTestName(const Standard_CString theName) : myName(new TCollection_HAsciiString(theName))
  {
    InitTypeAndForm(406, 15);
  }
  Handle(TCollection_HAsciiString) Value() const override { return myName; }
  DEFINE_STANDARD_RTTI(CoreTestName)

private:
  Handle(TCollection_HAsciiString) myName;
};

// A translation by (theX, theY, theZ).
gp_GTrsf CoreTestTranslation(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ);

#endif
