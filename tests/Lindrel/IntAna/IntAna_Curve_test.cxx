// The quadric intersection curve: evaluation of both roots, the two-branch
// domain, derivatives, inversion, domain errors and the list of curves.
// Expected points come from solving the quadratic by hand for surfaces whose
// intersection is a known circle or ellipse.
#include <IntAna_Curve.hxx>
#include <IntAna_ListOfCurve.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double THE_SQRT3 = std::sqrt(3.0);

void expectPnt(const gp_Pnt& theP, const double x, const double y, const double z, const double theTol = 1e-12)
{
  EXPECT_NEAR(theP.X(), x, theTol);
  EXPECT_NEAR(theP.Y(), y, theTol);
  EXPECT_NEAR(theP.Z(), z, theTol);
}

// The unit cylinder about z and the sphere of radius 2 at the origin
// (x^2 + y^2 + z^2 - 4, already in the cylinder's frame): z^2 - 3 = 0.
IntAna_Curve cylinderSphere(const double theLower, const double theUpper, const bool theTwo, const bool thePositive)
{
  IntAna_Curve aC;
  aC.SetCylinderQuadValues(gp_Cylinder(gp_Ax3(), 1.0), 1, 1, 1, 0, 0, 0, 0, 0, 0, -4, 1e-8, theLower, theUpper,
                           theTwo, thePositive);
  return aC;
}

// The cone of semi-angle pi/4 and reference radius 2 on the absolute frame
// (apex (0, 0, -2)) and the sphere of centre (0, 0, 1) and radius 2.5, given
// about the apex: x^2 + y^2 + (z - 3)^2 - 6.25.  On the generator at theta,
// (rho cos, rho sin, rho) about the apex: 2 rho^2 - 6 rho + 2.75 = 0.
const double THE_RHO_PLUS  = (3.0 + std::sqrt(3.5)) / 2.0;
const double THE_RHO_MINUS = (3.0 - std::sqrt(3.5)) / 2.0;

IntAna_Curve coneSphere(const double theLower, const double theUpper, const bool theTwo, const bool thePositive)
{
  IntAna_Curve aC;
  aC.SetConeQuadValues(gp_Cone(gp_Ax3(), M_PI / 4.0, 2.0), 1, 1, 1, 0, 0, 0, 0, 0, -3, 2.75, 1e-8, theLower,
                       theUpper, theTwo, thePositive);
  return aC;
}

gp_Pnt conePoint(const double theRho, const double theTheta)
{
  return gp_Pnt(theRho * std::cos(theTheta), theRho * std::sin(theTheta), -2.0 + theRho);
}
} // namespace

TEST(IntAna_CurveTest, CylinderAndSphereGiveTheTwoCircles)
{
  IntAna_Curve aPlus  = cylinderSphere(0.0, 2.0 * M_PI, false, true);
  IntAna_Curve aMinus = cylinderSphere(0.0, 2.0 * M_PI, false, false);
  for (const double t : {0.0, 0.7, 2.0, 4.4, 2.0 * M_PI})
  {
    expectPnt(aPlus.Value(t), std::cos(t), std::sin(t), THE_SQRT3);
    expectPnt(aMinus.Value(t), std::cos(t), std::sin(t), -THE_SQRT3);

    // The circle's tangent (-sin, cos, 0), by a one-sided difference.
    gp_Pnt aP;
    gp_Vec aV;
    ASSERT_TRUE(aPlus.D1u(t, aP, aV));
    expectPnt(aP, std::cos(t), std::sin(t), THE_SQRT3);
    EXPECT_NEAR(aV.X(), -std::sin(t), 1e-5);
    EXPECT_NEAR(aV.Y(), std::cos(t), 1e-5);
    EXPECT_NEAR(aV.Z(), 0.0, 1e-9);
  }
  double u1, u2;
  aPlus.Domain(u1, u2);
  EXPECT_EQ(u1, 0.0);
  EXPECT_EQ(u2, 2.0 * M_PI);
  EXPECT_TRUE(aPlus.IsOpen());
  EXPECT_FALSE(aPlus.IsConstant());
  EXPECT_FALSE(aPlus.IsFirstOpen());
  EXPECT_FALSE(aPlus.IsLastOpen());
}

TEST(IntAna_CurveTest, LinearCaseFollowsMinusCOverB)
{
  // The plane z = 0.5 x in the unit cylinder's frame: 2 Qx = 0.5, 2 Qz = -1.
  IntAna_Curve aC;
  aC.SetCylinderQuadValues(gp_Cylinder(gp_Ax3(), 1.0), 0, 0, 0, 0, 0, 0, 0.25, 0, -0.5, 0, 1e-8, 0.0, 2.0 * M_PI,
                           false, true);
  for (const double t : {0.0, 1.0, 2.5, 5.0})
    expectPnt(aC.Value(t), std::cos(t), std::sin(t), 0.5 * std::cos(t));
  gp_Pnt aP;
  gp_Vec aV(7, 8, 9);
  EXPECT_FALSE(aC.D1u(1.0, aP, aV)); // A vanishes
  expectPnt(aP, std::cos(1.0), std::sin(1.0), 0.5 * std::cos(1.0));
  EXPECT_EQ(aV.X(), 7.0); // untouched
}

TEST(IntAna_CurveTest, TwoBranchCurveComesBackOnThePlusRoot)
{
  IntAna_Curve aC = cylinderSphere(0.0, 1.0, true, false);
  double       u1, u2;
  aC.Domain(u1, u2);
  EXPECT_EQ(u1, 0.0);
  EXPECT_EQ(u2, 2.0);

  expectPnt(aC.Value(0.5), std::cos(0.5), std::sin(0.5), -THE_SQRT3); // first half: - root
  expectPnt(aC.Value(1.5), std::cos(0.5), std::sin(0.5), THE_SQRT3);  // second half at 2 - 1.5
  expectPnt(aC.Value(2.0), 1.0, 0.0, THE_SQRT3);
  EXPECT_NO_THROW(aC.Value(2.0 + 5e-15));
  EXPECT_THROW(aC.Value(2.0 + 1e-13), Standard_DomainError);
  EXPECT_THROW(aC.Value(-1e-13), Standard_DomainError);

  gp_Pnt aP;
  gp_Vec aV;
  EXPECT_THROW(aC.D1u(2.5, aP, aV), Standard_DomainError);
}

TEST(IntAna_CurveTest, DerivativeAtTheUpperEndIsTakenBackwards)
{
  IntAna_Curve aC = cylinderSphere(0.0, 1.0, false, true);
  gp_Pnt       aP;
  gp_Vec       aV;
  ASSERT_TRUE(aC.D1u(1.0, aP, aV));
  // The backward chord over h = 1e-6 has the tangent direction at 1 - h/2.
  const double aMid = 1.0 - 0.5e-6;
  EXPECT_NEAR(aV.X(), -std::sin(aMid), 1e-10);
  EXPECT_NEAR(aV.Y(), std::cos(aMid), 1e-10);
  EXPECT_THROW(aC.Value(1.0 + 1e-15), Standard_DomainError); // a one-branch curve has no allowance
}

TEST(IntAna_CurveTest, SetDomainChecksItsBounds)
{
  IntAna_Curve aC = cylinderSphere(0.0, 2.0 * M_PI, false, true);
  try
  {
    aC.SetDomain(1.0, 1.0);
    FAIL() << "no exception";
  }
  catch (const Standard_DomainError& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "IntAna_Curve::Domain");
  }
  aC.SetDomain(1.0, 2.0);
  double u1, u2;
  aC.Domain(u1, u2);
  EXPECT_EQ(u1, 1.0);
  EXPECT_EQ(u2, 2.0);
  EXPECT_THROW(aC.Value(0.5), Standard_DomainError);
}

TEST(IntAna_CurveTest, FindParameterInvertsTheCurve)
{
  IntAna_Curve aC = cylinderSphere(1.0, 2.0, false, true);
  double       aTheta = -1.0;
  EXPECT_TRUE(aC.FindParameter(gp_Pnt(std::cos(1.5), std::sin(1.5), THE_SQRT3), aTheta));
  EXPECT_NEAR(aTheta, 1.5, 1e-14);

  // Just before the closed first end: snapped onto it.
  const double t = 1.0 - 1e-9;
  EXPECT_TRUE(aC.FindParameter(gp_Pnt(std::cos(t), std::sin(t), THE_SQRT3), aTheta));
  EXPECT_EQ(aTheta, 1.0);

  // Off the curve, or outside the domain.
  EXPECT_FALSE(aC.FindParameter(gp_Pnt(std::cos(1.5), std::sin(1.5), -THE_SQRT3), aTheta));
  EXPECT_FALSE(aC.FindParameter(gp_Pnt(std::cos(3.0), std::sin(3.0), THE_SQRT3), aTheta));

  // On a two-branch curve the root decides the half.
  IntAna_Curve aTwo = cylinderSphere(0.0, 1.0, true, false);
  EXPECT_TRUE(aTwo.FindParameter(gp_Pnt(std::cos(0.25), std::sin(0.25), THE_SQRT3), aTheta));
  EXPECT_NEAR(aTheta, 1.75, 1e-14);
  EXPECT_TRUE(aTwo.FindParameter(gp_Pnt(std::cos(0.25), std::sin(0.25), -THE_SQRT3), aTheta));
  EXPECT_NEAR(aTheta, 0.25, 1e-14);
}

TEST(IntAna_CurveTest, ConeCurvePositionIsTheDistanceFromTheAxis)
{
  IntAna_Curve aPlus  = coneSphere(0.0, 2.0 * M_PI, false, true);
  IntAna_Curve aMinus = coneSphere(0.0, 2.0 * M_PI, false, false);
  for (const double t : {0.0, 1.2, 3.5})
  {
    const gp_Pnt aP = aPlus.Value(t), aM = aMinus.Value(t);
    EXPECT_LT(aP.Distance(conePoint(THE_RHO_PLUS, t)), 1e-12);
    EXPECT_LT(aM.Distance(conePoint(THE_RHO_MINUS, t)), 1e-12);
    EXPECT_NEAR(aP.Distance(gp_Pnt(0, 0, 1)), 2.5, 1e-12); // on the sphere
  }
}

TEST(IntAna_CurveTest, FindParameterOnATwoBranchConeCurveFindsTheRightHalf)
{
  // The parameter of the cone's inversion runs along the generating line
  // ((rho - 2) / sin(pi/4)); the curve's own position is rho.  Compared
  // unconverted, the point of the + root would be taken for the - root.
  IntAna_Curve aC = coneSphere(0.0, 1.0, true, false);
  double       aTheta = -1.0;
  ASSERT_TRUE(aC.FindParameter(conePoint(THE_RHO_PLUS, 0.3), aTheta));
  EXPECT_NEAR(aTheta, 1.7, 1e-12);
  ASSERT_TRUE(aC.FindParameter(conePoint(THE_RHO_MINUS, 0.3), aTheta));
  EXPECT_NEAR(aTheta, 0.3, 1e-12);
  EXPECT_LT(aC.Value(aTheta).Distance(conePoint(THE_RHO_MINUS, 0.3)), 1e-12);
}

TEST(IntAna_CurveTest, ACurveThatNoSetterFilledHasNoGeometry)
{
  IntAna_Curve aC;
  EXPECT_FALSE(aC.IsOpen());
  EXPECT_FALSE(aC.IsFirstOpen());
  EXPECT_FALSE(aC.IsLastOpen());
  double u1, u2, t;
  gp_Pnt aP;
  gp_Vec aV;
  EXPECT_THROW(aC.Domain(u1, u2), StdFail_NotDone);
  EXPECT_THROW(aC.Value(0.0), StdFail_NotDone);
  EXPECT_THROW(aC.D1u(0.0, aP, aV), StdFail_NotDone);
  EXPECT_THROW(aC.FindParameter(gp_Pnt(1, 0, 0), t), StdFail_NotDone);

  // A setter makes it a curve; the open flags are reset by it.
  aC.SetIsFirstOpen(true);
  aC = cylinderSphere(0.0, 1.0, false, true);
  EXPECT_FALSE(aC.IsFirstOpen());
  EXPECT_TRUE(aC.IsOpen());
}

TEST(IntAna_CurveTest, ListOfCurvesHoldsIndependentCopies)
{
  IntAna_ListOfCurve aList;
  EXPECT_THROW(aList.First(), Standard_NoSuchObject);
  aList.Append(cylinderSphere(0.0, 1.0, false, true));
  aList.Append(cylinderSphere(0.0, 1.0, false, false));
  IntAna_ListOfCurve aCopy(aList);
  aList.First().SetDomain(0.25, 0.5);
  EXPECT_EQ(aCopy.Extent(), 2);

  double u1, u2;
  aCopy.First().Domain(u1, u2);
  EXPECT_EQ(u1, 0.0);
  double aSigns[2];
  int    i = 0;
  for (IntAna_ListIteratorOfListOfCurve anIt(aCopy); anIt.More(); anIt.Next())
    aSigns[i++] = anIt.Value().Value(0.0).Z();
  EXPECT_GT(aSigns[0], 0.0);
  EXPECT_LT(aSigns[1], 0.0);
  EXPECT_STREQ(STANDARD_TYPE(IntAna_ListNodeOfListOfCurve)->Name(), "IntAna_ListNodeOfListOfCurve");
}
