// Bisecting loci: every sampled point of every locus is the centre of a
// circle tangent to both arguments; the shapes and orders of the documented cases are
// checked against their closed forms.
#include "GccAna_TestTools.hxx"

#include <GccAna_Circ2dBisec.hxx>
#include <GccAna_CircLin2dBisec.hxx>
#include <GccAna_CircPnt2dBisec.hxx>
#include <GccAna_Lin2dBisec.hxx>
#include <GccAna_LinPnt2dBisec.hxx>
#include <GccAna_NoSolution.hxx>
#include <GccAna_Pnt2dBisec.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

using namespace GccAnaTest;

namespace
{
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }
// gp_Dir2d normalizes, so dx and dy need not form a unit vector but must not both be zero.
gp_Lin2d  lin(double x, double y, double dx, double dy) { return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy)); }

// Checks positions only; the number, kind, order and orientation of the loci are compared
// separately by the tests.
template <class A, class B> void expectEquidistant(const Handle_GccInt_Bisec& L, const A& a, const B& b)
{
  for (const gp_XY& P : sample(L))
    EXPECT_TRUE(isBisecting(P, a, b, 1e-9)) << "locus kind " << L->ArcType() << " at " << P.X() << "," << P.Y();
}
} // namespace

TEST(GccAna_Circ2dBisec, EveryLocusIsEquidistantAndCountsFollowThePosition)
{
  struct Row
  {
    gp_Circ2d c1, c2;
    int       n;
    // Rows with fewer than four loci leave the rest zero; only the first n entries are read.
    int       kinds[4];
  };
  // The distances from a locus point to the two centres have a constant sum or difference, equal
  // to the sum or difference of the radii. Compared with the centre distance d, a larger constant
  // gives an ellipse, a smaller one hyperbola branches, an equal one a line. Radii 2 and 1 at d =
  // 10 give 3 and 1, both smaller, hence four branches; at d = 3 the constant 3 turns one pair
  // into a line. Equal radii make the difference 0, and the perpendicular bisector replaces two
  // branches.
  const Row rows[] = {
    {circ(0, 0, 3), circ(0, 0, 1), 2, {GccInt_Cir, GccInt_Cir}},                 // concentric
    {circ(0, 0, 1), circ(0.5, 0.2, 5), 2, {GccInt_Ell, GccInt_Ell}},             // inside, swapped
    {circ(0, 0, 2), circ(1, 0, 1), 2, {GccInt_Ell, GccInt_Lin}},                 // internally tangent
    {circ(0, 0, 1), circ(1, 0, 1), 2, {GccInt_Lin, GccInt_Ell}},                 // secant, equal
    {circ(0, 0, 2), circ(2, 1, 1), 3, {GccInt_Hpr, GccInt_Hpr, GccInt_Ell}},     // secant
    {circ(0, 0, 1), circ(2, 0, 1), 2, {GccInt_Lin, GccInt_Lin}},                 // touching, equal
    {circ(0, 0, 2), circ(3, 0, 1), 3, {GccInt_Lin, GccInt_Hpr, GccInt_Hpr}},     // touching
    {circ(0, 0, 1), circ(4, 0, 1), 3, {GccInt_Lin, GccInt_Hpr, GccInt_Hpr}},     // apart, equal
    {circ(0, 0, 2), circ(10, 0, 1), 4, {GccInt_Hpr, GccInt_Hpr, GccInt_Hpr, GccInt_Hpr}},
  };
  for (const Row& r : rows)
  {
    GccAna_Circ2dBisec B(r.c1, r.c2);
    ASSERT_TRUE(B.IsDone());
    // Must stop the test on a mismatch, because the loop below indexes both the solutions and
    // kinds up to n.
    ASSERT_EQ(B.NbSolutions(), r.n);
    for (int i = 1; i <= r.n; ++i)
    {
      const Handle_GccInt_Bisec L = B.ThisSolution(i);
      // Solutions count from 1, the kinds array from 0.
      EXPECT_EQ(L->ArcType(), r.kinds[i - 1]);
      expectEquidistant(L, r.c1, r.c2);
    }
    EXPECT_THROW(B.ThisSolution(0), Standard_OutOfRange);
    EXPECT_THROW(B.ThisSolution(r.n + 1), Standard_OutOfRange);
  }
}

TEST(GccAna_Circ2dBisec, ShapesAndOrders)
{
  {
    // The radii add up to 3, so the major radius is 1.5; the foci are 1 apart, so the minor one is
    // sqrt(1.5^2 - 0.5^2) = sqrt(2). The line belongs to the difference 1, equal to the centre
    // distance, and is located at the first centre.
    GccAna_Circ2dBisec B(circ(0, 0, 2), circ(1, 0, 1)); // internally tangent
    const gp_Elips2d   E = B.ThisSolution(1)->Ellipse();
    EXPECT_NEAR(E.MajorRadius(), 1.5, 1e-12);
    EXPECT_NEAR(E.MinorRadius(), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(E.Axis().XDirection().X(), 1.0, 1e-12);
    EXPECT_NEAR(B.ThisSolution(2)->Line().Location().X(), 0.0, 1e-12);
  }
  {
    GccAna_Circ2dBisec B(circ(0, 0, 1), circ(1, 0, 1));
    const gp_Lin2d     L = B.ThisSolution(1)->Line();
    EXPECT_NEAR(L.Location().X(), 0.5, 1e-12);
    EXPECT_NEAR(L.Direction().Y(), -1.0, 1e-12);
    // Major radius 1 and half focal distance 0.5 give sqrt(1 - 0.25).
    EXPECT_NEAR(B.ThisSolution(2)->Ellipse().MinorRadius(), std::sqrt(0.75), 1e-12);
  }
  {
    GccAna_Circ2dBisec B(circ(0, 0, 1), circ(4, 0, 1));
    // Solution 1 is the perpendicular bisector. The other two are the branches of one hyperbola
    // with major radius (1 + 1) / 2 = 1 and half focal distance 2, hence minor radius sqrt(4 - 1),
    // told apart by their X direction.
    const gp_Hypr2d    H2 = B.ThisSolution(2)->Hyperbola(), H3 = B.ThisSolution(3)->Hyperbola();
    EXPECT_NEAR(H2.MajorRadius(), 1.0, 1e-12);
    EXPECT_NEAR(H2.MinorRadius(), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(H2.Axis().XDirection().X(), 1.0, 1e-12);
    EXPECT_NEAR(H3.Axis().XDirection().X(), -1.0, 1e-12);
  }
  {
    GccAna_Circ2dBisec B(circ(0, 0, 2), circ(10, 0, 1));
    // The order is fixed: first the pair from half the difference of the radii, (2 - 1) / 2, then
    // the pair from half the sum, (2 + 1) / 2, each with the branch along +X first.
    const double       major[] = {0.5, 0.5, 1.5, 1.5}, dir[] = {1, -1, 1, -1};
    for (int i = 1; i <= 4; ++i)
    {
      const gp_Hypr2d H = B.ThisSolution(i)->Hyperbola();
      EXPECT_NEAR(H.MajorRadius(), major[i - 1], 1e-12);
      EXPECT_NEAR(H.Axis().XDirection().X(), dir[i - 1], 1e-12);
    }
  }
  {
    // Identical circles have no separate locus curve: the computation is done, but with zero
    // solutions, so IsDone alone does not permit asking for solution 1.
    GccAna_Circ2dBisec B(circ(1, 1, 2), circ(1, 1, 2));
    EXPECT_TRUE(B.IsDone());
    EXPECT_EQ(B.NbSolutions(), 0);
    EXPECT_THROW(B.ThisSolution(1), Standard_OutOfRange);
  }
}

TEST(GccAna_CircLin2dBisec, ParabolasAndTheTouchingNormal)
{
  const gp_Lin2d X = lin(0, 0, 1, 0);
  struct Row
  {
    gp_Circ2d c;
    int       k1;
    double    v1, f1, a1, v2, f2, a2; // vertex y, focal, axis y of each parabola
  };
  // Each parabola has its focus at the circle's centre and as directrix the line shifted by the
  // radius to one side or the other. For centre y = 3 and radius 1 the directrices y = -1 and y =
  // 1 give vertices 1 and 2 and focals 2 and 1. When the circle touches the line, one directrix
  // passes through the focus and the parabola degenerates to the normal. When the centre lies on
  // the line, the two parabolas open in opposite directions.
  const Row rows[] = {{circ(0, 3, 1), GccInt_Par, 1, 2, 1, 2, 1, 1},
                      {circ(0, 1, 1), GccInt_Lin, 0, 0, 0, 0, 1, 1},
                      {circ(0, 0, 2), GccInt_Par, 1, 1, -1, -1, 1, 1}};
  for (const Row& r : rows)
  {
    GccAna_CircLin2dBisec B(r.c, X);
    ASSERT_EQ(B.NbSolutions(), 2);
    const Handle_GccInt_Bisec L1 = B.ThisSolution(1), L2 = B.ThisSolution(2);
    ASSERT_EQ(L1->ArcType(), r.k1);
    // In the touching row v1, f1 and a1 are placeholders and are not read.
    if (r.k1 == GccInt_Par)
    {
      EXPECT_NEAR(L1->Parabola().Position().Location().Y(), r.v1, 1e-12);
      EXPECT_NEAR(L1->Parabola().Focal(), r.f1, 1e-12);
      EXPECT_NEAR(L1->Parabola().Position().XDirection().Y(), r.a1, 1e-12);
    }
    else
      EXPECT_NEAR(L1->Line().Direction().Y(), 1.0, 1e-12);
    EXPECT_NEAR(L2->Parabola().Position().Location().Y(), r.v2, 1e-12);
    EXPECT_NEAR(L2->Parabola().Focal(), r.f2, 1e-12);
    EXPECT_NEAR(L2->Parabola().Position().XDirection().Y(), r.a2, 1e-12);
    expectEquidistant(L1, r.c, X);
    expectEquidistant(L2, r.c, X);
  }
  // A slanted line and a circle off the axes, where only equidistance is checked because the
  // table's values hold for the X axis.
  GccAna_CircLin2dBisec B(circ(2, -1, 0.5), lin(1, 1, 0.6, 0.8));
  expectEquidistant(B.ThisSolution(1), circ(2, -1, 0.5), lin(1, 1, 0.6, 0.8));
  expectEquidistant(B.ThisSolution(2), circ(2, -1, 0.5), lin(1, 1, 0.6, 0.8));
  EXPECT_THROW(B.ThisSolution(3), Standard_OutOfRange);
}

TEST(GccAna_CircPnt2dBisec, LociByPositionOfThePoint)
{
  const gp_Circ2d C = circ(0, 0, 2);
  {
    // With the point at the centre the locus is a concentric circle of half the radius.
    GccAna_CircPnt2dBisec B(C, gp_Pnt2d(0, 0));
    ASSERT_EQ(B.NbSolutions(), 1);
    EXPECT_NEAR(B.ThisSolution(1)->Circle().Radius(), 1.0, 1e-12);
  }
  {
    // For an inner point the distances to the centre and to the point add up to the radius 2:
    // major radius 1, foci at 0 and 1, minor radius sqrt(1 - 0.25).
    GccAna_CircPnt2dBisec B(C, gp_Pnt2d(1, 0));
    ASSERT_EQ(B.NbSolutions(), 1);
    const gp_Elips2d E = B.ThisSolution(1)->Ellipse();
    EXPECT_NEAR(E.Location().X(), 0.5, 1e-12);
    EXPECT_NEAR(E.MajorRadius(), 1.0, 1e-12);
    EXPECT_NEAR(E.MinorRadius(), std::sqrt(3.0) / 2.0, 1e-12);
    expectEquidistant(B.ThisSolution(1), C, gp_Pnt2d(1, 0));
  }
  {
    // For an outer point the difference of the distances is 2, so the major radius is 1; with foci
    // 4 apart the minor one is sqrt(4 - 1), and each branch is a solution.
    GccAna_CircPnt2dBisec B(C, gp_Pnt2d(4, 0), 1e-12);
    ASSERT_EQ(B.NbSolutions(), 2);
    EXPECT_NEAR(B.ThisSolution(1)->Hyperbola().Axis().XDirection().X(), 1.0, 1e-12);
    EXPECT_NEAR(B.ThisSolution(2)->Hyperbola().Axis().XDirection().X(), -1.0, 1e-12);
    EXPECT_NEAR(B.ThisSolution(1)->Hyperbola().MinorRadius(), std::sqrt(3.0), 1e-12);
    expectEquidistant(B.ThisSolution(1), C, gp_Pnt2d(4, 0));
    expectEquidistant(B.ThisSolution(2), C, gp_Pnt2d(4, 0));
  }
  {
    // On the circle (within the floor tolerance 1e-10, not the 1e-12 given).
    GccAna_CircPnt2dBisec B(C, gp_Pnt2d(2 + 5e-11, 0), 1e-12);
    ASSERT_EQ(B.NbSolutions(), 1);
    EXPECT_NEAR(B.ThisSolution(1)->Line().Direction().X(), -1.0, 1e-12);
    // The normal points towards the centre for a direct circle and away from it for a reversed
    // one, so the sense of the circle matters here.
    GccAna_CircPnt2dBisec Bi(C.Reversed(), gp_Pnt2d(2, 0));
    EXPECT_NEAR(Bi.ThisSolution(1)->Line().Direction().X(), 1.0, 1e-12);
  }
}

TEST(GccAna_Lin2dBisec, CrossingParallelAndIdentical)
{
  // Runs both argument orders: for this pair, swapping them changes neither the order nor the
  // directions of the bisectors.
  for (int order = 0; order < 2; ++order)
  {
    const gp_Lin2d    a = lin(0, 0, 1, 0), b = lin(0, 0, 0, 1);
    GccAna_Lin2dBisec B(order ? b : a, order ? a : b);
    ASSERT_EQ(B.NbSolutions(), 2);
    const double h = std::sqrt(0.5);
    EXPECT_NEAR(B.ThisSolution(1).Direction().X(), h, 1e-12);
    EXPECT_NEAR(B.ThisSolution(1).Direction().Y(), h, 1e-12);
    EXPECT_NEAR(B.ThisSolution(2).Direction().X(), -h, 1e-12);
    EXPECT_NEAR(B.ThisSolution(2).Direction().Y(), h, 1e-12);
  }
  {
    const gp_Lin2d    a = lin(1, 2, 0.6, 0.8), b = lin(-3, 0, 1, 0);
    GccAna_Lin2dBisec B(a, b);
    for (int i = 1; i <= 2; ++i)
    {
      const gp_Lin2d S = B.ThisSolution(i);
      for (double u = -3; u <= 3; u += 1.5)
      {
        const gp_XY P = S.Location().XY() + S.Direction().XY() * u;
        EXPECT_NEAR(dist(P, a), dist(P, b), 1e-12);
      }
      double   ps, pa;
      gp_Pnt2d p;
      // Returns the parameter on the bisector, the one on the second line, and the point. The
      // bisector starts at the crossing, so ps is 0; b starts at x = -3 along +X, so pa is x + 3.
      // Here the lines meet at x = -0.5 and pa is 2.5.
      B.Intersection2(i, ps, pa, p);
      EXPECT_NEAR(ps, 0.0, 1e-12);
      EXPECT_NEAR(p.Y(), 0.0, 1e-12);
      EXPECT_NEAR(pa, p.X() + 3.0, 1e-12);
    }
    EXPECT_THROW(B.ThisSolution(3), Standard_OutOfRange);
  }
  {
    GccAna_Lin2dBisec B(lin(0, 0, 1, 0), lin(5, 2, 1, 0));
    ASSERT_EQ(B.NbSolutions(), 1);
    EXPECT_NEAR(B.ThisSolution(1).Location().Y(), 1.0, 1e-12);
    // Coincident lines of opposite sense still yield one bisector, directed like the first
    // argument.
    GccAna_Lin2dBisec I(lin(0, 0, 1, 0), lin(3, 0, -1, 0));
    ASSERT_EQ(I.NbSolutions(), 1);
    EXPECT_NEAR(I.ThisSolution(1).Direction().X(), 1.0, 1e-12);
  }
}

TEST(GccAna_LinPnt2dBisec, ParabolaOrNormal)
{
  const gp_Lin2d X = lin(0, 0, 1, 0);
  {
    // The point is the focus and the line the directrix: the vertex lies halfway, at y = 1, and
    // the axis points from the line to the point.
    GccAna_LinPnt2dBisec B(X, gp_Pnt2d(0, 2));
    const gp_Parab2d     P = B.ThisSolution()->Parabola();
    EXPECT_NEAR(P.Position().Location().Y(), 1.0, 1e-12);
    EXPECT_NEAR(P.Position().XDirection().Y(), 1.0, 1e-12);
    EXPECT_NEAR(P.Focal(), 1.0, 1e-12);
    // Repeated calls hand out the same object, not a new one each time.
    EXPECT_EQ(B.ThisSolution().get(), B.ThisSolution().get());
  }
  {
    GccAna_LinPnt2dBisec B(X, gp_Pnt2d(0, -2));
    EXPECT_NEAR(B.ThisSolution()->Parabola().Position().Location().Y(), -1.0, 1e-12);
    EXPECT_NEAR(B.ThisSolution()->Parabola().Position().XDirection().Y(), -1.0, 1e-12);
    expectEquidistant(B.ThisSolution(), X, gp_Pnt2d(0, -2));
  }
  // A point on the line leaves no parabola; the locus is the normal through it.
  GccAna_LinPnt2dBisec B(X, gp_Pnt2d(5, 0));
  EXPECT_NEAR(B.ThisSolution()->Line().Location().X(), 5.0, 1e-12);
  EXPECT_NEAR(B.ThisSolution()->Line().Direction().Y(), 1.0, 1e-12);
}

TEST(GccAna_Pnt2dBisec, PerpendicularBisector)
{
  // The direction is that from the first point to the second turned by +90 degrees, so swapping
  // the points reverses it.
  GccAna_Pnt2dBisec B(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)), S(gp_Pnt2d(2, 0), gp_Pnt2d(0, 0));
  EXPECT_NEAR(B.ThisSolution().Location().X(), 1.0, 1e-12);
  EXPECT_NEAR(B.ThisSolution().Direction().Y(), 1.0, 1e-12);
  EXPECT_NEAR(S.ThisSolution().Direction().Y(), -1.0, 1e-12);
  // Points this close count as coincident: the computation is done without a solution, so
  // HasSolution has to be asked before ThisSolution.
  GccAna_Pnt2dBisec N(gp_Pnt2d(0, 0), gp_Pnt2d(1e-11, 0));
  EXPECT_TRUE(N.IsDone());
  EXPECT_FALSE(N.HasSolution());
  EXPECT_THROW(N.ThisSolution(), GccAna_NoSolution);
}
