// The package registration, the protocol and the dispatch of the modules.
#include "IGESDraw_TestKit.hxx"

#include <IGESDimen_GeneralNote.hxx>
#include <IGESDraw_CircArraySubfigure.hxx>
#include <IGESDraw_Drawing.hxx>
#include <IGESDraw_View.hxx>
#include <IGESDraw_GeneralModule.hxx>
#include <IGESDraw_ReadWriteModule.hxx>
#include <IGESDraw_SpecificModule.hxx>
#include <IGESDraw_ToolTable.hxx>
#include <IGESGeom_Line.hxx>
#include <Interface_Category.hxx>

using namespace IGESDrawTest;

namespace {
struct TypeCase
{
  int myType;
  int myForm;
  int myCase; // the case the pair names, whether or not its class is held
};

// Types 404 and 402 are told apart by their form, and a form without a class gives 0. Type 414
// gives case 1 for form 0 and for form 7 alike, so its form does not matter. The last rows are
// pairs that belong to no case of the package.
const TypeCase THE_CASES[] = {
  {410, 0, 12}, {410, 1, 8},  {410, 2, 0},   {404, 0, 3},   {404, 1, 4},  {404, 2, 0},  {404, 11, 0},
  {404, -1, 0}, {402, 3, 13}, {402, 4, 14},  {402, 5, 5},   {402, 16, 9}, {402, 19, 11}, {402, 1, 0},
  {402, 13, 0}, {402, 21, 0}, {414, 7, 1},   {414, 0, 1},   {132, 3, 2},  {320, 9, 7},  {412, 2, 10},
  {420, 1, 6},  {406, 3, 0},  {0, 0, 0},     {110, 0, 0}};
} // namespace

// A class derived from one of the package has no case of its own.
DEFINE_STANDARD_HANDLE(IGESDrawTest_DerivedView, IGESDraw_View)
class IGESDrawTest_DerivedView : public IGESDraw_View
{
  // The class needs a type descriptor of its own. With it, its dynamic type differs from that of
  // IGESDraw_View, which is what the protocol test looks up.
  DEFINE_STANDARD_RTTI(IGESDrawTest_DerivedView)
};
IMPLEMENT_STANDARD_RTTI(IGESDrawTest_DerivedView, IGESDraw_View)

TEST(IGESDraw_Frame, CaseIGESNamesTheCaseOfEachTypeAndForm)
{
  const Handle(IGESDraw_ReadWriteModule) aModule = new IGESDraw_ReadWriteModule();
  for (const TypeCase& aCase : THE_CASES)
  {
    // A case whose class the package does not hold is not recognised.
    const int anExpected = IGESDraw_ToolTable::IsCase(aCase.myCase) ? aCase.myCase : 0;
    EXPECT_EQ(anExpected, aModule->CaseIGES(aCase.myType, aCase.myForm)) << aCase.myType << "/" << aCase.myForm;
  }
  EXPECT_EQ(14, IGESDraw_ToolTable::NbCases);
  // Cases run from 1 to 14, so 0 and 15 are the nearest numbers outside the range.
  EXPECT_FALSE(IGESDraw_ToolTable::IsCase(0));
  EXPECT_FALSE(IGESDraw_ToolTable::IsCase(15));
}

TEST(IGESDraw_Frame, ProtocolRestsOnTheDimensionProtocolAndIsMadeOnce)
{
  const Handle(IGESData_Protocol) aProtocol = DrawProtocol();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(1, aProtocol->NbResources());
  // There is one resource, and the index is not used to choose it: 0 and 5 give the same protocol
  // as 1.
  for (const int aNum : {0, 1, 5})
    EXPECT_EQ(Handle(Interface_Protocol)(IGESDimen::Protocol()), aProtocol->Resource(aNum)) << aNum;
  EXPECT_EQ(1, aProtocol->TypeNumber(STANDARD_TYPE(IGESDraw_CircArraySubfigure)));
  EXPECT_EQ(3, aProtocol->TypeNumber(STANDARD_TYPE(IGESDraw_Drawing)));
  EXPECT_EQ(12, aProtocol->TypeNumber(STANDARD_TYPE(IGESDraw_View)));
  // Types are matched exactly and not through their base class: IGESDraw_View gives 12, while a
  // class derived from it gives 0.
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESDrawTest_DerivedView)));
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESGeom_Line)));
  EXPECT_EQ(0, aProtocol->TypeNumber(Handle(Standard_Type)()));

  IGESDraw::Init();
  // An Init made after the protocol was fetched must leave the same object in place. The
  // comparison is between handles, so an equal but newly made protocol would fail it.
  EXPECT_EQ(aProtocol, Handle(IGESData_Protocol)(IGESDraw::Protocol()));
}

TEST(IGESDraw_Frame, ModulesDispatchByCaseAndIgnoreOtherClasses)
{
  DrawProtocol();
  const Handle(IGESDraw_GeneralModule)  aGeneral  = new IGESDraw_GeneralModule();
  const Handle(IGESDraw_SpecificModule) aSpecific = new IGESDraw_SpecificModule();

  // The handle goes in already set, because NewVoid writes its result through this argument. For a
  // case out of range it must return false and leave the line in place.
  Handle(Standard_Transient)       anEnt = new IGESGeom_Line();
  const Handle(Standard_Transient) aKept = anEnt;
  EXPECT_FALSE(aGeneral->NewVoid(0, anEnt));
  EXPECT_FALSE(aGeneral->NewVoid(15, anEnt));
  EXPECT_EQ(aKept, anEnt);

  // A view handed to the cases of other classes, or to a case without a
  // correction, is left alone.
  const Handle(IGESDraw_View) aView = new IGESDraw_View();
  // Case 12 is the view's own and has no correction; case 3 belongs to the drawing, whose class a
  // view is not. Both give false, for different reasons.
  EXPECT_FALSE(aSpecific->OwnCorrect(12, aView));
  EXPECT_FALSE(aSpecific->OwnCorrect(3, aView));
  EXPECT_FALSE(aGeneral->DirChecker(8, aView).IsSet());
  EXPECT_TRUE(aGeneral->DirChecker(12, aView).IsSet());
  Interface_EntityIterator anImplied;
  aGeneral->OwnImpliedCase(12, aView, anImplied);
  EXPECT_EQ(0, anImplied.NbEntities());

  // Each held case makes an empty entity of its class, which the protocol
  // gives back that case; an empty slot makes nothing.
  for (Standard_Integer aCN = 1; aCN <= 14; ++aCN)
  {
    // A fresh null handle for each case, so that an entity from the case before cannot pass for
    // one made by an empty slot.
    Handle(Standard_Transient) aNew;
    EXPECT_EQ(IGESDraw_ToolTable::IsCase(aCN), aGeneral->NewVoid(aCN, aNew)) << aCN;
    EXPECT_EQ(IGESDraw_ToolTable::IsCase(aCN), !aNew.IsNull()) << aCN;
    if (!aNew.IsNull())
    {
      // This closes the loop between the module and the protocol: the class made for case n must
      // be numbered n again, or entities would be sent to the wrong case.
      EXPECT_EQ(aCN, IGESDraw::Protocol()->TypeNumber(aNew->DynamicType())) << aCN;
      const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(aNew);
      ASSERT_FALSE(anIGES.IsNull());
      // A new entity has type and form 0, since its numbers are set later, by Init or when it is
      // read.
      EXPECT_EQ(0, anIGES->TypeNumber()) << aCN;
      EXPECT_EQ(0, anIGES->FormNumber()) << aCN;
      // An entity of another package handed to the case is left alone.
      const Handle(IGESDimen_GeneralNote) aNote = new IGESDimen_GeneralNote();
      EXPECT_FALSE(aGeneral->DirChecker(aCN, aNote).IsSet()) << aCN;
      EXPECT_TRUE(aGeneral->DirChecker(aCN, anIGES).IsSet()) << aCN;
      EXPECT_FALSE(aSpecific->OwnCorrect(aCN, aNote)) << aCN;
      Interface_EntityIterator anIter;
      // Both calls fill the same iterator, so the single count of 0 below covers implied and
      // shared entities.
      aGeneral->OwnImpliedCase(aCN, aNote, anIter);
      aGeneral->OwnSharedCase(aCN, aNote, anIter);
      EXPECT_EQ(0, anIter.NbEntities()) << aCN;
    }
  }
}

TEST(IGESDraw_Frame, CategoriesAreStructureAuxiliaryOrDrawing)
{
  DrawProtocol();
  const Handle(IGESDraw_GeneralModule) aGeneral = new IGESDraw_GeneralModule();
  const Handle(IGESData_IGESModel)     aModel   = new IGESData_IGESModel();
  const Interface_ShareTool            aShares(aModel, IGESDraw::Protocol());
  const Standard_Integer               aStructure = Interface_Category::Number("Structure");
  const Standard_Integer               anAux      = Interface_Category::Number("Auxiliary");
  const Standard_Integer               aDrawing   = Interface_Category::Number("Drawing");
  // The expectations below mean something only if the names give different numbers. If "Drawing"
  // shared its number with another category, a wrong answer could pass.
  ASSERT_NE(aStructure, aDrawing);
  ASSERT_NE(anAux, aDrawing);
  for (Standard_Integer aCN = 0; aCN <= 15; ++aCN)
  {
    const Standard_Integer anExpected =
      (aCN == 1 || aCN == 2 || aCN == 10) ? aStructure : (aCN == 9 ? anAux : aDrawing);
    // The same kind of entity, a line, is passed for each case, so the answer can come from the
    // case number alone. The numbers 0 and 15, outside the range, fall under "Drawing".
    EXPECT_EQ(anExpected, aGeneral->CategoryNumber(aCN, new IGESGeom_Line(), aShares)) << aCN;
  }
}

TEST(IGESDraw_Frame, TruncatedRecordsReadCheckCopyAndDumpWithoutHarm)
{
  const struct
  {
    int         myType;
    int         myForm;
    const char* myRecord;
  } THE_RECORDS[] = {{410, 0, "410;"},   {410, 1, "410;"},     {410, 1, "410,1,2.,3.;"}, {404, 0, "404;"},
                     {404, 1, "404;"},   {404, 0, "404,2,3;"}, {404, 1, "404,1,3,1.;"},  {412, 0, "412;"},
                     {414, 0, "414;"},   {414, 0, "414,0,3;"}};
  for (const auto& aRecord : THE_RECORDS)
  {
    // The model holds this one entity, so a pointer such as the 3 in "404,2,3;" has nothing to
    // point to. These records thus cover missing targets as well as missing parameters.
    const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(aRecord.myType, aRecord.myForm, aRecord.myRecord)});
    ASSERT_FALSE(aModel.IsNull()) << aRecord.myRecord;
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(1);
    // A short record must still give an entity of the package's class, as the type and form come
    // from the directory entry and not from the parameters.
    EXPECT_NE(0, DrawProtocol()->TypeNumber(anEnt->DynamicType())) << aRecord.myRecord;
    EXPECT_FALSE(ReadKeys(aModel, 1).empty()) << aRecord.myRecord;
    EXPECT_NO_THROW(CheckOf(aModel, 1, DrawProtocol())) << aRecord.myRecord;
    // The levels go below 0 and above 6 on purpose, since the dump must cope with any level on an
    // entity that is only partly filled.
    for (const int aLevel : {-4, 0, 4, 5, 6, 7})
      EXPECT_NO_THROW(DumpOf(aModel, anEnt, aLevel, DrawProtocol())) << aRecord.myRecord;
    // What the entity writes of itself reads back to the same record.
    const std::string                aOwn  = WrittenOwn(aModel).at(1);
    const Handle(IGESData_IGESModel) aBack = ReadDraw({entity(aRecord.myType, aRecord.myForm, aOwn)});
    ASSERT_FALSE(aBack.IsNull()) << aOwn;
    // The second writing is compared with the first, not with the cut record: the first one may
    // fill in what was missing, and from then on the text must stay the same.
    EXPECT_EQ(aOwn, WrittenOwn(aBack).at(1)) << aRecord.myRecord;
  }
}
