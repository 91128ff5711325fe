// Lines tangent to two curves, or to a curve through a point.
#include "Geom2dGcc_TestTools.hxx"

#include <GccAna_Lin2d2Tan.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Lin2d2Tan.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Geom2dGccTest;

namespace
{
// y = x^2 + 2 and y = -x^2 - 2 over x in [-2, 2].
Geom2dAdaptor_Curve upper()
{
  return Geom2dAdaptor_Curve(bezier({{-2, 6}, {0, -2}, {2, 6}}));
}

Geom2dAdaptor_Curve lower()
{
  return Geom2dAdaptor_Curve(bezier({{-2, -6}, {0, 2}, {2, -6}}));
}

const Geom2dAdaptor_Curve xAxis = line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));

// Every solution touches point Pk on argument k, and lies on it.
void expectOnSolutions(const Geom2dGcc_Lin2d2Tan& s, const std::vector<gp_Pnt2d>& p1,
                       const std::vector<gp_Pnt2d>& p2)
{
  ASSERT_EQ(s.NbSolutions(), static_cast<int>(p1.size()));
  std::vector<bool> used(p1.size(), false);
  for (int i = 1; i <= s.NbSolutions(); ++i)
  {
    double   ps, pa;
    gp_Pnt2d t1, t2;
    s.Tangency1(i, ps, pa, t1);
    s.Tangency2(i, ps, pa, t2);
    bool found = false;
    for (size_t k = 0; k < p1.size(); ++k)
      if (!used[k] && t1.Distance(p1[k]) < 1e-6 && t2.Distance(p2[k]) < 1e-6)
        used[k] = found = true;
    EXPECT_TRUE(found) << i;
    EXPECT_NEAR(s.ThisSolution(i).Distance(t1), 0.0, 1e-6);
    EXPECT_NEAR(s.ThisSolution(i).Distance(t2), 0.0, 1e-6);
  }
}
} // namespace

TEST(Geom2dGcc_Lin2d2Tan, CirclesGoToTheClosedForm)
{
  const gp_Circ2d c1 = circ(0.0, 0.0, 1.0), c2 = circ(5.0, 0.0, 2.0);
  const Geom2dGcc_Lin2d2Tan s(Geom2dGcc::Outside(circle(0.0, 0.0, 1.0)), Geom2dGcc::Unqualified(circle(5.0, 0.0, 2.0)),
                              1e-9, 0.3, 0.7);
  const GccAna_Lin2d2Tan a(GccEnt::Outside(c1), GccEnt::Unqualified(c2), 1e-9);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), a.NbSolutions());
  ASSERT_EQ(s.NbSolutions(), 2);
  for (int i = 1; i <= a.NbSolutions(); ++i)
  {
    EXPECT_EQ(s.ThisSolution(i).Location().X(), a.ThisSolution(i).Location().X());
    EXPECT_EQ(s.ThisSolution(i).Direction().Y(), a.ThisSolution(i).Direction().Y());
    double   p, q, r, t;
    gp_Pnt2d u, v;
    s.Tangency2(i, p, q, u);
    a.Tangency2(i, r, t, v);
    EXPECT_EQ(p, r);
    EXPECT_EQ(q, t);
  }
  EXPECT_THROW(Geom2dGcc_Lin2d2Tan(Geom2dGcc::Enclosed(circle(0, 0, 1)), gp_Pnt2d(3.0, 0.0), 1e-9),
               GccEnt_BadQualifier);
}

TEST(Geom2dGcc_Lin2d2Tan, SweepFindsEachCommonTangentOnce)
{
  // Common tangents of y = x^2 + 2 and y = -x^2 - 2: y = +-2 sqrt(2) x.
  const double r = std::sqrt(2.0);
  const Geom2dGcc_Lin2d2Tan s(Geom2dGcc::Unqualified(upper()), Geom2dGcc::Unqualified(lower()), 1e-8);
  ASSERT_TRUE(s.IsDone());
  expectOnSolutions(s, {gp_Pnt2d(r, 4.0), gp_Pnt2d(-r, 4.0)}, {gp_Pnt2d(-r, -4.0), gp_Pnt2d(r, -4.0)});

  // From the origin to y = x^2 + 2: tangency at x = +-sqrt(2).
  const Geom2dGcc_Lin2d2Tan p(Geom2dGcc::Unqualified(upper()), gp_Pnt2d(0.0, 0.0), 1e-8);
  ASSERT_TRUE(p.IsDone());
  expectOnSolutions(p, {gp_Pnt2d(r, 4.0), gp_Pnt2d(-r, 4.0)}, {gp_Pnt2d(0, 0), gp_Pnt2d(0, 0)});
  GccEnt_Position q1, q2;
  p.WhichQualifier(1, q1, q2);
  EXPECT_EQ(q1, GccEnt_unqualified);
  EXPECT_EQ(q2, GccEnt_noqualifier);
  double   ps, pa;
  gp_Pnt2d pt;
  p.Tangency2(2, ps, pa, pt);
  EXPECT_EQ(pa, 0.0);
}

TEST(Geom2dGcc_Lin2d2Tan, LineArgumentsGoThroughTheSweep)
{
  // The line y = 0 touches the circle centred (0, 1): it is the only answer,
  // found from many start pairs and kept once.
  const Geom2dGcc_Lin2d2Tan s(Geom2dGcc::Unqualified(xAxis), Geom2dGcc::Unqualified(circle(0.0, 1.0, 1.0)), 1e-6);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 1);
  EXPECT_NEAR(s.ThisSolution(1).Distance(gp_Pnt2d(0.0, 0.0)), 0.0, 1e-6);
  EXPECT_NEAR(std::abs(s.ThisSolution(1).Direction().Y()), 0.0, 1e-6);

  // No line touches y = 0 and the circle centred (0, 3), nor two parallel
  // lines; far along a line the residuals vanish numerically.
  const Geom2dGcc_Lin2d2Tan n1(Geom2dGcc::Unqualified(xAxis), Geom2dGcc::Unqualified(circle(0.0, 3.0, 1.0)), 1e-6);
  const Geom2dGcc_Lin2d2Tan n2(Geom2dGcc::Unqualified(xAxis),
                               Geom2dGcc::Unqualified(line(gp_Pnt2d(0.0, 1.0), gp_Dir2d(1.0, 0.0))), 1e-6);
  const Geom2dGcc_Lin2d2Tan n3(Geom2dGcc::Unqualified(xAxis), Geom2dGcc::Unqualified(circle(0.0, 3.0, 1.0)), 1e-6,
                               -1e5, M_PI / 2.0);
  for (const Geom2dGcc_Lin2d2Tan* n : {&n1, &n2, &n3})
  {
    EXPECT_FALSE(n->IsDone());
    EXPECT_EQ(n->NbSolutions(), 0);
  }
}

TEST(Geom2dGcc_Lin2d2Tan, OneStartAndErrors)
{
  const Geom2dGcc_Lin2d2Tan s(Geom2dGcc::Unqualified(upper()), Geom2dGcc::Unqualified(lower()), 1e-8, 0.8, 0.2);
  ASSERT_TRUE(s.IsDone());
  const double r = std::sqrt(2.0);
  expectOnSolutions(s, {gp_Pnt2d(r, 4.0)}, {gp_Pnt2d(-r, -4.0)});
  EXPECT_THROW(s.ThisSolution(0), Standard_OutOfRange);
  EXPECT_THROW(s.ThisSolution(2), Standard_OutOfRange);
  GccEnt_Position q1, q2;
  EXPECT_THROW(s.WhichQualifier(2, q1, q2), Standard_OutOfRange);

  // A negative tolerance accepts no iterative root.
  const Geom2dGcc_Lin2d2Tan neg(Geom2dGcc::Unqualified(upper()), Geom2dGcc::Unqualified(lower()), -1e-8);
  EXPECT_FALSE(neg.IsDone());
  double   ps, pa;
  gp_Pnt2d p;
  EXPECT_THROW(neg.Tangency1(1, ps, pa, p), StdFail_NotDone);
  EXPECT_THROW(Geom2dGcc_Lin2d2Tan(Geom2dGcc_QualifiedCurve(upper(), GccEnt_noqualifier), gp_Pnt2d(0, 0), 1e-6),
               GccEnt_BadQualifier);
}
