// A small inch file read and its curves translated: model-space geometry
// in millimetres, the transformation matrix of an entity built in.
#include "IGESToBRep_TestTools.hxx"

#include "../IGESGeom/IGESGeom_TestKit.hxx"
#include "../IGESSolid/IGESSolid_TestKit.hxx"

#include <IGESToBRep_BasicCurve.hxx>
#include <IGESToBRep_BasicSurface.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The test kit's file, in inches.
Handle(IGESData_IGESModel) readInches(const std::vector<IGESGeomTest::Entity>& theEntities)
{
  std::string aText = IGESGeomTest::FileText(theEntities);
  // The global section of the kit says millimetres (flag 2, "MM"), in
  // records of fixed width: change both fields in place.
  const std::size_t aPos = aText.find(",2,2HMM,");
  if (aPos == std::string::npos)
    return nullptr;
  aText.replace(aPos, 8, ",1,2HIN,");
  const IGESTest::TempFile   aFile(aText);
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  if (IGESFile_Read(aFile.Name(), aModel, IGESGeomTest::GeomProtocol()) != 0)
    return nullptr;
  return aModel;
}
} // namespace

TEST(IGESToBRep_File, InchFileGivesMillimetreCurves)
{
  std::vector<IGESGeomTest::Entity> anEntities(4);
  // 1 (D1): a translation by (1, 0, 0) and a quarter turn about Z.
  anEntities[0].myType   = 124;
  anEntities[0].myParams = "124,0.,-1.,0.,1.,1.,0.,0.,0.,0.,0.,1.,0.;";
  // 2 (D3): a half arc of radius 2 about (1, 1) at Z = 3.
  anEntities[1].myType   = 100;
  anEntities[1].myParams = "100,3.,1.,1.,3.,1.,-1.,1.;";
  // 3 (D5): a line from (0, 0, 0) to (2, 0, 0), under the matrix of D1.
  anEntities[2].myType   = 110;
  anEntities[2].myParams = "110,0.,0.,0.,2.,0.,0.;";
  anEntities[2].myTransf = 1;
  // 4 (D7): a rational quadratic, the quarter of the unit circle.
  anEntities[3].myType   = 126;
  anEntities[3].myParams = "126,2,2,1,0,0,0,0.,0.,0.,1.,1.,1.,1.,0.7071067811865476,1.,"
                           "1.,0.,0.,1.,1.,0.,0.,1.,0.,0.,1.,0.,0.,1.;";
  const Handle(IGESData_IGESModel) aModel = readInches(anEntities);
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_EQ(aModel->NbEntities(), 4);

  IGESToBRep_BasicCurve aTool;
  aTool.SetModel(aModel);
  ASSERT_DOUBLE_EQ(aTool.GetUnitFactor(), 25.4);

  const Handle(Geom_Curve) anArc = aTool.TransferBasicCurve(aModel->Entity(2));
  ASSERT_FALSE(anArc.IsNull());
  const gp_Pnt aCentre(25.4, 25.4, 76.2);
  for (int k = 0; k <= 8; ++k)
  {
    const gp_Pnt aP = anArc->Value(anArc->FirstParameter() + (anArc->LastParameter() - anArc->FirstParameter()) * k / 8);
    EXPECT_NEAR(aP.Distance(aCentre), 2 * 25.4, 1e-9);
    EXPECT_NEAR(aP.Z(), 76.2, 1e-9);
    EXPECT_GE(aP.Y(), 25.4 - 1e-9); // the upper half
  }

  // The line is turned and moved by its matrix, then scaled: from
  // (25.4, 0, 0) to (25.4, 50.8, 0).
  const Handle(Geom_Curve) aLine = aTool.TransferBasicCurve(aModel->Entity(3));
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_TRUE(aLine->Value(aLine->FirstParameter()).IsEqual(gp_Pnt(25.4, 0, 0), 1e-9));
  EXPECT_TRUE(aLine->Value(aLine->LastParameter()).IsEqual(gp_Pnt(25.4, 50.8, 0), 1e-9));

  const Handle(Geom_Curve) aQuarter = aTool.TransferBasicCurve(aModel->Entity(4));
  ASSERT_FALSE(aQuarter.IsNull());
  for (double t = 0.0; t <= 1.0; t += 0.125)
    EXPECT_NEAR(gp_Pnt(0, 0, 0).Distance(aQuarter->Value(t)), 25.4, 1e-9);
  EXPECT_TRUE(aQuarter->Value(1.0).IsEqual(gp_Pnt(0, 25.4, 0), 1e-9));

  // No entity of the file gave a message.
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_TRUE(IGESToBRepTest::keys(aTool, aModel->Entity(i), true).empty()) << i;
    EXPECT_TRUE(IGESToBRepTest::keys(aTool, aModel->Entity(i), false).empty()) << i;
  }
}

TEST(IGESToBRep_File, ConstructionPointAndUnparametrisedSphere)
{
  // 1 (D1): a point flagged as construction geometry (use flag 6).
  IGESGeomTest::Entity aPoint = IGESGeomTest::entity(116, 0, "116,1.,2.,3.,0;");
  aPoint.myStatus[2]          = 6;
  // 2 (D3): a sphere of form 0, only its centre and its radius.
  IGESGeomTest::Entity aSphere = IGESGeomTest::entity(196, 0, "196,1,4.;");
  aSphere.myStatus[1]          = 1;
  const Handle(IGESData_IGESModel) aModel = IGESSolidTest::ReadFile({aPoint, aSphere});
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_EQ(2, aModel->NbEntities());
  EXPECT_EQ(6, aModel->Entity(1)->UseFlag());
  for (int i = 1; i <= 2; ++i)
    EXPECT_FALSE(IGESSolidTest::CheckOf(aModel, i)->HasFailed()) << i;

  // The frame of form 0 is axis Z, reference direction X: the point at
  // (u, v) is C + R (cos v cos u, cos v sin u, sin v).
  IGESToBRep_BasicSurface aTool;
  aTool.SetModel(aModel);
  const Handle(Geom_Surface) aSurf = aTool.TransferBasicSurface(aModel->Entity(2));
  ASSERT_FALSE(aSurf.IsNull());
  EXPECT_TRUE(IGESToBRepTest::keys(aTool, aModel->Entity(2), true).empty());
  const gp_XYZ aC(1, 2, 3);
  for (const double u : {0.0, 0.5, 1.0 * M_PI, 4.0})
    for (const double v : {-1.2, 0.0, 0.7, M_PI / 2})
    {
      const gp_XYZ anExp = aC + 4.0 * gp_XYZ(std::cos(v) * std::cos(u), std::cos(v) * std::sin(u), std::sin(v));
      EXPECT_TRUE(aSurf->Value(u, v).IsEqual(gp_Pnt(anExp), 1e-12)) << u << " " << v;
    }
}
