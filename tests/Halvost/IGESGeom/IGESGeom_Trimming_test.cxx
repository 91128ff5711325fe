// Curves on surfaces, trimmed surfaces, boundaries and bounded surfaces
// read from small files: values, records written back, checks, corrections,
// copies and dumps, the counts that cannot be used, and the generated
// arrays of entities.
#include "IGESGeom_TestRecords.hxx"

#include <IGESData_GeneralModule.hxx>
#include <IGESGeom_Array1OfCurveOnSurface.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_HArray1OfBoundary.hxx>
#include <IGESGeom_HArray1OfTransformationMatrix.hxx>
#include <IGESGeom_ToolBoundary.hxx>
#include <IGESGeom_ToolCurveOnSurface.hxx>
#include <IGESGeom_ToolTable.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

using namespace IGESGeomTest;

namespace
{
// Has no closing semicolon, so more parameters can be appended; use line() for a complete record.
const Entity THE_LINE    = {110, 0, "110,0.,0.,0.,1.,0.,0."};
// A bilinear patch: degree 1 and two poles each way, all weights 1, covering the unit square at z
// = 0 with both parameters from 0 to 1.
const Entity THE_SURFACE = {128, 0,
                            "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,0.,1.,0.,"
                            "1.,1.,0.,0.,1.,0.,1.;"};
// The plane z = 0, with a null pointer for its bounding curve.
const Entity THE_PLANE   = {108, 0, "108,0.,0.,1.,0.,0,0.,0.,0.,0.;"};
// An entry of type 0 still takes a directory number, so a pointer can reach it without finding a
// usable entity.
const Entity THE_NULL    = {0, 0, "0;"};

Entity line()
{
  Entity anEnt = THE_LINE;
  anEnt.myParams += ";";
  return anEnt;
}

// The record is taken by value, so the constants stay as they are. The four numbers go in
// directory order: blank, subordinate, use, hierarchy.
Entity withStatus(Entity theEnt, const int theBlank, const int theSub, const int theUse, const int theHier)
{
  theEnt.myStatus[0] = theBlank;
  theEnt.myStatus[1] = theSub;
  theEnt.myStatus[2] = theUse;
  theEnt.myStatus[3] = theHier;
  return theEnt;
}

// The entities the module lists as shared by entity theNum, as numbers.
std::vector<int> shared(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
{
  Interface_EntityIterator anIter;
  // The package must be initialised before the library is built, or Select would find no module
  // for its protocol.
  IGESGeom::Init();
  Interface_GeneralLib            aLib(IGESGeom::Protocol());
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  std::vector<int>                aRes;
  if (!aLib.Select(theModel->Value(theNum), aModule, aCase))
    return aRes;
  // Calls the entity's own case directly, so the list holds what its parameters refer to. Order
  // and repeats are kept: a boundary that uses one curve twice lists it twice.
  Handle(IGESData_GeneralModule)::DownCast(aModule)->OwnSharedCase(aCase, theModel->Entity(theNum), anIter);
  for (anIter.Start(); anIter.More(); anIter.Next())
    aRes.push_back(theModel->Number(anIter.Value()));
  return aRes;
}
} // namespace

// ---------------------------------------------------------------- curve on surface

TEST(IGESGeom_CurveOnSurface, ValuesRecordsCheckAndDump)
{
  // Pointers are directory numbers, and each entry takes two of them, so entity n is written 2n -
  // 1. Here 3 is the surface (entity 2), 5 the line (entity 3) and 0 a null pointer. The fourth
  // record has modes 7 and 9, which are out of range.
  const Handle(IGESData_IGESModel) aModel =
      Read({{142, 0, "142,1,3,5,0,2;"}, THE_SURFACE, line(), {142, 0, "142,7,3,0,0,9;"}});
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_CurveOnSurface) aCurve = Get<IGESGeom_CurveOnSurface>(aModel);
  EXPECT_EQ(1, aCurve->CreationMode());
  EXPECT_EQ(aModel->Entity(2), aCurve->Surface());
  EXPECT_EQ(aModel->Entity(3), aCurve->CurveUV());
  EXPECT_TRUE(aCurve->Curve3D().IsNull());
  EXPECT_EQ(2, aCurve->PreferenceMode());
  // The null 3D curve adds nothing to the list.
  EXPECT_EQ((std::vector<int>{2, 3}), shared(aModel, 1));
  EXPECT_EQ("142,1,3,5,0,2;", Written(aModel)[0]);
  // Modes out of range are kept as read and written back unchanged.
  EXPECT_EQ("142,7,3,0,0,9;", Written(aModel)[3]);
  // Both curves null: the check asks for one.
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 4)), "XSTEP_134"));
  // One curve is enough: entity 1 has its parametric curve and no 3D curve.
  EXPECT_FALSE(Has(Keys(CheckOf(aModel, 1)), "XSTEP_134"));
  const std::string aDump = Dump(aModel, 4, 4);
  EXPECT_NE(std::string::npos, aDump.find("Creation Mode : 7  i.e.  <Incorrect Value>"));
  EXPECT_NE(std::string::npos, aDump.find("Preferred representation mode : 9  i.e.  <Incorrect Value>"));
  // At level 4 the surface is named without its type; the type appears from level 5, as the next
  // dump shows.
  EXPECT_EQ(std::string::npos, aDump.find("Type:"));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("Type:128"));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("The curve C (in the 3D Space) : (Null)"));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  // The copied curve must point into the copied model, not back to the line of the first one.
  EXPECT_EQ(aCopy->Entity(3), Get<IGESGeom_CurveOnSurface>(aCopy)->CurveUV());
}

TEST(IGESGeom_CurveOnSurface, FailedSurfaceAndCorrection)
{
  // A null surface pointer fails; the curves and the mode are still read.
  const Handle(IGESData_IGESModel) aModel =
      Read({{142, 0, "142,0,0,3,0,1;"}, withStatus(line(), 1, 2, 0, 1), {142, 0, "142,0,7,3,0,1;"}, THE_NULL});
  // Pointer 0 and pointer 7, which leads to the type 0 entry (entity 4), give the same fail.
  EXPECT_EQ("XSTEP_131|", ReadMessages(aModel, 1));
  EXPECT_EQ("XSTEP_131|", ReadMessages(aModel, 3)); // a pointer to an entry of type 0
  const Handle(IGESGeom_CurveOnSurface) aCurve = Get<IGESGeom_CurveOnSurface>(aModel);
  EXPECT_TRUE(aCurve->Surface().IsNull());
  EXPECT_EQ(aModel->Entity(2), aCurve->CurveUV());
  EXPECT_EQ(1, aCurve->PreferenceMode());
  // Curve B becomes parametric, its other status numbers kept; once.
  const IGESGeom_ToolCurveOnSurface aTool;
  // OwnCorrect returns true when it has changed something, so the first call gives true and the
  // repeat below gives false.
  EXPECT_TRUE(aTool.OwnCorrect(aCurve));
  const Handle(IGESData_IGESEntity) aB = aCurve->CurveUV();
  // The use flag goes from 0 to 5; the values 1, 2 and 1 below are those given to withStatus.
  EXPECT_EQ(5, aB->UseFlag());
  EXPECT_EQ(1, aB->BlankStatus());
  EXPECT_EQ(2, aB->SubordinateStatus());
  EXPECT_EQ(1, aB->HierarchyStatus());
  EXPECT_FALSE(aTool.OwnCorrect(aCurve));
  // Runs after the correction, on a curve whose surface is still null, so each operation has to
  // cope with that null.
  RunEverything(aModel);
}

// ---------------------------------------------------------------- trimmed surface

TEST(IGESGeom_TrimmedSurface, ContoursRecordsAndDumps)
{
  // The trimmed surface reads as surface 3, outer type 1, one inner contour, outer contour 5
  // (entity 3) and inner contour 7 (entity 4). Both contours lie on entity 2 and use the line,
  // entity 5, through pointer 9.
  const std::vector<Entity> aFile = {
      {144, 0, "144,3,1,1,5,7;"}, THE_SURFACE, {142, 0, "142,1,3,9,0,1;"}, {142, 0, "142,1,3,9,0,1;"}, line()};
  const Handle(IGESData_IGESModel) aModel = Read(aFile);
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_TrimmedSurface) aTrim = Get<IGESGeom_TrimmedSurface>(aModel);
  EXPECT_TRUE(aTrim->HasOuterContour());
  ASSERT_EQ(1, aTrim->NbInnerContours());
  EXPECT_EQ(aModel->Entity(4), aTrim->InnerContour(1));
  EXPECT_THROW(aTrim->InnerContour(2), Standard_OutOfRange);
  // Surface, outer contour, then inner ones. The line is missing because it is reached through the
  // contours and not from the trimmed surface itself.
  EXPECT_EQ((std::vector<int>{2, 3, 4}), shared(aModel, 1));
  EXPECT_EQ("144,3,1,1,5,7;", Written(aModel)[0]);
  EXPECT_EQ("|", CheckMessages(aModel));
  // The list grows with the level: the count and a hint at 4, the contents on the same line at 5,
  // and one numbered item per line at 6.
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 4).find("Inner Boundaries :  (Count : 1) [content : ask level > 4]"));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("Inner Boundaries :  (Count : 1) : "));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 6).find("Inner Boundaries :  (Count : 1) :\n[  1]:"));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  EXPECT_EQ(aCopy->Entity(4), Get<IGESGeom_TrimmedSurface>(aCopy)->InnerContour(1));

  // Outer type 0 with a stored contour: the contour is written and read
  // back; outer type 2 is kept and reported.
  const Handle(IGESData_IGESModel) aZero =
      Read({{144, 0, "144,3,0,0,5;"}, THE_SURFACE, {142, 0, "142,1,3,0,7,1;"}, line()});
  EXPECT_EQ("144,3,0,0,5;", Written(aZero)[0]);
  // The answer follows the stored contour and not the outer type, which is 0 here.
  EXPECT_TRUE(Get<IGESGeom_TrimmedSurface>(aZero)->HasOuterContour());
  EXPECT_EQ(0, Get<IGESGeom_TrimmedSurface>(aZero)->NbInnerContours());
  EXPECT_NE(std::string::npos, Dump(aZero, 1, 5).find("Inner Boundaries :  (Empty List)"));
  EXPECT_EQ("XSTEP_172|", CheckMessages(Read({{144, 0, "144,3,2,0,0;"}, THE_SURFACE})));
}

TEST(IGESGeom_TrimmedSurface, UnusableCountsAndWrongContours)
{
  // One record set with the messages expected from reading it, whether an outer contour is left,
  // and the length of the inner list.
  struct Case
  {
    std::vector<Entity> myFile;
    const char*         myMessages;
    bool                myOuter;
    int                 myNbInner;
  };
  // Its pointers 3 and 7 fix the layout of the files below: the surface must be entity 2 and the
  // line entity 4.
  const Entity aContour = {142, 0, "142,1,3,7,0,1;"};
  // The fourth case is used again by index after the loop, so new cases go at the end. In it the
  // count is 2, the outer contour is 5, and the inner ones are 7 (the line, refused) and 5 (a
  // valid contour). The third case puts the text 1HN where a count is due. The last has a null
  // surface and a null outer contour, and just the surface is reported.
  const Case   aCases[] = {
        // -2: no list, the next parameter is the outer contour, nothing after.
      {{{144, 0, "144,3,1,-2,5,5;"}, THE_SURFACE, aContour, line()}, "XSTEP_171|", true, 0},
      {{{144, 0, "144,3,1,2000000000,5;"}, THE_SURFACE, aContour, line()}, "XSTEP_171|", true, 0},
      {{{144, 0, "144,3,1,1HN,5;"}, THE_SURFACE, aContour, line()}, "XSTEP_171|", true, 0},
      // An inner contour that is a line: that item stays null.
      {{{144, 0, "144,3,1,2,5,7,5;"}, THE_SURFACE, aContour, line()}, "XSTEP_173|", true, 2},
      {{{144, 0, "144,3,1,0,7;"}, THE_SURFACE, aContour, line()}, "XSTEP_172|", false, 0},
      {{{144, 0, "144,0,1,0,0;"}, THE_SURFACE}, "XSTEP_169|", false, 0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myFile.front().myParams);
    const Handle(IGESData_IGESModel) aModel = Read(aCase.myFile);
    EXPECT_EQ(aCase.myMessages, ReadMessages(aModel));
    const Handle(IGESGeom_TrimmedSurface) aTrim = Get<IGESGeom_TrimmedSurface>(aModel);
    EXPECT_EQ(aCase.myOuter, aTrim->HasOuterContour());
    EXPECT_EQ(aCase.myNbInner, aTrim->NbInnerContours());
    // A record may list associativities after its own parameters. When the count is unusable, the
    // values left over, such as the second 5 of the first case, must not be taken for such a list.
    EXPECT_EQ(0, aTrim->NbAssociativities());
    RunEverything(aModel);
  }
  const Handle(IGESData_IGESModel) aModel = Read(aCases[3].myFile);
  // A refused contour keeps its place as a null item, so the valid one stays at index 2 and users
  // of the list must expect nulls.
  EXPECT_TRUE(Get<IGESGeom_TrimmedSurface>(aModel)->InnerContour(1).IsNull());
  EXPECT_FALSE(Get<IGESGeom_TrimmedSurface>(aModel)->InnerContour(2).IsNull());

  // The bounds are 0 to 1, while Init requires the inner contours to start at 1.
  Handle(IGESGeom_HArray1OfCurveOnSurface) aFrom0 = new IGESGeom_HArray1OfCurveOnSurface(0, 1);
  Handle(IGESGeom_TrimmedSurface)          aTrim  = new IGESGeom_TrimmedSurface();
  EXPECT_THROW(aTrim->Init(Handle(IGESData_IGESEntity)(), 1, Handle(IGESGeom_CurveOnSurface)(), aFrom0),
               Standard_DimensionMismatch);
  // The refusal comes before the type number is set, so the entity is still untyped.
  EXPECT_EQ(0, aTrim->TypeNumber());
}

// ---------------------------------------------------------------- boundary

TEST(IGESGeom_Boundary, CurvesSensesAndParameterCurves)
{
  // Two curves: the first with one parameter-space curve, the second with
  // none.
  const Handle(IGESData_IGESModel) aModel = Read({{141, 0, "141,1,1,3,2,5,1,1,7,5,2,0;"}, THE_SURFACE, line(), line()});
  // The record reads as type 1, preference 1, surface 3, then two curves. The first is 5 with
  // sense 1 and one parameter curve, 7; the second is 5 again with sense 2 and none. Both model
  // curves are therefore entity 3.
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_Boundary) aBound = Get<IGESGeom_Boundary>(aModel);
  ASSERT_EQ(2, aBound->NbModelSpaceCurves());
  EXPECT_EQ(2, aBound->Sense(2));
  EXPECT_EQ(1, aBound->NbParameterCurves(1));
  EXPECT_EQ(0, aBound->NbParameterCurves(2));
  EXPECT_EQ(aModel->Entity(4), aBound->ParameterCurve(1, 1));
  // The limit is that of the curve asked for: the second has no parameter curves, so index 1 is
  // already outside.
  EXPECT_THROW(aBound->ParameterCurve(2, 1), Standard_OutOfRange);
  EXPECT_THROW(aBound->Sense(3), Standard_OutOfRange);
  // Each curve is followed by its own parameter curves, and entity 3 comes twice because both
  // curves point to it.
  EXPECT_EQ((std::vector<int>{2, 3, 4, 3}), shared(aModel, 1));
  EXPECT_EQ("141,1,1,3,2,5,1,1,7,5,2,0;", Written(aModel)[0]);
  EXPECT_EQ("|", CheckMessages(aModel));
  const std::string aDump4 = Dump(aModel, 1, 4), aDump5 = Dump(aModel, 1, 5);
  EXPECT_NE(std::string::npos, aDump4.find("Parameter Curves Set :  (Count : 2) [content : ask level > 4]"));
  EXPECT_EQ(std::string::npos, aDump4.find("[1]: "));
  EXPECT_NE(std::string::npos, aDump5.find("Parameter Curves Set :  (Count : 2)\n[1]: Model Space Curve : "));
  EXPECT_NE(std::string::npos, aDump5.find("  Parameter Curves :  (Count : 1) : "));
  EXPECT_NE(std::string::npos, aDump5.find("  Parameter Curves :  List Empty"));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  // The same text comes out because the copy keeps the order of the entities, and so their
  // pointers.
  EXPECT_EQ("141,1,1,3,2,5,1,1,7,5,2,0;", Written(aCopy)[0]);
  EXPECT_EQ(aCopy->Entity(4), Get<IGESGeom_Boundary>(aCopy)->ParameterCurve(1, 1));
}

TEST(IGESGeom_Boundary, ReadingProblems)
{
  struct Case
  {
    std::vector<Entity> myFile;
    const char*         myMessages;
    int                 myNbCurves;
  };
  // The fifth, sixth and seventh cases are read again by index below, so their places matter. K is
  // the number of parameter curves that follows a curve and its sense.
  const Case aCases[] = {
      {{{141, 0, "141,0,0,3,0;"}, THE_SURFACE}, "XSTEP_126|", 0},
      {{{141, 0, "141,0,0,3,2000000000,5,1,0;"}, THE_SURFACE, line()}, "XSTEP_126|", 0},
      {{{141, 0, "141,0,0,3,-1,5,1,0;"}, THE_SURFACE, line()}, "XSTEP_126|", 0},
      // No surface: reported, the curves read.
      {{{141, 0, "141,1,0,0,1,5,1,0;"}, THE_SURFACE, line()}, "XSTEP_124|", 1},
      // K = -1: the next parameter is the next curve.
      {{{141, 0, "141,0,0,3,2,5,1,-1,5,1,0;"}, THE_SURFACE, line()}, "XSTEP_129|", 2},
      // K = 3 with a null pointer: two curves kept, no message; with a
      // pointer to an entry of type 0: two kept and a warning.
      {{{141, 0, "141,0,0,3,1,5,1,3,5,0,5;"}, THE_SURFACE, line()}, "|", 1},
      {{{141, 0, "141,0,0,3,1,5,1,3,5,7,5;"}, THE_SURFACE, line(), THE_NULL}, "|XSTEP_130", 1},
      // A count of parameter curves beyond the entity: the place is lost.
      {{{141, 0, "141,0,0,3,2,5,1,900,5,1,0;"}, THE_SURFACE, line()}, "XSTEP_129|", 2},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myFile.front().myParams);
    const Handle(IGESData_IGESModel) aModel = Read(aCase.myFile);
    EXPECT_EQ(aCase.myMessages, ReadMessages(aModel));
    EXPECT_EQ(aCase.myNbCurves, Get<IGESGeom_Boundary>(aModel)->NbModelSpaceCurves());
    // As for trimmed surfaces, parameters left over after an unusable count must not turn into
    // associativities.
    EXPECT_EQ(0, aModel->Entity(1)->NbAssociativities());
    RunEverything(aModel);
  }
  const Handle(IGESGeom_Boundary) aNegative = Get<IGESGeom_Boundary>(Read(aCases[4].myFile));
  // A K of -1 counts as zero, and reading goes on with the very next parameter: the 5 after it is
  // the second curve, which is therefore not null.
  EXPECT_EQ(0, aNegative->NbParameterCurves(1));
  EXPECT_FALSE(aNegative->ModelSpaceCurve(2).IsNull());
  // Unlike the inner contours of a trimmed surface, unusable parameter curves leave no null item:
  // the pointers 5, 0, 5 give a list of two.
  EXPECT_EQ(2, Get<IGESGeom_Boundary>(Read(aCases[5].myFile))->NbParameterCurves(1));
  EXPECT_EQ(2, Get<IGESGeom_Boundary>(Read(aCases[6].myFile))->NbParameterCurves(1));
}

TEST(IGESGeom_Boundary, ChecksAndCorrection)
{
  const Handle(IGESData_IGESModel) aModel =
      Read({{141, 0, "141,1,4,3,1,5,0,0;"}, THE_PLANE, line(), {141, 0, "141,0,0,9,1,5,1,1,11;"}, THE_SURFACE, line()});
  // Entity 1 has preference 4, a plane as its surface and a sense of 0. These values bring fails
  // from the check, yet they are written back as they were read.
  EXPECT_EQ("XSTEP_123 XSTEP_125 XSTEP_128|", CheckMessages(aModel, 1));
  EXPECT_EQ("141,1,4,3,1,5,0,0;", Written(aModel)[0]);
  // Type 0 with a parameter-space curve: the curve becomes parametric and
  // the type 1; a second correction changes nothing.
  const Handle(IGESGeom_Boundary) aBound = Get<IGESGeom_Boundary>(aModel, 4);
  const IGESGeom_ToolBoundary     aTool;
  EXPECT_TRUE(aTool.OwnCorrect(aBound));
  EXPECT_EQ(1, aBound->BoundaryType());
  EXPECT_EQ(5, aBound->ParameterCurve(1, 1)->UseFlag());
  // The curve is corrected in place: it is still entity 6 of the model and not a replacement.
  EXPECT_EQ(aModel->Entity(6), aBound->ParameterCurve(1, 1));
  EXPECT_FALSE(aTool.OwnCorrect(aBound));
  // This boundary is already of type 1 and has no parameter curve. The faults its check reports
  // are not for the correction to change.
  EXPECT_FALSE(aTool.OwnCorrect(Get<IGESGeom_Boundary>(aModel, 1)));
  // The package's correction reaches both tools by case (3 boundary, 9
  // curve on surface).
  const Handle(IGESData_IGESModel) aMore =
      Read({{141, 0, "141,0,0,3,1,5,1,1,7;"}, THE_SURFACE, line(), line(), {142, 0, "142,1,3,5,0,1;"}});
  EXPECT_TRUE(IGESGeom_ToolTable::OwnCorrect(3, aMore->Entity(1)));
  EXPECT_FALSE(IGESGeom_ToolTable::OwnCorrect(3, aMore->Entity(1)));
  // The two corrections act on different lines, entity 4 for the boundary and entity 3 here, so
  // the first has not already done the work of this one.
  EXPECT_TRUE(IGESGeom_ToolTable::OwnCorrect(9, aMore->Entity(5)));
  EXPECT_FALSE(IGESGeom_ToolTable::OwnCorrect(9, aMore->Entity(1))); // not a curve on surface
  // An empty boundary has nothing to correct.
  EXPECT_FALSE(aTool.OwnCorrect(Get<IGESGeom_Boundary>(Read({{141, 0, "141,0,0,3,0;"}, THE_SURFACE}))));
}

// ---------------------------------------------------------------- bounded surface

TEST(IGESGeom_BoundedSurface, BoundariesRecordsAndProblems)
{
  // Its surface is pointer 3 and its curve pointer 7, so each file using it needs the surface
  // second and the line fourth.
  const Entity                     aBoundary = {141, 0, "141,0,0,3,1,7,1,0;"};
  const Handle(IGESData_IGESModel) aModel    = Read({{143, 0, "143,0,3,1,5;"}, THE_SURFACE, aBoundary, line()});
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_BoundedSurface) aBounded = Get<IGESGeom_BoundedSurface>(aModel);
  ASSERT_EQ(1, aBounded->NbBoundaries());
  EXPECT_EQ(aModel->Entity(3), aBounded->Boundary(1));
  // The line belongs to the boundary and is not listed for the bounded surface.
  EXPECT_EQ((std::vector<int>{2, 3}), shared(aModel, 1));
  EXPECT_EQ("143,0,3,1,5;", Written(aModel)[0]);
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 6).find("Boundary Entities     :  (Count : 1) :\n[  1]:"));
  EXPECT_EQ(aModel->NbEntities(), CopyOf(aModel)->NbEntities());

  struct Case
  {
    std::vector<Entity> myFile;
    const char*         myMessages;
    int                 myNb;
  };
  // The fourth and fifth cases and the first are read again by index below. In the fourth, pointer
  // 7 is the line and 5 the boundary, so one item of two is usable. The fifth has 2 both as form
  // number and as first parameter: reading gives a warning, and the check adds a fail.
  const Case aCases[] = {
      {{{143, 0, "143,0,3,0;"}, THE_SURFACE}, "XSTEP_167|", 0},
      {{{143, 0, "143,0,3,-4,5;"}, THE_SURFACE, aBoundary, line()}, "XSTEP_167|", 0},
      {{{143, 0, "143,0,3,2000000000,5;"}, THE_SURFACE, aBoundary, line()}, "XSTEP_167|", 0},
      // A pointer to a line where a boundary is expected.
      {{{143, 0, "143,0,3,2,7,5;"}, THE_SURFACE, aBoundary, line()}, "XSTEP_168|", 2},
      {{{143, 2, "143,2,3,1,5;"}, THE_SURFACE, aBoundary, line()}, "|XSTEP_71", 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myFile.front().myParams);
    const Handle(IGESData_IGESModel) aRead = Read(aCase.myFile);
    EXPECT_EQ(aCase.myMessages, ReadMessages(aRead));
    const Handle(IGESGeom_BoundedSurface) anEnt = Get<IGESGeom_BoundedSurface>(aRead);
    // The type number is set even when the count is refused, so the entity is initialised on that
    // path too.
    EXPECT_EQ(143, anEnt->TypeNumber());
    EXPECT_EQ(aCase.myNb, anEnt->NbBoundaries());
    RunEverything(aRead);
  }
  // The refused line stays as a null first item, and the count remains 2.
  EXPECT_TRUE(Get<IGESGeom_BoundedSurface>(Read(aCases[3].myFile))->Boundary(1).IsNull());
  EXPECT_TRUE(Has(Keys(CheckOf(Read(aCases[4].myFile), 1)), "XSTEP_165"));
  // An empty list fails on reading but can still be written, with its count of 0.
  EXPECT_EQ("143,0,3,0;", Written(Read(aCases[0].myFile))[0]);
}

// ---------------------------------------------------------------- arrays

TEST(IGESGeom_Arrays, BoundsAssignmentAndSharing)
{
  // Items start as null handles; the second alone is set, which makes it easy to follow through
  // the assignments.
  IGESGeom_Array1OfCurveOnSurface       aList(1, 3);
  const Handle(IGESGeom_CurveOnSurface) aCurve = new IGESGeom_CurveOnSurface();
  aList.SetValue(2, aCurve);
  EXPECT_TRUE(aList.Value(1).IsNull());
  aList = aList; // itself: unchanged
  EXPECT_EQ(aCurve, aList.Value(2));
  // Same length, other bounds: item 2 is one past the lower bound 1, so it lands one past 5, at
  // index 6.
  IGESGeom_Array1OfCurveOnSurface aSame(5, 7);
  aSame = aList; // items copied in order from each lower bound
  EXPECT_EQ(aCurve, aSame.Value(6));
  // Two places cannot take three items; assignment throws instead of resizing or cutting the list.
  IGESGeom_Array1OfCurveOnSurface aShort(1, 2);
  EXPECT_THROW(aShort = aList, Standard_DimensionMismatch);
  EXPECT_THROW(aList.Value(4), Standard_OutOfRange);
  // An upper bound just one below the lower is refused, so an empty array cannot be made this way.
  EXPECT_THROW(IGESGeom_Array1OfCurveOnSurface(2, 1), Standard_RangeError);

  const Handle(IGESGeom_HArray1OfBoundary) aBounds = new IGESGeom_HArray1OfBoundary(1, 2);
  EXPECT_EQ(2, aBounds->Length());
  // Index 0 lies below the lower bound; the range is tested on writing as well as on reading.
  EXPECT_THROW(aBounds->SetValue(0, Handle(IGESGeom_Boundary)()), Standard_OutOfRange);
  EXPECT_STREQ("IGESGeom_HArray1OfBoundary", aBounds->DynamicType()->Name());
  const Handle(IGESGeom_HArray1OfTransformationMatrix) aMatrices = new IGESGeom_HArray1OfTransformationMatrix(1, 1);
  EXPECT_TRUE(aMatrices->Value(1).IsNull());
  // The array is itself managed by handle, so entities can share it and its lifetime follows the
  // last handle.
  EXPECT_TRUE(aMatrices->IsKind(STANDARD_TYPE(MMgt_TShared)));
}
