// The multi-point: curve numbering, index checks, transformations, sharing
// of copies and the dump text.
#include <AppParCurves_MultiPoint.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Two 3D points (1, 2, 3), (4, 5, 6) and one 2D point (7, 8).
AppParCurves_MultiPoint twoAndOne()
{
  // The odd lower bounds show that the multi-point numbers its points from 1 whatever the bounds
  // of the source arrays.
  TColgp_Array1OfPnt   aP(5, 6);
  TColgp_Array1OfPnt2d aP2(-1, -1);
  aP(5)  = gp_Pnt(1, 2, 3);
  aP(6)  = gp_Pnt(4, 5, 6);
  aP2(-1) = gp_Pnt2d(7, 8);
  return AppParCurves_MultiPoint(aP, aP2);
}
} // namespace

TEST(AppParCurves_MultiPoint, CurveNumberingAndChecks)
{
  const AppParCurves_MultiPoint MP = twoAndOne();
  EXPECT_EQ(MP.NbPoints(), 2);
  EXPECT_EQ(MP.NbPoints2d(), 1);
  EXPECT_EQ(MP.Dimension(1), 3);
  EXPECT_EQ(MP.Dimension(2), 3);
  EXPECT_EQ(MP.Dimension(3), 2);
  EXPECT_EQ(MP.Point(2).Z(), 6.0);
  EXPECT_EQ(MP.Point2d(3).Y(), 8.0);
  // The 2D points are numbered after the 3D ones, so here Point2d accepts only 3 and Point only 1
  // and 2.
  EXPECT_THROW(MP.Point2d(1), Standard_OutOfRange);
  EXPECT_THROW(MP.Point2d(4), Standard_OutOfRange);
  EXPECT_THROW(MP.Point(3), Standard_OutOfRange);
  EXPECT_THROW(MP.Point(0), Standard_OutOfRange);
  EXPECT_THROW(MP.Dimension(0), Standard_OutOfRange);
  EXPECT_THROW(MP.Dimension(4), Standard_OutOfRange);

  const AppParCurves_MultiPoint anEmpty;
  EXPECT_EQ(anEmpty.NbPoints(), 0);
  EXPECT_EQ(anEmpty.NbPoints2d(), 0);
  EXPECT_THROW(anEmpty.Point(1), Standard_OutOfRange);
  // With no 3D points, number 1 belongs to a 2D point and Point has no valid index.
  EXPECT_THROW(AppParCurves_MultiPoint(0, 2).Point(1), Standard_OutOfRange);
}

TEST(AppParCurves_MultiPoint, TransformAndSharing)
{
  AppParCurves_MultiPoint MP = twoAndOne();
  AppParCurves_MultiPoint aCopy(MP);
  // Each coordinate becomes offset + factor * old value: X is 10 + 2 * 1 = 12, and Y and Z keep
  // their values. The copy made before the call shows the change.
  MP.Transform(1, 10, 2, 0, 1, 0, 1);
  EXPECT_TRUE(aCopy.Point(1).IsEqual(gp_Pnt(12, 2, 3), 0.0));
  // X is 1 - 7 = -6 and Y is 2 + 0.5 * 8 = 6. These values are exact in floating point, so a zero
  // tolerance works.
  MP.Transform2d(3, 1, -1, 2, 0.5);
  EXPECT_TRUE(aCopy.Point2d(3).IsEqual(gp_Pnt2d(-6, 6), 0.0));
  EXPECT_THROW(MP.Transform(3, 0, 1, 0, 1, 0, 1), Standard_OutOfRange);
  EXPECT_THROW(MP.Transform2d(2, 0, 1, 0, 1), Standard_OutOfRange);
  // A point stored through the copy is seen through the original.
  aCopy.SetPoint(2, gp_Pnt(0, 0, 1));
  EXPECT_EQ(MP.Point(2).Z(), 1.0);
}

TEST(AppParCurves_MultiPoint, Dump)
{
  std::ostringstream anOut;
  // The dump numbers the 2D points from 1 again, so curve number 3 appears as 2D-Point #1.
  twoAndOne().Dump(anOut);
  EXPECT_EQ(anOut.str(), "AppParCurves_MultiPoint dump:\nIt contains 2 3d points and 1 2d points.\n"
                         "3D-Point #1\n Pole x = 1\n Pole y = 2\n Pole z = 3\n"
                         "3D-Point #2\n Pole x = 4\n Pole y = 5\n Pole z = 6\n"
                         "2D-Point #1\n Pole x = 7\n Pole y = 8\n");
}
