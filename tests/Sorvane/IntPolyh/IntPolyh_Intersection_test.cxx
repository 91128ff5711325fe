// Whole intersections through the driver, against the closed forms of the
// intersection curves.  A point of a section line lies on a triangle of
// each mesh, whose vertices lie on the surface:
// - inscribed in a sphere (or, across the axis, a cylinder) of radius R, a
//   triangle of diameter D keeps its points within R - sqrt(R^2 - D^2 / 3)
//   of it, since |sum l_i P_i|^2 = R^2 - 1/2 sum l_i l_j |P_i - P_j|^2;
// - over a graph f, a triangle of parameter diameter h stays within
//   M h^2 / 2 of f, M bounding its second derivatives (Taylor at the point).
// Refinement only makes the triangles smaller, so the bounds are those of
// the regular grid, worked out here from the surfaces themselves.
#include "IntPolyh_MeshKit.hxx"

#include <IntPolyh_Intersection.hxx>

#include <Geom_BezierSurface.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace IntPolyh_MeshKit;

struct IntPolyh_IntersectionTester
{
  static void Merge(IntPolyh_ArrayOfCouples& A, IntPolyh_ArrayOfCouples& B, IntPolyh_ArrayOfCouples& C,
                    IntPolyh_ArrayOfCouples& D, const int theNbRegular1, const int theNbRegular2)
  {
    IntPolyh_Intersection::MergeCouples(A, B, C, D, theNbRegular1, theNbRegular2);
  }
};

namespace
{
struct LinePoint
{
  gp_Pnt P;
  double u1, v1, u2, v2, incidence;
};

std::vector<std::vector<LinePoint>> linesOf(const IntPolyh_Intersection& theI)
{
  std::vector<std::vector<LinePoint>> aLines(static_cast<size_t>(theI.NbSectionLines()));
  for (int i = 1; i <= theI.NbSectionLines(); ++i)
    for (int j = 1; j <= theI.NbPointsInLine(i); ++j)
    {
      double    x, y, z;
      LinePoint L;
      theI.GetLinePoint(i, j, x, y, z, L.u1, L.v1, L.u2, L.v2, L.incidence);
      L.P = gp_Pnt(x, y, z);
      aLines[i - 1].push_back(L);
    }
  return aLines;
}

// The longest side of the triangles of the regular n x n grid of S.
double longestSide(const Handle(Adaptor3d_HSurface)& S, const int n)
{
  const double u0 = S->FirstUParameter(), u1 = S->LastUParameter();
  const double v0 = S->FirstVParameter(), v1 = S->LastVParameter();
  const auto   at = [&](const int i, const int j) {
    return S->Value(u0 + (u1 - u0) * i / (n - 1), v0 + (v1 - v0) * j / (n - 1));
  };
  double aMax = 0.0;
  for (int i = 0; i + 1 < n; ++i)
    for (int j = 0; j + 1 < n; ++j)
      aMax = std::max({aMax, at(i, j).Distance(at(i, j + 1)), at(i, j).Distance(at(i + 1, j)),
                       at(i, j).Distance(at(i + 1, j + 1))});
  return aMax;
}

double inscribedGap(const double R, const double D)
{
  return R - std::sqrt(R * R - D * D / 3.0);
}

// The largest gap between sorted angles, around the full turn.
double largestGap(std::vector<double> theAngles)
{
  if (theAngles.empty())
    return 2 * M_PI;
  std::sort(theAngles.begin(), theAngles.end());
  double aGap = theAngles.front() + 2 * M_PI - theAngles.back();
  for (size_t k = 1; k < theAngles.size(); ++k)
    aGap = std::max(aGap, theAngles[k] - theAngles[k - 1]);
  return aGap;
}

// Consecutive points of a line lie on one triangle of a mesh.
void expectConnected(const std::vector<std::vector<LinePoint>>& theLines, const double theDiameter)
{
  for (size_t k = 0; k < theLines.size(); ++k)
    for (size_t i = 1; i < theLines[k].size(); ++i)
      EXPECT_LE(theLines[k][i].P.Distance(theLines[k][i - 1].P), theDiameter) << k << " " << i;
}

// The plane z = 0 on [-1.5, 1.5]^2 and the unit sphere centred 0.4 above
// it: the circle of radius sqrt(0.84) around (0.1, -0.05).
TEST(IntPolyh_Intersection, PlaneAndSphere)
{
  const gp_Pnt                     C(0.1, -0.05, 0.4);
  const Handle(Adaptor3d_HSurface) aPlane = bilinear(gp_Pnt(-1.5, -1.5, 0), gp_Pnt(-1.5, 1.5, 0),
                                                     gp_Pnt(1.5, -1.5, 0), gp_Pnt(1.5, 1.5, 0));
  const Handle(Adaptor3d_HSurface) aSphere =
      new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(C, gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
  IntPolyh_Intersection anI(aPlane, aSphere);
  ASSERT_TRUE(anI.IsDone());
  const auto aLines = linesOf(anI);
  // One line: its two walks run round the circle to the seam of the
  // sphere, where its mesh ends.
  ASSERT_EQ(aLines.size(), 1u);

  const double        D = longestSide(aSphere, 10), aGap = inscribedGap(1.0, D);
  std::vector<double> anAngles;
  for (const auto& aLine : aLines)
    for (const LinePoint& L : aLine)
    {
      EXPECT_NEAR(L.P.Z(), 0.0, 1e-12);
      const double aDist = L.P.Distance(C);
      EXPECT_LE(aDist, 1.0 + 1e-12);
      EXPECT_GE(aDist, 1.0 - aGap);
      EXPECT_LE(aPlane->Value(L.u1, L.v1).Distance(L.P), 1e-12);
      EXPECT_LE(aSphere->Value(L.u2, L.v2).Distance(L.P), D);
      // The plane's normal (0, 0, 1) against the sphere's, outward, of
      // height -0.4 on the circle: the triangles' normals turn from it by
      // less than the angle a triangle spans.
      EXPECT_NEAR(L.incidence, -0.4, 0.25);
      anAngles.push_back(std::atan2(L.P.Y() - C.Y(), L.P.X() - C.X()) + M_PI);

    }
  // Around the whole circle: no gap wider than a triangle of the plane
  // mesh seen from the centre.
  const double aRadiusMin = std::sqrt((1.0 - aGap) * (1.0 - aGap) - 0.16);
  EXPECT_LT(largestGap(anAngles), 2 * std::asin(std::sqrt(2.0) / 3.0 / (2 * aRadiusMin)));
  expectConnected(aLines, std::max(D, std::sqrt(2.0) / 3.0));
  EXPECT_EQ(anI.NbTangentZones(), 0);
}

// The cylinder x^2 + y^2 = 1 (axis z) and the thinner y^2 + z^2 = 1/4
// (axis x), both of length 3: two closed curves x = +-sqrt(1 - y^2) around
// the thin one.
TEST(IntPolyh_Intersection, CrossingCylinders)
{
  const Handle(Adaptor3d_HSurface) A = new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0), 0.0, 2 * M_PI,
      -1.5, 1.5);
  const Handle(Adaptor3d_HSurface) B = new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), 0.5), 0.0, 2 * M_PI,
      -1.5, 1.5);
  IntPolyh_Intersection anI(A, B);
  ASSERT_TRUE(anI.IsDone());
  const auto aLines = linesOf(anI);
  const double DA = longestSide(A, 10), DB = longestSide(B, 10);
  const double aGapA = inscribedGap(1.0, DA), aGapB = inscribedGap(0.5, DB);
  std::vector<double> anAngles[2];
  for (const auto& aLine : aLines)
    for (const LinePoint& L : aLine)
    {
      const double rA = std::hypot(L.P.X(), L.P.Y()), rB = std::hypot(L.P.Y(), L.P.Z());
      EXPECT_LE(rA, 1.0 + 1e-12);
      EXPECT_GE(rA, 1.0 - aGapA);
      EXPECT_LE(rB, 0.5 + 1e-12);
      EXPECT_GE(rB, 0.5 - aGapB);
      EXPECT_LE(A->Value(L.u1, L.v1).Distance(L.P), DA);
      EXPECT_LE(B->Value(L.u2, L.v2).Distance(L.P), DB);
      anAngles[L.P.X() > 0 ? 0 : 1].push_back(std::atan2(L.P.Z(), L.P.Y()) + M_PI);
    }
  // Both curves, all the way round the thin cylinder: between two points
  // at most a triangle of the thin mesh.
  for (int k = 0; k < 2; ++k)
  {
    EXPECT_GT(anAngles[k].size(), 8u) << k;
    EXPECT_LT(largestGap(anAngles[k]), 2 * std::asin(std::min(1.0, DB / (2 * (0.5 - aGapB))))) << k;
  }
  expectConnected(aLines, std::max(DA, DB));
}

// Two bicubic patches: S1 the graph z = f(x, y) = 0.4 x^3 - 0.3 x + 0.25 y^2
// - 0.2 y^3 over [0, 1]^2, S2 the wall x = T(u) = 0.2 + 0.5 u - 0.3 u^2 +
// 0.2 u^3, y = -0.2 + 1.4 u, z = -0.5 + v.  They meet along
// y -> (T((y + 0.2) / 1.4), y, f(T(..), y)), y in [0, 1].
TEST(IntPolyh_Intersection, BicubicPatches)
{
  // S1 (u, v) = (u, v, f(u, v)); S2 (u, v) = (T(u), -0.2 + 1.4 u, -0.5 + v).
  TColgp_Array2OfPnt aPoles1(1, 4, 1, 4), aPoles2(1, 4, 1, 4);
  const auto         bernstein = [](const double c0, const double c1, const double c2, const double c3, const int k) {
    const double b[4] = {c0, c0 + c1 / 3, c0 + 2 * c1 / 3 + c2 / 3, c0 + c1 + c2 + c3};
    return b[k];
  };
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
    {
      aPoles1(i + 1, j + 1) = gp_Pnt(bernstein(0, 1, 0, 0, i), bernstein(0, 1, 0, 0, j),
                                     bernstein(0, -0.3, 0, 0.4, i) + bernstein(0, 0, 0.25, -0.2, j));
      aPoles2(i + 1, j + 1) = gp_Pnt(bernstein(0.2, 0.5, -0.3, 0.2, i), bernstein(-0.2, 1.4, 0, 0, i),
                                     bernstein(-0.5, 1, 0, 0, j));
    }
  const Handle(Adaptor3d_HSurface) S1 = new GeomAdaptor_HSurface(new Geom_BezierSurface(aPoles1));
  const Handle(Adaptor3d_HSurface) S2 = new GeomAdaptor_HSurface(new Geom_BezierSurface(aPoles2));
  const auto f = [](const double x, const double y) { return 0.4 * x * x * x - 0.3 * x + 0.25 * y * y - 0.2 * y * y * y; };
  const auto T = [](const double u) { return 0.2 + 0.5 * u - 0.3 * u * u + 0.2 * u * u * u; };

  IntPolyh_Intersection anI(S1, S2);
  ASSERT_TRUE(anI.IsDone());
  const auto aLines = linesOf(anI);
  ASSERT_GE(aLines.size(), 1u);
  // |f''| <= 2.4 in x, 0.7 in y: over a cell diagonal of 1/9 in each
  // direction f is followed within 2.4 (2 / 81) / 2; |T''| <= 0.6 over a U
  // step of 1/9.
  const double        aGap1 = 1.2 * 2.0 / 81.0, aGap2 = 0.3 / 81.0;
  std::vector<double> aYs;
  for (const auto& aLine : aLines)
    for (const LinePoint& L : aLine)
    {
      const double x = L.P.X(), y = L.P.Y(), z = L.P.Z();
      // The parameters follow the points exactly: x, y, z are linear in
      // them on each mesh.
      EXPECT_NEAR(L.u1, x, 1e-12);
      EXPECT_NEAR(L.v1, y, 1e-12);
      EXPECT_NEAR(L.u2, (y + 0.2) / 1.4, 1e-12);
      EXPECT_NEAR(L.v2, z + 0.5, 1e-12);
      EXPECT_LE(std::fabs(z - f(x, y)), aGap1);
      EXPECT_LE(std::fabs(x - T((y + 0.2) / 1.4)), aGap2);
      // The curve itself: |df/dx| <= 0.9 on [0, 1].
      const double xc = T((y + 0.2) / 1.4);
      EXPECT_LE(std::fabs(z - f(xc, y)), aGap1 + 0.9 * aGap2);
      aYs.push_back(y);
    }
  std::sort(aYs.begin(), aYs.end());
  ASSERT_FALSE(aYs.empty());
  EXPECT_NEAR(aYs.front(), 0.0, 1e-12);
  EXPECT_NEAR(aYs.back(), 1.0, 1e-12);
  // Between two points at most one triangle of S1, 1/9 high in y.
  for (size_t k = 1; k < aYs.size(); ++k)
    EXPECT_LE(aYs[k] - aYs[k - 1], 1.0 / 9.0 + 1e-12) << k;
  expectConnected(aLines, std::max(longestSide(S1, 10), longestSide(S2, 10)));

  // Sampled on arrays holding the values of the regular grid, the meshes
  // and so the lines are the same.
  TColStd_Array1OfReal aPars(1, 10);
  for (int k = 1; k <= 10; ++k)
    aPars(k) = k < 10 ? (k - 1) * (1.0 / 9.0) : 1.0;
  IntPolyh_Intersection anOnArrays(S1, aPars, aPars, S2, aPars, aPars);
  ASSERT_TRUE(anOnArrays.IsDone());
  const auto aSame = linesOf(anOnArrays);
  ASSERT_EQ(aSame.size(), aLines.size());
  for (size_t k = 0; k < aLines.size(); ++k)
  {
    ASSERT_EQ(aSame[k].size(), aLines[k].size()) << k;
    for (size_t i = 0; i < aLines[k].size(); ++i)
    {
      EXPECT_EQ(aSame[k][i].P.Distance(aLines[k][i].P), 0.0) << k << " " << i;
      EXPECT_EQ(aSame[k][i].u2, aLines[k][i].u2) << k << " " << i;
    }
  }
}

// The square z = 0 on [0, 1]^2 and the wall x = 1.005 just beyond it: the
// first meshes do not meet, and the meshes built again over the widened
// domain [-0.01, 1.01]^2 of the square find the segment x = 1.005, z = 0.
TEST(IntPolyh_Intersection, WidenedRetryFindsTheLineBeyondTheBoundary)
{
  const Handle(Adaptor3d_HSurface) aWall =
      bilinear(gp_Pnt(1.005, -0.5, -0.5), gp_Pnt(1.005, -0.5, 0.5), gp_Pnt(1.005, 1.5, -0.5), gp_Pnt(1.005, 1.5, 0.5));
  IntPolyh_Intersection anI(square(0), aWall);
  ASSERT_TRUE(anI.IsDone());
  const auto aLines = linesOf(anI);
  ASSERT_GE(aLines.size(), 1u);
  double aLow = 1.0, aHigh = 0.0;
  for (const auto& aLine : aLines)
    for (const LinePoint& L : aLine)
    {
      EXPECT_NEAR(L.P.X(), 1.005, 1e-12);
      EXPECT_NEAR(L.P.Z(), 0.0, 1e-12);
      EXPECT_NEAR(L.u1, 1.005, 1e-12);
      EXPECT_NEAR(L.v1, L.P.Y(), 1e-12);
      aLow  = std::min(aLow, L.P.Y());
      aHigh = std::max(aHigh, L.P.Y());
    }
  EXPECT_NEAR(aLow, -0.01, 1e-12);
  EXPECT_NEAR(aHigh, 1.01, 1e-12);
}

// Far apart surfaces: nothing, and done.  Queries and their index errors.
TEST(IntPolyh_Intersection, NothingFoundAndQueries)
{
  IntPolyh_Intersection aFar(square(0), square(5));
  EXPECT_TRUE(aFar.IsDone());
  EXPECT_EQ(aFar.NbSectionLines(), 0);
  EXPECT_EQ(aFar.NbTangentZones(), 0);
  // A line slot never used, then out of the storage.
  EXPECT_EQ(aFar.NbPointsInLine(1), -1);
  double x, y, z, u1, v1, u2, v2, w;
  EXPECT_THROW(aFar.GetLinePoint(0, 1, x, y, z, u1, v1, u2, v2, w), Standard_OutOfRange);
  EXPECT_THROW(aFar.GetLinePoint(1, 1, x, y, z, u1, v1, u2, v2, w), Standard_OutOfRange);
  EXPECT_THROW(aFar.GetTangentZonePoint(0, 1, x, y, z, u1, v1, u2, v2), Standard_OutOfRange);

  // 5 x 5 samples: the wall x + 0.3 y = 0.65 runs through the vertex
  // (0.5, 0.5) of the square, which makes a tangent zone.
  const Handle(Adaptor3d_HSurface) aWall = bilinear(gp_Pnt(0.713, -0.21, -0.5), gp_Pnt(0.713, -0.21, 0.7),
                                                    gp_Pnt(0.293, 1.19, -0.5), gp_Pnt(0.293, 1.19, 0.7));
  IntPolyh_Intersection anI(square(0), 5, 5, aWall, 5, 5);
  ASSERT_TRUE(anI.IsDone());
  ASSERT_EQ(anI.NbTangentZones(), 1);
  EXPECT_EQ(anI.NbPointsInTangentZone(1), 1);
  double a[7], b[7];
  anI.GetTangentZonePoint(1, 1, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  anI.GetTangentZonePoint(1, 7, b[0], b[1], b[2], b[3], b[4], b[5], b[6]);
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(a[k], b[k]) << k;
  EXPECT_NEAR(a[0], 0.5, 1e-12);
  EXPECT_NEAR(a[1], 0.5, 1e-12);
  EXPECT_NEAR(a[2], 0.0, 1e-12);
  ASSERT_GE(anI.NbSectionLines(), 1);
  const int n = anI.NbPointsInLine(1);
  ASSERT_GT(n, 0);
  EXPECT_NO_THROW(anI.GetLinePoint(1, n, x, y, z, u1, v1, u2, v2, w));
  EXPECT_THROW(anI.GetLinePoint(1, n + 2, x, y, z, u1, v1, u2, v2, w), Standard_OutOfRange);
}

// Degenerate input ends, done, with finite points only: an unbounded
// plane, patches collapsed to a point or to a segment, a sphere against
// itself, sample counts below 2.
TEST(IntPolyh_Intersection, DegenerateInputEndsCleanly)
{
  const gp_Pnt                     C(0.1, -0.05, 0.4);
  const Handle(Adaptor3d_HSurface) aSphere =
      new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(C, gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
  const gp_Pnt      Q(0.1, -0.05, -0.6), A(-2, 0, 0.4), B(2, 0, 0.4);
  const Handle(Adaptor3d_HSurface) aFirst[] = {planeZ0(), bilinear(C, C, C, C), bilinear(Q, Q, Q, Q),
                                               bilinear(A, A, B, B), aSphere};
  for (size_t k = 0; k < sizeof(aFirst) / sizeof(aFirst[0]); ++k)
  {
    IntPolyh_Intersection anI(aFirst[k], aSphere);
    EXPECT_TRUE(anI.IsDone()) << k;
    for (const auto& aLine : linesOf(anI))
      for (const LinePoint& L : aLine)
        EXPECT_TRUE(std::isfinite(L.P.X() + L.P.Y() + L.P.Z() + L.u1 + L.v1 + L.u2 + L.v2)) << k;
  }
  IntPolyh_Intersection aFew(square(0), 0, -5, aSphere, 1, 1);
  EXPECT_TRUE(aFew.IsDone());
}

// Coincident squares sampled on parameter arrays: every couple has
// parallel normals and they outnumber the triangles, so the meshes are
// rejected and nothing is done.  On sample counts the same meshes are kept.
TEST(IntPolyh_Intersection, ParallelMeshesOnArraysAreRejected)
{
  TColStd_Array1OfReal aPars(1, 8);
  for (int k = 1; k <= 8; ++k)
    aPars(k) = (k - 1) / 7.0;
  IntPolyh_Intersection anI(square(0), aPars, aPars, square(0), aPars, aPars);
  EXPECT_FALSE(anI.IsDone());
  EXPECT_EQ(anI.NbSectionLines(), 0);
  EXPECT_EQ(anI.NbTangentZones(), 0);

  // Their coplanar contacts all lie in the square.
  IntPolyh_Intersection aKept(square(0), 8, 8, square(0), 8, 8);
  EXPECT_TRUE(aKept.IsDone());
  EXPECT_GT(aKept.NbSectionLines() + aKept.NbTangentZones(), 0);
  std::vector<gp_Pnt> aPoints;
  for (const auto& aLine : linesOf(aKept))
    for (const LinePoint& L : aLine)
      aPoints.push_back(L.P);
  for (int i = 1; i <= aKept.NbTangentZones(); ++i)
  {
    double x, y, z, u1, v1, u2, v2;
    aKept.GetTangentZonePoint(i, 1, x, y, z, u1, v1, u2, v2);
    aPoints.push_back(gp_Pnt(x, y, z));
  }
  for (const gp_Pnt& P : aPoints)
  {
    EXPECT_NEAR(P.Z(), 0.0, 1e-12);
    EXPECT_GE(std::min(P.X(), P.Y()), -1e-12);
    EXPECT_LE(std::max(P.X(), P.Y()), 1.0 + 1e-12);
  }

  // Arrays that do not start at 1 cannot be read.
  TColStd_Array1OfReal aShifted(0, 7);
  EXPECT_THROW(IntPolyh_Intersection(square(0), aShifted, aShifted, square(1), aShifted, aShifted),
               Standard_OutOfRange);
}

// Merging the couples of the four shifted meshes: arrays taken by
// decreasing size (equal sizes in their order), a pair of regular
// triangles kept in the first array holding it; pairs of triangles made
// by refinement (here index 300 and beyond on surface 1, 200 on surface 2)
// and pairs already analysed in the earlier array are not matched.
TEST(IntPolyh_Intersection, MergeCouplesOfShiftedMeshes)
{
  IntPolyh_ArrayOfCouples A, B, C, D;
  const auto fill = [](IntPolyh_ArrayOfCouples& theArray, const std::vector<std::pair<int, int>>& thePairs) {
    theArray.Init(static_cast<int>(thePairs.size()));
    for (size_t k = 0; k < thePairs.size(); ++k)
      theArray.ChangeValue(static_cast<int>(k)) = IntPolyh_Couple(thePairs[k].first, thePairs[k].second);
    theArray.SetNbItems(static_cast<int>(thePairs.size()));
  };
  fill(A, {{1, 2}, {7, 8}});
  fill(B, {{5, 5}, {1, 2}, {300, 1}, {9, 9}, {4, 4}});
  fill(C, {{7, 8}, {1, 2}, {6, 6}});
  fill(D, {{1, 2}, {300, 1}, {9, 9}, {3, 250}, {0, 0}});
  B.ChangeValue(3).SetAnalyseFlag(1);
  IntPolyh_IntersectionTester::Merge(A, B, C, D, 300, 200);

  const auto flags = [](const IntPolyh_ArrayOfCouples& theArray) {
    std::vector<int> aFlags;
    for (int k = 0; k < theArray.NbItems(); ++k)
      aFlags.push_back(theArray.Value(k).AnalyseFlagValue());
    return aFlags;
  };
  // Order B, D, C, A.
  EXPECT_EQ(flags(B), (std::vector<int>{0, 0, 0, 1, 0}));
  EXPECT_EQ(flags(D), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(flags(C), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(flags(A), (std::vector<int>{1, 1}));
}

// The square and the wall x = 0.625 on 2 x 2 samples: 3 couples, so the
// four shifted meshes are built.  They all hold the same pairs of grid
// triangles, with as many couples: the merge leaves them to the first, FF
// (both surfaces pushed forward along their normals, +z and +x, by 1.5
// times the least deflection estimate 1e-4), and one line comes out, not
// four.
TEST(IntPolyh_Intersection, ShiftedMeshesChainEachPairOnce)
{
  const Handle(Adaptor3d_HSurface) aWall = bilinear(gp_Pnt(0.625, -0.5, -0.5), gp_Pnt(0.625, -0.5, 0.75),
                                                    gp_Pnt(0.625, 1.5, -0.5), gp_Pnt(0.625, 1.5, 0.75));
  IntPolyh_MaillageAffinage aStd(square(0), 2, 2, aWall, 2, 2, 0);
  build(aStd);
  const int aNbStd = aStd.TriangleCompare();
  ASSERT_GT(aNbStd, 0);
  ASSERT_LE(aNbStd, 10);

  IntPolyh_Intersection anI(square(0), 2, 2, aWall, 2, 2);
  ASSERT_TRUE(anI.IsDone());
  const auto aLines = linesOf(anI);
  ASSERT_EQ(aLines.size(), 1u);
  ASSERT_GE(aLines[0].size(), 2u);
  for (const LinePoint& L : aLines[0])
  {
    EXPECT_NEAR(L.P.X(), 0.625 + 1.5e-4, 1e-12);
    EXPECT_NEAR(L.P.Z(), 1.5e-4, 1e-12);
  }
  EXPECT_NEAR(aLines[0].front().P.Y(), 0.0, 1e-12);
  EXPECT_NEAR(aLines[0].back().P.Y(), 1.0, 1e-12);
}

// A sphere hovering 0.002 above a plane: the standard meshes find no
// couple, so the four shifted meshes are tried, each surface pushed off
// along its normal by 1.5 times its mesh deflection, forward or backward.
// They meet, and their lines are chained: on the plane's side at
// z = +-1.5e-4 (a flat mesh has the least deflection estimate, 1e-4), in
// the region where the pushed sphere crosses the pushed plane.
TEST(IntPolyh_Intersection, NearTangencyChainsTheShiftedMeshes)
{
  const gp_Pnt                     C(0.5, 0.5, 1.002);
  const Handle(Adaptor3d_HSurface) aSphere =
      new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(C, gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
  IntPolyh_MaillageAffinage aStd(square(0), aSphere, 0);
  build(aStd);
  ASSERT_EQ(aStd.TriangleCompare(), 0);

  IntPolyh_Intersection anI(square(0), aSphere);
  EXPECT_TRUE(anI.IsDone());
  const auto aLines = linesOf(anI);
  int        aNb    = 0;
  for (const auto& aLine : aLines)
    for (const LinePoint& L : aLine)
    {
      ++aNb;
      EXPECT_NEAR(std::fabs(L.P.Z()), 1.5e-4, 1e-12);
      EXPECT_LT(std::hypot(L.P.X() - 0.5, L.P.Y() - 0.5), 0.5);
    }
  EXPECT_GT(aNb, 0);
}
} // namespace
