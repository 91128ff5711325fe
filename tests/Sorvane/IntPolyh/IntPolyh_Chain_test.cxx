// Chaining of start points on two flat meshes: the square z = 0 on
// [0, 1] x [0, 1] and a vertical wall crossing it.  Both meshes lie in
// their planes, so every point of the intersection is exact, and the test
// computes all of them itself, as the crossings of the grid edges of each
// surface with the plane of the other.
#include "IntPolyh_MeshKit.hxx"

#include <IntPolyh_MaillageAffinage.hxx>

#include <gp_Vec.hxx>

#include <cmath>
#include <utility>
#include <vector>

using namespace IntPolyh_MeshKit;

namespace
{
// The flat patch P00 + u DU + v DV, u and v in [0, 1].
struct Flat
{
  gp_Pnt P00;
  gp_Vec DU, DV;

  gp_Pnt At(const double u, const double v) const { return P00.Translated(DU * u + DV * v); }

  Handle(Adaptor3d_HSurface) Surface() const
  {
    return bilinear(P00, At(0, 1), At(1, 0), At(1, 1));
  }

  double Height(const gp_Pnt& P) const { return gp_Vec(P00, P).Dot(DU.Crossed(DV)); }

  // The parameters of a point of the plane (from the Gram system).
  void Parameters(const gp_Pnt& P, double& u, double& v) const
  {
    const gp_Vec W(P00, P);
    const double a = DU.Dot(DU), b = DU.Dot(DV), c = DV.Dot(DV), p = W.Dot(DU), q = W.Dot(DV);
    const double d = a * c - b * b;
    u              = (p * c - q * b) / d;
    v              = (a * q - b * p) / d;
  }
};

const Flat THE_SQUARE = {gp_Pnt(0, 0, 0), gp_Vec(1, 0, 0), gp_Vec(0, 1, 0)};

// The plane x + 0.3 y = x0 over y in [y0, y1], z in [-0.5, 0.7] (so that
// z = 0 is on no grid line of a 5 x 5 mesh).
Flat wall(const double x0, const double y0, const double y1)
{
  const gp_Pnt P00(x0 - 0.3 * y0, y0, -0.5);
  return {P00, gp_Vec(-0.3 * (y1 - y0), y1 - y0, 0), gp_Vec(0, 0, 1.2)};
}

// Where the edges of the n x n grid of A (along U, along V and the rising
// diagonals, as the mesher cuts its cells) cross the plane of B inside B.
void crossings(const Flat& A, const int n, const Flat& B, std::vector<gp_Pnt>& thePoints)
{
  const double h = 1.0 / (n - 1);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (const auto& aStep : {std::make_pair(1, 0), std::make_pair(0, 1), std::make_pair(1, 1)})
      {
        if (i + aStep.first >= n || j + aStep.second >= n)
          continue;
        const gp_Pnt P = A.At(i * h, j * h), Q = A.At((i + aStep.first) * h, (j + aStep.second) * h);
        const double dP = B.Height(P), dQ = B.Height(Q);
        if (!(dP * dQ < 0.0))
          continue;
        const gp_Pnt X = P.Translated(gp_Vec(P, Q) * (dP / (dP - dQ)));
        double       u = 0.0, v = 0.0;
        B.Parameters(X, u, v);
        if (u > 0.0 && u < 1.0 && v > 0.0 && v < 1.0)
          thePoints.push_back(X);
      }
}

// All the points of the intersection of the square and the wall, once.
std::vector<gp_Pnt> expectedPoints(const Flat& theWall, const int n)
{
  std::vector<gp_Pnt> aRaw, aPoints;
  crossings(THE_SQUARE, n, theWall, aRaw);
  crossings(theWall, n, THE_SQUARE, aRaw);
  for (const gp_Pnt& P : aRaw)
  {
    bool isNew = true;
    for (const gp_Pnt& Q : aPoints)
      isNew = isNew && P.Distance(Q) > 1e-9;
    if (isNew)
      aPoints.push_back(P);
  }
  return aPoints;
}

gp_Pnt position(const IntPolyh_StartPoint& theSP)
{
  return gp_Pnt(theSP.X(), theSP.Y(), theSP.Z());
}

bool contains(const std::vector<gp_Pnt>& thePoints, const gp_Pnt& P)
{
  for (const gp_Pnt& Q : thePoints)
    if (P.Distance(Q) < 1e-9)
      return true;
  return false;
}

// The regular meshes of the square and the wall, n x n samples each, with
// their couples (not refined: rounding makes the flat triangles of the wall
// deviate from their plane by a few ulps, enough to split some).
struct Fixture
{
  Fixture(const Flat& theWall, const int n)
      : myWall(theWall), myM(THE_SQUARE.Surface(), n, n, theWall.Surface(), n, n, 0)
  {
    build(myM, false);
    myNbCouples = myM.TriangleCompare();
  }

  bool AllAnalysed()
  {
    for (int i = 0; i < myM.GetArrayOfCouples().NbItems(); ++i)
      if (myM.GetArrayOfCouples().Value(i).AnalyseFlagValue() != 1)
        return false;
    return true;
  }

  Flat                      myWall;
  IntPolyh_MaillageAffinage myM;
  int                       myNbCouples = 0;
};

// A wall in general position, and one whose grid line y = 0.5 meets the
// square's grid line y = 0.5 on the square: the point there lies on an
// edge of each mesh.  Either way the walks string every point into one
// line, ordered along it, and use up every couple.  So they do when the
// chaining starts from one of the two couples whose triangles only touch
// at that point: the line grows from it across its edge of mesh 1 forward
// and across its edge of mesh 2 backward; the other touching couple is
// then left to itself, and makes a line of that one point.
TEST(IntPolyh_Chain, OneCrossingMakesOneOrderedLine)
{
  struct Case
  {
    const char* myName;
    Flat        myWall;
    bool        isTouchingFirst;
  };
  const Case aCases[] = {{"general", wall(0.57, -0.21, 1.19), false},
                         {"edge on edge", wall(0.57, -0.3, 1.3), false},
                         {"from the touching couple", wall(0.57, -0.3, 1.3), true}};
  for (const Case& c : aCases)
  {
    Fixture aF(c.myWall, 5);
    ASSERT_GT(aF.myNbCouples, 0) << c.myName;
    gp_Pnt aTouchingPoint;
    if (c.isTouchingFirst)
    {
      // The couple with the single point on an edge of each mesh, moved to
      // the front.
      IntPolyh_ArrayOfCouples& aCouples = aF.myM.GetArrayOfCouples();
      int                      aTouching = -1;
      for (int i = 0; i < aCouples.NbItems() && aTouching < 0; ++i)
      {
        IntPolyh_StartPoint SP1, SP2;
        if (aF.myM.StartingPointsResearch2(aCouples.Value(i).FirstValue(), aCouples.Value(i).SecondValue(), SP1,
                                           SP2)
                == 1
            && SP1.E1() >= 0 && SP1.E2() >= 0)
        {
          aTouching      = i;
          aTouchingPoint = position(SP1);
        }
      }
      ASSERT_GT(aTouching, 0);
      std::swap(aCouples.ChangeValue(0), aCouples.ChangeValue(aTouching));
    }
    const int aNbLines = c.isTouchingFirst ? 2 : 1;
    const std::vector<gp_Pnt> anExpected = expectedPoints(c.myWall, 5);

    IntPolyh_ArrayOfSectionLines aLines(256);
    IntPolyh_ArrayOfStartPoints  aZones(256);
    aLines.Init(1000);
    aZones.Init(10000);
    EXPECT_EQ(aF.myM.StartPointsChain(aLines, aZones), 1) << c.myName;
    EXPECT_TRUE(aF.AllAnalysed()) << c.myName;
    EXPECT_EQ(aZones.NbItems(), 0) << c.myName;
    ASSERT_EQ(aLines.NbItems(), aNbLines) << c.myName;
    if (aNbLines == 2)
    {
      ASSERT_EQ(aLines.Value(1).NbStartPoints(), 1);
      EXPECT_LT(position(aLines.Value(1).Value(0)).Distance(aTouchingPoint), 1e-12);
    }
    const IntPolyh_SectionLine& aLine = aLines.Value(0);
    ASSERT_EQ(aLine.NbStartPoints(), static_cast<int>(anExpected.size())) << c.myName;
    const bool isRising = aLine.Value(0).Y() < aLine.Value(1).Y();
    for (int i = 0; i < aLine.NbStartPoints(); ++i)
    {
      const IntPolyh_StartPoint& aSP = aLine.Value(i);
      const gp_Pnt               P   = position(aSP);
      EXPECT_TRUE(contains(anExpected, P)) << c.myName << " " << i;
      if (i > 0)
      {
        EXPECT_EQ(aLine.Value(i - 1).Y() < aSP.Y(), isRising) << c.myName << " " << i;
      }
      EXPECT_NEAR(aSP.U1(), P.X(), 1e-12) << c.myName << " " << i;
      EXPECT_NEAR(aSP.V1(), P.Y(), 1e-12) << c.myName << " " << i;
      double u = 0.0, v = 0.0;
      c.myWall.Parameters(P, u, v);
      EXPECT_NEAR(aSP.U2(), u, 1e-12) << c.myName << " " << i;
      EXPECT_NEAR(aSP.V2(), v, 1e-12) << c.myName << " " << i;
      // The normals are perpendicular.
      EXPECT_NEAR(aSP.GetAngle(), 0.0, 1e-12) << c.myName << " " << i;
      EXPECT_EQ(aSP.ChainList(), 0) << c.myName << " " << i;
    }
    // From one boundary of the square to the other.
    EXPECT_NEAR(std::min(aLine.Value(0).Y(), aLine.Value(aLine.NbStartPoints() - 1).Y()), 0.0, 1e-12);
    EXPECT_NEAR(std::max(aLine.Value(0).Y(), aLine.Value(aLine.NbStartPoints() - 1).Y()), 1.0, 1e-12);
  }
}

// A wall through the vertex (0.5, 0.5) of the square: the points found
// there make a single tangent zone, and no line runs through it.  The
// caller's arrays were never initialised.
TEST(IntPolyh_Chain, PointAtAVertexIsOneTangentZone)
{
  const Flat aWall = wall(0.65, -0.21, 1.19);
  Fixture    aF(aWall, 5);
  std::vector<gp_Pnt> anExpected = expectedPoints(aWall, 5);
  if (!contains(anExpected, gp_Pnt(0.5, 0.5, 0.0)))
    anExpected.push_back(gp_Pnt(0.5, 0.5, 0.0));

  IntPolyh_ArrayOfSectionLines aLines(256);
  IntPolyh_ArrayOfStartPoints  aZones(256);
  aF.myM.StartPointsChain(aLines, aZones);
  EXPECT_TRUE(aF.AllAnalysed());
  ASSERT_EQ(aZones.NbItems(), 1);
  const IntPolyh_StartPoint& aZone = aZones.Value(0);
  EXPECT_LT(position(aZone).Distance(gp_Pnt(0.5, 0.5, 0.0)), 1e-12);
  EXPECT_NEAR(aZone.U1(), 0.5, 1e-12);
  EXPECT_NEAR(aZone.V1(), 0.5, 1e-12);
  EXPECT_EQ(aZone.E1(), -1);
  EXPECT_EQ(aZone.ChainList(), -1);

  std::vector<gp_Pnt> aFound = {position(aZone)};
  for (int k = 0; k < aLines.NbItems(); ++k)
  {
    const IntPolyh_SectionLine& aLine = aLines.Value(k);
    int                         aNbBelow = 0;
    for (int i = 0; i < aLine.NbStartPoints(); ++i)
    {
      const gp_Pnt P = position(aLine.Value(i));
      EXPECT_TRUE(contains(anExpected, P)) << k << " " << i;
      EXPECT_EQ(aLine.Value(i).ChainList(), k);
      aNbBelow += P.Y() < 0.5 ? 1 : 0;
      if (!contains(aFound, P))
        aFound.push_back(P);
    }
    EXPECT_TRUE(aNbBelow == 0 || aNbBelow == aLine.NbStartPoints()) << k;
  }
  EXPECT_EQ(aFound.size(), anExpected.size());
}

// Couples already analysed are never chained; a couple with no point
// leaves its line empty, and the next chaining fills that line.
TEST(IntPolyh_Chain, AnalysedCouplesAndEmptyLines)
{
  Fixture                  aF(wall(0.57, -0.21, 1.19), 5);
  IntPolyh_ArrayOfCouples& aCouples = aF.myM.GetArrayOfCouples();
  const int                n        = aCouples.NbItems();
  for (int i = 0; i < n; ++i)
    aCouples.ChangeValue(i).SetAnalyseFlag(1);

  IntPolyh_ArrayOfSectionLines aLines(256);
  IntPolyh_ArrayOfStartPoints  aZones(256);
  aLines.Init(1000);
  aZones.Init(10000);
  EXPECT_EQ(aF.myM.StartPointsChain(aLines, aZones), 1);
  EXPECT_EQ(aLines.NbItems(), 0);
  EXPECT_EQ(aZones.NbItems(), 0);

  // Triangle 0 of the wall lies below z = -0.2: no point.
  aCouples.ChangeValue(n) = IntPolyh_Couple(0, 0);
  aCouples.SetNbItems(n + 1);
  aF.myM.StartPointsChain(aLines, aZones);
  EXPECT_EQ(aCouples.Value(n).AnalyseFlagValue(), 1);
  ASSERT_EQ(aLines.NbItems(), 1);
  EXPECT_EQ(aLines.Value(0).NbStartPoints(), 0);

  for (int i = 0; i < n; ++i)
    aCouples.ChangeValue(i).SetAnalyseFlag(0);
  aF.myM.StartPointsChain(aLines, aZones);
  ASSERT_EQ(aLines.NbItems(), 1);
  EXPECT_EQ(aLines.Value(0).NbStartPoints(), static_cast<int>(expectedPoints(aF.myWall, 5).size()));
}

// One step of a walk entering a couple whose research finds two points
// other than the one the walk brings (a point said to lie on an edge that
// the line does not cross): the step answers that count, gives no point,
// and the couple is used up.  Points on no edge, or at a vertex, go
// nowhere.
TEST(IntPolyh_Chain, StepIntoACoupleWithTwoOtherPoints)
{
  Fixture                          aF(wall(0.57, -0.21, 1.19), 5);
  IntPolyh_ArrayOfCouples&         aCouples = aF.myM.GetArrayOfCouples();
  IntPolyh_SectionLine             aLine(10000);
  IntPolyh_ArrayOfStartPoints      aZones(256);
  for (const int aSurf : {1, 2})
  {
    // A couple of two points, and a side of its triangle on aSurf, inside
    // the mesh, on which neither lies.
    int aCouple = -1, anEdge = -1, aBeyond = -1;
    for (int i = 0; i < aCouples.NbItems() && aCouple < 0; ++i)
    {
      const IntPolyh_Couple& aC = aCouples.Value(i);
      if (aC.AnalyseFlagValue() == 1)
        continue;
      IntPolyh_StartPoint SP1, SP2;
      if (aF.myM.StartingPointsResearch2(aC.FirstValue(), aC.SecondValue(), SP1, SP2) != 2)
        continue;
      const int                t  = aSurf == 1 ? aC.FirstValue() : aC.SecondValue();
      const IntPolyh_Triangle& aT = aF.myM.GetArrayOfTriangles(aSurf).Value(t);
      for (int k = 1; k <= 3 && aCouple < 0; ++k)
      {
        const int            e   = aT.GetEdgeNumber(k);
        const IntPolyh_Edge& anE = aF.myM.GetArrayOfEdges(aSurf).Value(e);
        const int            n   = anE.FirstTriangle() == t ? anE.SecondTriangle() : anE.FirstTriangle();
        const int e1 = aSurf == 1 ? SP1.E1() : SP1.E2(), e2 = aSurf == 1 ? SP2.E1() : SP2.E2();
        if (n >= 0 && e != e1 && e != e2)
          aCouple = i, anEdge = e, aBeyond = n;
      }
    }
    ASSERT_GE(aCouple, 0) << aSurf;
    const IntPolyh_Couple& aC = aCouples.Value(aCouple);

    IntPolyh_StartPoint SP;
    SP.SetCoupleValue(aSurf == 1 ? aBeyond : aC.FirstValue(), aSurf == 1 ? aC.SecondValue() : aBeyond);
    (aSurf == 1 ? SP.SetEdge1(anEdge) : SP.SetEdge2(anEdge));
    SP.SetLambda1(0.5);
    SP.SetLambda2(0.5);
    IntPolyh_StartPoint aNext;
    aNext.SetXYZ(7, 7, 7);
    EXPECT_EQ(aF.myM.GetNextChainStartPoint(SP, aNext, aLine, aZones, Standard_False), 2) << aSurf;
    EXPECT_EQ(aC.AnalyseFlagValue(), 1) << aSurf;
    EXPECT_EQ(aNext.T1(), aC.FirstValue()) << aSurf;
    EXPECT_EQ(aNext.T2(), aC.SecondValue()) << aSurf;
    EXPECT_EQ(aNext.X(), 7.0) << aSurf;
    EXPECT_EQ(aNext.GetAngle(), -2.0) << aSurf;
    // The couple is used: a second step finds nothing.
    EXPECT_EQ(aF.myM.GetNextChainStartPoint(SP, aNext, aLine, aZones, Standard_False), 0) << aSurf;

    // Inside both triangles, or at a vertex: no step.
    for (const std::pair<int, int>& anEdges : {std::make_pair(-2, -2), std::make_pair(-1, anEdge),
                                              std::make_pair(anEdge, -1)})
    {
      SP.SetEdge1(anEdges.first);
      SP.SetEdge2(anEdges.second);
      EXPECT_EQ(aF.myM.GetNextChainStartPoint(SP, aNext, aLine, aZones, Standard_True), 0) << aSurf;
    }
  }
  EXPECT_EQ(aLine.NbStartPoints(), 0);
  EXPECT_EQ(aZones.NbItems(), 0);
}
} // namespace
