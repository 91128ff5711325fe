// The primitive solids (block, wedge, cylinder, cone frustum, sphere,
// torus, ellipsoid): defaults, directions, derived and transformed axes,
// checks, copies and dumps, read from small files through the protocol.
#include "IGESSolid_CsgKit.hxx"

#include <IGESSolid_Block.hxx>
#include <IGESSolid_ConeFrustum.hxx>
#include <IGESSolid_Cylinder.hxx>
#include <IGESSolid_Ellipsoid.hxx>
#include <IGESSolid_RightAngularWedge.hxx>
#include <IGESSolid_SolidOfLinearExtrusion.hxx>
#include <IGESSolid_SolidOfRevolution.hxx>
#include <IGESSolid_Sphere.hxx>
#include <IGESSolid_Torus.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

using namespace IGESSolidCsgTest;

namespace {
struct Case
{
  int                      myType;
  std::string              myParams;
  std::vector<std::string> myMessages;
};

// Every Tool operation on entity theNum at every level: none may raise.
void expectAllRun(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const std::string& theWhat)
{
  EXPECT_NO_THROW(CheckFails(theModel, theNum)) << theWhat;
  EXPECT_NO_THROW(Written(theModel)) << theWhat;
  for (int aLevel = -4; aLevel <= 6; ++aLevel)
    EXPECT_NO_THROW(Dump(theModel, theNum, aLevel)) << theWhat;
  EXPECT_NO_THROW(CopyOf(theModel)) << theWhat;
}

double Det(const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC)
{
  return theA.Dot(theB.Crossed(theC));
}

TEST(IGESSolidPrimitives, OptionalValuesTakeTheirDefaultsAndAreWrittenOut)
{
  const std::vector<Case> aCases = {{150, "150,1.,2.,3.;", {"150,1.,2.,3.,0.,0.,0.,1.,0.,0.,0.,0.,1.;"}},
                                    {152, "152,4.,2.,3.,1.;", {"152,4.,2.,3.,1.,0.,0.,0.,1.,0.,0.,0.,0.,1.;"}},
                                    {154, "154,10.,2.;", {"154,10.,2.,0.,0.,0.,0.,0.,1.;"}},
                                    {156, "156,5.,3.;", {"156,5.,3.,0.,0.,0.,0.,0.,0.,1.;"}},
                                    {158, "158,2.;", {"158,2.,0.,0.,0.;"}},
                                    {160, "160,5.,1.;", {"160,5.,1.,0.,0.,0.,0.,0.,1.;"}},
                                    {168, "168,3.,2.,1.;", {"168,3.,2.,1.,0.,0.,0.,1.,0.,0.,0.,0.,1.;"}},
                                    // void optional values are defaults too
                                    {154, "154,10.,2.,,,,,,;", {"154,10.,2.,0.,0.,0.,0.,0.,1.;"}}};
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel = ReadSolids({entity(aCase.myType, 0, aCase.myParams)});
    ASSERT_FALSE(aModel.IsNull()) << aCase.myParams;
    EXPECT_TRUE(ReadKeys(aModel, 1).empty()) << aCase.myParams;
    EXPECT_TRUE(ReadKeys(aModel, 1, true).empty()) << aCase.myParams;
    EXPECT_TRUE(CheckFails(aModel, 1).empty()) << aCase.myParams;
    EXPECT_EQ(aCase.myMessages[0], Written(aModel).at(1)) << aCase.myParams;
  }
  const Handle(IGESSolid_ConeFrustum) aCone = Get<IGESSolid_ConeFrustum>(ReadSolids({entity(156, 0, "156,5.,3.;")}));
  ASSERT_FALSE(aCone.IsNull());
  EXPECT_EQ(0.0, aCone->SmallerRadius());
  expectDir(gp_XYZ(0.0, 0.0, 1.0), aCone->Axis(), "default cone axis");
}

TEST(IGESSolidPrimitives, DirectionsAreStoredAsReadAndUsedNormalised)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadSolids({entity(150, 0, "150,1.,1.,1.,0.,0.,0.,2.,0.,0.;"), entity(154, 0, "154,10.,2.,0.,0.,0.,0.,0.,2.;"),
          entity(154, 0, "154,10.,2.,0.,0.,0.,0.,0.,1.000001;"),
          entity(150, 0, "150,1.,1.,1.,0.,0.,0.,1.,0.,0.,0.001,0.,1.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(std::vector<std::string>{"XAxis poorly unitary, normalized"}, ReadKeys(aModel, 1, true));
  EXPECT_EQ(std::vector<std::string>{"Axis poorly unitary, normalized"}, ReadKeys(aModel, 2, true));
  EXPECT_TRUE(ReadKeys(aModel, 3, true).empty());
  // (0.001, 0, 1) is within 1e-5 of its unit form per coordinate (1 - 1/sqrt(1 + 1e-6) ~ 5e-7)
  EXPECT_TRUE(ReadKeys(aModel, 4, true).empty());
  EXPECT_EQ(std::vector<std::string>{"Local Z axis : Not orthogonal to X axis"}, CheckFails(aModel, 4));

  const Handle(IGESSolid_Block) aBlock = Get<IGESSolid_Block>(aModel, 1);
  IGESGeomTest::expectNear(gp_XYZ(2.0, 0.0, 0.0), aBlock->StoredXAxis(), "stored X axis");
  expectDir(gp_XYZ(1.0, 0.0, 0.0), aBlock->XAxis(), "X axis");
  EXPECT_EQ("150,1.,1.,1.,0.,0.,0.,1.,0.,0.,0.,0.,1.;", Written(aModel).at(1));
  EXPECT_EQ("154,10.,2.,0.,0.,0.,0.,0.,1.;", Written(aModel).at(2));

  // the copies hold the unit directions
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  IGESGeomTest::expectNear(gp_XYZ(1.0, 0.0, 0.0), Get<IGESSolid_Block>(aCopy, 1)->StoredXAxis(), "copied X axis");
  IGESGeomTest::expectNear(gp_XYZ(0.0, 0.0, 1.0), Get<IGESSolid_Cylinder>(aCopy, 2)->StoredAxis(), "copied axis");
}

// A null direction in a file (explicit zeros, or a component that does not
// read and so stays 0) is a read fail, and the default takes its place:
// nothing raises afterwards.
TEST(IGESSolidPrimitives, NullDirectionsAreFailsNotExceptions)
{
  const std::vector<Case> aCases = {{150, "150,1.,1.,1.,0.,0.,0.,0.,0.,0.,0.,0.,1.;", {"XAxis : Null vector"}},
                                    {150, "150,1.,1.,1.,0.,0.,0.,1HA;", {"XAxis : Null vector"}},
                                    {152, "152,4.,2.,3.,1.,0.,0.,0.,1.,0.,0.,0.,0.,0.;", {"ZAxis : Null vector"}},
                                    {154, "154,10.,2.,0.,0.,0.,0.,0.,1HZ;", {"Axis : Null vector"}},
                                    {156, "156,5.,3.,1.,0.,0.,0.,0.,0.,0.;", {"Axis : Null vector"}},
                                    {160, "160,5.,1.,0.,0.,0.,0.,0.,0.;", {"Axis : Null vector"}},
                                    {168, "168,3.,2.,1.,0.,0.,0.,0.,0.,0.;", {"XAxis : Null vector"}},
                                    {162, "162,1,1.,0.,0.,0.,0.,0.,0.;", {"Axis : Null vector"}},
                                    {164, "164,1,2.,0.,0.,0.;", {"Extrusion Direction : Null vector"}}};
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel =
      ReadSolids({entity(100, 0, "100,0.,0.,0.,1.,0.,1.,0.;"), entity(aCase.myType, 0, aCase.myParams)});
    ASSERT_FALSE(aModel.IsNull()) << aCase.myParams;
    EXPECT_TRUE(Has(ReadKeys(aModel, 2), aCase.myMessages[0])) << aCase.myParams;
    expectAllRun(aModel, 2, aCase.myParams);
  }
  const Handle(IGESData_IGESModel) aModel = ReadSolids({entity(150, 0, "150,1.,1.,1.,0.,0.,0.,1HA;")});
  EXPECT_EQ(2u, ReadKeys(aModel, 1).size()); // the component's own fail, then the null axis
  expectDir(gp_XYZ(1.0, 0.0, 0.0), Get<IGESSolid_Block>(aModel)->XAxis(), "default X axis");
}

// A null axis given to Init by a caller: the accessors raise as documented,
// but the Tools check, write, dump and copy the stored vector.
TEST(IGESSolidPrimitives, NullAxisFromInitIsCheckedNotRaised)
{
  Handle(IGESSolid_Block) aBlock = new IGESSolid_Block();
  aBlock->Init(gp_XYZ(1.0, 1.0, 1.0), gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(0.0, 0.0, 1.0));
  EXPECT_THROW(aBlock->XAxis(), Standard_ConstructionError);
  Handle(IGESSolid_Cylinder) aCylinder = new IGESSolid_Cylinder();
  aCylinder->Init(1.0, 1.0, gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(0.0, 0.0, 0.0));
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  aModel->AddEntity(aBlock);
  aModel->AddEntity(aCylinder);

  EXPECT_EQ(std::vector<std::string>{"XAxis : Null vector"}, CheckFails(aModel, 1));
  EXPECT_EQ(std::vector<std::string>{"Axis : Null vector"}, CheckFails(aModel, 2));
  expectAllRun(aModel, 1, "block");
  expectAllRun(aModel, 2, "cylinder");
  EXPECT_EQ("150,1.,1.,1.,0.,0.,0.,0.,0.,0.,0.,0.,1.;", Written(aModel).at(1));
  IGESGeomTest::expectNear(gp_XYZ(0.0, 0.0, 0.0), Get<IGESSolid_Block>(CopyOf(aModel), 1)->StoredXAxis(),
                           "copied null axis");
}

// The local frame (X, Y, Z) is right-handed: Y = Z x X.
TEST(IGESSolidPrimitives, DerivedYAxisMakesARightHandedFrame)
{
  Handle(IGESSolid_Block) aBlock = new IGESSolid_Block();
  aBlock->Init(gp_XYZ(1.0, 1.0, 1.0), gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 0.0, 0.0), gp_XYZ(0.0, 0.0, 1.0));
  expectDir(gp_XYZ(0.0, 1.0, 0.0), aBlock->YAxis(), "Y of the standard frame");

  // X = (1, 1, 0) and Z = (0, 0, 2): Y = (-1, 1, 0) / sqrt(2)
  const double                        aH     = 1.0 / std::sqrt(2.0);
  Handle(IGESSolid_RightAngularWedge) aWedge = new IGESSolid_RightAngularWedge();
  aWedge->Init(gp_XYZ(2.0, 1.0, 1.0), 1.0, gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 1.0, 0.0), gp_XYZ(0.0, 0.0, 2.0));
  Handle(IGESSolid_Ellipsoid) anEllipsoid = new IGESSolid_Ellipsoid();
  anEllipsoid->Init(gp_XYZ(3.0, 2.0, 1.0), gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 1.0, 0.0), gp_XYZ(0.0, 0.0, 2.0));
  expectDir(gp_XYZ(-aH, aH, 0.0), aWedge->YAxis(), "wedge Y");
  expectDir(gp_XYZ(-aH, aH, 0.0), anEllipsoid->YAxis(), "ellipsoid Y");
  EXPECT_NEAR(1.0, Det(aWedge->XAxis().XYZ(), aWedge->YAxis().XYZ(), aWedge->ZAxis().XYZ()), 1e-12);
  EXPECT_NEAR(1.0, Det(anEllipsoid->XAxis().XYZ(), anEllipsoid->YAxis().XYZ(), anEllipsoid->ZAxis().XYZ()), 1e-12);
  // parallel axes have no Y axis
  aBlock->Init(gp_XYZ(1.0, 1.0, 1.0), gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(0.0, 0.0, 1.0), gp_XYZ(0.0, 0.0, 3.0));
  EXPECT_THROW(aBlock->YAxis(), Standard_ConstructionError);
}

// Under the quarter turn about Z with translation (5, 0, 0),
// p -> (5 - y, x, z) and v -> (-y, x, z).
TEST(IGESSolidPrimitives, TransformedValuesUseTheEntityLocation)
{
  const double                     aH     = 1.0 / std::sqrt(2.0);
  const Handle(IGESData_IGESModel) aModel = ReadSolids(
    {entity(124, 0, THE_TURN), entity(150, 0, "150,1.,1.,1.,1.,2.,3.,1.,1.,0.,0.,0.,2.;", 1),
     entity(152, 0, "152,2.,1.,1.,1.,1.,2.,3.,1.,1.,0.,0.,0.,2.;", 1),
     entity(168, 0, "168,3.,2.,1.,1.,2.,3.,1.,1.,0.,0.,0.,2.;", 1), entity(154, 0, "154,1.,1.,1.,2.,3.,3.,0.,0.;", 1),
     entity(156, 0, "156,1.,2.,1.,1.,2.,3.,3.,0.,0.;", 1), entity(158, 0, "158,1.,1.,2.,3.;", 1),
     entity(160, 0, "160,2.,1.,1.,2.,3.,3.,0.,0.;", 1), entity(150, 0, "150,1.,1.,1.,1.,2.,3.;")});
  ASSERT_FALSE(aModel.IsNull());
  const gp_XYZ aMovedPoint(3.0, 1.0, 3.0);
  const gp_XYZ aMovedX(-aH, aH, 0.0), aMovedY(-aH, -aH, 0.0), aZ(0.0, 0.0, 1.0);
  const auto   aFrame = [&](const auto& theEnt, const gp_Pnt& thePoint, const char* theWhat) {
    IGESGeomTest::expectNear(aMovedPoint, thePoint.XYZ(), theWhat);
    expectDir(aMovedX, theEnt->TransformedXAxis(), theWhat);
    expectDir(aMovedY, theEnt->TransformedYAxis(), theWhat);
    expectDir(aZ, theEnt->TransformedZAxis(), theWhat);
  };
  const Handle(IGESSolid_Block) aBlock = Get<IGESSolid_Block>(aModel, 2);
  aFrame(aBlock, aBlock->TransformedCorner(), "block");
  const Handle(IGESSolid_RightAngularWedge) aWedge = Get<IGESSolid_RightAngularWedge>(aModel, 3);
  aFrame(aWedge, aWedge->TransformedCorner(), "wedge");
  const Handle(IGESSolid_Ellipsoid) anEllipsoid = Get<IGESSolid_Ellipsoid>(aModel, 4);
  aFrame(anEllipsoid, anEllipsoid->TransformedCenter(), "ellipsoid");

  // axis (3, 0, 0) -> (0, 1, 0)
  const Handle(IGESSolid_Cylinder) aCylinder = Get<IGESSolid_Cylinder>(aModel, 5);
  IGESGeomTest::expectNear(aMovedPoint, aCylinder->TransformedFaceCenter().XYZ(), "cylinder centre");
  expectDir(gp_XYZ(0.0, 1.0, 0.0), aCylinder->TransformedAxis(), "cylinder axis");
  const Handle(IGESSolid_ConeFrustum) aCone = Get<IGESSolid_ConeFrustum>(aModel, 6);
  IGESGeomTest::expectNear(aMovedPoint, aCone->TransformedFaceCenter().XYZ(), "cone centre");
  expectDir(gp_XYZ(0.0, 1.0, 0.0), aCone->TransformedAxis(), "cone axis");
  IGESGeomTest::expectNear(aMovedPoint, Get<IGESSolid_Sphere>(aModel, 7)->TransformedCenter().XYZ(), "sphere");
  const Handle(IGESSolid_Torus) aTorus = Get<IGESSolid_Torus>(aModel, 8);
  IGESGeomTest::expectNear(aMovedPoint, aTorus->TransformedAxisPoint().XYZ(), "torus point");
  expectDir(gp_XYZ(0.0, 1.0, 0.0), aTorus->TransformedAxis(), "torus axis");

  // without a matrix the transformed values are the plain ones
  const Handle(IGESSolid_Block) aPlain = Get<IGESSolid_Block>(aModel, 9);
  IGESGeomTest::expectNear(gp_XYZ(1.0, 2.0, 3.0), aPlain->TransformedCorner().XYZ(), "plain corner");
  expectDir(gp_XYZ(0.0, 1.0, 0.0), aPlain->TransformedYAxis(), "plain Y");

  // the dump shows the moved values above level 5 only
  EXPECT_EQ(0, Count(Dump(aModel, 2, 5), "Transformed :"));
  EXPECT_EQ(3, Count(Dump(aModel, 2, 6), "Transformed :"));
  EXPECT_EQ(0, Count(Dump(aModel, 9, 6), "Transformed :"));
}

TEST(IGESSolidPrimitives, ChecksReportEachFault)
{
  const std::string       anOblique = ",0.,0.,0.,1.,0.,0.,0.001,0.,1.;";
  const std::vector<Case> aCases    = {
       {150, "150,10.,0.,-5.;", {"Size : Not positive lengths"}},
       {150, "150,1.,1.,1." + anOblique, {"Local Z axis : Not orthogonal to X axis"}},
       {152, "152,4.,2.,3.,4.;", {"Small X Length : Value not < LX"}},
       {152, "152,0.,2.,3.,-1.;", {"Size : Values are not positive", "Small X Length : Not Positive"}},
       {154, "154,0.,-1.;", {"Height : Value < 0", "Radius : Value < 0"}},
       {156, "156,0.,0.;", {"Height : Value Not Positive", "Larger face radius : Value Not Positive"}},
       {156, "156,5.,3.,-1.;", {"Smaller face radius : Value Not Positive"}},
       {156, "156,5.,3.,4.;", {"Smaller face radius : is greater than Larger face radius"}},
       {156, "156,5.,3.,3.;", {}},
       {158, "158,0.;", {"Radius : Not Positive"}},
       {160, "160,2.,2.;", {"Radius of disc : is not Less than Radius of revolution"}},
       {160, "160,2.,0.;", {"Radius of disc : Not Positive"}},
       {160, "160,-1.,-2.;", {"Radius of revolution : Not Positive", "Radius of disc : Not Positive"}},
       {168, "168,3.,3.,3.;", {}},
       {168, "168,2.,3.,1.;", {"Size : The values does not satisfy LX >= LY >= LZ > 0"}},
       {168, "168,3.,2.,1." + anOblique, {"Local Z axis : Not orthogonal to X axis"}}};
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel = ReadSolids({entity(aCase.myType, 0, aCase.myParams)});
    ASSERT_FALSE(aModel.IsNull()) << aCase.myParams;
    EXPECT_EQ(aCase.myMessages, CheckFails(aModel, 1)) << aCase.myParams;
  }
}

TEST(IGESSolidPrimitives, FormOtherThanZeroIsWarnedAndReplaced)
{
  const Handle(IGESData_IGESModel) aModel = ReadSolids({entity(160, 2, "160,5.,1.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 1, true), "XSTEP_71"));
  EXPECT_EQ(0, aModel->Entity(1)->FormNumber());
}

TEST(IGESSolidPrimitives, DumpText)
{
  const Handle(IGESData_IGESModel) aModel = ReadSolids({entity(154, 0, "154,5.,2.,1.,2.,3.,0.,0.,2.;")});
  ASSERT_FALSE(aModel.IsNull());
  const std::string aDump = Dump(aModel, 1, 6);
  EXPECT_EQ(0u, aDump.find("IGESSolid_Cylinder\nHeight : 5  Radius : 2\nCenter :  (1,2,3)\nAxis :  (0,0,1)\n"))
    << aDump;
}
} // namespace
