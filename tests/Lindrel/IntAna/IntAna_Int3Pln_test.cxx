/*
 * Checks the intersection of three planes as a linear system: a regular one yields a single point,
 * a singular one is done but empty, and an object with nothing computed refuses its queries.
 */
#include <IntAna_Int3Pln.hxx>

#include <gp_Pln.hxx>

#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

TEST(IntAna_Int3PlnTest, CommonPointOfThreePlanes)
{
  // Three oblique planes through (1, -2, 3).
  const gp_Pnt   P(1, -2, 3);
  // The normals (1,1,0), (0,1,1), (1,0,1) have determinant 2, so P is the only common point.
  IntAna_Int3Pln I(gp_Pln(P, gp_Dir(1, 1, 0)), gp_Pln(P, gp_Dir(0, 1, 1)), gp_Pln(P, gp_Dir(1, 0, 1)));
  ASSERT_TRUE(I.IsDone());
  ASSERT_FALSE(I.IsEmpty());
  EXPECT_NEAR(I.Point().Distance(P), 0.0, 1e-14);

  // The planes x = 4, y = -5, z = 6 given by their equations.
  I.Perform(gp_Pln(1, 0, 0, -4), gp_Pln(0, 2, 0, 10), gp_Pln(0, 0, -1, 6));
  ASSERT_FALSE(I.IsEmpty());
  // 2y + 10 = 0 gives y = -5 and -z + 6 = 0 gives z = 6, whatever the scale or sign of the
  // coefficients.
  EXPECT_NEAR(I.Point().Distance(gp_Pnt(4, -5, 6)), 0.0, 1e-14);
}

TEST(IntAna_Int3PlnTest, SingularSystemsAreEmpty)
{
  // Two parallel planes.
  IntAna_Int3Pln I(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)),
                   gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
  // Done but empty raises a domain error, unlike the not-done error before any computation.
  EXPECT_THROW(I.Point(), Standard_DomainError);

  // Three planes through one line (the z axis).
  I.Perform(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)),
            gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0)));
  EXPECT_TRUE(I.IsDone());
  // The third normal is the sum of the first two, so a whole shared line also counts as empty.
  EXPECT_TRUE(I.IsEmpty());
}

TEST(IntAna_Int3PlnTest, QueriesBeforeComputing)
{
  const IntAna_Int3Pln I;
  EXPECT_FALSE(I.IsDone());
  EXPECT_THROW(I.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(I.Point(), StdFail_NotDone);
}
