// Mesh building and refinement on surfaces whose meshes have closed forms:
// planar patches (no deflection), cylinders (every triangle of a regular
// grid has the same deflection) and spheres (poles).
#include "IntPolyh_MeshKit.hxx"

#include <IntPolyh_MaillageAffinage.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <vector>

using namespace IntPolyh_MeshKit;

namespace
{
void boxOf(const Bnd_Box& theBox, double (&theB)[6])
{
  theBox.Get(theB[0], theB[1], theB[2], theB[3], theB[4], theB[5]);
}

// Box enlargement of a planar patch: 1.2 times the least mesh deflection
// 1e-4, then the mesh tolerance.
const double THE_FLAT_GAP = 1.2e-4 + 1e-6;
} // namespace

TEST(IntPolyh_MaillageAffinage, RegularMeshTopology)
{
  {
    IntPolyh_MaillageAffinage aM(square(0), square(1), 0);
    build(aM, false);
    for (const int aSurf : {1, 2})
    {
      EXPECT_EQ(aM.GetArrayOfPoints(aSurf).NbItems(), 100);
      EXPECT_EQ(aM.GetArrayOfEdges(aSurf).NbItems(), 261);
      EXPECT_EQ(aM.GetArrayOfTriangles(aSurf).NbItems(), 162);
      EXPECT_EQ(adjacencyFault(aM.GetArrayOfEdges(aSurf), aM.GetArrayOfTriangles(aSurf)), "");
    }
    EXPECT_EQ(&aM.GetArrayOfPoints(3), &aM.GetArrayOfPoints(2));
    EXPECT_EQ(aM.GetMinDeflection(1), 0.0);
    EXPECT_EQ(aM.GetMaxDeflection(2), 0.0);
  }
  struct EdgeCase
  {
    int myIndex, myP1, myP2, myT1, myT2;
  };
  struct GridCase
  {
    int                   myN, myNbEdges;
    std::vector<EdgeCase> myEdges;
  };
  // Sample counts below 2 are taken as 2.
  const GridCase aCases[] = {
      {2, 5, {{0, 0, 1, -1, 0}, {1, 0, 3, 0, 1}, {2, 0, 2, 1, -1}, {3, 2, 3, 1, -1}, {4, 1, 3, -1, 0}}},
      {0, 5, {{1, 0, 3, 0, 1}}},
      {3,
       16,
       {{3, 1, 2, -1, 2}, {4, 1, 5, 2, 3}, {5, 1, 4, 3, 0}, {9, 4, 5, 3, 6}, {10, 4, 8, 6, 7}, {11, 4, 7, 7, 4}}}};
  for (const GridCase& c : aCases)
  {
    IntPolyh_MaillageAffinage aM(square(0), c.myN, c.myN, square(1), 2, 2, 0);
    build(aM, false);
    const IntPolyh_ArrayOfEdges& anE = aM.GetArrayOfEdges(1);
    ASSERT_EQ(anE.NbItems(), c.myNbEdges) << c.myN;
    for (const EdgeCase& e : c.myEdges)
    {
      const IntPolyh_Edge& E = anE.Value(e.myIndex);
      EXPECT_EQ(E.FirstPoint(), e.myP1) << c.myN << " edge " << e.myIndex;
      EXPECT_EQ(E.SecondPoint(), e.myP2) << c.myN << " edge " << e.myIndex;
      EXPECT_EQ(E.FirstTriangle(), e.myT1) << c.myN << " edge " << e.myIndex;
      EXPECT_EQ(E.SecondTriangle(), e.myT2) << c.myN << " edge " << e.myIndex;
    }
    const IntPolyh_Triangle& T1 = aM.GetArrayOfTriangles(1).Value(1);
    EXPECT_EQ(T1.FirstPoint(), 0);
    EXPECT_EQ(T1.SecondPoint(), c.myN == 3 ? 4 : 3);
    EXPECT_EQ(adjacencyFault(aM.GetArrayOfEdges(1), aM.GetArrayOfTriangles(1)), "");
  }
}

// A planar patch has no deflection: its box is the box of its corners
// widened by 1.2e-4 + 1e-6.  Parameter arrays too short raise.
TEST(IntPolyh_MaillageAffinage, PointsAndBoxes)
{
  IntPolyh_MaillageAffinage aM(square(0.5), 4, 3, square(1), 10, 10, 0);
  aM.FillArrayOfPnt(1);
  const IntPolyh_ArrayOfPoints& aP = aM.GetArrayOfPoints(1);
  ASSERT_EQ(aP.NbItems(), 12);
  // Point (i, j) is item 3 i + j, at (i / 3, j / 2).
  EXPECT_NEAR(aP.Value(3 * 2 + 1).U(), 2.0 / 3.0, 1e-15);
  EXPECT_EQ(aP.Value(3 * 2 + 1).V(), 0.5);
  EXPECT_NEAR(aP.Value(3 * 2 + 1).X(), 2.0 / 3.0, 1e-15);
  EXPECT_EQ(aP.Value(11).U(), 1.0);
  double b[6];
  boxOf(aM.GetBox(1), b);
  const double anExpected[6] = {-THE_FLAT_GAP, -THE_FLAT_GAP, 0.5 - THE_FLAT_GAP,
                                1 + THE_FLAT_GAP, 1 + THE_FLAT_GAP, 0.5 + THE_FLAT_GAP};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(b[k], anExpected[k], 1e-12) << k;

  TColStd_Array1OfReal U(1, 4), V(1, 2);
  for (int k = 1; k <= 4; ++k)
    U(k) = 0.25 * k;
  V(1) = 0.0;
  V(2) = 1.0;
  EXPECT_THROW(aM.FillArrayOfPnt(1, U, V), Standard_OutOfRange);
  TColStd_Array1OfReal V3(1, 3);
  V3(1) = 0.1, V3(2) = 0.2, V3(3) = 0.4;
  aM.FillArrayOfPnt(1, U, V3);
  EXPECT_EQ(aP.Value(4).U(), 0.5);
  EXPECT_EQ(aP.Value(4).Y(), 0.2);
}

// On a cylinder of radius R sampled every a in U, every triangle of the
// grid has two points on one generator and its centroid parameter a/6 away
// from the middle of its chord: deflection R (cos(a/6) - cos(a/2)).  The
// box widening is 1.2 times the mesh deflection 1.2 R (cos(a/6) - cos(a/2)).
TEST(IntPolyh_MaillageAffinage, CylinderDeflectionsAndBox)
{
  const double                     R  = 3.0;
  const Handle(Adaptor3d_HSurface) aC = new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), R), 0.0, 2 * M_PI,
      0.0, 2.0);
  IntPolyh_MaillageAffinage aM(aC, 10, 5, aC, 10, 5, 0);
  aM.FillArrayOfPnt(1);
  aM.FillArrayOfPnt(2);
  aM.FillArrayOfEdges(1);
  aM.FillArrayOfTriangles(1);
  aM.LinkEdges2Triangles();
  aM.ComputeDeflections(1);
  const double a      = 2 * M_PI / 9;
  const double aFlech = R * (std::cos(a / 6) - std::cos(a / 2));
  EXPECT_NEAR(aM.GetMaxDeflection(1), aFlech, 1e-13);
  EXPECT_NEAR(aM.GetMinDeflection(1), aFlech, 1e-13);
  double b[6];
  boxOf(aM.GetBox(1), b);
  const double d = 1.2 * 1.2 * aFlech + 1e-6;
  EXPECT_NEAR(b[0], R * std::cos(4 * a) - d, 1e-12);
  EXPECT_NEAR(b[3], R + d, 1e-12);
  EXPECT_NEAR(b[5], 2.0 + d, 1e-12);
}

// A sphere over its whole domain: the first and last V values are the
// poles, flagged degenerated in every U row; points off the poles are
// shifted along the normal by one same distance, opposite ways.
TEST(IntPolyh_MaillageAffinage, SpherePolesAndShiftedSampling)
{
  const double                     R  = 2.0;
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(
      new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), R));
  const int                 NU = 8, NV = 7;
  IntPolyh_MaillageAffinage aM(aS, NU, NV, aS, NU, NV, 0);
  aM.FillArrayOfPnt(1);
  for (int p = 0; p < NU * NV; ++p)
    EXPECT_NEAR(std::sqrt(aM.GetArrayOfPoints(1).Value(p).SquareModulus()), R, 1e-14);
  aM.FillArrayOfPnt(1, Standard_True);
  aM.FillArrayOfPnt(2, Standard_False);
  double aShift[2] = {0.0, 0.0};
  for (int i = 0; i < NU; ++i)
    for (int j = 0; j < NV; ++j)
    {
      const bool isPole = j == 0 || j == NV - 1;
      for (const int aSurf : {1, 2})
      {
        const IntPolyh_Point& P = aM.GetArrayOfPoints(aSurf).Value(i * NV + j);
        EXPECT_EQ(P.Degenerated(), isPole) << i << " " << j;
        const double r = std::sqrt(P.SquareModulus()) - R;
        if (isPole)
          continue;
        if (aShift[aSurf - 1] == 0.0)
          aShift[aSurf - 1] = r;
        else
          EXPECT_NEAR(r, aShift[aSurf - 1], 1e-12);
      }
    }
  EXPECT_GE(std::fabs(aShift[0]), 1.5e-4);
  EXPECT_NEAR(aShift[0], -aShift[1], 1e-12);
  // The deflection of a triangle with a pole side (two degenerated points)
  // is 0.
  aM.FillArrayOfEdges(1);
  aM.FillArrayOfTriangles(1);
  aM.ComputeDeflections(1);
  EXPECT_EQ(aM.GetMinDeflection(1), 0.0);
  EXPECT_GT(aM.GetMaxDeflection(1), 0.0);
}

TEST(IntPolyh_MaillageAffinage, EnlargeZoneWidensOpenPatchesOnly)
{
  const Handle(Adaptor3d_HSurface) aPatch = bilinear(gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0));
  const Handle(Adaptor3d_HSurface) aPlane = new GeomAdaptor_HSurface(
      new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))), 0.0, 1.0, 0.0, 1.0);
  IntPolyh_MaillageAffinage aM(aPatch, aPlane, 0);
  Standard_Boolean          isOn = Standard_True;
  aM.SetEnlargeZone(isOn);
  EXPECT_TRUE(aM.GetEnlargeZone());
  aM.FillArrayOfPnt(1);
  aM.FillArrayOfPnt(2);
  const IntPolyh_ArrayOfPoints& P1 = aM.GetArrayOfPoints(1);
  const IntPolyh_ArrayOfPoints& P2 = aM.GetArrayOfPoints(2);
  EXPECT_NEAR(P1.Value(0).U(), -0.01, 1e-15);
  EXPECT_NEAR(P1.Value(99).V(), 1.01, 1e-15);
  EXPECT_NEAR(P1.Value(0).X(), -0.01, 1e-15); // the patch is extended linearly
  EXPECT_EQ(P2.Value(0).U(), 0.0);
  EXPECT_EQ(P2.Value(99).V(), 1.0);
}

// The common box of two planar patches meeting along x = 3 (boxes x in
// [0, 3] and [3, 6], y in [0, 10], z in [0, 5], each widened by the flat
// gap e): x in 3 -+ e, widened by a tenth of 2e; y and z widened by a tenth
// of their extents.  Outside codes follow.
TEST(IntPolyh_MaillageAffinage, CommonBoxAndOutsideCodes)
{
  const Handle(Adaptor3d_HSurface) S1 = bilinear(gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0), gp_Pnt(3, 0, 5), gp_Pnt(3, 10, 5));
  const Handle(Adaptor3d_HSurface) S2 = bilinear(gp_Pnt(3, 0, 5), gp_Pnt(3, 10, 5), gp_Pnt(6, 0, 0), gp_Pnt(6, 10, 0));
  IntPolyh_MaillageAffinage        aM(S1, 4, 3, S2, 4, 3, 0);
  aM.FillArrayOfPnt(1);
  aM.FillArrayOfPnt(2);
  double c[6];
  aM.CommonBox(aM.GetBox(1), aM.GetBox(2), c[0], c[1], c[2], c[3], c[4], c[5]);
  const double e = THE_FLAT_GAP;
  const double ey = (10 + 2 * e) / 10, ez = (5 + 2 * e) / 10;
  const double anExpected[6] = {3 - 1.2 * e, -e - ey, -e - ez, 3 + 1.2 * e, 10 + e + ey, 5 + e + ez};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(c[k], anExpected[k], 1e-12) << k;
  // Points of S1 at x = 0 and x = 1 are below XMin (code 1), at x = 3 inside.
  const IntPolyh_ArrayOfPoints& P = aM.GetArrayOfPoints(1);
  EXPECT_EQ(P.Value(0).PartOfCommon(), 1);
  EXPECT_EQ(P.Value(3).PartOfCommon(), 1);
  EXPECT_EQ(P.Value(9).PartOfCommon(), 0);
  EXPECT_EQ(aM.GetArrayOfPoints(2).Value(11).PartOfCommon(), 2);

  // Disjoint boxes: the common box is the origin, every point away from
  // it gets a code.
  IntPolyh_MaillageAffinage aFar(square(0), square(5), 0);
  aFar.FillArrayOfPnt(1);
  aFar.FillArrayOfPnt(2);
  aFar.CommonBox(aFar.GetBox(1), aFar.GetBox(2), c[0], c[1], c[2], c[3], c[4], c[5]);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(c[k], 0.0);
  EXPECT_EQ(aFar.GetArrayOfPoints(2).Value(0).PartOfCommon(), 32);
  EXPECT_EQ(aFar.GetArrayOfPoints(2).Value(99).PartOfCommon(), 2 + 8 + 32);
  EXPECT_EQ(aFar.GetArrayOfPoints(1).Value(0).PartOfCommon(), 0);
}

// A triangle whose vertices lie beyond different faces of the common box
// (codes 37, 22, 25) while its centroid (0.5, 0.5, 0.5)... lies inside stays
// in play; one whose three vertices lie beyond one same face does not.
TEST(IntPolyh_MaillageAffinage, TrianglesCrossingTheCommonBoxStayInPlay)
{
  // Surface 1, 2 x 2 samples: triangle 0 = (S(0,0), S(0,1), S(1,1)),
  // triangle 1 = (S(0,0), S(1,1), S(1,0)).
  const Handle(Adaptor3d_HSurface) S1 = bilinear(gp_Pnt(-0.5, -0.5, 2), gp_Pnt(2, -0.5, -0.5),
                                                 gp_Pnt(-0.5, -0.5, -0.5), gp_Pnt(-0.5, 2, -0.5));
  // Surface 2 spans the unit cube.
  const Handle(Adaptor3d_HSurface) S2 = bilinear(gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 1), gp_Pnt(1, 0, 1), gp_Pnt(1, 1, 0));
  IntPolyh_MaillageAffinage aM(S1, 2, 2, S2, 2, 2, 0);
  build(aM, false);
  const IntPolyh_ArrayOfPoints& P = aM.GetArrayOfPoints(1);
  EXPECT_EQ(P.Value(0).PartOfCommon(), 37);
  EXPECT_EQ(P.Value(1).PartOfCommon(), 22);
  EXPECT_EQ(P.Value(3).PartOfCommon(), 25);
  EXPECT_EQ(P.Value(2).PartOfCommon(), 21);
  EXPECT_EQ(aM.GetArrayOfTriangles(1).Value(0).IndiceIntersectionPossible(), 1);
  // Triangle 1: codes 37, 25, 21 share bit 1 (below XMin).
  EXPECT_EQ(aM.GetArrayOfTriangles(1).Value(1).IndiceIntersectionPossible(), 0);
}

// Building again on the same mesher, after the boxes were found disjoint,
// with the widened domain: the result is the mesh a new mesher builds, not
// one that keeps the exclusions made against the first, empty common box.
TEST(IntPolyh_MaillageAffinage, RebuildingStartsAfresh)
{
  const Handle(Adaptor3d_HSurface) S1 = square(0);
  const Handle(Adaptor3d_HSurface) S2 =
      bilinear(gp_Pnt(1.005, -0.5, -0.5), gp_Pnt(1.005, -0.5, 0.5), gp_Pnt(1.005, 1.5, -0.5), gp_Pnt(1.005, 1.5, 0.5));
  IntPolyh_MaillageAffinage aRetry(S1, S2, 0);
  build(aRetry);
  EXPECT_TRUE(aRetry.GetBox(1).IsOut(aRetry.GetBox(2)));
  Standard_Boolean isOn = Standard_True;
  aRetry.SetEnlargeZone(isOn);
  build(aRetry);
  IntPolyh_MaillageAffinage aFresh(S1, S2, 0);
  aFresh.SetEnlargeZone(isOn);
  build(aFresh);
  for (const int aSurf : {1, 2})
  {
    double a[6], b[6];
    boxOf(aRetry.GetBox(aSurf), a);
    boxOf(aFresh.GetBox(aSurf), b);
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(a[k], b[k]) << aSurf;
    const IntPolyh_ArrayOfTriangles& T1 = aRetry.GetArrayOfTriangles(aSurf);
    const IntPolyh_ArrayOfTriangles& T2 = aFresh.GetArrayOfTriangles(aSurf);
    ASSERT_EQ(T1.NbItems(), T2.NbItems()) << aSurf;
    for (int t = 0; t < T1.NbItems(); ++t)
    {
      EXPECT_EQ(T1.Value(t).IndiceIntersectionPossible(), T2.Value(t).IndiceIntersectionPossible()) << t;
      EXPECT_EQ(T1.Value(t).GetFleche(), T2.Value(t).GetFleche()) << t;
      EXPECT_EQ(T1.Value(t).FirstEdge(), T2.Value(t).FirstEdge()) << t;
    }
    EXPECT_EQ(adjacencyFault(aRetry.GetArrayOfEdges(aSurf), T1), "");
  }
  // The last cell column of S1 (x from 0.9 to 1.01) now meets S2.
  const IntPolyh_ArrayOfTriangles& T = aRetry.GetArrayOfTriangles(1);
  int                              aNbLiveNearX1 = 0;
  for (int t = 0; t < T.NbItems(); ++t)
    if (isInPlay(T.Value(t)) && aRetry.GetArrayOfPoints(1).Value(T.Value(t).FirstPoint()).X() > 0.85)
      ++aNbLiveNearX1;
  EXPECT_GT(aNbLiveNearX1, 0);
}

// Refinement of a plane and a sphere that dips into it by 0.003: the
// meshes stay whole, new points lie on their surfaces, and the sphere is
// refined only near the plane, down to deflections far below its coarse
// ones.
TEST(IntPolyh_MaillageAffinage, RefinementNearTangency)
{
  const double                     R  = 1.0;
  const gp_Pnt                     aCentre(0.5, 0.5, R - 0.003);
  const Handle(Adaptor3d_HSurface) aSph = new GeomAdaptor_HSurface(
      new Geom_SphericalSurface(gp_Ax3(aCentre, gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), R));
  IntPolyh_MaillageAffinage aM(square(0), 10, 10, aSph, 10, 10, 0);
  build(aM);
  for (const int aSurf : {1, 2})
  {
    EXPECT_EQ(adjacencyFault(aM.GetArrayOfEdges(aSurf), aM.GetArrayOfTriangles(aSurf)), "") << aSurf;
    const IntPolyh_ArrayOfPoints& P = aM.GetArrayOfPoints(aSurf);
    for (int p = 100; p < P.NbItems(); ++p)
    {
      const IntPolyh_Point& Q = P.Value(p);
      const double aDist = aSurf == 1 ? std::fabs(Q.Z())
                                      : std::fabs(std::sqrt(Q.SquareDistance(IntPolyh_Point(
                                                      aCentre.X(), aCentre.Y(), aCentre.Z(), 0, 0)))
                                                  - R);
      EXPECT_LT(aDist, 1e-14) << aSurf << " " << p;
    }
  }
  const IntPolyh_ArrayOfTriangles& T = aM.GetArrayOfTriangles(2);
  const IntPolyh_ArrayOfPoints&    P = aM.GetArrayOfPoints(2);
  ASSERT_GT(T.NbItems(), 162);
  double aFinest = 1.0;
  for (int t = 0; t < T.NbItems(); ++t)
  {
    const IntPolyh_Triangle& aT = T.Value(t);
    const double aLowest = std::min({P.Value(aT.FirstPoint()).Z(), P.Value(aT.SecondPoint()).Z(),
                                     P.Value(aT.ThirdPoint()).Z()});
    if (t < 162 && aT.GetFleche() < 0.0)
    {
      EXPECT_LT(aLowest, 0.3) << t;
    }
    if (t >= 162 && isInPlay(aT) && aLowest < 0.01)
      aFinest = std::min(aFinest, aT.GetFleche());
  }
  EXPECT_LT(aFinest, 0.1 * aM.GetMaxDeflection(2));
  EXPECT_LT(aM.GetMaxDeflection(1), 1e-14);

  // Meshes out of reach of each other: nothing to split.
  IntPolyh_MaillageAffinage aFar(square(1), square(5), 0);
  build(aFar, false);
  aFar.CommonPartRefinement();
  aFar.LocalSurfaceRefinement(3);
  EXPECT_EQ(aFar.GetArrayOfTriangles(1).NbItems(), 162);
  EXPECT_EQ(aFar.GetArrayOfTriangles(2).NbItems(), 162);
}
