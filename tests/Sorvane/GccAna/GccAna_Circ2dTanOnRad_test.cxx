// Circles of given radius centred on a line or a circle.  Every solution is
// checked for its radius, its centre on the locus and its tangency to the
// argument as its reported qualifier says, with the tangency point on both.
#include "GccAna_TestTools.hxx"

#include <GccAna_Circ2dTanOnRad.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <Standard_NegativeValue.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

using namespace GccAnaTest;

namespace
{
// Exercises the solver against circle, line and point arguments, with the centres held on a line
// or a circle. Most cases run checkAll, which verifies the geometry of the solutions and hands
// back their centres, and expectCentres then compares those with values worked out by hand, order
// included. The expected centres come from offsetting: around a circle of radius R1 they lie at
// distance |R1 - R| or R1 + R, beside a line at distance R on either side, and around a point at
// distance R. A solution is a place where such an offset curve meets the locus.
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }
gp_Lin2d  lin(double x, double y, double dx, double dy) { return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy)); }

// The two overloads let the checkAll template accept a line or a circle as locus.
double onLocus(const gp_Pnt2d& C, const gp_Lin2d& L) { return dist(C.XY(), L); }
double onLocus(const gp_Pnt2d& C, const gp_Circ2d& L) { return dist(C.XY(), L); }

// Checks every solution and returns the centres in order.
template <class Arg, class Locus>
std::vector<gp_XY> checkAll(const GccAna_Circ2dTanOnRad& S, const Arg& A, const Locus& On, double R)
{
  // Centres are gathered in solution order, so a caller can compare them index by index.
  std::vector<gp_XY> centres;
  for (int i = 1; i <= S.NbSolutions(); ++i)
  {
    const gp_Circ2d Sol = S.ThisSolution(i);
    EXPECT_NEAR(Sol.Radius(), R, 1e-12);
    double   pc, u, a;
    gp_Pnt2d c, t;
    S.CenterOn3(i, pc, c);
    EXPECT_NEAR(c.Distance(Sol.Location()), 0.0, 1e-12);
    EXPECT_NEAR(onLocus(c, On), 0.0, 1e-9);
    GccEnt_Position q;
    S.WhichQualifier(i, q);
    // The qualifier tested is the one the solver reports, not the one the caller asked for, so an
    // unqualified argument is checked against its resolved position.
    EXPECT_TRUE(touches(Sol, A, q, 1e-9)) << "solution " << i;
    // A solution equal to the argument touches it everywhere, so no single tangency point is
    // tested.
    if (!S.IsTheSame1(i))
    {
      S.Tangency1(i, u, a, t);
      EXPECT_NEAR(onArg(t, A), 0.0, 1e-9);
      EXPECT_NEAR(dist(t.XY(), Sol), 0.0, 1e-9);
    }
    centres.push_back(c.XY());
  }
  return centres;
}

void expectCentres(const std::vector<gp_XY>& got, std::initializer_list<gp_XY> want)
{
  // The sizes must agree before got[k] is read, otherwise the loop could index past the end.
  ASSERT_EQ(got.size(), want.size());
  size_t k = 0;
  for (const gp_XY& w : want)
  {
    EXPECT_NEAR(got[k].X(), w.X(), 1e-9) << k;
    EXPECT_NEAR(got[k].Y(), w.Y(), 1e-9) << k;
    ++k;
  }
}
} // namespace

TEST(GccAna_Circ2dTanOnRad, CircleOnALine)
{
  const gp_Circ2d C = circ(0, 0, 1);
  {
    // The offset radius is 1 + 2 = 3, which just touches the line y = 3 and so gives one centre
    // instead of two.
    GccAna_Circ2dTanOnRad S(GccEnt::Outside(C), lin(0, 3, 1, 0), 2, 1e-9);
    expectCentres(checkAll(S, C, lin(0, 3, 1, 0), 2), {{0, 3}});
    double   u, a;
    gp_Pnt2d t;
    S.Tangency1(1, u, a, t);
    EXPECT_NEAR(t.Y(), 1.0, 1e-12);
  }
  {
    // Unqualified, locus through the centre: offset radius 1 first (the
    // roots in increasing order), then 3.
    GccAna_Circ2dTanOnRad S(GccEnt::Unqualified(C), lin(0, 0, 1, 0), 2, 1e-9);
    expectCentres(checkAll(S, C, lin(0, 0, 1, 0), 2), {{-1, 0}, {1, 0}, {-3, 0}, {3, 0}});
    GccEnt_Position q;
    // Solutions 1 and 3 open the two offset pairs: at distance 1 the circle of radius 2 encloses
    // C, at distance 3 it lies outside.
    S.WhichQualifier(1, q);
    EXPECT_EQ(q, GccEnt_enclosing);
    S.WhichQualifier(3, q);
    EXPECT_EQ(q, GccEnt_outside);
  }
  {
    // A circle of radius 2 cannot lie inside one of radius 1. This counts as done with no
    // solution.
    GccAna_Circ2dTanOnRad N(GccEnt::Enclosed(C), lin(0, 3, 1, 0), 2, 1e-9);
    EXPECT_TRUE(N.IsDone());
    EXPECT_EQ(N.NbSolutions(), 0);
    // The offset 1 + 0.5 = 1.5 falls short of the line at distance 3; here the solver is expected
    // to be not done, unlike N above.
    GccAna_Circ2dTanOnRad F(GccEnt::Outside(C), lin(0, 3, 1, 0), 0.5, 1e-9);
    EXPECT_FALSE(F.IsDone());
  }
  // A skew locus and every qualifier: two solutions per offset radius.
  const gp_Lin2d L = lin(0.3, -0.2, 0.6, 0.8);
  // The locus passes 0.36 from the origin. The offsets are 1 and 5 for the unqualified row, then
  // 1, 1 and 5, so each of them crosses the line twice.
  const struct
  {
    GccEnt_QualifiedCirc q;
    int                  n;
  } rows[] = {{GccEnt::Unqualified(circ(0, 0, 3)), 4}, {GccEnt::Enclosed(circ(0, 0, 3)), 2},
              {GccEnt::Enclosing(circ(0, 0, 1)), 2},   {GccEnt::Outside(circ(0, 0, 3)), 2}};
  for (const auto& r : rows)
  {
    GccAna_Circ2dTanOnRad S(r.q, L, 2, 1e-9);
    EXPECT_EQ(S.NbSolutions(), r.n);
    checkAll(S, r.q.Qualified(), L, 2);
  }
}

TEST(GccAna_Circ2dTanOnRad, VerticalLocusWithALargeTolerance)
{
  // The locus x = 0 is solved for y whatever the tolerance: offsets 3 and 5
  // about (3, 0) give (0, 0) and (0, -4), (0, 4).
  const gp_Circ2d       C = circ(3, 0, 1);
  // The offset 4 - 1 = 3 touches the locus and yields one centre; 4 + 1 = 5 gives y^2 = 25 - 9 =
  // 16.
  GccAna_Circ2dTanOnRad S(GccEnt::Unqualified(C), lin(0, 0, 0, 1), 4, 1.5);
  expectCentres(checkAll(S, C, lin(0, 0, 0, 1), 4), {{0, 0}, {0, -4}, {0, 4}});
}

TEST(GccAna_Circ2dTanOnRad, TouchingConfigurations)
{
  // Enclosed, the locus through the centre, R = R1: the argument itself.
  const gp_Circ2d       C = circ(1, 1, 2);
  GccAna_Circ2dTanOnRad S(GccEnt::Enclosed(C), lin(0, 1, 1, 0), 2, 1e-9);
  ASSERT_EQ(S.NbSolutions(), 1);
  EXPECT_TRUE(S.IsTheSame1(1));
  double   u, a;
  gp_Pnt2d t, c;
  // Tangency1 must not raise here although the solution is the argument; the values it returns are
  // left unchecked.
  EXPECT_NO_THROW(S.Tangency1(1, u, a, t));
  S.CenterOn3(1, u, c);
  EXPECT_NEAR(c.Distance(gp_Pnt2d(1, 1)), 0.0, 1e-12);

  // The same with a zero tolerance.
  GccAna_Circ2dTanOnRad Z(GccEnt::Enclosed(circ(0, 0, 1)), lin(0, 0, 1, 0), 1, 0.0);
  ASSERT_EQ(Z.NbSolutions(), 1);
  EXPECT_TRUE(Z.IsTheSame1(1));
  // Unqualified, R = R1, locus through the centre: the centre at O1 is the
  // argument itself, the other offset gives two more.
  GccAna_Circ2dTanOnRad U(GccEnt::Unqualified(circ(0, 0, 1)), lin(0, 0, 1, 0), 1, 1e-9);
  // The offsets are 0 and 2: one centre at the origin and two at distance 2 from it.
  ASSERT_EQ(U.NbSolutions(), 3);
  EXPECT_TRUE(U.IsTheSame1(1));
  checkAll(U, circ(0, 0, 1), lin(0, 0, 1, 0), 1);
}

TEST(GccAna_Circ2dTanOnRad, LineArgument)
{
  const gp_Lin2d X = lin(0, 0, 1, 0), Y = lin(0, 0, 0, 1);
  // Outside a line means on its right. X runs towards +x, so the centre lies below it; the
  // enclosed side is above.
  GccAna_Circ2dTanOnRad O(GccEnt::Outside(X), Y, 2, 1e-9);
  expectCentres(checkAll(O, X, Y, 2), {{0, -2}});
  GccAna_Circ2dTanOnRad U(GccEnt::Unqualified(X), Y, 2, 1e-9);
  expectCentres(checkAll(U, X, Y, 2), {{0, -2}, {0, 2}});
  GccEnt_Position q;
  U.WhichQualifier(2, q);
  EXPECT_EQ(q, GccEnt_enclosed);
  // The locus y = 1 is parallel to X, while the centres must be 2 away from it, so none exists.
  GccAna_Circ2dTanOnRad P(GccEnt::Unqualified(X), lin(0, 1, -1, 0), 2, 1e-9);
  EXPECT_TRUE(P.IsDone());
  EXPECT_EQ(P.NbSolutions(), 0);

  const gp_Circ2d       On = circ(0, 0, 5);
  // The lines y = -1 and y = 1 each cut the locus of radius 5 twice; the outside pair comes first.
  GccAna_Circ2dTanOnRad C(GccEnt::Unqualified(X), On, 1, 1e-9);
  ASSERT_EQ(C.NbSolutions(), 4);
  const std::vector<gp_XY> c = checkAll(C, X, On, 1);
  EXPECT_NEAR(c[0].Y(), -1, 1e-12);
  EXPECT_NEAR(c[1].Y(), -1, 1e-12);
  EXPECT_NEAR(c[2].Y(), 1, 1e-12);
  EXPECT_NEAR(c[3].Y(), 1, 1e-12);
  // The centre would have to be at y = 1, but this locus only spans y = 4 to y = 14.
  EXPECT_EQ(GccAna_Circ2dTanOnRad(GccEnt::Enclosed(X), circ(0, 9, 5), 1, 1e-9).NbSolutions(), 0);
}

TEST(GccAna_Circ2dTanOnRad, PointArgument)
{
  const gp_Lin2d        X = lin(0, 0, 1, 0);
  GccAna_Circ2dTanOnRad On(gp_Pnt2d(0, 0), X, 1, 1e-9);
  expectCentres(checkAll(On, gp_Pnt2d(0, 0), X, 1), {{1, 0}, {-1, 0}});
  // The X axis of the solution follows the direction of the locus line, as the rotated case below
  // confirms with -Y.
  EXPECT_NEAR(On.ThisSolution(1).XAxis().Direction().X(), 1.0, 1e-12);
  GccAna_Circ2dTanOnRad Rot(gp_Pnt2d(0, 0), lin(0, 0, 0, -1), 1, 1e-9);
  EXPECT_NEAR(Rot.ThisSolution(1).XAxis().Direction().Y(), -1.0, 1e-12);
  expectCentres(checkAll(GccAna_Circ2dTanOnRad(gp_Pnt2d(0, 3), X, 3, 1e-9), gp_Pnt2d(0, 3), X, 3), {{0, 0}});
  GccAna_Circ2dTanOnRad Far(gp_Pnt2d(0, 5), X, 3, 1e-9);
  EXPECT_TRUE(Far.IsDone());
  EXPECT_EQ(Far.NbSolutions(), 0);
  // (x - 1)^2 + 4 = 9: x = 1 -/+ sqrt(5).
  expectCentres(checkAll(GccAna_Circ2dTanOnRad(gp_Pnt2d(1, 2), X, 3, 1e-9), gp_Pnt2d(1, 2), X, 3),
                {{1 - std::sqrt(5.0), 0}, {1 + std::sqrt(5.0), 0}});

  const gp_Circ2d Loc = circ(0, 0, 5);
  // The distance 10 equals 5 + 5, so the circles touch from outside at one centre.
  expectCentres(checkAll(GccAna_Circ2dTanOnRad(gp_Pnt2d(10, 0), Loc, 5, 1e-9), gp_Pnt2d(10, 0), Loc, 5), {{5, 0}});
  // The distance 1 equals 6 - 5, so they touch internally, on the far side of the locus.
  expectCentres(checkAll(GccAna_Circ2dTanOnRad(gp_Pnt2d(1, 0), Loc, 6, 1e-9), gp_Pnt2d(1, 0), Loc, 6), {{-5, 0}});
  EXPECT_EQ(GccAna_Circ2dTanOnRad(gp_Pnt2d(3, 0), Loc, 4, 1e-9).NbSolutions(), 2);
  checkAll(GccAna_Circ2dTanOnRad(gp_Pnt2d(3, 0), Loc, 4, 1e-9), gp_Pnt2d(3, 0), Loc, 4);
}

TEST(GccAna_Circ2dTanOnRad, CircleOnACircle)
{
  {
    const gp_Circ2d       C = circ(0, 0, 5), On = circ(1, 0, 1);
    // Centres lie 5 - 3 = 2 from the origin, and that circle touches the locus from outside at (2,
    // 0).
    GccAna_Circ2dTanOnRad S(GccEnt::Enclosed(C), On, 3, 1e-9);
    expectCentres(checkAll(S, C, On, 3), {{2, 0}});
    double   u, a;
    gp_Pnt2d t;
    S.Tangency1(1, u, a, t);
    EXPECT_NEAR(t.X(), 5.0, 1e-12);
  }
  {
    const gp_Circ2d       C = circ(3, 4, 2), On = circ(0, 0, 5);
    // The offset is 2 - 2 = 0 and the locus passes through (3, 4), so C itself is the solution.
    GccAna_Circ2dTanOnRad S(GccEnt::Enclosing(C), On, 2, 1e-9);
    ASSERT_EQ(S.NbSolutions(), 1);
    EXPECT_TRUE(S.IsTheSame1(1));
    double   u;
    gp_Pnt2d c;
    S.CenterOn3(1, u, c);
    EXPECT_NEAR(c.Distance(gp_Pnt2d(3, 4)), 0.0, 1e-12);
  }
  {
    const gp_Circ2d       C = circ(2, 1, 1), On = circ(0, 0, 4);
    // Only the offset circle of radius 2.5 reaches the locus; the one of
    // radius 0.5 lies inside it.
    GccAna_Circ2dTanOnRad S(GccEnt::Unqualified(C), On, 1.5, 1e-9);
    EXPECT_EQ(S.NbSolutions(), 2);
    checkAll(S, C, On, 1.5);
  }
  // Concentric, unqualified: the offset circles of radii 3 and 1 miss the
  // locus of radius 4.
  GccAna_Circ2dTanOnRad Conc(GccEnt::Unqualified(circ(0, 0, 1)), circ(0, 0, 4), 2, 1e-9);
  EXPECT_TRUE(Conc.IsDone());
  EXPECT_EQ(Conc.NbSolutions(), 0);
}

TEST(GccAna_Circ2dTanOnRad, Errors)
{
  const gp_Lin2d X = lin(0, 0, 1, 0);
  // Both the qualifier and the radius are bad here; the qualifier is reported first. The next case
  // shows the radius error with a valid qualifier.
  EXPECT_THROW(GccAna_Circ2dTanOnRad(GccEnt_QualifiedLin(X, GccEnt_enclosing), X, -1, 1e-9), GccEnt_BadQualifier);
  EXPECT_THROW(GccAna_Circ2dTanOnRad(GccEnt::Unqualified(X), lin(0, 0, 0, 1), -1, 1e-9), Standard_NegativeValue);
  EXPECT_THROW(GccAna_Circ2dTanOnRad(GccEnt_QualifiedCirc(circ(0, 0, 1), GccEnt_noqualifier), X, 1, 1e-9),
               GccEnt_BadQualifier);
  // A zero radius is accepted. The number of solutions is not pinned, hence the index taken from
  // NbSolutions.
  GccAna_Circ2dTanOnRad S(gp_Pnt2d(0, 0), X, 0, 1e-9);
  EXPECT_TRUE(S.IsDone());
  EXPECT_THROW(S.ThisSolution(0), Standard_OutOfRange);
  EXPECT_THROW(S.ThisSolution(S.NbSolutions() + 1), Standard_OutOfRange);
}
