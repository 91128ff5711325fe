// Planes and the surfaces defined from other entities (ruled, revolved,
// tabulated, offset) read from small files: values, records written back,
// checks, copies, dumps and transformed values.
#include "IGESGeom_TestRecords.hxx"

#include <IGESGeom_Line.hxx>
#include <IGESGeom_OffsetSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_RuledSurface.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <Message_Msg.hxx>

#include <gtest/gtest.h>

using namespace IGESGeomTest;

namespace
{
// Builds IGES models in memory as lists of entities, each with a type, a form and a parameter
// record, and compares what the surface classes make of them with literal values. Pointers inside
// a record, and the transformation passed to with(), are directory numbers: entity n has number 2n
// - 1, so 3 means entity 2 and 5 means entity 3. Inserting or reordering entities in a list
// therefore means renumbering its pointers. The message strings hold the fail keys before a bar,
// and a bare bar means that nothing was reported.
const char* const THE_LINE   = "110,0.,0.,0.,1.,0.,0.;";
// The twelve numbers of a 124 record are the rows of a 3 x 4 matrix, so the translation sits in
// the fourth place of each row and not at the end.
const char* const THE_SHIFT  = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;";   // translation (1,2,3)
const char* const THE_LIFT   = "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,2.;";   // translation (0,0,2)
const char* const THE_TURN   = "124,0.,-1.,0.,5.,1.,0.,0.,0.,0.,0.,1.,0.;";  // quarter turn about Z, then (5,0,0)
const char* const THE_SQUASH = "124,2.,1.,0.,1.,0.,3.,0.,-1.,0.,0.,-4.,2.;"; // affine, not orthogonal

// Takes the entity by value, so a braced literal can be given its transformation in the middle of
// a list. theTransf is a directory number and hence odd: 13 attaches entity 7.
Entity with(Entity theEnt, const int theTransf)
{
  theEnt.myTransf = theTransf;
  return theEnt;
}

// Fills theCoef with A, B, C, D of the plane A.x + B.y + C.z = D. D stands on the right-hand side,
// which is why the tests below compare the sum of the three products with theCoef[3].
void equation(const Handle(IGESGeom_Plane)& thePlane, double theCoef[4], const bool theMoved)
{
  if (theMoved)
    thePlane->TransformedEquation(theCoef[0], theCoef[1], theCoef[2], theCoef[3]);
  else
    thePlane->Equation(theCoef[0], theCoef[1], theCoef[2], theCoef[3]);
}
} // namespace

// ---------------------------------------------------------------- plane

TEST(IGESGeom_Plane, EachGroupIsReadAtItsOwnPlace)
{
  // A failed B does not shift C, D, the curve and the symbol.
  const Handle(IGESData_IGESModel) aModel = Read({{108, 0, "108,0.,1HB,1.,5.,0,2.,3.,5.,0.5;"}});
  // 1HB is a one-character text where the real number B belongs. Only that group fails: B stays 0
  // while C = 1 and D = 5 still come from their own places.
  EXPECT_EQ("XSTEP_135|", ReadMessages(aModel));
  const Handle(IGESGeom_Plane) aPlane = Get<IGESGeom_Plane>(aModel);
  double                       aCoef[4];
  equation(aPlane, aCoef, false);
  EXPECT_EQ(0.0, aCoef[1]);
  EXPECT_EQ(1.0, aCoef[2]);
  EXPECT_EQ(5.0, aCoef[3]);
  EXPECT_FALSE(aPlane->HasBoundingCurve());
  EXPECT_TRUE(aPlane->SymbolAttach().IsEqual(gp_Pnt(2.0, 3.0, 5.0), 0.0));
  EXPECT_EQ(0.5, aPlane->SymbolSize());
  EXPECT_TRUE(aPlane->HasSymbolAttach());

  // A void curve parameter leaves the symbol unread.
  const Handle(IGESData_IGESModel) aVoid   = Read({{108, 0, "108,0.,0.,1.,5.,,1.,2.,0.,2.;"}});
  const Handle(IGESGeom_Plane)     aPlane2 = Get<IGESGeom_Plane>(aVoid);
  // The record does hold 1., 2., 0. and the size 2. after the void parameter, so the zeros
  // expected here show that these values were not taken.
  EXPECT_EQ(0.0, aPlane2->SymbolSize());
  EXPECT_TRUE(aPlane2->SymbolAttach().IsEqual(gp_Pnt(0.0, 0.0, 0.0), 0.0));
  // A bad attach coordinate is reported.
  EXPECT_EQ("XSTEP_139|", ReadMessages(Read({{108, 0, "108,0.,0.,1.,5.,0,1.,1HY,0.,2.;"}})));
}

TEST(IGESGeom_Plane, BoundedPlanesFormsChecksAndCopies)
{
  const std::string                aText  = "108,0.,0.,1.,5.,3,1.,2.,0.,2.;";
  // Pointer 3 is the line, entity 2. Form -1 is a plane with a hole, form 1 a bounded plane and
  // form 0 an unbounded one; entities 4 and 5 contradict their form on purpose.
  const Handle(IGESData_IGESModel) aModel = Read({{108, -1, aText},
                                                  {110, 0, THE_LINE},
                                                  {108, 1, aText},
                                                  {108, 0, "108,0.,0.,1.,5.,3,0.,0.,0.,0.;"},
                                                  {108, 1, "108,0.,0.,1.,5.,0,0.,0.,0.,0.;"},
                                                  {108, 0, "108,0.,0.,1.,5.,0,0.,0.,0.,0.;"}});
  EXPECT_TRUE(Get<IGESGeom_Plane>(aModel, 1)->HasBoundingCurveHole());
  EXPECT_FALSE(Get<IGESGeom_Plane>(aModel, 3)->HasBoundingCurveHole());
  EXPECT_TRUE(Get<IGESGeom_Plane>(aModel, 3)->HasBoundingCurve());
  // Written() is indexed from 0 while entities are numbered from 1, so [0] is entity 1.
  EXPECT_EQ(aText, Written(aModel)[0]);
  EXPECT_EQ("|", CheckMessages(aModel, 1));
  EXPECT_EQ("XSTEP_137|", CheckMessages(aModel, 4)); // form 0 with a curve
  EXPECT_EQ("XSTEP_137|", CheckMessages(aModel, 5)); // form 1 without
  EXPECT_EQ("|", CheckMessages(aModel, 6));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  const Handle(IGESGeom_Plane)     aHole = Get<IGESGeom_Plane>(aCopy, 1);
  EXPECT_EQ(-1, aHole->FormNumber());
  // The copied plane must refer to the line of its own model; a reference left on the source model
  // would fail here.
  EXPECT_EQ(aCopy->Entity(2), aHole->BoundingCurve());
  const Handle(IGESGeom_Plane) aPlane = new IGESGeom_Plane();
  // Only the sign of the given number survives: 5 becomes 1 and -7 becomes -1.
  aPlane->SetFormNumber(5);
  EXPECT_EQ(1, aPlane->FormNumber());
  aPlane->SetFormNumber(-7);
  EXPECT_EQ(-1, aPlane->FormNumber());
}

TEST(IGESGeom_Plane, TransformedEquationAndAttach)
{
  // Planes are entities 1, 2, 4 and 6. Entity 1 has no transformation; numbers 5, 9 and 13 attach
  // the matrices at entities 3, 5 and 7.
  const Handle(IGESData_IGESModel) aModel = Read({{108, 0, "108,1.,2.,3.,6.,0,5.,5.,0.,2.;"},
                                                  with({108, 0, "108,0.,0.,1.,5.,0,5.,5.,0.,2.;"}, 5),
                                                  {124, 0, THE_LIFT},
                                                  with({108, 0, "108,1.,2.,3.,6.,0,5.,5.,0.,2.;"}, 9),
                                                  {124, 0, THE_TURN},
                                                  with({108, 0, "108,1.,2.,3.,6.,0,5.,5.,0.,2.;"}, 13),
                                                  {124, 0, THE_SQUASH}});
  double                           aCoef[4];
  // Without transformation: the stored equation and point.
  const Handle(IGESGeom_Plane) aStill = Get<IGESGeom_Plane>(aModel, 1);
  equation(aStill, aCoef, true);
  // Exact comparison: without a transformation the coefficients must come back as stored, not
  // scaled to a unit normal.
  EXPECT_EQ(1.0, aCoef[0]);
  EXPECT_EQ(2.0, aCoef[1]);
  EXPECT_EQ(3.0, aCoef[2]);
  EXPECT_EQ(6.0, aCoef[3]);
  EXPECT_TRUE(aStill->TransformedSymbolAttach().IsEqual(gp_Pnt(5.0, 5.0, 0.0), 0.0));
  // z = 5 lifted by 2 is z = 7.
  const Handle(IGESGeom_Plane) aLifted = Get<IGESGeom_Plane>(aModel, 2);
  equation(aLifted, aCoef, true);
  EXPECT_NEAR(0.0, aCoef[0], 1.0e-15);
  EXPECT_NEAR(0.0, aCoef[1], 1.0e-15);
  EXPECT_NEAR(1.0, aCoef[2], 1.0e-15);
  EXPECT_NEAR(7.0, aCoef[3], 1.0e-15);
  EXPECT_TRUE(aLifted->TransformedSymbolAttach().IsEqual(gp_Pnt(5.0, 5.0, 2.0), 1.0e-15));
  // Under a rotation and an affinity: points of x + 2y + 3z = 6 moved by
  // the matrix satisfy the moved equation (the matrices are applied here
  // by hand), and the moved normal points to the moved side.
  const double aMats[2][3][4] = {{{0, -1, 0, 5}, {1, 0, 0, 0}, {0, 0, 1, 0}},
                                 {{2, 1, 0, 1}, {0, 3, 0, -1}, {0, 0, -4, 2}}};
  for (int k = 0; k < 2; ++k)
  {
    SCOPED_TRACE(k);
    // k = 0 takes entity 4 with the turn, k = 1 entity 6 with the affinity.
    equation(Get<IGESGeom_Plane>(aModel, 4 + 2 * k), aCoef, true);
    const auto aMove = [&](const double theP[3], double theQ[3]) {
      for (int i = 0; i < 3; ++i)
        theQ[i] = aMats[k][i][0] * theP[0] + aMats[k][i][1] * theP[1] + aMats[k][i][2] * theP[2] + aMats[k][i][3];
    };
    // Three points off one line fix the plane, so the equation is tested without expecting a
    // particular scale. With the turn, (6,0,0) goes to (5,6,0) and (0,3,0) to (2,0,0); both
    // satisfy -2x + y + 3z = -4.
    const double aPoints[3][3] = {{6, 0, 0}, {0, 3, 0}, {1, 1, 1}};
    for (const auto& aP : aPoints)
    {
      double aQ[3];
      aMove(aP, aQ);
      EXPECT_NEAR(aCoef[3], aCoef[0] * aQ[0] + aCoef[1] * aQ[1] + aCoef[2] * aQ[2], 1.0e-12);
    }
    const double anAbove[3] = {1, 1, 2}; // 1 + 2 + 6 > 6
    double       aQ[3];
    aMove(anAbove, aQ);
    // The strict inequality also rules out four zero coefficients, which would pass the equality
    // above for every point.
    EXPECT_GT(aCoef[0] * aQ[0] + aCoef[1] * aQ[1] + aCoef[2] * aQ[2], aCoef[3]);
  }
  // The dump shows transformed values above level 5 only.
  EXPECT_EQ(std::string::npos, Dump(aModel, 2, 5).find("Transformed"));
  EXPECT_NE(std::string::npos, Dump(aModel, 2, 6).find("  Transformed :"));
  // Even at level 6, a plane without a transformation prints no transformed values.
  EXPECT_EQ(std::string::npos, Dump(aModel, 1, 6).find("Transformed"));
}

// ---------------------------------------------------------------- surfaces from entities

TEST(IGESGeom_RuledSurface, FlagsFormAndCopy)
{
  // Both surfaces share the two lines. Entity 1 has the developable flag 2, which is neither 0 nor
  // 1: it is read without a message as not developable, and written back as 0.
  const Handle(IGESData_IGESModel) aModel =
      Read({{118, 1, "118,3,5,1,2;"}, {110, 0, THE_LINE}, {110, 0, THE_LINE}, {118, 0, "118,3,5,-1,1;"}});
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_RuledSurface) aRuled = Get<IGESGeom_RuledSurface>(aModel);
  EXPECT_TRUE(aRuled->IsRuledByParameter());
  EXPECT_FALSE(aRuled->IsDevelopable());
  EXPECT_EQ(aModel->Entity(3), aRuled->SecondCurve());
  EXPECT_EQ("118,3,5,1,0;", Written(aModel)[0]);
  const std::string aDump = Dump(aModel, 1, 4);
  EXPECT_NE(std::string::npos, aDump.find("Direction Flag : 1  i.e.Join First to Last, Last to First"));
  EXPECT_NE(std::string::npos, aDump.find(" .. Is possibly not developable .."));
  // Entity 4 has the direction flag -1, which is described in the same words as 1.
  EXPECT_NE(std::string::npos, Dump(aModel, 4, 4).find("Join First to Last, Last to First"));
  EXPECT_NE(std::string::npos, Dump(aModel, 4, 4).find(" .. Is Developable"));
  const Handle(IGESData_IGESModel)    aCopy = CopyOf(aModel);
  const Handle(IGESGeom_RuledSurface) aTo   = Get<IGESGeom_RuledSurface>(aCopy);
  // Ruling by parameter is carried by the form number and not by the record, so comparing records
  // alone would not notice its loss in a copy.
  EXPECT_EQ(1, aTo->FormNumber()); // still ruled by parameter
  EXPECT_EQ("118,3,5,1,0;", Written(aCopy)[0]);
  EXPECT_EQ(aCopy->Entity(2), aTo->FirstCurve());
  aTo->SetRuledByParameter(Standard_False);
  EXPECT_FALSE(aTo->IsRuledByParameter());
}

TEST(IGESGeom_SurfacesFromEntities, FailedPointersAreReportedWithTheirReason)
{
  struct Case
  {
    std::vector<Entity> myFile;
    const char*         myFails;
    const char*         myReason; // the key whose text the fail carries, when its text takes one
  };
  // The pointers fail in different ways: 0 refers to nothing, 5 in the second case leads to an
  // entity of type 0, and 3 in the third leads to a 126 curve where the axis of revolution has to
  // be a line.
  const Case aCases[] = {
      {{{118, 0, "118,0,3,0,0;"}, {110, 0, THE_LINE}}, "XSTEP_148", nullptr},
      {{{118, 0, "118,3,5,0,0;"}, {110, 0, THE_LINE}, {0, 0, "0;"}}, "XSTEP_149", nullptr},
      {{{120, 0, "120,3,5,0.,1.;"}, {126, 0, "126,0,0,0,0,0,0,0.,1.,1.,0.,0.,0.,0.,1.;"}, {110, 0, THE_LINE}},
       "XSTEP_152",
       "IGES_218"},
      {{{122, 0, "122,0,1.,2.,3.;"}}, "XSTEP_156", nullptr},
      {{{140, 0, "140,0.,0.,1.,2.,0;"}}, "XSTEP_164", nullptr},
  };
  for (const Case& aCase : aCases)
  {
    // The record of the first entity names the failing case in the test output.
    SCOPED_TRACE(aCase.myFile.front().myParams);
    const Handle(IGESData_IGESModel) aModel = Read(aCase.myFile);
    EXPECT_EQ(std::string(aCase.myFails) + "|", ReadMessages(aModel));
    const Handle(Interface_Check) aCheck = aModel->Check(1, Standard_False);
    // An assertion rather than an expectation, because CFail(1) below needs that one fail to
    // exist.
    ASSERT_EQ(1, aCheck->NbFails());
    if (aCase.myReason != nullptr)
    {
      // The message text is an extended string while CFail gives plain characters; '?' replaces
      // whatever has no ASCII form.
      const TCollection_AsciiString aReason(Message_Msg(aCase.myReason).Value(), '?');
      EXPECT_NE(std::string::npos, std::string(aCheck->CFail(1)).find(aReason.ToCString())) << aCheck->CFail(1);
    }
    RunEverything(aModel);
  }
}

TEST(IGESGeom_SurfacesFromEntities, ValuesRecordsAndTransformedValues)
{
  // Numbers 13 and 15 attach entity 7, the shift, and entity 8, the turn. The offset surfaces
  // point to entity 3, a line, which reading accepts as their surface.
  const Handle(IGESData_IGESModel) aModel = Read({{120, 0, "120,3,5,0.5,3.;"},
                                                  {110, 0, THE_LINE},
                                                  {110, 0, THE_LINE},
                                                  with({122, 0, "122,3,1.,2.,3.;"}, 13),
                                                  with({140, 0, "140,1.,0.,0.,2.5,5;"}, 15),
                                                  with({140, 0, "140,1.,0.,0.,2.5,5;"}, 13),
                                                  {124, 0, THE_SHIFT},
                                                  {124, 0, THE_TURN}});
  EXPECT_EQ("|", ReadMessages(aModel));
  const std::vector<std::string> aWritten = Written(aModel);
  EXPECT_EQ("120,3,5,0.5,3.;", aWritten[0]);
  EXPECT_EQ("122,3,1.,2.,3.;", aWritten[3]);
  EXPECT_EQ("140,1.,0.,0.,2.5,5;", aWritten[4]);
  const Handle(IGESGeom_SurfaceOfRevolution) aRev = Get<IGESGeom_SurfaceOfRevolution>(aModel);
  EXPECT_EQ(aModel->Entity(2), aRev->AxisOfRevolution());
  EXPECT_EQ(3.0, aRev->EndAngle());
  // Position 0 means that the dump must begin with this text, not merely contain it.
  EXPECT_EQ(0u, Dump(aModel, 1, 1).find("IGESGeom_SurfaceOfRevolution\n\nAxis Of Revolution : "));
  // The terminate point takes the whole location, the indicator its linear
  // part only: a translation leaves it, a quarter turn turns it.
  EXPECT_TRUE(
      Get<IGESGeom_TabulatedCylinder>(aModel, 4)->TransformedEndPoint().IsEqual(gp_Pnt(2.0, 4.0, 6.0), 1.0e-15));
  // The turn sends (1,0,0) to (0,1,0); adding its translation as well would give (5,1,0). The two
  // tolerances are for length and angle.
  EXPECT_TRUE(Get<IGESGeom_OffsetSurface>(aModel, 5)->TransformedOffsetIndicator().IsEqual(gp_Vec(0.0, 1.0, 0.0),
                                                                                           1.0e-15, 1.0e-15));
  EXPECT_TRUE(Get<IGESGeom_OffsetSurface>(aModel, 6)->TransformedOffsetIndicator().IsEqual(gp_Vec(1.0, 0.0, 0.0),
                                                                                           1.0e-15, 1.0e-15));
  EXPECT_NE(std::string::npos, Dump(aModel, 5, 6).find("  Transformed :"));
  // A bad coordinate of the terminate point is reported, the point kept.
  const Handle(IGESData_IGESModel) aBad = Read({{122, 0, "122,3,1.,1HY,3.;"}, {110, 0, THE_LINE}});
  EXPECT_EQ("XSTEP_157|", ReadMessages(aBad));
  // The valid 1. and 3. are dropped together with the bad coordinate: the point is set as a whole
  // or not at all.
  EXPECT_TRUE(Get<IGESGeom_TabulatedCylinder>(aBad)->EndPoint().IsEqual(gp_Pnt(0.0, 0.0, 0.0), 0.0));
  // So is one of the offset indicator.
  const Handle(IGESData_IGESModel) aBadOffset = Read({{140, 0, "140,1.,1HY,0.,2.5,3;"}, {110, 0, THE_LINE}});
  EXPECT_EQ("XSTEP_162|", ReadMessages(aBadOffset));
  // The failed indicator does not stop the reading, so the distance and the surface that follow it
  // are still taken.
  EXPECT_EQ(2.5, Get<IGESGeom_OffsetSurface>(aBadOffset)->Distance());
  EXPECT_EQ(aBadOffset->Entity(2), Get<IGESGeom_OffsetSurface>(aBadOffset)->Surface());
  // Copies take the copies of the referenced entities.
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  EXPECT_EQ(aCopy->Entity(2), Get<IGESGeom_SurfaceOfRevolution>(aCopy)->AxisOfRevolution());
  // Equal records also require the copy to keep the order of the entities, since the pointers are
  // written as directory numbers.
  EXPECT_EQ(aWritten, Written(aCopy));
}
