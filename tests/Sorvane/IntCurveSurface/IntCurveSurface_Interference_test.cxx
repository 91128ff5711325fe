// Polygon and line interference with a surface polyhedron, against
// crossings counted by hand on a plane grid.
#include <IntCurveSurface_TheInterferenceOfHInter.hxx>

#include <Bnd_BoundSortBox.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The plane z = 0 on [0, 3] x [0, 3] in 3 x 3 cells: triangle 2 s NV + 2 j +
// 1 is the lower-right half of cell (s, j) (x - s > y - j).
Handle(Adaptor3d_HSurface) plane()
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
}

// The vertical line through (x, y) from z = -1, trimmed to [0, theLength].
Handle(Adaptor3d_HCurve) vertical(const double x, const double y, const double theLength)
{
  return new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(x, y, -1), gp_Dir(0, 0, 1)), 0.0, theLength);
}

struct Info
{
  Intf_PIType myType1;
  int         myIndex1;
  double      myParam1;
  Intf_PIType myType2;
  int         myIndex21, myIndex22;
};

Info infoOf(const Intf_SectionPoint& theP)
{
  Info   anI;
  int    aZero;
  double aParam2;
  theP.InfoFirst(anI.myType1, aZero, anI.myIndex1, anI.myParam1);
  theP.InfoSecond(anI.myType2, anI.myIndex21, anI.myIndex22, aParam2);
  return anI;
}
} // namespace

TEST(IntCurveSurface_TheInterferenceOfHInterTest, PolygonCrossingATriangle)
{
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(plane(), 3, 3, 0.0, 0.0, 3.0, 3.0);
  ASSERT_EQ(aPolyh.DeflectionOverEstimation(), 1e-4);
  // 5 points at z = -1, -0.45, 0.1, 0.65, 1.2: segment 2 crosses z = 0 at
  // 0.45 / 0.55 of its length, inside triangle 1.
  const IntCurveSurface_ThePolygonOfHInter aPolyg(vertical(0.7, 0.2, 2.2), 5);
  const double                             n = 1e-4;

  // The internal sorter: the two diagonals through the band of +- n.
  IntCurveSurface_TheInterferenceOfHInter anI(aPolyg, aPolyh);
  ASSERT_EQ(anI.NbSectionPoints(), 2);
  const double aFrac[2] = {(0.45 + n) / (0.55 + 2 * n), (0.45 - n) / (0.55 - 2 * n)};
  for (int i = 1; i <= 2; ++i)
  {
    const Info anInfo = infoOf(anI.PntValue(i));
    EXPECT_EQ(anInfo.myType1, Intf_Edge);
    EXPECT_EQ(anInfo.myIndex1, 2);
    EXPECT_NEAR(anInfo.myParam1, aFrac[i - 1], 1e-13);
    EXPECT_EQ(anInfo.myType2, Intf_Face);
    EXPECT_EQ(anInfo.myIndex21, 1);
    EXPECT_NEAR(anI.PntValue(i).Pnt().Distance(gp_Pnt(0.7, 0.2, 0)), 0.0, 1e-13);
    EXPECT_EQ(anI.PntValue(i).Incidence(), 1.0);
  }

  // A given sorter: the working ends of a middle segment are its own ends.
  Bnd_BoundSortBox aSorter;
  aSorter.Initialize(aPolyh.Bounding(), aPolyh.ComponentsBounding());
  anI.Perform(aPolyg, aPolyh, aSorter);
  ASSERT_EQ(anI.NbSectionPoints(), 1);
  EXPECT_NEAR(infoOf(anI.PntValue(1)).myParam1, 0.45 / 0.55, 1e-13);

  // Through the grid point (1, 1), number 6: the crossings are at that
  // vertex (the vertex wins over its edges), and the edges through it pass
  // within the tolerance of the segment.
  const IntCurveSurface_TheInterferenceOfHInter aV(IntCurveSurface_ThePolygonOfHInter(vertical(1, 1, 2.2), 5),
                                                   aPolyh);
  int aNbVertex = 0;
  for (int i = 1; i <= aV.NbSectionPoints(); ++i)
  {
    const Info anInfo = infoOf(aV.PntValue(i));
    EXPECT_NEAR(aV.PntValue(i).Pnt().Distance(gp_Pnt(1, 1, 0)), 0.0, 1e-13);
    if (anInfo.myType2 == Intf_Vertex)
    {
      ++aNbVertex;
      EXPECT_EQ(anInfo.myIndex21, 6);
    }
    else
    {
      EXPECT_EQ(anInfo.myType2, Intf_Edge) << i;
      EXPECT_TRUE(anInfo.myIndex21 == 6 || anInfo.myIndex22 == 6) << i;
    }
  }
  // Six triangles share the vertex, each tested on two diagonals.
  EXPECT_EQ(aNbVertex, 12);

  // Far from the polyhedron: nothing.
  EXPECT_EQ(IntCurveSurface_TheInterferenceOfHInter(IntCurveSurface_ThePolygonOfHInter(vertical(9, 9, 2.2), 5),
                                                    aPolyh)
                .NbSectionPoints(),
            0);
}

TEST(IntCurveSurface_TheInterferenceOfHInterTest, SegmentEndsAndDegenerateSegments)
{
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(plane(), 3, 3, 0.0, 0.0, 3.0, 3.0);
  Bnd_BoundSortBox                            aSorter;
  aSorter.Initialize(aPolyh.Bounding(), aPolyh.ComponentsBounding());
  // Points at z = -1, -0.5, 0, 0, 0.5, 1.2: segment 2 ends on the plane,
  // segment 3 is a point on it, segment 4 starts on it.
  TColStd_Array1OfReal aPars(1, 6);
  const double         aP[] = {0.0, 0.5, 1.0, 1.0, 1.5, 2.2};
  for (int i = 1; i <= 6; ++i)
    aPars(i) = aP[i - 1];
  const IntCurveSurface_ThePolygonOfHInter      aPolyg(vertical(0.7, 0.2, 2.2), aPars);
  const IntCurveSurface_TheInterferenceOfHInter anI(aPolyg, aPolyh, aSorter);
  ASSERT_EQ(anI.NbSectionPoints(), 3);
  const double anExpected[3][2] = {{2, 1.0}, {3, 0.0}, {4, 0.0}};
  for (int i = 1; i <= 3; ++i)
  {
    const Info anInfo = infoOf(anI.PntValue(i));
    EXPECT_EQ(anInfo.myType1, Intf_Vertex) << i;
    EXPECT_EQ(anInfo.myIndex1, anExpected[i - 1][0]);
    EXPECT_EQ(anInfo.myParam1, anExpected[i - 1][1]);
    EXPECT_EQ(anInfo.myType2, Intf_Face);
  }
}

TEST(IntCurveSurface_TheInterferenceOfHInterTest, Lines)
{
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(plane(), 3, 3, 0.0, 0.0, 3.0, 3.0);
  // Vertical lines from z = -1 through the insides of triangles 1, 11 and
  // 15: the abscissa of the crossing is 1.
  Intf_Array1OfLin aLines(1, 3);
  const double     aXY[3][2] = {{0.7, 0.2}, {1.5, 2.3}, {2.2, 1.1}};
  const int        aTri[3]   = {1, 11, 15};
  for (int i = 1; i <= 3; ++i)
    aLines(i) = gp_Lin(gp_Pnt(aXY[i - 1][0], aXY[i - 1][1], -1), gp_Dir(0, 0, 1));

  IntCurveSurface_TheInterferenceOfHInter anI(aLines, aPolyh);
  ASSERT_EQ(anI.NbSectionPoints(), 3);
  for (int i = 1; i <= 3; ++i)
  {
    const Info anInfo = infoOf(anI.PntValue(i));
    EXPECT_EQ(anInfo.myIndex1, i);
    EXPECT_EQ(anInfo.myType1, Intf_Edge);
    EXPECT_NEAR(anInfo.myParam1, 1.0, 1e-14);
    EXPECT_EQ(anInfo.myType2, Intf_Face);
    EXPECT_EQ(anInfo.myIndex21, aTri[i - 1]);
    EXPECT_NEAR(anI.PntValue(i).Pnt().Distance(gp_Pnt(aXY[i - 1][0], aXY[i - 1][1], 0)), 0.0, 1e-14);
  }

  // A single line has element number 0; a line along an edge of the grid
  // (y = 1) is reported on that edge; Perform forgets the previous lines.
  anI.Perform(aLines(2), aPolyh);
  ASSERT_EQ(anI.NbSectionPoints(), 1);
  EXPECT_EQ(infoOf(anI.PntValue(1)).myIndex1, 0);
  Bnd_BoundSortBox aSorter;
  aSorter.Initialize(aPolyh.Bounding(), aPolyh.ComponentsBounding());
  anI.Perform(gp_Lin(gp_Pnt(2.5, 1.0, 5), gp_Dir(0, 0, -1)), aPolyh, aSorter);
  ASSERT_GT(anI.NbSectionPoints(), 0);
  for (int i = 1; i <= anI.NbSectionPoints(); ++i)
  {
    const Info anInfo = infoOf(anI.PntValue(i));
    EXPECT_EQ(anInfo.myType2, Intf_Edge);
    EXPECT_EQ(anInfo.myIndex21, 2 * 4 + 1 + 1); // grid points (2, 1) and (3, 1)
    EXPECT_EQ(anInfo.myIndex22, 3 * 4 + 1 + 1);
    EXPECT_NEAR(anInfo.myParam1, 5.0, 1e-13);
  }
}

TEST(IntCurveSurface_TheInterferenceOfHInterTest, CrossingNearTheBorder)
{
  // A quarter of a cylinder of radius 2, z in [0, 1], in 3 x 3 cells: the
  // border z = 0 is a chain of chords whose arcs sag by 2 (1 - cos 15 deg).
  // A horizontal line at z = -0.03 from the axis, at 0.2 rad, meets the
  // plane of the first cell below its border edge, within that sag: a face
  // point of triangle 1, at the abscissa 2 cos 15 deg / cos(15 deg - 0.2).
  const Handle(Adaptor3d_HSurface) aS =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0));
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(aS, 3, 3, 0.0, 0.0, M_PI / 2, 1.0);
  ASSERT_GT(aPolyh.BorderDeflection(), 0.03);
  const double                            a = 0.2, aHalf = M_PI / 12;
  IntCurveSurface_TheInterferenceOfHInter anI(gp_Lin(gp_Pnt(0, 0, -0.03), gp_Dir(std::cos(a), std::sin(a), 0)),
                                              aPolyh);
  ASSERT_EQ(anI.NbSectionPoints(), 1);
  const Info anInfo = infoOf(anI.PntValue(1));
  EXPECT_EQ(anInfo.myType2, Intf_Face);
  EXPECT_EQ(anInfo.myIndex21, 1);
  EXPECT_NEAR(anInfo.myParam1, 2 * std::cos(aHalf) / std::cos(aHalf - a), 1e-12);
  // Lower, beyond the sag: nothing.
  anI.Perform(gp_Lin(gp_Pnt(0, 0, -0.2), gp_Dir(std::cos(a), std::sin(a), 0)), aPolyh);
  EXPECT_EQ(anI.NbSectionPoints(), 0);
}

// A line that meets the plane outside the grid but passes a border edge
// within the tolerance (the polyhedron's deflection, 1e-4) is reported on
// that edge, at the foot of the common perpendicular; a little farther
// away it is not.  The line rises at 45 degrees across the edge from
// (1, 0) to (2, 0), at distance d from it.
TEST(IntCurveSurface_TheInterferenceOfHInterTest, LinePassingABorderEdge)
{
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(plane(), 3, 3, 0.0, 0.0, 3.0, 3.0);
  ASSERT_EQ(aPolyh.DeflectionOverEstimation(), 1e-4);
  const gp_Dir aDir(0, 1, 1);
  for (const double aRatio : {0.5, 0.95, 0.999, 1.001, 1.05, 2.0})
  {
    SCOPED_TRACE(testing::Message() << "d = " << aRatio << " tolerance");
    const double h = aRatio * 1e-4 * std::sqrt(2.0);
    // The point of the line nearest the edge's line is (1.5, -h/2, h/2).
    const gp_Pnt                            aNearest(1.5, -h / 2, h / 2);
    const gp_Lin                            aLine(aNearest.Translated(-0.5 * gp_Vec(aDir)), aDir);
    IntCurveSurface_TheInterferenceOfHInter anI(aLine, aPolyh);
    if (aRatio > 1.0)
    {
      EXPECT_EQ(anI.NbSectionPoints(), 0);
      continue;
    }
    ASSERT_EQ(anI.NbSectionPoints(), 1);
    const Info anInfo = infoOf(anI.PntValue(1));
    EXPECT_EQ(anInfo.myType2, Intf_Edge);
    EXPECT_EQ(anInfo.myIndex21, 1 * 4 + 1); // grid points (1, 0) and (2, 0)
    EXPECT_EQ(anInfo.myIndex22, 2 * 4 + 1);
    EXPECT_NEAR(anI.PntValue(1).Pnt().Distance(gp_Pnt(1.5, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(anInfo.myParam1, 0.5, 1e-12);
  }
}

// On grids of several blocks and tiles of cells (11 x 7 and 6 x 13 cells of
// side 1 on z = 0, the last blocks and tiles not whole), a vertical polygon
// through any cell crosses the triangle holding its foot and no other: two
// points (one on each diagonal through the band), on triangle
// 2 (s NV + j) + 1, the lower-right half of cell (s, j), when x - s > y - j,
// else on the next one.
TEST(IntCurveSurface_TheInterferenceOfHInterTest, PolygonsThroughEveryCellOfALargerGrid)
{
  const int aGrids[2][2] = {{11, 7}, {6, 13}};
  for (const auto& aGrid : aGrids)
  {
    const int                                   NU = aGrid[0], NV = aGrid[1];
    const IntCurveSurface_ThePolyhedronOfHInter aPolyh(plane(), NU, NV, 0.0, 0.0, NU, NV);
    for (int s = 0; s < NU; ++s)
      for (int j = 0; j < NV; ++j)
        for (int aHalf = 0; aHalf < 2; ++aHalf)
        {
          SCOPED_TRACE(testing::Message() << NU << " x " << NV << " cell " << s << ", " << j << " half " << aHalf);
          const double x = s + (aHalf == 0 ? 0.7 : 0.2), y = j + (aHalf == 0 ? 0.2 : 0.7);
          const IntCurveSurface_TheInterferenceOfHInter anI(
              IntCurveSurface_ThePolygonOfHInter(vertical(x, y, 2.2), 5), aPolyh);
          ASSERT_EQ(anI.NbSectionPoints(), 2);
          for (int i = 1; i <= 2; ++i)
          {
            const Info anInfo = infoOf(anI.PntValue(i));
            EXPECT_EQ(anInfo.myIndex1, 2);
            EXPECT_EQ(anInfo.myType2, Intf_Face);
            EXPECT_EQ(anInfo.myIndex21, 2 * (s * NV + j) + 1 + aHalf);
            EXPECT_NEAR(anI.PntValue(i).Pnt().Distance(gp_Pnt(x, y, 0)), 0.0, 1e-12);
          }
        }
  }
}

// A polygon passing at distance d above the inner diagonal from grid point
// (1, 1) to (2, 2) (points 6 and 11, an edge of length sqrt 2), square to
// it, its points at 0, 0.5, 0.8, 1.4 and 2 along it, the nearest at 1:
// reported on that edge at its middle, the foot of the common
// perpendicular, and on segment 3 at 1/3 of it, when d is within the edge
// tolerance (twice the polyhedron's deflection, the polygon having none);
// not beyond it.  The segment's direction (1/2, -1/2, 1/sqrt 2) and the edge's
// (1, 1, 0)/sqrt 2 have the common perpendicular (1, -1, -sqrt 2)/2.
TEST(IntCurveSurface_TheInterferenceOfHInterTest, SegmentPassingADiagonalEdge)
{
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(plane(), 3, 3, 0.0, 0.0, 3.0, 3.0);
  const gp_Dir                                aDir(0.5, -0.5, std::sqrt(0.5));
  const gp_Vec                                aPerp(0.5, -0.5, -std::sqrt(0.5));
  for (const double aRatio : {0.3, 0.95, 1.05, 2.0})
  {
    SCOPED_TRACE(testing::Message() << "d = " << aRatio << " tolerance");
    // The line's polygon has no deflection but rounding.
    const double aTol     = 2 * aPolyh.DeflectionOverEstimation();
    const gp_Pnt aNearest = gp_Pnt(1.5, 1.5, 0).Translated(-aRatio * aTol * aPerp);
    TColStd_Array1OfReal aPars(1, 5);
    const double         aP[] = {0.0, 0.5, 0.8, 1.4, 2.0};
    for (int i = 1; i <= 5; ++i)
      aPars(i) = aP[i - 1];
    const IntCurveSurface_ThePolygonOfHInter aPolyg(
        new GeomAdaptor_HCurve(new Geom_Line(aNearest.Translated(-gp_Vec(aDir)), aDir), 0.0, 2.0), aPars);
    ASSERT_LT(aPolyg.DeflectionOverEstimation(), 1e-12);
    const IntCurveSurface_TheInterferenceOfHInter anI(aPolyg, aPolyh);
    int                                           aNbOnEdge = 0;
    for (int i = 1; i <= anI.NbSectionPoints(); ++i)
    {
      const Info anInfo = infoOf(anI.PntValue(i));
      if (anInfo.myType2 != Intf_Edge)
        continue;
      ++aNbOnEdge;
      EXPECT_EQ(anInfo.myIndex21, 6);
      EXPECT_EQ(anInfo.myIndex22, 11);
      EXPECT_NEAR(anI.PntValue(i).Pnt().Distance(gp_Pnt(1.5, 1.5, 0)), 0.0, 1e-12);
      EXPECT_EQ(anInfo.myIndex1, 3);
      EXPECT_NEAR(anInfo.myParam1, (1.0 - 0.8) / (1.4 - 0.8), 1e-12);
    }
    EXPECT_EQ(aNbOnEdge, aRatio < 1.0 ? 1 : 0);
  }
}
