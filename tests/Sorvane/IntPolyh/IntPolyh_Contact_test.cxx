// Contacts of triangles and the start points of couples, on configurations
// whose answers are worked out by hand: crossing, touching, coplanar
// overlaps and disjoint triangles.
#include "IntPolyh_MeshKit.hxx"

#include <IntPolyh_MaillageAffinage.hxx>

#include <cmath>
#include <set>
#include <vector>

using namespace IntPolyh_MeshKit;

namespace
{
IntPolyh_Point pt(const double x, const double y, const double z, const double u = 0.0, const double v = 0.0)
{
  return IntPolyh_Point(x, y, z, u, v);
}

// A mesher whose own meshes are not used (the members under test read
// only their arguments).
IntPolyh_MaillageAffinage& anyMesher()
{
  static IntPolyh_MaillageAffinage aM(square(0), 2, 2, square(1), 2, 2, 0);
  return aM;
}

const double THE_NO_ANGLE = 7.0; // a value no cosine can take

TEST(IntPolyh_Contact, TriContactOnHandConfigurations)
{
  // P lies in z = 0 with normal (0, 0, 4).
  const IntPolyh_Point P[3] = {pt(0, 0, 0), pt(2, 0, 0), pt(0, 2, 0)};
  struct Case
  {
    const char*    myName;
    IntPolyh_Point myQ[3];
    int            myAnswer;
    double         myAngle;
  };
  const Case aCases[] = {
      {"vertical crossing", {pt(0.5, 0.5, -1), pt(0.5, 0.5, 1), pt(1.5, 0.5, 0)}, 1, 0.0},
      // Plane y + z = 0.5, normal (0, -2, -2).
      {"tilted crossing", {pt(0.3, -0.5, 1), pt(0.3, 1.5, -1), pt(1.3, 0.5, 0)}, 1, -1.0 / std::sqrt(2.0)},
      {"one shared vertex", {pt(2, 0, 0), pt(3, 0, 1), pt(3, 0, -1)}, 1, 0.0},
      {"one shared side", {pt(0, 0, 0), pt(2, 0, 0), pt(1, 0, 1)}, 1, 0.0},
      {"coplanar overlap, same order", {pt(0.5, 0.5, 0), pt(2.5, 0.5, 0), pt(0.5, 2.5, 0)}, 1, 1.0},
      {"coplanar overlap, reversed", {pt(0.5, 0.5, 0), pt(0.5, 2.5, 0), pt(2.5, 0.5, 0)}, 1, -1.0},
      // Boxes overlap on [1.5, 2] but x + y >= 3 on Q.
      {"coplanar apart", {pt(1.5, 1.5, 0), pt(3, 1.5, 0), pt(1.5, 3, 0)}, 0, THE_NO_ANGLE},
      // Boxes overlap; x + y >= 3.5 on Q, 2 at most on P.
      {"apart across the hypotenuse", {pt(2, 2, -1), pt(2, 2, 1), pt(3, 0.5, 0)}, 0, THE_NO_ANGLE},
      {"boxes apart", {pt(0, 0, 5), pt(2, 0, 5), pt(0, 2, 6)}, 0, THE_NO_ANGLE},
  };
  for (const Case& c : aCases)
  {
    double anAngle = THE_NO_ANGLE;
    EXPECT_EQ(c.myAnswer, anyMesher().TriContact(P[0], P[1], P[2], c.myQ[0], c.myQ[1], c.myQ[2], anAngle))
        << c.myName;
    EXPECT_NEAR(c.myAngle, anAngle, 1e-15) << c.myName;
    // The test is symmetric in the two triangles.
    anAngle = THE_NO_ANGLE;
    EXPECT_EQ(c.myAnswer, anyMesher().TriContact(c.myQ[0], c.myQ[1], c.myQ[2], P[0], P[1], P[2], anAngle))
        << c.myName;
  }

  // Three collinear points crossed by a proper triangle: they meet, with no
  // cosine.
  double anAngle = THE_NO_ANGLE;
  EXPECT_EQ(1, anyMesher().TriContact(pt(0, 0, 0), pt(1, 0, 0), pt(2, 0, 0), pt(1, -1, -1), pt(1, 1, -1),
                                      pt(1, 0, 1), anAngle));
  EXPECT_EQ(THE_NO_ANGLE, anAngle);
}

// Two equal planar grids of integer points: in a triangulation two closed
// triangles meet exactly when they share a vertex, which the test counts
// from the vertex positions.  The pairs are more than the 200 that the
// product rule of the capacity would allow for 32 x 32 triangles.
TEST(IntPolyh_Contact, TriangleCompareFindsEveryPairOfEqualGrids)
{
  const Handle(Adaptor3d_HSurface) aS =
      bilinear(gp_Pnt(0, 0, 0), gp_Pnt(0, 4, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 4, 0));
  IntPolyh_MaillageAffinage aM(aS, 5, 5, aS, 5, 5, 0);
  build(aM, false);

  const auto vertices = [&](const int theSurf, const int t) {
    const IntPolyh_Triangle&           aT = aM.GetArrayOfTriangles(theSurf)[t];
    const IntPolyh_ArrayOfPoints&      aP = aM.GetArrayOfPoints(theSurf);
    std::set<std::pair<double, double>> aSet;
    for (const int i : {aT.FirstPoint(), aT.SecondPoint(), aT.ThirdPoint()})
      aSet.insert({aP[i].X(), aP[i].Y()});
    return aSet;
  };
  const int n1 = aM.GetArrayOfTriangles(1).NbItems(), n2 = aM.GetArrayOfTriangles(2).NbItems();
  ASSERT_EQ(32, n1);
  std::vector<std::pair<int, int>> anExpected;
  for (int i = 0; i < n1; ++i)
    for (int j = 0; j < n2; ++j)
    {
      const auto a = vertices(1, i), b = vertices(2, j);
      for (const auto& p : a)
        if (b.count(p))
        {
          anExpected.emplace_back(i, j);
          break;
        }
    }
  ASSERT_GT(anExpected.size(), 200u);

  for (int aRun = 0; aRun < 2; ++aRun) // a second run starts afresh
  {
    ASSERT_EQ(int(anExpected.size()), aM.TriangleCompare());
    const IntPolyh_ArrayOfCouples& aC = aM.GetArrayOfCouples();
    ASSERT_EQ(int(anExpected.size()), aC.NbItems());
    for (int k = 0; k < aC.NbItems(); ++k)
    {
      EXPECT_EQ(anExpected[k].first, aC[k].FirstValue());
      EXPECT_EQ(anExpected[k].second, aC[k].SecondValue());
      EXPECT_EQ(1.0, aC[k].AngleValue()); // same plane, same winding
      EXPECT_EQ(0, aC[k].AnalyseFlagValue());
    }
    aM.GetArrayOfCouples().ChangeValue(0).SetAnalyseFlag(1);
  }
  for (int i = 0; i < n1; ++i)
    EXPECT_EQ(1, aM.GetArrayOfTriangles(1)[i].IndiceIntersection());
}

// Mesh 1 (z = 0): triangle 0 = (0,0,0) (1,1,0) (2,0,0), triangle 1 =
// (0,0,0) (2,0,0) (1,0,0), collinear.  Mesh 2 lies in x = 1.  Triangle 0
// of mesh 1 meets both triangles of mesh 2 at right angles, and the
// collinear one meets triangle 0 of mesh 2 at (1, 0, 0).
TEST(IntPolyh_Contact, EachCoupleHasItsOwnCosine)
{
  IntPolyh_MaillageAffinage aM(bilinear(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0)), 2, 2,
                               bilinear(gp_Pnt(1, -1, -1), gp_Pnt(1, -1, 1), gp_Pnt(1, 2, -1), gp_Pnt(1, 2, 1)), 2,
                               2, 0);
  build(aM, false);
  ASSERT_EQ(3, aM.TriangleCompare());
  const IntPolyh_ArrayOfCouples& aC = aM.GetArrayOfCouples();
  const int                      anExpected[3][2] = {{0, 0}, {0, 1}, {1, 0}};
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_EQ(anExpected[k][0], aC[k].FirstValue());
    EXPECT_EQ(anExpected[k][1], aC[k].SecondValue());
  }
  EXPECT_NEAR(0.0, aC[0].AngleValue(), 1e-15);
  EXPECT_NEAR(0.0, aC[1].AngleValue(), 1e-15);
  EXPECT_EQ(-2.0, aC[2].AngleValue()); // not the cosine of the pair before
}

// The triangle (0,0,0) (1,0,0) (1,1,0) with (u, v) = (x, y): the point
// P1 + alpha S1 + beta S2 is (alpha, beta).  Its sides carry the mesh edges
// 10, 11, 12 (side 2 reversed) on mesh 1 and 20, 21, 22 (side 1 reversed)
// on mesh 2.
struct Fixture
{
  IntPolyh_Point    P[3] = {pt(0, 0, 0, 0, 0), pt(1, 0, 0, 1, 0), pt(1, 1, 0, 1, 1)};
  IntPolyh_Point    S[3] = {P[1] - P[0], P[2] - P[1], P[0] - P[2]};
  IntPolyh_Point    N    = pt(0, 0, 1);
  IntPolyh_Triangle Tri1, Tri2;

  Fixture()
  {
    Tri1.SetFirstEdge(10, 1);
    Tri1.SetSecondEdge(11, -1);
    Tri1.SetThirdEdge(12, 1);
    Tri2.SetFirstEdge(20, -1);
    Tri2.SetSecondEdge(21, 1);
    Tri2.SetThirdEdge(22, 1);
  }

  // Edge e of the other triangle from A to B against this triangle, taken
  // on surface theSurf.
  int contact(const int theSurf, const int e, const IntPolyh_Point& A, const IntPolyh_Point& B,
              IntPolyh_StartPoint& SP1, IntPolyh_StartPoint& SP2) const
  {
    return anyMesher().TriangleEdgeContact2(theSurf, e, Tri1, Tri2, P[0], P[1], P[2], S[0], S[1], S[2], A, B,
                                            B - A, N, SP1, SP2);
  }
};

void expectAt(const IntPolyh_StartPoint& theSP, const double x, const double y, const double z,
              const char* theName)
{
  EXPECT_NEAR(x, theSP.X(), 1e-15) << theName;
  EXPECT_NEAR(y, theSP.Y(), 1e-15) << theName;
  EXPECT_NEAR(z, theSP.Z(), 1e-15) << theName;
}

TEST(IntPolyh_Contact, PiercingEdges)
{
  const Fixture f;
  struct Case
  {
    const char*    myName;
    int            mySurf, myEdge;
    IntPolyh_Point myA, myB;
    int            myAnswer;
    double         myX, myY;   // the point, on z = 0
    int            myEdgeT;    // edge field of the triangle's surface
    double         myLambdaT;  // and its position
    int            myEdgeO;    // edge field of the edge's surface
    double         myLambdaO;
  };
  // Edge 2 of mesh 2 (21, forward) for surface 1; edge 1 of mesh 1 (10,
  // forward) for surface 2.  Lambda 0.25 from A at z = -1 to B at z = 3.
  const Case aCases[] = {
      {"interior", 1, 2, pt(0.7, 0.2, -1, 5, 5), pt(0.7, 0.2, 3, 6, 7), 1, 0.7, 0.2, -2, -1.0, 21, 0.25},
      {"end A in the plane", 1, 2, pt(0.7, 0.2, 0, 5, 5), pt(0.7, 0.2, 1, 6, 7), 1, 0.7, 0.2, -2, -1.0, -1, -1.0},
      {"at vertex P2", 1, 2, pt(1, 0, -1), pt(1, 0, 3), 1, 1.0, 0.0, -1, -1.0, 21, 0.25},
      // Side 2 of mesh 1 is reversed, that of mesh 2 is not.
      {"on side 2, surface 1", 1, 2, pt(1, 0.3, -1), pt(1, 0.3, 3), 1, 1.0, 0.3, 11, 0.7, 21, 0.25},
      {"on side 2, surface 2", 2, 1, pt(1, 0.3, -1), pt(1, 0.3, 3), 1, 1.0, 0.3, 21, 0.3, 10, 0.25},
      {"on side 3", 1, 2, pt(0.4, 0.4, -1), pt(0.4, 0.4, 3), 1, 0.4, 0.4, 12, 0.6, 21, 0.25},
      {"alpha 1.5", 1, 2, pt(1.5, 0.2, -1), pt(1.5, 0.2, 3), 0, 0, 0, 0, 0, 0, 0},
      {"beta above alpha", 1, 2, pt(0.2, 0.7, -1), pt(0.2, 0.7, 3), 0, 0, 0, 0, 0, 0, 0},
      {"short of the plane", 1, 2, pt(0.7, 0.2, 1), pt(0.7, 0.2, 3), 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : aCases)
  {
    IntPolyh_StartPoint SP1, SP2;
    ASSERT_EQ(c.myAnswer, f.contact(c.mySurf, c.myEdge, c.myA, c.myB, SP1, SP2)) << c.myName;
    if (c.myAnswer == 0)
      continue;
    expectAt(SP1, c.myX, c.myY, 0.0, c.myName);
    const bool isOne = c.mySurf == 1;
    EXPECT_EQ(c.myEdgeT, isOne ? SP1.E1() : SP1.E2()) << c.myName;
    EXPECT_NEAR(c.myLambdaT, isOne ? SP1.Lambda1() : SP1.Lambda2(), 1e-15) << c.myName;
    EXPECT_EQ(c.myEdgeO, isOne ? SP1.E2() : SP1.E1()) << c.myName;
    EXPECT_NEAR(c.myLambdaO, isOne ? SP1.Lambda2() : SP1.Lambda1(), 1e-15) << c.myName;
    // Parameters of the triangle's surface: (x, y).
    EXPECT_NEAR(c.myX, isOne ? SP1.U1() : SP1.U2(), 1e-15) << c.myName;
    EXPECT_NEAR(c.myY, isOne ? SP1.V1() : SP1.V2(), 1e-15) << c.myName;
  }
  // Interior point: parameters of the edge's surface a quarter along it.
  IntPolyh_StartPoint SP1, SP2;
  f.contact(1, 2, pt(0.7, 0.2, -1, 5, 5), pt(0.7, 0.2, 3, 6, 7), SP1, SP2);
  EXPECT_NEAR(5.25, SP1.U2(), 1e-15);
  EXPECT_NEAR(5.5, SP1.V2(), 1e-15);
}

// A triangle far below the contact tolerance: no pair of its coordinates
// resolves a position, so there is no point.
TEST(IntPolyh_Contact, UnresolvedPositionGivesNoPoint)
{
  const IntPolyh_Point    P1 = pt(0, 0, 0), P2 = pt(1e-12, 0, 0, 1, 0), P3 = pt(1e-12, 1e-12, 0, 1, 1);
  const IntPolyh_Triangle T;
  IntPolyh_StartPoint     SP1, SP2;
  const IntPolyh_Point    A = pt(0.7e-12, 0.2e-12, -1), B = pt(0.7e-12, 0.2e-12, 1);
  EXPECT_EQ(0, anyMesher().TriangleEdgeContact2(1, 1, T, T, P1, P2, P3, P2 - P1, P3 - P2, P1 - P3, A, B, B - A,
                                                pt(0, 0, 1), SP1, SP2));
  EXPECT_EQ(0, anyMesher().TriangleEdgeContact(1, 1, P1, P2, P3, P2 - P1, P3 - P2, P1 - P3, A, B, B - A,
                                               pt(0, 0, 1), SP1, SP2));
}

TEST(IntPolyh_Contact, CoplanarEdges)
{
  const Fixture f;
  struct Case
  {
    const char*    myName;
    IntPolyh_Point myA, myB;
    int            myAnswer;
    double         myXY[2][2]; // the points
    int            myE1[2];    // their edge fields on mesh 1
    double         myL1[2];
  };
  const Case aCases[] = {
      // x = 0.6 crosses side 1 at (0.6, 0) and side 3 at (0.6, 0.6), 0.4 from
      // P3.
      {"side 1 to side 3", pt(0.6, -0.5, 0), pt(0.6, 1, 0), 2, {{0.6, 0}, {0.6, 0.6}}, {10, 12}, {0.6, 0.4}},
      // y = -x / 2 touches the triangle at P1 only, found by sides 1 and 3.
      {"through P1 only", pt(-0.5, 0.25, 0), pt(0.5, -0.25, 0), 1, {{0, 0}, {0, 0}}, {-1, 0}, {0.0, 0}},
      // Along side 2 on [0.25, 0.75]: its ends, side 2 of mesh 1 reversed.
      {"along side 2", pt(1, 0.25, 0, 0, 0), pt(1, 0.75, 0, 0, 1), 2, {{1, 0.75}, {1, 0.25}}, {11, 11}, {0.25, 0.75}},
      // From P2 away from P3: side 1 gives P2, side 2 (collinear) nothing.
      {"from P2 outwards", pt(1, 0, 0), pt(1, -1, 0), 1, {{1, 0}, {0, 0}}, {-1, 0}, {1.0, 0}},
      // Along side 1 past P2: the overlap [0.5, 1] of side 1, ends P2 and B.
      {"along side 1 past P2", pt(1.5, 0, 0, 3, 0), pt(0.5, 0, 0, 1, 0), 2, {{1, 0}, {0.5, 0}}, {-1, 10},
       {1.0, 0.5}},
  };
  for (const Case& c : aCases)
  {
    IntPolyh_StartPoint SP[2];
    ASSERT_EQ(c.myAnswer, f.contact(1, 2, c.myA, c.myB, SP[0], SP[1])) << c.myName;
    for (int i = 0; i < c.myAnswer; ++i)
    {
      expectAt(SP[i], c.myXY[i][0], c.myXY[i][1], 0.0, c.myName);
      EXPECT_NEAR(c.myXY[i][0], SP[i].U1(), 1e-15) << c.myName;
      EXPECT_NEAR(c.myXY[i][1], SP[i].V1(), 1e-15) << c.myName;
      EXPECT_EQ(c.myE1[i], SP[i].E1()) << c.myName << " point " << i;
      if (c.myE1[i] >= 0)
      {
        EXPECT_NEAR(c.myL1[i], SP[i].Lambda1(), 1e-15) << c.myName << " point " << i;
      }
    }
  }

  // Along side 2: ends of the edge itself, so mesh 2 sees vertices there.
  IntPolyh_StartPoint SP1, SP2;
  f.contact(1, 2, pt(1, 0.25, 0, 0, 0), pt(1, 0.75, 0, 0, 1), SP1, SP2);
  EXPECT_EQ(-1, SP1.E2());
  EXPECT_EQ(-1, SP2.E2());
  // Past P2: P2 is half-way along the edge (edge 21 forward), B its end.
  f.contact(1, 2, pt(1.5, 0, 0, 3, 0), pt(0.5, 0, 0, 1, 0), SP1, SP2);
  EXPECT_EQ(21, SP1.E2());
  EXPECT_NEAR(0.5, SP1.Lambda2(), 1e-15);
  EXPECT_NEAR(2.0, SP1.U2(), 1e-15);
  EXPECT_EQ(-1, SP2.E2());
}

// A side whose x component is all but zero: the position of the crossing
// along it is read on the whole side.
TEST(IntPolyh_Contact, CoplanarCrossingOfANearlyVerticalSide)
{
  const IntPolyh_Point P1 = pt(0, 0, 0, 0, 0), P2 = pt(1e-17, 1, 0, 0, 1), P3 = pt(-1, 1, 0, 1, 1);
  IntPolyh_Triangle    T1, T2;
  T1.SetFirstEdge(10, 1);
  T1.SetSecondEdge(11, 1);
  T1.SetThirdEdge(12, 1);
  const IntPolyh_Point A = pt(-1, 0.5, 0), B = pt(1, 0.5, 0);
  IntPolyh_StartPoint  SP[2];
  ASSERT_EQ(2, anyMesher().TriangleEdgeContact2(1, 1, T1, T2, P1, P2, P3, P2 - P1, P3 - P2, P1 - P3, A, B, B - A,
                                                pt(0, 0, 1), SP[0], SP[1]));
  // Side 1 at half-way (0, 0.5), side 3 at (-0.5, 0.5), half-way from P3.
  const IntPolyh_StartPoint& aOn1 = SP[0].E1() == 10 ? SP[0] : SP[1];
  EXPECT_EQ(10, aOn1.E1());
  EXPECT_NEAR(0.5, aOn1.Lambda1(), 1e-15);
  EXPECT_NEAR(0.5, aOn1.V1(), 1e-15);
  EXPECT_NEAR(0.0, aOn1.U1(), 1e-15);
}

TEST(IntPolyh_Contact, FirstVariantUsesLocalNumbers)
{
  const Fixture       f;
  IntPolyh_StartPoint SP1, SP2;
  const auto          contact = [&](const IntPolyh_Point& A, const IntPolyh_Point& B) {
    SP1 = SP2 = IntPolyh_StartPoint();
    return anyMesher().TriangleEdgeContact(1, 2, f.P[0], f.P[1], f.P[2], f.S[0], f.S[1], f.S[2], A, B, B - A,
                                           f.N, SP1, SP2);
  };
  ASSERT_EQ(1, contact(pt(0.7, 0.2, -1), pt(0.7, 0.2, 3)));
  expectAt(SP1, 0.7, 0.2, 0, "interior");
  EXPECT_EQ(2, SP1.E2());
  EXPECT_EQ(-2, SP1.E1());
  ASSERT_EQ(1, contact(pt(0.7, 0.0, 0), pt(0.7, 0.0, 1))); // end A on side 1
  EXPECT_EQ(0, SP1.E2());
  EXPECT_EQ(1, SP1.E1());
  EXPECT_NEAR(0.7, SP1.Lambda1(), 1e-15);
  ASSERT_EQ(1, contact(pt(1, 0, -1), pt(1, 0, 3))); // P2
  EXPECT_EQ(0, SP1.E1());
  EXPECT_NEAR(1.0, SP1.U1(), 1e-15);
  ASSERT_EQ(2, contact(pt(0.6, -0.5, 0), pt(0.6, 1, 0))); // coplanar, sides 1 and 3
  EXPECT_EQ(1, SP1.E1());
  EXPECT_EQ(3, SP2.E1());
  expectAt(SP2, 0.6, 0.6, 0, "side 3");
}

// Mesh 1: the square (2u, 2v, 0), triangle 0 where x <= y, triangle 1
// where y <= x.  Mesh 2: the plane x = 1.5, (1.5, 4u - 1, 2v - 1),
// triangle 0 above its diagonal (at z = 0: y <= 1), triangle 1 below it.
// The line of the two meshes is x = 1.5, z = 0.
struct Crossing
{
  IntPolyh_MaillageAffinage myM{bilinear(gp_Pnt(0, 0, 0), gp_Pnt(0, 2, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0)),
                                2,
                                2,
                                bilinear(gp_Pnt(1.5, -1, -1), gp_Pnt(1.5, -1, 1), gp_Pnt(1.5, 3, -1),
                                         gp_Pnt(1.5, 3, 1)),
                                2,
                                2,
                                0};
  Crossing() { build(myM, false); }
};

void expectOnLine(const IntPolyh_StartPoint& theSP, const double y, const char* theName)
{
  expectAt(theSP, 1.5, y, 0.0, theName);
  EXPECT_NEAR(0.75, theSP.U1(), 1e-15) << theName;
  EXPECT_NEAR(y / 2, theSP.V1(), 1e-15) << theName;
  EXPECT_NEAR((y + 1) / 4, theSP.U2(), 1e-15) << theName;
  EXPECT_NEAR(0.5, theSP.V2(), 1e-15) << theName;
}

TEST(IntPolyh_Contact, StartPointsOfCrossingTriangles)
{
  Crossing            c;
  IntPolyh_StartPoint SP1, SP2;
  // Triangle 1 of mesh 1 against triangle 0 of mesh 2: from (1.5, 0, 0),
  // where side y = 0 of mesh 1 pierces, to (1.5, 1, 0), where the
  // diagonal of mesh 2 pierces.
  ASSERT_EQ(2, c.myM.StartingPointsResearch2(1, 0, SP1, SP2));
  const bool isFirst0 = SP1.Y() < 0.5;
  expectOnLine(isFirst0 ? SP1 : SP2, 0.0, "y = 0");
  expectOnLine(isFirst0 ? SP2 : SP1, 1.0, "y = 1");
  for (const IntPolyh_StartPoint* aSP : {&SP1, &SP2})
  {
    EXPECT_EQ(1, aSP->T1());
    EXPECT_EQ(0, aSP->T2());
  }
  const IntPolyh_StartPoint& aOnDiagonal = isFirst0 ? SP2 : SP1;
  const IntPolyh_Triangle&   aT2         = c.myM.GetArrayOfTriangles(2)[0];
  // The diagonal is side 3 of triangle 0 of mesh 2 (third point to first).
  EXPECT_EQ(aT2.ThirdEdge(), aOnDiagonal.E2());

  // Across the diagonal of mesh 2: the walk enters triangle 1 of mesh 2 by
  // that point and leaves by (1.5, 1.5, 0) on the diagonal of mesh 1.
  IntPolyh_StartPoint aNext;
  ASSERT_EQ(1, c.myM.NextStartingPointsResearch2(1, 1, aOnDiagonal, aNext));
  expectOnLine(aNext, 1.5, "y = 1.5");
  EXPECT_EQ(1, aNext.T1());
  EXPECT_EQ(1, aNext.T2());
  EXPECT_EQ(c.myM.GetArrayOfTriangles(1)[1].FirstEdge(), aNext.E1());

  // No couple past the border of a mesh.
  IntPolyh_StartPoint anEnd;
  EXPECT_EQ(0, c.myM.NextStartingPointsResearch2(1, -1, aNext, anEnd));
  EXPECT_EQ(-1, anEnd.T2());
  EXPECT_EQ(1, anEnd.T1());

  // The first variant finds the same two points.
  IntPolyh_StartPoint SP3, SP4;
  ASSERT_EQ(2, c.myM.StartingPointsResearch(1, 0, SP3, SP4));
  EXPECT_NEAR(1.0, std::fabs(SP3.Y() - SP4.Y()), 1e-15);
}

TEST(IntPolyh_Contact, StartPointsOfEveryPair)
{
  Crossing c;
  // Pairs: (1, 0) on y in [0, 1], (1, 1) on [1, 1.5], (0, 1) on [1.5, 2];
  // (0, 0) do not meet (y >= 1.5 against y <= 1).
  ASSERT_EQ(3, c.myM.TriangleCompare());
  const int aNb = c.myM.TriangleComparePSP();
  const IntPolyh_ArrayOfStartPoints& aSP = c.myM.GetArrayOfStartPoints();
  ASSERT_EQ(aNb, aSP.NbItems());
  // Every pair has its two ends, each on the line.
  ASSERT_EQ(6, aNb);
  std::multiset<double> aYs;
  for (int i = 0; i < aNb; ++i)
  {
    EXPECT_NEAR(1.5, aSP[i].X(), 1e-15);
    EXPECT_NEAR(0.0, aSP[i].Z(), 1e-15);
    aYs.insert(std::round(aSP[i].Y() * 1e9) / 1e9);
  }
  EXPECT_EQ((std::multiset<double>{0.0, 1.0, 1.0, 1.5, 1.5, 2.0}), aYs);
  // A new comparison drops them.
  c.myM.TriangleCompare();
  EXPECT_EQ(0, c.myM.GetArrayOfStartPoints().NbItems());
}
// The diagonal of mesh 2 (plane x = 1.5) passes through (1.5, 0, 0), on
// side y = 0 of triangle 1 of mesh 1, which pierces the plane there: the
// two triangles touch at that one point, found by one test of each side
// and counted once.
TEST(IntPolyh_Contact, OnePointFoundTwiceCountsOnce)
{
  IntPolyh_MaillageAffinage aM(bilinear(gp_Pnt(0, 0, 0), gp_Pnt(0, 2, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0)), 2, 2,
                               bilinear(gp_Pnt(1.5, -1, -1), gp_Pnt(1.5, -1, 1), gp_Pnt(1.5, 3, -1),
                                        gp_Pnt(1.5, 1, 1)),
                               2, 2, 0);
  build(aM, false);
  IntPolyh_StartPoint SP1, SP2;
  ASSERT_EQ(1, aM.StartingPointsResearch2(1, 0, SP1, SP2));
  expectAt(SP1, 1.5, 0.0, 0.0, "touching point");
  EXPECT_EQ(aM.GetArrayOfTriangles(1)[1].ThirdEdge(), SP1.E1());
  EXPECT_EQ(1, SP1.T1());
  EXPECT_EQ(0, SP1.T2());
}
} // namespace
