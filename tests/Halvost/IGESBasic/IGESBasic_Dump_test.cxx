// Dumps of the own parameters at each level.
#include "IGESBasic_TestKit.hxx"

#include <IGESBasic_Name.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESBasic_ToolSingularSubfigure.hxx>
#include <IGESData_TransfEntity.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <cstdio>

using namespace IGESBasicTest;

namespace
{
// Type 406, form 15, with one value, the text P. It holds no references, so it can stand at any
// place in a model and be used repeatedly.
const Ent THE_MEMBER = {406, 15, "406,1,1HP;"};

// The reference form of entity theNum of a model (documented layout of the
// dumper: the number in 9 columns, ":D", the directory number in 9).
std::string dnum(const int theNum)
{
  char aBuf[32];
  // For entity 3 this gives the 3 right-aligned in 9 columns, then ":D", then 5 left-aligned in 9.
  // The trailing blanks are part of the expected text. The sum of 20 characters fits the buffer
  // for numbers of up to 9 digits.
  std::snprintf(aBuf, sizeof(aBuf), "%9d:D%-9d", theNum, 2 * theNum - 1);
  return aBuf;
}

// Runs theFunc with a dumper on theModel and returns what it printed. The messenger writes into a
// local stream, so theFunc must not keep either of its arguments.
std::string dumperText(const Handle(IGESData_IGESModel)& theModel,
                       const std::function<void(const IGESData_IGESDumper&, const Handle(Message_Messenger)&)>& theFunc)
{
  std::ostringstream              aStream;
  const Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  IGESData_IGESDumper             aDumper(theModel, IGESBasic::Protocol());
  theFunc(aDumper, aMessenger);
  return aStream.str();
}

// The expected short form comes from the dumper itself. The tests that use it thus fix the layout
// around a reference and not the text of the reference.
std::string shortOf(const Handle(IGESData_IGESModel)& theModel, const int theNum)
{
  return dumperText(theModel, [&](const IGESData_IGESDumper& theD, const Handle(Message_Messenger)& theS) {
    theD.PrintShort(theModel->Entity(theNum), theS);
  });
}

// As above for a full dump. theOwn is the level at which the nested entity shows its own
// parameters, and it depends on the level of the outer dump.
std::string dumpOf(const Handle(IGESData_IGESModel)& theModel, const int theNum, const int theOwn)
{
  return dumperText(theModel, [&](const IGESData_IGESDumper& theD, const Handle(Message_Messenger)& theS) {
    theD.Dump(theModel->Entity(theNum), theS, theOwn, -1);
  });
}
} // namespace

TEST(IGESBasic_Dump, EntityListsAtEachLevel)
{
  IGESBasic::Init();
  // References are directory numbers, 2n - 1 for entity n, so 3 and 5 point to entities 2 and 3.
  const Handle(IGESData_IGESModel) aModel = Read({{402, 14, "402,2,3,5;"}, THE_MEMBER, THE_MEMBER});
  ASSERT_FALSE(aModel.IsNull());
  // Common to each level: the count is printed even where the members are not.
  const std::string aHead   = "IGESBasic_OrderedGroup\nEntries in the Group :  (Count : 2)";
  const std::string aLines  = " :\n[  1]:" + shortOf(aModel, 2) + "\n[  2]:" + shortOf(aModel, 3);
  const std::string aDNums  = " : " + dnum(2) + " " + dnum(3);
  // Printed in place of the members at levels 4 and -4.
  const std::string anAsk   = " [content : ask level > 4]";
  const struct
  {
    // Level 5 gives directory numbers only, 1 to 3 and 6 give one line for each member, and -5, -1
    // and 0 stop after the count. Level 6 therefore goes back to the form of level 1.
    int         myLevel;
    std::string myTail;
  } aCases[] = {{-5, ""}, {-4, anAsk}, {-1, ""}, {0, ""}, {1, aLines}, {2, aLines}, {3, aLines},
                {4, anAsk}, {5, aDNums}, {6, aLines}};
  for (const auto& aCase : aCases)
    EXPECT_EQ(aHead + aCase.myTail + "\n", OwnDump(aModel, aModel->Entity(1), aCase.myLevel)) << aCase.myLevel;

  // An empty list shows as such at every level.
  const Handle(IGESData_IGESModel) anEmpty = Read({{402, 1, "402,0;"}});
  ASSERT_FALSE(anEmpty.IsNull());
  // With no members there is nothing to ask for, so 4 and -4 show no hint here, unlike in the
  // filled list.
  for (int aLevel = -4; aLevel <= 6; ++aLevel)
    EXPECT_EQ("IGESBasic_Group\nEntries in the Group :  (Empty List)\n", OwnDump(anEmpty, anEmpty->Entity(1), aLevel));
}

TEST(IGESBasic_Dump, LayoutOfEachEntity)
{
  IGESBasic::Init();
  const std::string anAsk = " [content : ask level > 4]";
  // The row comments give the entity numbers that the cases below use, and references follow from
  // them as 2n - 1. Row 1 has one parent and two children: 3 is entity 2, the parent, and 5 and 7
  // are entities 3 and 4. Row 14 points with 9 to entity 5. A row put in the middle would shift
  // these references, so new ones belong at the end.
  const Handle(IGESData_IGESModel) aModel =
    Read({{402, 9, "402,1,2,3,5,7;"},                 // 1
          THE_MEMBER,                                 // 2
          THE_MEMBER,                                 // 3
          THE_MEMBER,                                 // 4
          {308, 0, "308,1,3HSUB,2,3,5;"},             // 5
          {402, 12, "402,2,4HBOLT,3,7,5;"},           // 6 (second name unreadable)
          {406, 12, "406,2,5Ha.igs,5Hb.igs;"},        // 7
          {406, 10, "406,6,0,1,0,7,0,1;"},            // 8
          {406, 23, "406,2,12,5HGROUP;"},             // 9
          {416, 1, "416,8Hpart.igs;"},                // 10
          {416, 2, "416,8Hpart.igs,4HBOLT;"},         // 11
          {416, 3, "416,4HBOLT;"},                    // 12
          {416, 4, "416,5HSTDLB,;"},                  // 13
          {408, 0, "408,9,1.,2.,3.;"}});              // 14
  ASSERT_FALSE(aModel.IsNull());
  // Makes sure that no row was lost, since the cases address entities by number.
  ASSERT_EQ(14, aModel->NbEntities());
  const struct
  {
    // Number of the entity in the model, then the level of its dump. Nested entities are dumped
    // with own level 0 when this level is 4 and with 1 when it is 5, as the two cases of the
    // single parent show. Entity 14 gives no scale in its parameters and must show 1.
    int         myNum, myLevel;
    std::string myText;
  } aCases[] = {
    {1, 4,
     "IGESBasic_SingleParent\nNumber of ParentEntities : 1\nParentEntity : " + dumpOf(aModel, 2, 0)
       + "\nChildren :  (Count : 2)" + anAsk + "\n"},
    {1, 5,
     "IGESBasic_SingleParent\nNumber of ParentEntities : 1\nParentEntity : " + dumpOf(aModel, 2, 1)
       + "\nChildren :  (Count : 2) : " + dnum(3) + " " + dnum(4) + "\n"},
    {5, 1,
     "IGESBasic_SubfigureDef\nDepth of the subfigure : 1\nName of subfigure : \"SUB\"\nThe Associated Entities : "
     " (Count : 2) :\n[  1]:"
       + shortOf(aModel, 2) + "\n[  2]:" + shortOf(aModel, 3) + "\n"},
    {6, 4,
     "IGESBasic_ExternalRefFileIndex\nExternal Reference Names : \nInternal Entities :  (Count : 2)" + anAsk
       + "\n\n"},
    {6, 5,
     "IGESBasic_ExternalRefFileIndex\nExternal Reference Names : \nInternal Entities :  (Count : 2)\n"
     "[1]: External Reference Name : \"BOLT\"  Internal Entity : "
       + dumpOf(aModel, 2, 1) + "\n[2]: External Reference Name : (undefined)  Internal Entity : "
       + dumpOf(aModel, 3, 1) + "\n\n"},
    {7, 1,
     "IGESBasic_ExternalReferenceFile\nExternal Reference Names :  (Count : 2) :\n[  1]:\"a.igs\"\n[  2]:\"b.igs\"\n\n"},
    {7, 4, "IGESBasic_ExternalReferenceFile\nExternal Reference Names :  (Count : 2)" + anAsk + "\n"},
    {7, 0, "IGESBasic_ExternalReferenceFile\nExternal Reference Names :  (Count : 2)\n"},
    {8, 3,
     "IGESBasic_Hierarchy\nNumber of property values : 6\nLine Font    : 0\nView Number  : 1\nEntity level : 0\n"
     "Blank status : 7\nLine weight  : 0\nColor number : 1\n"},
    {9, 3,
     "IGESBasic_AssocGroupType\nNumber of data fields : 2\nType of attached associativity : 12\n"
     "Name of attached associativity : \"GROUP\"\n"},
    {10, 3, "IGESBasic_ExternalRefFile\nExternal Reference File Identifier : \"part.igs\"\n"},
    {11, 3,
     "IGESBasic_ExternalRefFileName\nExternal Reference File Identifier : \"part.igs\"\n"
     "External Reference Symbolic Name : \"BOLT\"\n"},
    {12, 3, "IGESBasic_ExternalRefName\nExternal Reference Symbolic Name : \"BOLT\"\n"},
    // An empty text parameter reads as an empty text, shown as such.
    {13, 3, "IGESBasic_ExternalRefLibName\nName of Library : \"STDLB\"\nExternal Reference Symbolic Name : \"\"\n"},
    {2, 3, "IGESBasic_Name\nNumber of property values : 1\nName : \"P\"\n"},
    {14, 4,
     "IGESBasic_SingularSubfigure\nSubfigure Definition Entity : " + dumpOf(aModel, 5, 0)
       + "\n Translation Data :  (1,2,3)  Scale Factors : 1\n\n"},
  };
  for (const auto& aCase : aCases)
    EXPECT_EQ(aCase.myText, OwnDump(aModel, aModel->Entity(aCase.myNum), aCase.myLevel))
      << aCase.myNum << " at " << aCase.myLevel;

  // A null text is absent, not empty.
  Handle(IGESBasic_Name) aName = new IGESBasic_Name();
  // The entity is not part of aModel, which serves only to build the dumper. The result is
  // "(undefined)", where the empty text of entity 13 gives a pair of quotes.
  aName->Init(1, Handle(TCollection_HAsciiString)());
  EXPECT_EQ("IGESBasic_Name\nNumber of property values : 1\nName : (undefined)\n", OwnDump(aModel, aName, 3));
}

namespace
{
DEFINE_STANDARD_HANDLE(TestTranslation, IGESData_TransfEntity)
class TestTranslation : public IGESData_TransfEntity
{
public:
  // A transformation without parameters to read, so that a test can place an entity without
  // building a matrix entity in a model. It gets type 124, form 0, that of a transformation
  // matrix.
  explicit TestTranslation(const gp_Vec& theVec)
  {
    myTrsf.SetTranslation(theVec);
    InitTypeAndForm(124, 0);
  }
  // Widens the stored rigid transformation to the general type that the base class asks for.
  gp_GTrsf Value() const override { return gp_GTrsf(myTrsf); }
  DEFINE_STANDARD_RTTI(TestTranslation)

private:
  gp_Trsf myTrsf;
};
IMPLEMENT_STANDARD_RTTI(TestTranslation, IGESData_TransfEntity)
} // namespace

TEST(IGESBasic_Dump, TransformedTranslationOnlyAboveLevelFive)
{
  IGESBasic::Init();
  Handle(IGESBasic_SingularSubfigure) anInst = new IGESBasic_SingularSubfigure();
  // The definition is null, because only the translation and its transformed value matter here.
  anInst->Init(Handle(IGESBasic_SubfigureDef)(), gp_XYZ(1.0, 2.0, 3.0), Standard_False, 0.5);
  // Without a transformation the value must be exactly the one given, hence the tolerance 0.
  EXPECT_TRUE(anInst->TransformedTranslation().IsEqual(gp_XYZ(1.0, 2.0, 3.0), 0.0));
  anInst->InitTransf(new TestTranslation(gp_Vec(10.0, 20.0, 30.0)));
  // The offsets are added to the stored translation: 1 + 10, 2 + 20, 3 + 30. The small tolerance
  // allows for rounding in the computation.
  EXPECT_TRUE(anInst->TransformedTranslation().IsEqual(gp_XYZ(11.0, 22.0, 33.0), 1.e-12));

  const Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  // The expected head includes whatever the dumper prints for a null entity, so the test does not
  // depend on that text.
  const std::string aHead = "IGESBasic_SingularSubfigure\nSubfigure Definition Entity : " + dumperText(aModel, [](const IGESData_IGESDumper& theD, const Handle(Message_Messenger)& theS) {
    theD.Dump(Handle(IGESData_IGESEntity)(), theS, 1, -1);
  }) + "\n Translation Data :  (1,2,3)";
  // Level 6 adds the transformed translation between the stored one and the scale.
  EXPECT_EQ(aHead + "  Transformed : (11,22,33)  Scale Factors : 0.5\n\n", OwnDump(aModel, anInst, 6));
  const std::string aHead5 = "IGESBasic_SingularSubfigure\nSubfigure Definition Entity : " + dumperText(aModel, [](const IGESData_IGESDumper& theD, const Handle(Message_Messenger)& theS) {
    theD.Dump(Handle(IGESData_IGESEntity)(), theS, 1, -1);
  }) + "\n Translation Data :  (1,2,3)";
  // At level 5 the transformed part must be missing even though the instance has a transformation.
  // The nested level is 1 in both heads.
  EXPECT_EQ(aHead5 + "  Scale Factors : 0.5\n\n", OwnDump(aModel, anInst, 5));
}
