// Multi-points with tangents and curvatures, multi-lines, and how the line
// tool reads them.
#include <AppDef_MultiLine.hxx>
#include <AppDef_MyLineTool.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <sstream>

#include "AppDef_TestTools.hxx"

using appdef_test::expectRaise;

namespace
{
// 1 3D point and 2 2D points, all coordinates derived from theI.
AppDef_MultiPointConstraint mixed(const int theI)
{
  TColgp_Array1OfPnt   aP(1, 1);
  TColgp_Array1OfPnt2d aP2(1, 2);
  // theI goes into x to identify the multi-point, while y (0, 1 or 2) tells which point inside it
  // was read, so a mixed-up index shows in the value.
  aP(1)  = gp_Pnt(theI, 0, 0);
  aP2(1) = gp_Pnt2d(theI, 1);
  aP2(2) = gp_Pnt2d(theI, 2);
  return AppDef_MultiPointConstraint(aP, aP2);
}
} // namespace

TEST(AppDef_MultiLine, BuiltFromPointArraysAndCounts)
{
  // The lower bound is 0 on purpose: multi-points are numbered from 1 whatever the source array's
  // bounds, so aPts(4), with y = 2 * 4 = 8, comes back as Value(5).
  TColgp_Array1OfPnt aPts(0, 4);
  for (int i = 0; i <= 4; ++i)
    aPts(i) = gp_Pnt(i, 2 * i, 0);
  const AppDef_MultiLine aML(aPts);
  EXPECT_EQ(aML.NbMultiPoints(), 5);
  EXPECT_EQ(aML.NbPoints(), 1);
  EXPECT_EQ(aML.Value(1).Point(1).Y(), 0.0);
  EXPECT_EQ(aML.Value(5).Point(1).Y(), 8.0);

  TColgp_Array1OfPnt2d aPts2(3, 4);
  // With bounds 3..4, Value(2) must be aPts2(4), whose x is 3.
  aPts2(3) = gp_Pnt2d(1, 2);
  aPts2(4) = gp_Pnt2d(3, 4);
  const AppDef_MultiLine aML2(aPts2);
  EXPECT_EQ(aML2.Value(2).Point2d(1).X(), 3.0);
  EXPECT_EQ(AppDef_MyLineTool::NbP3d(aML2), 0);
  EXPECT_EQ(AppDef_MyLineTool::NbP2d(aML2), 1);

  // A negative count and a zero count fail in different places: -1 raises a construction error
  // without text, while 0 gets as far as the array allocation and carries that array's message.
  expectRaise<Standard_ConstructionError>([] { AppDef_MultiLine aBad(-1); }, "");
  expectRaise<Standard_RangeError>([] { AppDef_MultiLine aBad(0); }, "TCollection_Array1::Create");
  AppDef_MultiLine aThree(3);
  // 4 and 0 are the nearest indices outside 1..3, so both ends of the range are checked, one by
  // writing and one by reading.
  expectRaise<Standard_OutOfRange>([&] { aThree.SetValue(4, mixed(1)); }, "");
  expectRaise<Standard_OutOfRange>([&] { aThree.Value(0); }, "");

  std::ostringstream aS;
  aThree.Dump(aS);
  EXPECT_EQ(aS.str(), "AppDef_MultiLine dump:\nIt contains 3 MultiPointConstraint\n");
}

TEST(AppDef_MultiLine, CopiesShareExistingArraysOnly)
{
  AppDef_MultiLine            aML(3);
  AppDef_MultiPointConstraint aC(1, 0);
  aC.SetPoint(1, gp_Pnt(1, 1, 1));
  aML.SetValue(2, aC);
  const AppDef_MultiLine aCopy = aML;

  // The write comes after both SetValue and the copy, so reading 7 through aCopy shows that aC,
  // aML and aCopy hold one point array.
  aC.SetPoint(1, gp_Pnt(5, 6, 7)); // the point array is shared
  EXPECT_EQ(aCopy.Value(2).Point(1).Z(), 7.0);
  aC.SetTang(1, gp_Vec(1, 0, 0)); // a tangent array made later is not
  EXPECT_TRUE(aC.IsTangencyPoint());
  EXPECT_FALSE(aCopy.Value(2).IsTangencyPoint());
}

TEST(AppDef_MultiLine, VectorsUseMultiPointWideIndices)
{
  TColgp_Array1OfPnt   aP(1, 2);
  TColgp_Array1OfPnt2d aP2(1, 1);
  AppDef_MultiPointConstraint aMP(aP, aP2);
  EXPECT_FALSE(aMP.IsTangencyPoint());
  EXPECT_FALSE(aMP.IsCurvaturePoint());
  // 2D indices continue after the 3D ones: with two 3D points and one 2D point, 3 is the only
  // valid 2D index, 1 names a 3D point and 4 is past the end.
  aMP.SetTang2d(3, gp_Vec2d(4, 5));
  EXPECT_EQ(aMP.Tang2d(3).Y(), 5.0);
  expectRaise<Standard_OutOfRange>([&] { aMP.SetTang2d(1, gp_Vec2d(1, 0)); }, "");
  expectRaise<Standard_OutOfRange>([&] { aMP.Tang2d(4); }, "");
  // Setting one tangent creates the array for both 3D points, which is why Tang(1) can be read
  // below without having been set.
  aMP.SetTang(2, gp_Vec(0, 0, 3));
  EXPECT_TRUE(aMP.IsTangencyPoint());
  EXPECT_FALSE(aMP.IsCurvaturePoint());
  EXPECT_EQ(aMP.Tang(1).Magnitude(), 0.0); // never set: zero vector
  aMP.SetCurv(1, gp_Vec(0, 1, 0));
  EXPECT_TRUE(aMP.IsCurvaturePoint());
  expectRaise<Standard_OutOfRange>([&] { aMP.Curv(3); }, "");
  // A multi-point without 2D points cannot take a 2D vector.
  AppDef_MultiPointConstraint aOnly3d(aP);
  expectRaise<Standard_RangeError>([&] { aOnly3d.SetCurv2d(1, gp_Vec2d()); }, "TCollection_Array1::Create");

  // Lengths are checked before any vector array is made.
  TColgp_Array1OfVec aShort(1, 1);
  expectRaise<Standard_ConstructionError>([&] { AppDef_MultiPointConstraint aBad(aP, aShort); }, "");
  // Vector arrays are matched to points by length and position, not by bounds: aV(0) belongs to
  // point 1, and aC2(0) to the 2D point with index 3.
  TColgp_Array1OfVec   aV(0, 1);
  TColgp_Array1OfVec2d aV2(0, 0), aC2(0, 0);
  aV(0) = gp_Vec(1, 2, 3);
  aC2(0) = gp_Vec2d(7, 8);
  // Only the 3D curvature array has the wrong length here, one vector for two points, so it alone
  // causes the refusal.
  expectRaise<Standard_ConstructionError>([&] { AppDef_MultiPointConstraint aBad(aP, aP2, aV, aV2, aShort, aV2); },
                                          "");
  const AppDef_MultiPointConstraint aFull(aP, aP2, aV, aV2, aV, aC2);
  EXPECT_EQ(aFull.Tang(1).Z(), 3.0);
  EXPECT_EQ(aFull.Curv2d(3).X(), 7.0);

  std::ostringstream aS;
  aFull.Dump(aS);
  EXPECT_EQ(aS.str(), "AppDef_MultiPointConstraint dump:\n");
}

TEST(AppDef_MyLineTool, ReadsPointsInOneNumbering)
{
  AppDef_MultiLine aML(4);
  for (int i = 1; i <= 4; ++i)
    aML.SetValue(i, mixed(i));
  EXPECT_EQ(AppDef_MyLineTool::FirstPoint(aML), 1);
  EXPECT_EQ(AppDef_MyLineTool::LastPoint(aML), 4);
  EXPECT_EQ(AppDef_MyLineTool::NbP3d(aML), 1);
  EXPECT_EQ(AppDef_MyLineTool::NbP2d(aML), 2);
  EXPECT_EQ(AppDef_MyLineTool::WhatStatus(aML, 3, 1), Approx_NoPointsAdded);

  // Output arrays starting at 0 check that results are written from the array's own lower bound.
  TColgp_Array1OfPnt   aP(0, 0);
  TColgp_Array1OfPnt2d aP2(0, 1);
  AppDef_MyLineTool::Value(aML, 3, aP, aP2);
  EXPECT_EQ(aP(0).X(), 3.0);
  EXPECT_EQ(aP2(0).Y(), 1.0);
  EXPECT_EQ(aP2(1).Y(), 2.0);

  // The 2D overload on a multi-point that also has 3D points gives its 2D
  // points in the same entries as the combined one.
  TColgp_Array1OfPnt2d aOnly2(1, 2);
  AppDef_MyLineTool::Value(aML, 2, aOnly2);
  EXPECT_EQ(aOnly2(1).X(), 2.0);
  EXPECT_EQ(aOnly2(2).Y(), 2.0);

  // The marker value must survive the failed call: the index is rejected before the output is
  // touched.
  aP(0) = gp_Pnt(9, 9, 9);
  expectRaise<Standard_OutOfRange>([&] { AppDef_MyLineTool::Value(aML, 0, aP); }, "");
  EXPECT_EQ(aP(0).X(), 9.0);
}

TEST(AppDef_MyLineTool, TangencyAndCurvatureNeedEveryDimension)
{
  TColgp_Array1OfPnt          aP(1, 3);
  AppDef_MultiPointConstraint aPlain(aP);
  AppDef_MultiPointConstraint aTang(aP);
  // One tangent out of three is enough for the multi-point to count as tangent; the other two read
  // as zero vectors.
  aTang.SetTang(2, gp_Vec(0, 2, 0));
  AppDef_MultiLine aML(2);
  aML.SetValue(1, aPlain);
  aML.SetValue(2, aTang);

  TColgp_Array1OfVec aV(1, 3);
  // The marker shows that a false return leaves the caller's array as it was.
  aV.Init(gp_Vec(9, 9, 9));
  EXPECT_FALSE(AppDef_MyLineTool::Tangency(aML, 1, aV));
  EXPECT_EQ(aV(1).X(), 9.0);
  ASSERT_TRUE(AppDef_MyLineTool::Tangency(aML, 2, aV));
  EXPECT_EQ(aV(1).Magnitude(), 0.0);
  EXPECT_EQ(aV(2).Y(), 2.0); // as stored, not normalised
  EXPECT_EQ(aV(3).Magnitude(), 0.0);
  EXPECT_FALSE(AppDef_MyLineTool::Curvature(aML, 2, aV));

  // A multi-point with 3D and 2D points whose tangents exist in 3D only has
  // no readable tangency; with both arrays it reads in both.
  AppDef_MultiPointConstraint aHalf = mixed(1);
  aHalf.SetTang(1, gp_Vec(1, 0, 0));
  AppDef_MultiLine aMixed(1);
  aMixed.SetValue(1, aHalf);
  TColgp_Array1OfVec   aV3(1, 1);
  TColgp_Array1OfVec2d aV2(1, 2);
  EXPECT_FALSE(AppDef_MyLineTool::Tangency(aMixed, 1, aV3, aV2));
  // The 3D-only overload refuses too, although the 3D tangent it would return exists: the missing
  // 2D array decides.
  EXPECT_FALSE(AppDef_MyLineTool::Tangency(aMixed, 1, aV3));
  // In mixed(), index 1 is the 3D point and 2 and 3 are the 2D points, so this vector is read back
  // as aV2(2) and the curvature set at index 2 as aC2(1).
  aHalf.SetTang2d(3, gp_Vec2d(0, 5));
  aHalf.SetCurv2d(2, gp_Vec2d(6, 0));
  aHalf.SetCurv(1, gp_Vec(0, 0, 1));
  // Storing again is required: arrays created after the first SetValue are not seen by the
  // multi-point already in the line.
  aMixed.SetValue(1, aHalf);
  ASSERT_TRUE(AppDef_MyLineTool::Tangency(aMixed, 1, aV3, aV2));
  EXPECT_EQ(aV2(2).Y(), 5.0);
  TColgp_Array1OfVec2d aC2(1, 2);
  ASSERT_TRUE(AppDef_MyLineTool::Curvature(aMixed, 1, aC2));
  EXPECT_EQ(aC2(1).X(), 6.0);
  ASSERT_TRUE(AppDef_MyLineTool::Curvature(aMixed, 1, aV3, aC2));
  EXPECT_EQ(aV3(1).Z(), 1.0);
}
