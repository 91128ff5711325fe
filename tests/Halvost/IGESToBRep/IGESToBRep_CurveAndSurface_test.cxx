// The settings the translation tools share: unit factor, tolerances, the
// cached parametric resolution and the sharing of copies.
#include "IGESToBRep_TestTools.hxx"

#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IGESToBRep_BasicCurve.hxx>
#include <Interface_Static.hxx>
#include <Precision.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

TEST(IGESToBRep_CurveAndSurface, UnitFactorAndTolerances)
{
  IGESToBRep_CurveAndSurface aTool;
  EXPECT_TRUE(aTool.GetModeTransfer());
  EXPECT_DOUBLE_EQ(aTool.GetEpsGeom(), 1e-4);
  aTool.SetModel(IGESToBRepTest::inchModel());
  EXPECT_DOUBLE_EQ(aTool.GetUnitFactor(), 25.4);
  EXPECT_GE(aTool.GetMaxTol(), 1e-4 * 25.4 - 1e-15);
  aTool.SetEpsGeom(1.0);
  EXPECT_GE(aTool.GetMaxTol(), 25.4 - 1e-12);
  // A model in the system unit leaves the factor as it was; so does one
  // whose section names no unit (its unit value is 0).
  Handle(IGESData_IGESModel) aMillimetre = new IGESData_IGESModel;
  IGESData_GlobalSection     aSection    = aMillimetre->GlobalSection();
  aSection.SetUnitFlag(2);
  aMillimetre->SetGlobalSection(aSection);
  ASSERT_DOUBLE_EQ(aMillimetre->GlobalSection().UnitValue(), 1.0);
  aTool.SetModel(aMillimetre);
  EXPECT_DOUBLE_EQ(aTool.GetUnitFactor(), 25.4);
  aTool.SetModel(new IGESData_IGESModel);
  EXPECT_DOUBLE_EQ(aTool.GetUnitFactor(), 25.4);
  aTool.Init();
  EXPECT_DOUBLE_EQ(aTool.GetUnitFactor(), 1.0);
  EXPECT_DOUBLE_EQ(aTool.GetEpsGeom(), 1e-4);
}

TEST(IGESToBRep_CurveAndSurface, ResolutionIsCachedPerSurfaceAndCopiesShare)
{
  IGESToBRep_CurveAndSurface aTool;
  EXPECT_EQ(aTool.GetUVResolution(), 0.0);
  // A sphere of radius 4: one unit of length is a quarter of a radian.
  const Handle(Geom_Surface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 4.0);
  aTool.SetSurface(aSphere);
  const double aRes = aTool.GetUVResolution();
  EXPECT_GT(aRes, 0.0);
  aTool.SetSurface(aSphere);
  EXPECT_EQ(aTool.GetUVResolution(), aRes);
  aTool.SetSurface(new Geom_Plane(gp_Ax3()));
  EXPECT_NEAR(aTool.GetUVResolution(), 1.0, 1e-12);

  // A tool made from another shares its transfer process and keeps its
  // settings, transfer mode included.
  IGESToBRep_BasicCurve aCopy(aTool);
  EXPECT_EQ(aCopy.GetTransferProcess(), aTool.GetTransferProcess());
  EXPECT_TRUE(aCopy.GetModeTransfer());
  EXPECT_FALSE(IGESToBRep_BasicCurve().GetModeTransfer());
}
