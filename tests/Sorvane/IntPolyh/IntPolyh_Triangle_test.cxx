// Triangle deflections against closed forms, and refinement checked by the
// adjacency of the mesh, the area it covers and the orientation of its
// triangles.
#include "IntPolyh_MeshKit.hxx"

#include <Bnd_Box.hxx>
#include <Standard_OutOfRange.hxx>

using namespace IntPolyh_MeshKit;

namespace
{
void addPoint(IntPolyh_ArrayOfPoints& thePoints, const Handle(Adaptor3d_HSurface)& theS, const double u,
              const double v)
{
  const gp_Pnt P = theS->Value(u, v);
  thePoints.ChangeValue(thePoints.NbItems()).Set(P.X(), P.Y(), P.Z(), u, v);
  thePoints.IncrementNbItems();
}

double liveParamArea(const Mesh& theMesh, int& theNbNegative)
{
  double anArea = 0.0;
  theNbNegative = 0;
  for (int t = 0; t < theMesh.myTriangles.NbItems(); ++t)
  {
    const IntPolyh_Triangle& aT = theMesh.myTriangles.Value(t);
    if (!isLive(aT))
      continue;
    const double a = paramArea(theMesh, aT);
    anArea += a;
    theNbNegative += a < 0.0 ? 1 : 0;
  }
  return anArea;
}
} // namespace

// On the cylinder x = R cos u, y = R sin u, z = v the vertices (-a, 0),
// (a, 0), (-a, 1) lie in the plane x = R cos a; the surface point at the
// mean parameters (-a/3, 1/3) has x = R cos(a/3).
TEST(IntPolyh_Triangle, DeflectionAgainstClosedForms)
{
  const double R = 2.0;
  for (const double a : {0.05, 0.3, 1.0})
  {
    IntPolyh_ArrayOfPoints aPts(256);
    aPts.Init(3);
    const Handle(Adaptor3d_HSurface) aS = cylinder(R);
    addPoint(aPts, aS, -a, 0.0);
    addPoint(aPts, aS, a, 0.0);
    addPoint(aPts, aS, -a, 1.0);
    IntPolyh_Triangle T(0, 1, 2);
    T.TriangleDeflection(aS, aPts);
    EXPECT_NEAR(T.GetFleche(), R * (std::cos(a / 3.0) - std::cos(a)), 1e-13) << a;

    // Two degenerated points: 0 whatever the surface.
    aPts.ChangeValue(0).SetDegenerated(true);
    aPts.ChangeValue(2).SetDegenerated(true);
    T.TriangleDeflection(aS, aPts);
    EXPECT_EQ(T.GetFleche(), 0.0);
  }

  // On a plane: rounding only.  Flat triangles (collinear, and two
  // coincident points with no strictly longest side): 0.
  IntPolyh_ArrayOfPoints aPts(256);
  aPts.Init(8);
  const Handle(Adaptor3d_HSurface) aP = planeZ0();
  addPoint(aPts, aP, 0.1, 0.2);
  addPoint(aPts, aP, 3.7, 0.9);
  addPoint(aPts, aP, 1.3, 2.9);
  addPoint(aPts, aP, 7.3, 1.6); // on the line of points 0 and 1
  addPoint(aPts, aP, 0.1, 0.2);
  IntPolyh_Triangle T(0, 1, 2);
  T.TriangleDeflection(aP, aPts);
  EXPECT_LT(T.GetFleche(), 1e-14);
  const Handle(Adaptor3d_HSurface) aC = cylinder(1.0);
  for (const IntPolyh_Triangle& aFlat : {IntPolyh_Triangle(0, 1, 3), IntPolyh_Triangle(0, 4, 1)})
  {
    IntPolyh_Triangle F = aFlat;
    F.SetFleche(5.0);
    F.TriangleDeflection(aC, aPts); // the points are not on the cylinder
    EXPECT_EQ(F.GetFleche(), 0.0);
  }
}

TEST(IntPolyh_Triangle, LinksAndQueries)
{
  IntPolyh_ArrayOfEdges anEdges(256);
  anEdges.Init(4);
  anEdges.ChangeValue(0) = IntPolyh_Edge(4, 4, -1, -1);
  anEdges.ChangeValue(1) = IntPolyh_Edge(7, 4, 3, 8);
  anEdges.ChangeValue(2) = IntPolyh_Edge(4, 7, 5, 6);
  anEdges.SetNbItems(3);
  IntPolyh_Triangle T(1, 4, 7);
  T.SetEdgeandOrientation(2, anEdges);
  EXPECT_EQ(T.SecondEdge(), 1);
  EXPECT_EQ(T.SecondEdgeOrientation(), -1);
  T.SetEdgeandOrientation(1, anEdges); // no edge (1, 4): unchanged
  EXPECT_EQ(T.FirstEdge(), -1);
  EXPECT_EQ(T.GetNextTriangle2(3, 2, anEdges), 8);
  EXPECT_EQ(T.GetNextTriangle2(8, 2, anEdges), 3);
  EXPECT_EQ(T.GetNextTriangle2(8, 4, anEdges), -1);
  EXPECT_THROW(T.GetNextTriangle2(8, 1, anEdges), Standard_OutOfRange);
  EXPECT_EQ(T.GetEdgeNumber(0), 0);

  IntPolyh_ArrayOfTriangles aTris(256);
  aTris.Init(2);
  aTris.ChangeValue(0) = IntPolyh_Triangle(3, 5, 9);
  struct Case
  {
    int PT1, PT2, PT3, myAnswer;
  };
  for (const Case& c : {Case{3, 5, 1, 0}, Case{5, 3, 9, -1}, Case{9, 5, 1, 0}, Case{9, 3, 2, 0}, Case{9, 3, 5, -1},
                        Case{3, 4, 1, -1}})
    EXPECT_EQ(T.CheckCommonEdge(c.PT1, c.PT2, c.PT3, 0, aTris), c.myAnswer) << c.PT1 << c.PT2 << c.PT3;

  // The box of the triangle is enlarged by its deflection + 1e-6.
  IntPolyh_ArrayOfPoints aPts(256);
  aPts.Init(3);
  aPts.ChangeValue(0).Set(0, 0, 0, 0, 0);
  aPts.ChangeValue(1).Set(1, 0, 0, 0, 0);
  aPts.ChangeValue(2).Set(0, 1, 0, 0, 0);
  IntPolyh_Triangle B(0, 1, 2);
  B.SetFleche(0.1);
  Bnd_Box aNear, aFar;
  aNear.Update(1.05, 0, 0, 2, 1, 1);
  aFar.Update(1.2, 0, 0, 2, 1, 1);
  EXPECT_EQ(B.CompareBoxTriangle(aNear, aPts), 1);
  EXPECT_EQ(B.CompareBoxTriangle(aFar, aPts), 0);
}

TEST(IntPolyh_Triangle, MiddleRefinementSplitsLongestSideAndKeepsAdjacency)
{
  // Sides 1 and 2 of equal length, longer than side 3: side 3 is split.
  {
    Mesh aM;
    const Handle(Adaptor3d_HSurface) aS = planeZ0();
    aM.myPoints.Init(3);
    addPoint(aM.myPoints, aS, 0, 0);
    addPoint(aM.myPoints, aS, 1, 2);
    addPoint(aM.myPoints, aS, 2, 0);
    aM.myTriangles.Init(1);
    aM.myTriangles.ChangeValue(0) = IntPolyh_Triangle(0, 1, 2);
    aM.myTriangles.SetNbItems(1);
    aM.myEdges.Init(3);
    aM.myEdges.ChangeValue(0) = IntPolyh_Edge(0, 1, 0, -1);
    aM.myEdges.ChangeValue(1) = IntPolyh_Edge(1, 2, 0, -1);
    aM.myEdges.ChangeValue(2) = IntPolyh_Edge(0, 2, 0, -1);
    aM.myEdges.SetNbItems(3);
    aM.myTriangles.ChangeValue(0).LinkEdges2Triangle(aM.myEdges, 0, 1, 2);
    EXPECT_EQ(aM.myTriangles.Value(0).ThirdEdgeOrientation(), -1);
    aM.myTriangles.ChangeValue(0).MiddleRefinement(0, aS, aM.myPoints, aM.myTriangles, aM.myEdges);
    // On the boundary: 1 point, 2 triangles and 3 edges more.
    EXPECT_EQ(aM.myPoints.NbItems(), 4);
    EXPECT_EQ(aM.myTriangles.NbItems(), 3);
    EXPECT_EQ(aM.myEdges.NbItems(), 6);
    EXPECT_EQ(aM.myPoints.Value(3).X(), 1.0);
    EXPECT_EQ(aM.myPoints.Value(3).Y(), 0.0);
    EXPECT_EQ(aM.myTriangles.Value(0).GetFleche(), -1.0);
    EXPECT_EQ(aM.myTriangles.Value(0).IndiceIntersectionPossible(), 0);
    EXPECT_EQ(adjacencyFault(aM), "");
    // The triangle runs clockwise in the parameter plane: so do both
    // children.
    int aNbNeg = 0;
    EXPECT_NEAR(liveParamArea(aM, aNbNeg), -2.0, 1e-15);
    EXPECT_EQ(aNbNeg, 2);
  }

  // Inner splits on a grid, every side in turn: each adds 1 point, 4
  // triangles and 4 edges, the children of both triangles keep their
  // counter-clockwise order, and they cover the same area.
  for (const int aCase : {0, 1, 2})
  {
    Mesh                             aM;
    const Handle(Adaptor3d_HSurface) aS = planeZ0();
    grid(aM, aS, 3, 3, 0, 3, 0, 3);
    // Renumber the points of triangle 8 (cell (1, 1), lower half) so that
    // its diagonal, the longest side, is side aCase + 1.
    IntPolyh_Triangle& aT = aM.myTriangles.ChangeValue(8);
    const int          aP[3] = {aT.FirstPoint(), aT.SecondPoint(), aT.ThirdPoint()};
    // The diagonal of the lower half is its side 3 (points 3 and 1).
    const int r = (5 - aCase) % 3;
    aT.SetFirstPoint(aP[r]);
    aT.SetSecondPoint(aP[(r + 1) % 3]);
    aT.SetThirdPoint(aP[(r + 2) % 3]);
    for (int k = 1; k <= 3; ++k)
      aT.SetEdgeandOrientation(k, aM.myEdges);
    ASSERT_EQ(adjacencyFault(aM), "");
    const int aNbP = aM.myPoints.NbItems(), aNbT = aM.myTriangles.NbItems(), aNbE = aM.myEdges.NbItems();
    const int aNeighbour = aT.GetNextTriangle2(8, aCase + 1, aM.myEdges);
    ASSERT_EQ(aNeighbour, 9);
    aT.MiddleRefinement(8, aS, aM.myPoints, aM.myTriangles, aM.myEdges);
    EXPECT_EQ(aM.myPoints.NbItems(), aNbP + 1);
    EXPECT_EQ(aM.myTriangles.NbItems(), aNbT + 4);
    EXPECT_EQ(aM.myEdges.NbItems(), aNbE + 4);
    const IntPolyh_Point& aMid = aM.myPoints.Value(aNbP);
    EXPECT_NEAR(aMid.X(), 1.5, 1e-15);
    EXPECT_NEAR(aMid.Y(), 1.5, 1e-15);
    EXPECT_EQ(aM.myTriangles.Value(9).GetFleche(), -1.0);
    EXPECT_EQ(aM.myTriangles.Value(9).IndiceIntersectionPossible(), 0);
    EXPECT_EQ(adjacencyFault(aM), "") << "side " << aCase + 1;
    int aNbNeg = 0;
    EXPECT_NEAR(liveParamArea(aM, aNbNeg), 9.0, 1e-13);
    EXPECT_EQ(aNbNeg, 0) << "side " << aCase + 1;
    // Across a new inner edge, a new triangle sees another new triangle.
    for (int t = aNbT; t < aNbT + 4; ++t)
      for (int k = 1; k <= 3; ++k)
      {
        const int e = aM.myTriangles.Value(t).GetEdgeNumber(k);
        if (e >= aNbE)
        {
          const int n = aM.myTriangles.Value(t).GetNextTriangle2(t, k, aM.myEdges);
          EXPECT_TRUE(n >= aNbT && n < aNbT + 4 && n != t);
        }
      }
  }
}

// Repeated splitting of a plane grid: triangles split meanwhile as
// neighbours are not split again, so the mesh stays whole.
TEST(IntPolyh_Triangle, MultipleMiddleRefinementKeepsTheMeshWhole)
{
  for (const int aNbAffinages : {1, 2, 3, 6})
  {
    Mesh                             aM;
    const Handle(Adaptor3d_HSurface) aS = planeZ0();
    grid(aM, aS, 5, 5, 0, 5, 0, 5);
    const int aNbT = aM.myTriangles.NbItems();
    aM.myTriangles.ChangeValue(30).MultipleMiddleRefinement(aNbAffinages, 30, aS, aM.myPoints, aM.myTriangles,
                                                            aM.myEdges);
    if (aNbAffinages == 1)
    {
      EXPECT_EQ(aM.myTriangles.NbItems(), aNbT + 4);
    }
    EXPECT_GT(aM.myTriangles.NbItems(), aNbT + 4 * (aNbAffinages - 1));
    EXPECT_EQ(adjacencyFault(aM), "") << aNbAffinages;
    int aNbNeg = 0;
    EXPECT_NEAR(liveParamArea(aM, aNbNeg), 25.0, 1e-12) << aNbAffinages;
    EXPECT_EQ(aNbNeg, 0);
  }
}

// Splitting limited to a box on a cylinder, with a criterion that the scan
// reaches before its limit of 250 appended triangles: every appended
// triangle out of the box is set aside, every one in it that is still part
// of the mesh is within the criterion.  With a finer criterion the scan
// stops past the limit and ends.
TEST(IntPolyh_Triangle, MultipleMiddleRefinement2StaysInTheBox)
{
  for (const double aCriterion : {2e-3, 1e-6})
  {
    Mesh                             aM;
    const Handle(Adaptor3d_HSurface) aS = cylinder(1.0);
    grid(aM, aS, 4, 2, 0.0, 1.6, 0.0, 1.0);
    Bnd_Box aBox;
    aBox.Update(0.5, 0.5, 0.0, 1.0, 1.0, 0.5);
    const int aNbT = aM.myTriangles.NbItems();
    aM.myTriangles.ChangeValue(4).MultipleMiddleRefinement2(aCriterion, aBox, 4, aS, aM.myPoints, aM.myTriangles,
                                                            aM.myEdges);
    const int aNbNew = aM.myTriangles.NbItems() - aNbT;
    ASSERT_GT(aNbNew, 4);
    EXPECT_EQ(adjacencyFault(aM), "");
    for (int p = 0; p < aM.myPoints.NbItems(); ++p)
    {
      const IntPolyh_Point& P = aM.myPoints.Value(p);
      EXPECT_NEAR(P.X() * P.X() + P.Y() * P.Y(), 1.0, 1e-14);
    }
    if (aCriterion < 1e-3)
    {
      EXPECT_GT(aNbNew, 250);
      continue;
    }
    ASSERT_LT(aNbNew, 250);
    int aNbOut = 0, aNbIn = 0;
    for (int t = aNbT; t < aM.myTriangles.NbItems(); ++t)
    {
      const IntPolyh_Triangle& aT = aM.myTriangles.Value(t);
      if (!isLive(aT))
        continue;
      if (aT.CompareBoxTriangle(aBox, aM.myPoints) == 0)
      {
        ++aNbOut;
        EXPECT_EQ(aT.IndiceIntersectionPossible(), 0) << t;
      }
      else
      {
        ++aNbIn;
        EXPECT_LE(aT.GetFleche(), aCriterion) << t;
      }
    }
    EXPECT_GT(aNbOut, 0);
    EXPECT_GT(aNbIn, 0);
  }
}
