// The package frame: registration, protocol, recognition, dispatch and
// categories.
#include "IGESGeom_TestKit.hxx"

#include <IGESBasic.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESGeom_GeneralModule.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGeom_ReadWriteModule.hxx>
#include <IGESGeom_SpecificModule.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <Interface_Category.hxx>
#include <Interface_GeneralLib.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESBasic_SubfigureDef.hxx>

#include <gtest/gtest.h>

namespace {
// Registration has to be idempotent: the libraries built from the protocol are walked and this
// package's modules counted, so a second registration would show up as 2 instead of 1.
TEST(IGESGeomFrame, RegistrationOnce)
{
  IGESGeom::Init();
  IGESGeom::Init();
  const Handle(IGESGeom_Protocol) aProtocol = IGESGeom::Protocol();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(1, aProtocol->NbResources());
  // The index plays no part in the lookup. Although there is one resource, 0, 1 and 7 all have to
  // return the IGESBasic protocol.
  for (const Standard_Integer aNum : {0, 1, 7})
    EXPECT_EQ(Handle(Interface_Protocol)(IGESBasic::Protocol()), aProtocol->Resource(aNum));

  // The library also collects modules of the resource protocols, so the walk filters by module
  // class rather than counting whatever it meets.
  Standard_Integer     aNbGeneral = 0;
  Interface_GeneralLib aGeneral(aProtocol);
  for (aGeneral.Start(); aGeneral.More(); aGeneral.Next())
    aNbGeneral += aGeneral.Module()->IsKind(STANDARD_TYPE(IGESGeom_GeneralModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbGeneral);
  Standard_Integer     aNbSpecific = 0;
  IGESData_SpecificLib aSpecific(aProtocol);
  for (aSpecific.Start(); aSpecific.More(); aSpecific.Next())
    aNbSpecific += aSpecific.Module()->IsKind(STANDARD_TYPE(IGESGeom_SpecificModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbSpecific);
}
} // namespace

namespace {
// Checks the mapping from an IGES type and form to the internal case number, where 0 means not
// recognised.
TEST(IGESGeomFrame, CaseNumbers)
{
  Handle(IGESGeom_ReadWriteModule) aModule = new IGESGeom_ReadWriteModule();
  struct Case
  {
    int myType, myForm, myCase;
  };
  // Case numbers don't follow type order: 126 gives 1 while 100 gives 5. Type 106 is the one whose
  // form decides the result here: 19 and 41 give 8, but 20, 31 and 40 give 0, and -1 is still
  // accepted. Other rows, such as 110 with form 9, pass with unusual forms.
  const Case aCases[] = {{126, 0, 1},  {128, 9, 2},  {141, 0, 3},  {143, 1, 4},  {100, 0, 5},   {102, 0, 6},
                         {104, 3, 7},  {106, 1, 8},  {106, 19, 8}, {106, 41, 8}, {106, 63, 8},  {106, -1, 8},
                         {106, 20, 0}, {106, 31, 0}, {106, 40, 0}, {142, 0, 9},  {123, 0, 10},  {125, 1, 11},
                         {110, 2, 12}, {110, 9, 12}, {130, 0, 13}, {140, 0, 14}, {108, -1, 15}, {116, 0, 16},
                         {118, 1, 17}, {112, 0, 18}, {114, 0, 19}, {120, 0, 20}, {122, 0, 21},  {124, 12, 22},
                         {144, 0, 23}, {101, 0, 0},  {127, 0, 0},  {129, 0, 0},  {132, 0, 0},   {139, 0, 0},
                         {145, 0, 0},  {0, 0, 0},    {99, 0, 0},   {308, 0, 0},  {402, 1, 0}};
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.myCase, aModule->CaseIGES(aCase.myType, aCase.myForm)) << aCase.myType << "/" << aCase.myForm;
}

// The protocol's number for a class must be the same number from which the general module creates
// that class, so both are checked from one table.
TEST(IGESGeomFrame, ProtocolNumbersAndNewEntities)
{
  IGESGeom::Init();
  const Handle(IGESGeom_Protocol) aProtocol = IGESGeom::Protocol();
  Handle(IGESGeom_GeneralModule)  aModule   = new IGESGeom_GeneralModule();
  const struct
  {
    Standard_Integer      myCase;
    Handle(Standard_Type) myType;
  } aClasses[] = {{10, STANDARD_TYPE(IGESGeom_Direction)},
                  {12, STANDARD_TYPE(IGESGeom_Line)},
                  {16, STANDARD_TYPE(IGESGeom_Point)},
                  {22, STANDARD_TYPE(IGESGeom_TransformationMatrix)}};
  for (const auto& aClass : aClasses)
  {
    EXPECT_EQ(aClass.myCase, aProtocol->TypeNumber(aClass.myType));
    Handle(Standard_Transient) anEnt;
    ASSERT_TRUE(aModule->NewVoid(aClass.myCase, anEnt));
    // IsInstance demands the exact class; a derived class would not pass.
    EXPECT_TRUE(anEnt->IsInstance(aClass.myType));
    const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(anEnt);
    // A newly created entity carries no type or form yet, so both read 0.
    EXPECT_EQ(0, anIGES->TypeNumber());
    EXPECT_EQ(0, anIGES->FormNumber());
  }
  // The base class, a class of another package and a null type all have to yield 0.
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESData_IGESEntity)));
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESBasic_SubfigureDef)));
  EXPECT_EQ(0, aProtocol->TypeNumber(Handle(Standard_Type)()));

  Handle(Standard_Transient)       anEnt = new IGESGeom_Point();
  // The second handle remembers the original point, so the later comparison proves that a refused
  // case number, 0 or 24, leaves the caller's handle untouched.
  const Handle(Standard_Transient) aKept = anEnt;
  EXPECT_FALSE(aModule->NewVoid(0, anEnt));
  EXPECT_FALSE(aModule->NewVoid(24, anEnt));
  EXPECT_EQ(aKept, anEnt);
  ASSERT_TRUE(aModule->NewVoid(12, anEnt));
  const Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(anEnt);
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(0.0, aLine->StartPoint().Distance(gp_Pnt(0.0, 0.0, 0.0)));
  EXPECT_EQ(0.0, aLine->EndPoint().Distance(gp_Pnt(0.0, 0.0, 0.0)));
}

// Dispatch needs both the case number and the entity's class to match; with either one wrong, the
// call must do nothing.
TEST(IGESGeomFrame, DispatchIgnoresAnotherClass)
{
  IGESGeom::Init();
  Handle(IGESGeom_GeneralModule)  aGeneral  = new IGESGeom_GeneralModule();
  Handle(IGESGeom_SpecificModule) aSpecific = new IGESGeom_SpecificModule();
  Handle(IGESGeom_Point)          aPoint    = new IGESGeom_Point();
  Handle(IGESGeom_Line)           aLine     = new IGESGeom_Line();
  EXPECT_FALSE(aGeneral->DirChecker(12, aPoint).IsSet());
  EXPECT_FALSE(aGeneral->DirChecker(0, aLine).IsSet());
  EXPECT_TRUE(aGeneral->DirChecker(12, aLine).IsSet());
  // A non-zero value makes an unwanted reset by the correction visible.
  aLine->SetInfinite(1);
  EXPECT_FALSE(aSpecific->OwnCorrect(12, aLine));
  EXPECT_EQ(1, aLine->Infinite());

  // Only the matrix among these entities has a correction.
  Handle(IGESGeom_TransformationMatrix) aMatrix = new IGESGeom_TransformationMatrix();
  // The diagonal -1, 1, 1 has determinant -1, a left-handed matrix, which calls for form 1. The
  // fourth column, the translation, stays zero.
  Handle(TColStd_HArray2OfReal)         aData   = new TColStd_HArray2OfReal(1, 3, 1, 4, 0.0);
  aData->SetValue(1, 1, -1.0);
  aData->SetValue(2, 2, 1.0);
  aData->SetValue(3, 3, 1.0);
  aMatrix->Init(aData);
  // The mismatched case runs first and must leave the matrix alone, so that the matching call
  // still has a form to correct.
  EXPECT_FALSE(aSpecific->OwnCorrect(12, aMatrix));
  EXPECT_TRUE(aSpecific->OwnCorrect(22, aMatrix));
  EXPECT_EQ(1, aMatrix->FormNumber());
}

TEST(IGESGeomFrame, Categories)
{
  IGESGeom::Init();
  Handle(IGESGeom_GeneralModule) aModule = new IGESGeom_GeneralModule();
  Handle(IGESData_IGESModel)     aModel  = new IGESData_IGESModel();
  Interface_ShareTool            aShares(aModel, IGESGeom::Protocol());
  const Standard_Integer         aShape   = Interface_Category::Number("Shape");
  const Standard_Integer         aDrawing = Interface_Category::Number("Drawing");
  const Standard_Integer         anAux    = Interface_Category::Number("Auxiliary");
  // If the names were unknown, they would share one number and the checks below would pass without
  // telling categories apart.
  EXPECT_NE(aShape, aDrawing);
  EXPECT_NE(aShape, anAux);

  Handle(IGESGeom_Point) aBare     = new IGESGeom_Point();
  Handle(IGESGeom_Point) aSymbolic = new IGESGeom_Point();
  // The attached symbol is what moves a point from Shape to Drawing under case 16.
  aSymbolic->Init(gp_XYZ(1.0, 2.0, 3.0), new IGESBasic_SubfigureDef());
  EXPECT_EQ(aShape, aModule->CategoryNumber(16, aBare, aShares));
  EXPECT_EQ(aDrawing, aModule->CategoryNumber(16, aSymbolic, aShares));
  EXPECT_EQ(aShape, aModule->CategoryNumber(12, aSymbolic, aShares)); // not a line
  // Cases 11 and 22 are decided by number alone: the same bare point counts as Shape under 16, yet
  // gives Drawing and Auxiliary here.
  EXPECT_EQ(aDrawing, aModule->CategoryNumber(11, aBare, aShares));
  EXPECT_EQ(anAux, aModule->CategoryNumber(22, aBare, aShares));
  EXPECT_EQ(aShape, aModule->CategoryNumber(1, aBare, aShares));
  // Even the unrecognised case 0 falls back to Shape.
  EXPECT_EQ(aShape, aModule->CategoryNumber(0, aBare, aShares));
}
} // namespace
