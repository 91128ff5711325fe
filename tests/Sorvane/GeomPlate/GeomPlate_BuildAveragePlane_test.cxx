// The average plane of a cloud of points: normals from the vector area of a
// boundary polygon and from the inertia of the cloud, axes from the spread of
// the points, lines for collinear clouds, the plane seeing a set of normals,
// the boxes of the points in the plane's coordinates, and the half-space
// test of a set of normals.
#include <GeomPlate_BuildAveragePlane.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
Handle(TColgp_HArray1OfPnt) cloud(const std::vector<gp_Pnt>& thePoints)
{
  Handle(TColgp_HArray1OfPnt) anArr = new TColgp_HArray1OfPnt(1, static_cast<int>(thePoints.size()));
  for (size_t i = 0; i < thePoints.size(); ++i)
    anArr->SetValue(static_cast<int>(i) + 1, thePoints[i]);
  return anArr;
}

void expectBox(const GeomPlate_BuildAveragePlane& thePlane, const double theUMin, const double theUMax,
               const double theVMin, const double theVMax)
{
  double aUMin = 0, aUMax = 0, aVMin = 0, aVMax = 0;
  thePlane.MinMaxBox(aUMin, aUMax, aVMin, aVMax);
  EXPECT_NEAR(aUMin, theUMin, 1e-12);
  EXPECT_NEAR(aUMax, theUMax, 1e-12);
  EXPECT_NEAR(aVMin, theVMin, 1e-12);
  EXPECT_NEAR(aVMax, theVMax, 1e-12);
}

// The 2 x 1 rectangle of the plane z = 1, counter-clockwise seen from +Z.
const std::vector<gp_Pnt> THE_RECTANGLE = {gp_Pnt(0, 0, 1), gp_Pnt(2, 0, 1), gp_Pnt(2, 1, 1), gp_Pnt(0, 1, 1)};
} // namespace

TEST(GeomPlate_BuildAveragePlane, BoundaryPolygonGivesTheNormalAndSpreadTheAxes)
{
  // Vector area of the polygon: (0, 0, 4); reversed, (0, 0, -4).
  std::vector<gp_Pnt> aReversed(THE_RECTANGLE.rbegin(), THE_RECTANGLE.rend());
  for (const double aSense : {1.0, -1.0})
  {
    const GeomPlate_BuildAveragePlane aPlane(cloud(aSense > 0 ? THE_RECTANGLE : aReversed), 4, 1e-9, 1, 2);
    ASSERT_TRUE(aPlane.IsPlane());
    const gp_Ax3& aPos = aPlane.Plane()->Position();
    EXPECT_NEAR(aPos.Location().Distance(gp_Pnt(1, 0.5, 1)), 0.0, 1e-15);
    EXPECT_NEAR(aPos.Direction().Z(), aSense, 1e-15);
  }

  // The axes along the spread: X (length 2) first, so the box is the
  // rectangle about its centre.
  const GeomPlate_BuildAveragePlane aSpread(cloud(THE_RECTANGLE), 4, 1e-9, 2, 2);
  ASSERT_TRUE(aSpread.IsPlane());
  const gp_Ax3& aPos = aSpread.Plane()->Position();
  EXPECT_NEAR(std::abs(aPos.XDirection().X()), 1.0, 1e-12);
  EXPECT_NEAR(std::abs(aPos.Direction().Z()), 1.0, 1e-12);
  EXPECT_NEAR(aPos.Location().Distance(gp_Pnt(1, 0.5, 1)), 0.0, 1e-15);
  expectBox(aSpread, -1.0, 1.0, -0.5, 0.5);
}

TEST(GeomPlate_BuildAveragePlane, InertiaNormalAndItsCorrection)
{
  // Points of the plane z = 0.1 x + 0.2 y, no boundary: the inertia normal,
  // along (-0.1, -0.2, 1).
  std::vector<gp_Pnt> aTilted;
  for (const double aX : {-1.0, 0.0, 2.0})
    for (const double aY : {-1.0, 1.0, 3.0})
      aTilted.emplace_back(aX, aY, 0.1 * aX + 0.2 * aY);
  const GeomPlate_BuildAveragePlane aPlane(cloud(aTilted), 0, 1e-9, 1, 1);
  const gp_Dir aNormal = aPlane.Plane()->Position().Direction();
  EXPECT_NEAR(std::abs(aNormal.Dot(gp_Dir(-0.1, -0.2, 1.0))), 1.0, 1e-12);

  // A square boundary in z = 0 with two far points on the Z axis: the cloud
  // is thinnest across Z, a normal at pi/2 from the boundary's vector area
  // (0, 0, 8), which therefore replaces it.
  const std::vector<gp_Pnt> aSpike = {gp_Pnt(-1, -1, 0), gp_Pnt(1, -1, 0), gp_Pnt(1, 1, 0), gp_Pnt(-1, 1, 0),
                                      gp_Pnt(0, 0, 10),  gp_Pnt(0, 0, -10)};
  const GeomPlate_BuildAveragePlane aCorrected(cloud(aSpike), 4, 1e-9, 1, 1);
  EXPECT_NEAR(aCorrected.Plane()->Position().Direction().Z(), 1.0, 1e-12);
}

TEST(GeomPlate_BuildAveragePlane, CollinearPointsGiveALine)
{
  const GeomPlate_BuildAveragePlane aLine(
      cloud({gp_Pnt(0, 0, 1), gp_Pnt(1, 1, 1), gp_Pnt(2, 2, 1), gp_Pnt(3, 3, 1)}), 0, 1e-6, 2, 1);
  ASSERT_TRUE(aLine.IsLine());
  const gp_Ax1& anAxis = aLine.Line()->Position();
  EXPECT_NEAR(anAxis.Location().Distance(gp_Pnt(1.5, 1.5, 1)), 0.0, 1e-12);
  EXPECT_NEAR(std::abs(anAxis.Direction().Dot(gp_Dir(1, 1, 0))), 1.0, 1e-12);
  expectBox(aLine, 0.0, 0.0, 0.0, 0.0);
  try
  {
    aLine.Plane();
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_NoSuchObject& anEx)
  {
    EXPECT_STREQ(anEx.GetMessageString(),
                 "Cannot use the function 'GeomPlate_BuildAveragePlane::Plane()', the Object is a 'Geom_Line'");
  }
  const GeomPlate_BuildAveragePlane aPlane(cloud(THE_RECTANGLE), 4, 1e-9, 1, 2);
  EXPECT_THROW(aPlane.Line(), Standard_NoSuchObject);

  // No normal at all: an unknown option, or a boundary of two points.
  EXPECT_THROW(GeomPlate_BuildAveragePlane(cloud(THE_RECTANGLE), 4, 1e-9, 1, 3), Standard_ConstructionError);
  EXPECT_THROW(GeomPlate_BuildAveragePlane(cloud(THE_RECTANGLE), 2, 1e-9, 1, 2), Standard_ConstructionError);
}

TEST(GeomPlate_BuildAveragePlane, PlaneSeeingTheNormals)
{
  // A 4 x 2 rectangle of z = 0 seen by one normal: through the centre of
  // inertia (2, 1, 0), X along the longer side.
  const Handle(TColgp_HArray1OfPnt) aPts =
      cloud({gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 2, 0), gp_Pnt(0, 2, 0)});
  TColgp_SequenceOfVec anOne;
  anOne.Append(gp_Vec(0, 0, 1));
  const GeomPlate_BuildAveragePlane aPlane(anOne, aPts);
  ASSERT_TRUE(aPlane.IsPlane());
  EXPECT_NEAR(aPlane.Plane()->Position().Location().Distance(gp_Pnt(2, 1, 0)), 0.0, 1e-12);
  expectBox(aPlane, -2.0, 2.0, -1.0, 1.0);

  // Two normals: their normalised sum.
  TColgp_SequenceOfVec aTwo;
  aTwo.Append(gp_Vec(0, 0, 1));
  aTwo.Append(gp_Vec(1, 0, 1).Normalized());
  const gp_Dir aMean(gp_Vec(0, 0, 1) + gp_Vec(1, 0, 1).Normalized());
  EXPECT_NEAR(GeomPlate_BuildAveragePlane(aTwo, aPts).Plane()->Position().Direction().Dot(aMean), 1.0, 1e-15);

  // Three normals symmetric about Z in the XZ plane: the search about the
  // middle of the outer pair meets Z exactly, which sees all three best.
  TColgp_SequenceOfVec aThree;
  aThree.Append(gp_Vec(0, 0, 1));
  aThree.Append(gp_Vec(0.1, 0, 1).Normalized());
  aThree.Append(gp_Vec(-0.1, 0, 1).Normalized());
  EXPECT_NEAR(GeomPlate_BuildAveragePlane(aThree, aPts).Plane()->Position().Direction().Z(), 1.0, 1e-12);

  // Opposite normals have no mean.
  TColgp_SequenceOfVec anOpposite;
  anOpposite.Append(gp_Vec(0, 0, 1));
  anOpposite.Append(gp_Vec(0, 0, -1));
  EXPECT_THROW(GeomPlate_BuildAveragePlane(anOpposite, aPts), Standard_ConstructionError);
}

namespace
{
TColgp_SequenceOfVec vectors(const std::vector<gp_Vec>& theVecs)
{
  TColgp_SequenceOfVec aSeq;
  for (const gp_Vec& aV : theVecs)
    aSeq.Append(aV);
  return aSeq;
}

void expectRecord(const GeomPlate_Aij& theRec, const int theA, const int theB, const gp_Vec& theP)
{
  EXPECT_EQ(theRec.firstIndex, theA);
  EXPECT_EQ(theRec.secondIndex, theB);
  EXPECT_NEAR((theRec.planeNormal - theP).Magnitude(), 0.0, 1e-12) << theA << " " << theB;
}
} // namespace

TEST(GeomPlate_BuildAveragePlane, HalfSpaceKeepsTheSupportingPlanes)
{
  const double aLin = 1e-9, anAng = 1e-6;
  TColgp_SequenceOfVec    aNormals;
  GeomPlate_SequenceOfAij aRecords;

  // One normal alone: kept, no plane yet.
  EXPECT_TRUE(GeomPlate_BuildAveragePlane::HalfSpace(vectors({gp_Vec(0, 0, 1)}), aNormals, aRecords, aLin, anAng));
  EXPECT_EQ(aNormals.Length(), 1);
  EXPECT_EQ(aRecords.Length(), 0);

  // Two opposite normals from an empty set: refused, nothing kept.
  aNormals.Clear();
  EXPECT_FALSE(GeomPlate_BuildAveragePlane::HalfSpace(vectors({gp_Vec(0, 0, 1), gp_Vec(0, 0, -1)}), aNormals,
                                                      aRecords, aLin, anAng));
  EXPECT_EQ(aNormals.Length(), 0);
  EXPECT_EQ(aRecords.Length(), 0);

  // Z and X span the plane y = 0, seen from both sides.
  ASSERT_TRUE(GeomPlate_BuildAveragePlane::HalfSpace(vectors({gp_Vec(0, 0, 1), gp_Vec(1, 0, 0)}), aNormals,
                                                     aRecords, aLin, anAng));
  ASSERT_EQ(aRecords.Length(), 2);
  expectRecord(aRecords(1), 1, 2, gp_Vec(0, 1, 0));
  expectRecord(aRecords(2), 2, 1, gp_Vec(0, -1, 0));

  // -X is opposite to X: refused, both lists as they were; no new normal at
  // all changes nothing.
  EXPECT_FALSE(
      GeomPlate_BuildAveragePlane::HalfSpace(vectors({gp_Vec(-1, 0, 0)}), aNormals, aRecords, aLin, anAng));
  EXPECT_EQ(aNormals.Length(), 2);
  ASSERT_EQ(aRecords.Length(), 2);
  expectRecord(aRecords(2), 2, 1, gp_Vec(0, -1, 0));
  EXPECT_TRUE(GeomPlate_BuildAveragePlane::HalfSpace(TColgp_SequenceOfVec(), aNormals, aRecords, aLin, anAng));
  EXPECT_EQ(aRecords.Length(), 2);

  // Adding Y: the octant x, y, z >= 0, bounded by its three coordinate planes.
  ASSERT_TRUE(GeomPlate_BuildAveragePlane::HalfSpace(vectors({gp_Vec(0, 1, 0)}), aNormals, aRecords, aLin, anAng));
  ASSERT_EQ(aRecords.Length(), 3);
  expectRecord(aRecords(1), 1, 2, gp_Vec(0, 1, 0));
  expectRecord(aRecords(2), 3, 1, gp_Vec(1, 0, 0));
  expectRecord(aRecords(3), 3, 2, gp_Vec(0, 0, 1));
  ASSERT_EQ(aNormals.Length(), 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(aNormals(i).Magnitude(), 1.0, 1e-15);

  // No plane has X, Y, Z and -(1, 1, 1) on one side: p >= 0 componentwise
  // gives p.(-1, -1, -1) < 0 unless p = 0.
  EXPECT_FALSE(GeomPlate_BuildAveragePlane::HalfSpace(vectors({gp_Vec(-1, -1, -1).Normalized()}), aNormals,
                                                      aRecords, aLin, anAng));
  EXPECT_EQ(aNormals.Length(), 3);
  EXPECT_EQ(aRecords.Length(), 3);
}
