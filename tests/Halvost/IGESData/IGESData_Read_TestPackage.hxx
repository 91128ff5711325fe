// A small entity package for the tests of reading, writing, locations and
// edits: one class of each directory kind and two of own references, with
// a protocol built on the IGESData one and its four modules.
#ifndef IGESData_Read_TestPackage_HeaderFile
#define IGESData_Read_TestPackage_HeaderFile

#include <IGESData_ColorEntity.hxx>
#include <IGESData_GeneralModule.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_Protocol.hxx>
#include <IGESData_ReadWriteModule.hxx>
#include <IGESData_SingleParentEntity.hxx>
#include <IGESData_SpecificModule.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>

#include <vector>

// Types: 304 line font, 314 colour, 406 form 1 level list, 410 view,
// 124 transformation (a translation: three reals), 402 form 5 label display,
// 9001 curve (own references: a count then the entities; any type number may
// be given to an instance), 402 form 9 single parent (parent, count,
// children).
#define RDTEST_KIND(Class, Base, Type, Form)                                                                 \
  DEFINE_STANDARD_HANDLE(Class, Base)                                                                        \
  class Class : public Base                                                                                  \
  {                                                                                                          \
  public:                                                                                                    \
    Class() { InitTypeAndForm(Type, Form); }                                                                 \
    DEFINE_STANDARD_RTTI(Class)                                                                              \
  };

RDTEST_KIND(RdTestLineFont, IGESData_LineFontEntity, 304, 1)
RDTEST_KIND(RdTestColor, IGESData_ColorEntity, 314, 0)
RDTEST_KIND(RdTestLabelDisp, IGESData_LabelDisplayEntity, 402, 5)

DEFINE_STANDARD_HANDLE(RdTestLevels, IGESData_LevelListEntity)
class RdTestLevels : public IGESData_LevelListEntity
{
public:
  RdTestLevels() { InitTypeAndForm(406, 1); }
  Standard_Integer NbLevelNumbers() const override { return 0; }
  Standard_Integer LevelNumber(const Standard_Integer) const override { return 0; }
  DEFINE_STANDARD_RTTI(RdTestLevels)
};

DEFINE_STANDARD_HANDLE(RdTestView, IGESData_ViewKindEntity)
class RdTestView : public IGESData_ViewKindEntity
{
public:
  RdTestView() { InitTypeAndForm(410, 0); }
  Standard_Boolean                IsSingle() const override { return Standard_True; }
  Standard_Integer                NbViews() const override { return 1; }
  Handle(IGESData_ViewKindEntity) ViewItem(const Standard_Integer) const override { return this; }
  DEFINE_STANDARD_RTTI(RdTestView)
};

DEFINE_STANDARD_HANDLE(RdTestTransf, IGESData_TransfEntity)
class RdTestTransf : public IGESData_TransfEntity
{
public:
  RdTestTransf() { InitTypeAndForm(124, 0); }
  explicit RdTestTransf(const gp_XYZ& theT) : myT(theT) { InitTypeAndForm(124, 0); }
  gp_GTrsf Value() const override
  {
    gp_GTrsf aT;
    aT.SetTranslationPart(myT);
    return aT;
  }
  gp_XYZ myT;
  DEFINE_STANDARD_RTTI(RdTestTransf)
};

DEFINE_STANDARD_HANDLE(RdTestCurve, IGESData_IGESEntity)
class RdTestCurve : public IGESData_IGESEntity
{
public:
  explicit RdTestCurve(const Standard_Integer theType = 9001) { InitTypeAndForm(theType, 0); }
  void SetType(const Standard_Integer theType) { InitTypeAndForm(theType, 0); }
  std::vector<Handle(IGESData_IGESEntity)> myRefs;
  DEFINE_STANDARD_RTTI(RdTestCurve)
};

DEFINE_STANDARD_HANDLE(RdTestParent, IGESData_SingleParentEntity)
class RdTestParent : public IGESData_SingleParentEntity
{
public:
  RdTestParent() { InitTypeAndForm(402, 9); }
  Handle(IGESData_IGESEntity) SingleParent() const override { return myParent; }
  Standard_Integer            NbChildren() const override { return static_cast<Standard_Integer>(myChildren.size()); }
  Handle(IGESData_IGESEntity) Child(const Standard_Integer theNum) const override { return myChildren.at(theNum - 1); }
  Handle(IGESData_IGESEntity)              myParent;
  std::vector<Handle(IGESData_IGESEntity)> myChildren;
  DEFINE_STANDARD_RTTI(RdTestParent)
};

// An IGES entity that no protocol knows.
RDTEST_KIND(RdTestOrphan, IGESData_IGESEntity, 116, 0)

DEFINE_STANDARD_HANDLE(RdTestProtocol, IGESData_Protocol)
class RdTestProtocol : public IGESData_Protocol
{
public:
  Standard_Integer           NbResources() const override;
  Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;
  Standard_Integer           TypeNumber(const Handle(Standard_Type)& theType) const override;
  DEFINE_STANDARD_RTTI(RdTestProtocol)
};

namespace RdTest
{
// IGESData::Init, then the package registered once; its protocol.
const Handle(RdTestProtocol)& Protocol();
} // namespace RdTest

#endif
