// Non-finite input at the fronts of the curve solvers: every front is done
// on a finite set of arguments, and a NaN or an infinity put into any one
// number it reads (a coordinate or radius of a curve, a pole of a general
// curve, a point, the radius, the tolerance, the angle, a start parameter)
// leaves it not done, without raising.  A negative radius still raises
// first; finite input still gives the circles and lines worked out by hand.
#include "Geom2dGcc_TestTools.hxx"

#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d2TanOn.hxx>
#include <Geom2dGcc_Circ2d2TanRad.hxx>
#include <Geom2dGcc_Circ2d3Tan.hxx>
#include <Geom2dGcc_Circ2dTanCen.hxx>
#include <Geom2dGcc_Circ2dTanOnRad.hxx>
#include <Geom2dGcc_Lin2d2Tan.hxx>
#include <Geom2dGcc_Lin2dTanObl.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Standard_NegativeValue.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace Geom2dGccTest;

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

gp_Lin2d lin(double x, double y, double dx, double dy) { return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy)); }

// The numbers of the input a front may read, each spoilt on its own.  A
// "pole" spoil puts a general curve (a cubic Bezier) with one non-finite
// pole in place of that curve argument.
enum Spoil
{
  C1x, C1r, C2x, C2r, C3x, C3r, Lo, Ld, P1, P2, P3, OnLo, OnLd, OnCx, OnCr, R, Tol, Ang, U1, U2, U3, UOn,
  C1pole, C2pole, C3pole, OnPole
};

const char* name(Spoil s)
{
  static const char* names[] = {
    "circle 1 centre", "circle 1 radius", "circle 2 centre", "circle 2 radius", "circle 3 centre",
    "circle 3 radius", "line origin", "line direction", "point 1", "point 2", "point 3", "centre line origin",
    "centre line direction", "centre circle centre", "centre circle radius", "radius", "tolerance", "angle",
    "start 1", "start 2", "start 3", "start on the centre curve", "pole of curve 1", "pole of curve 2",
    "pole of curve 3", "pole of the centre curve"};
  return names[s];
}

// Finite arguments on which every front below is done: three circles, a
// line, three points, a centre line and a centre circle, a radius, a
// tolerance, an angle and start parameters.
struct Input
{
  gp_Circ2d c[3] = {circ(0, 0, 1), circ(4, 0, 1), circ(2, 3, 0.5)};
  gp_Lin2d  l    = lin(0, -3, 1, 0);
  gp_Pnt2d  p[3] = {gp_Pnt2d(1, 2), gp_Pnt2d(-2, 1), gp_Pnt2d(3, -2)};
  gp_Lin2d  onL  = lin(0, 0, 0.3, 1);
  gp_Circ2d onC  = circ(1, 1, 3);
  double    r = 1.5, tol = 1e-7, ang = 0.5, u[3] = {0.1, 0.2, 0.3}, uOn = 0.4;
  // The argument replaced by a general curve (0 to 2: circle k + 1, 3: the
  // centre curve), and the value of its spoilt pole.
  int    general = -1;
  double pole    = 0.0;

  Geom2dAdaptor_Curve spoilt() const { return Geom2dAdaptor_Curve(bezier({{-1, -1}, {0, 2}, {pole, 0}, {2, 1}})); }
  Geom2dGcc_QualifiedCurve qc(int k) const
  {
    return Geom2dGcc::Unqualified(general == k ? spoilt() : Geom2dAdaptor_Curve(new Geom2d_Circle(c[k])));
  }
  Geom2dGcc_QualifiedCurve ql() const { return Geom2dGcc::Unqualified(Geom2dAdaptor_Curve(new Geom2d_Line(l))); }
  Geom2dAdaptor_Curve      onLine() const { return general == 3 ? spoilt() : Geom2dAdaptor_Curve(new Geom2d_Line(onL)); }
  Geom2dAdaptor_Curve onCircle() const { return general == 3 ? spoilt() : Geom2dAdaptor_Curve(new Geom2d_Circle(onC)); }
  Handle(Geom2d_Point) pt(int k) const { return new Geom2d_CartesianPoint(p[k]); }
};

// A circle cannot be given a NaN radius (gp_Circ2d refuses it): radii are
// spoilt with an infinity only.
std::vector<double> values(Spoil s)
{
  if (s == C1r || s == C2r || s == C3r || s == OnCr)
    return {kInf};
  return {kNaN, kInf, -kInf};
}

void apply(Input& in, Spoil s, double v)
{
  const auto centre = [v](gp_Circ2d& c) { c.SetLocation(gp_Pnt2d(v, c.Location().Y())); };
  const auto origin = [v](gp_Lin2d& l) { l.SetLocation(gp_Pnt2d(l.Location().X(), v)); };
  // gp_Dir2d keeps NaN components (an infinite one normalises to NaN).
  const auto dir = [v](gp_Lin2d& l) { l.SetDirection(gp_Dir2d(v, 1.0)); };
  const auto general = [&in, v](int k) {
    in.general = k;
    in.pole    = v;
  };
  switch (s)
  {
    case C1x: centre(in.c[0]); break;
    case C2x: centre(in.c[1]); break;
    case C3x: centre(in.c[2]); break;
    case C1r: in.c[0].SetRadius(v); break;
    case C2r: in.c[1].SetRadius(v); break;
    case C3r: in.c[2].SetRadius(v); break;
    case Lo: origin(in.l); break;
    case Ld: dir(in.l); break;
    case P1: in.p[0].SetX(v); break;
    case P2: in.p[1].SetY(v); break;
    case P3: in.p[2].SetX(v); break;
    case OnLo: origin(in.onL); break;
    case OnLd: dir(in.onL); break;
    case OnCx: centre(in.onC); break;
    case OnCr: in.onC.SetRadius(v); break;
    case R: in.r = v; break;
    case Tol: in.tol = v; break;
    case Ang: in.ang = v; break;
    case U1: in.u[0] = v; break;
    case U2: in.u[1] = v; break;
    case U3: in.u[2] = v; break;
    case UOn: in.uOn = v; break;
    case C1pole: general(0); break;
    case C2pole: general(1); break;
    case C3pole: general(2); break;
    case OnPole: general(3); break;
  }
}

struct Front
{
  const char*                       name;
  std::function<bool(const Input&)> done;
  std::vector<Spoil>                reads;
};

std::vector<Front> fronts()
{
  using I = const Input&;
  return {
    {"Circ2d2TanOn curves",
     [](I in) {
       return Geom2dGcc_Circ2d2TanOn(in.qc(0), in.qc(1), in.onLine(), in.tol, in.u[0], in.u[1], in.uOn).IsDone();
     },
     {C1x, C1r, C2x, C2r, OnLo, OnLd, Tol, U1, U2, UOn, C1pole, C2pole, OnPole}},
    {"Circ2d2TanOn curve and point",
     [](I in) { return Geom2dGcc_Circ2d2TanOn(in.qc(0), in.pt(0), in.onCircle(), in.tol, in.u[0], in.uOn).IsDone(); },
     {C1x, C1r, P1, OnCx, OnCr, Tol, U1, UOn, C1pole, OnPole}},
    {"Circ2d2TanOn points", [](I in) { return Geom2dGcc_Circ2d2TanOn(in.pt(0), in.pt(1), in.onLine(), in.tol).IsDone(); },
     {P1, P2, OnLo, OnLd, Tol, OnPole}},

    {"Circ2d2TanRad curves", [](I in) { return Geom2dGcc_Circ2d2TanRad(in.qc(0), in.ql(), in.r, in.tol).IsDone(); },
     {C1x, C1r, Lo, Ld, R, Tol, C1pole}},
    {"Circ2d2TanRad curve and point",
     [](I in) { return Geom2dGcc_Circ2d2TanRad(in.qc(0), in.pt(0), in.r, in.tol).IsDone(); },
     {C1x, C1r, P1, R, Tol, C1pole}},
    {"Circ2d2TanRad points", [](I in) { return Geom2dGcc_Circ2d2TanRad(in.pt(0), in.pt(1), in.r, in.tol).IsDone(); },
     {P1, P2, R, Tol}},

    {"Circ2d3Tan curves",
     [](I in) {
       return Geom2dGcc_Circ2d3Tan(in.qc(0), in.qc(1), in.qc(2), in.tol, in.u[0], in.u[1], in.u[2]).IsDone();
     },
     {C1x, C1r, C2x, C2r, C3x, C3r, Tol, U1, U2, U3, C1pole, C2pole, C3pole}},
    {"Circ2d3Tan two curves and a point",
     [](I in) { return Geom2dGcc_Circ2d3Tan(in.qc(0), in.ql(), in.pt(0), in.tol, in.u[0], in.u[1]).IsDone(); },
     {C1x, C1r, Lo, Ld, P1, Tol, U1, U2, C1pole}},
    {"Circ2d3Tan a curve and two points",
     [](I in) { return Geom2dGcc_Circ2d3Tan(in.qc(0), in.pt(0), in.pt(1), in.tol, in.u[0]).IsDone(); },
     {C1x, C1r, P1, P2, Tol, U1, C1pole}},
    {"Circ2d3Tan points", [](I in) { return Geom2dGcc_Circ2d3Tan(in.pt(0), in.pt(1), in.pt(2), in.tol).IsDone(); },
     {P1, P2, P3, Tol}},

    {"Circ2dTanCen", [](I in) { return Geom2dGcc_Circ2dTanCen(in.qc(0), in.pt(0), in.tol).IsDone(); },
     {C1x, C1r, P1, Tol, C1pole}},

    {"Circ2dTanOnRad curve", [](I in) { return Geom2dGcc_Circ2dTanOnRad(in.qc(0), in.onLine(), in.r, in.tol).IsDone(); },
     {C1x, C1r, OnLo, OnLd, R, Tol, C1pole, OnPole}},
    {"Circ2dTanOnRad point",
     [](I in) { return Geom2dGcc_Circ2dTanOnRad(in.pt(0), in.onCircle(), in.r, in.tol).IsDone(); },
     {P1, OnCx, OnCr, R, Tol, OnPole}},

    {"Lin2d2Tan curves", [](I in) { return Geom2dGcc_Lin2d2Tan(in.qc(0), in.qc(1), in.tol).IsDone(); },
     {C1x, C1r, C2x, C2r, Tol, C1pole, C2pole}},
    {"Lin2d2Tan curve and point", [](I in) { return Geom2dGcc_Lin2d2Tan(in.qc(0), in.p[0], in.tol).IsDone(); },
     {C1x, C1r, P1, Tol, C1pole}},
    {"Lin2d2Tan curves, one start",
     [](I in) { return Geom2dGcc_Lin2d2Tan(in.qc(0), in.qc(1), in.tol, in.u[0], in.u[1]).IsDone(); },
     {C1x, C1r, C2x, C2r, Tol, U1, U2, C1pole, C2pole}},
    {"Lin2d2Tan curve and point, one start",
     [](I in) { return Geom2dGcc_Lin2d2Tan(in.qc(0), in.p[0], in.tol, in.u[0]).IsDone(); },
     {C1x, C1r, P1, Tol, U1, C1pole}},

    {"Lin2dTanObl", [](I in) { return Geom2dGcc_Lin2dTanObl(in.qc(0), in.l, in.tol, in.ang).IsDone(); },
     {C1x, C1r, Lo, Ld, Tol, Ang, C1pole}},
    {"Lin2dTanObl, one start",
     [](I in) { return Geom2dGcc_Lin2dTanObl(in.qc(0), in.l, in.u[0], in.tol, in.ang).IsDone(); },
     {C1x, C1r, Lo, Ld, Tol, Ang, U1, C1pole}},
  };
}
} // namespace

TEST(Geom2dGcc_NonFinite, EveryFrontIsNotDoneOnEachNonFiniteNumber)
{
  for (const Front& f : fronts())
  {
    ASSERT_TRUE(f.done(Input())) << f.name << " on the finite input";
    for (const Spoil s : f.reads)
      for (const double v : values(s))
      {
        Input in;
        apply(in, s, v);
        if (s == R && v < 0.0)
        {
          // A negative infinite radius is a negative radius.
          EXPECT_THROW(f.done(in), Standard_NegativeValue) << f.name;
          continue;
        }
        bool done = true;
        EXPECT_NO_THROW(done = f.done(in)) << f.name << ", " << name(s) << " = " << v;
        EXPECT_FALSE(done) << f.name << ", " << name(s) << " = " << v;
      }
  }
}

TEST(Geom2dGcc_NonFinite, NegativeRadiusRaisesBeforeTheFinitenessTest)
{
  const Input in;
  EXPECT_THROW(Geom2dGcc_Circ2d2TanRad(in.qc(0), in.pt(0), -1.0, kNaN), Standard_NegativeValue);
  EXPECT_THROW(Geom2dGcc_Circ2dTanOnRad(in.pt(0), in.onLine(), -1.0, kNaN), Standard_NegativeValue);
}

TEST(Geom2dGcc_NonFinite, IsFiniteReadsCurvesPointsAndNumbers)
{
  const Input in;
  EXPECT_TRUE(Geom2dGcc::IsFinite(in.qc(0), in.pt(0), in.onLine(), in.l, in.p[0], 1.0));
  EXPECT_FALSE(Geom2dGcc::IsFinite(Handle(Geom2d_Point)()));
  Input bad;
  apply(bad, C1pole, kNaN);
  EXPECT_FALSE(Geom2dGcc::IsFinite(bad.qc(0)));
  EXPECT_TRUE(Geom2dGcc::IsFinite(bad.qc(1)));
}

// Finite input still gives the circles and lines worked out by hand.
TEST(Geom2dGcc_NonFinite, FiniteInputGivesTheClosedFormSolutions)
{
  // Centred at (3, 0), tangent to the unit circle given as a general curve:
  // radii 3 - 1 and 3 + 1.
  const Geom2dGcc_Circ2dTanCen C(Geom2dGcc::Unqualified(round(0, 0, 1)), new Geom2d_CartesianPoint(3, 0), 1e-9);
  ASSERT_TRUE(C.IsDone());
  ASSERT_EQ(C.NbSolutions(), 2);
  const double r1 = C.ThisSolution(1).Radius(), r2 = C.ThisSolution(2).Radius();
  EXPECT_NEAR(std::min(r1, r2), 2.0, 1e-9);
  EXPECT_NEAR(std::max(r1, r2), 4.0, 1e-9);

  // The common tangents of the unit circles at (0, 0) and (4, 0): y = 1,
  // y = -1 and the two lines through (2, 0) at slopes of +-1 / sqrt(3); each
  // is at distance 1 from both centres.
  const Geom2dGcc_Lin2d2Tan L(Geom2dGcc::Unqualified(circle(0, 0, 1)), Geom2dGcc::Unqualified(circle(4, 0, 1)),
                              1e-9);
  ASSERT_TRUE(L.IsDone());
  ASSERT_EQ(L.NbSolutions(), 4);
  int through = 0;
  for (int i = 1; i <= 4; ++i)
  {
    const gp_Lin2d S = L.ThisSolution(i);
    EXPECT_NEAR(S.Distance(gp_Pnt2d(0, 0)), 1.0, 1e-9);
    EXPECT_NEAR(S.Distance(gp_Pnt2d(4, 0)), 1.0, 1e-9);
    if (S.Distance(gp_Pnt2d(2, 0)) < 1e-9)
    {
      ++through;
      EXPECT_NEAR(std::fabs(S.Direction().Y() / S.Direction().X()), 1.0 / std::sqrt(3.0), 1e-9);
    }
  }
  EXPECT_EQ(through, 2);
}
