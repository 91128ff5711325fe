// Non-finite input at the fronts of the closed-form solvers: every front is
// done on a finite set of arguments, and a NaN or an infinity put into any
// one number it reads (a coordinate, a direction, a radius, the tolerance,
// the angle) leaves it not done, without raising.  The documented
// exceptions for bad input come first; finite input still gives the
// circles worked out by hand.
#include <GccAna_Circ2d2TanOn.hxx>
#include <GccAna_Circ2d2TanRad.hxx>
#include <GccAna_Circ2d3Tan.hxx>
#include <GccAna_Circ2dBisec.hxx>
#include <GccAna_Circ2dTanCen.hxx>
#include <GccAna_Circ2dTanOnRad.hxx>
#include <GccAna_CircLin2dBisec.hxx>
#include <GccAna_CircPnt2dBisec.hxx>
#include <GccAna_Lin2d2Tan.hxx>
#include <GccAna_Lin2dBisec.hxx>
#include <GccAna_Lin2dTanObl.hxx>
#include <GccAna_Lin2dTanPar.hxx>
#include <GccAna_Lin2dTanPer.hxx>
#include <GccAna_LinPnt2dBisec.hxx>
#include <GccAna_Pnt2dBisec.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Standard_NegativeValue.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
// Drives the solvers from one table instead of writing a test for each constructor. A row holds a
// label, a function that builds the solver from an Input and returns IsDone, and the list of
// numbers that constructor reads. The main test first runs a row on the untouched Input, then
// takes each listed number, asks values for the replacements it can hold, writes one into a fresh
// Input with apply and runs the row again. The other two tests cover the order in which errors are
// detected and ordinary finite results.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }
gp_Lin2d  lin(double x, double y, double dx, double dy) { return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy)); }

// Finite arguments on which every front below is done: three circles and
// three lines in general position, three points, a centre line and a
// centre circle, a radius, a tolerance and an angle.
struct Input
{
  // The default initialisers make Input() a complete finite set, so a trial needs to change one
  // entry only. Take care when editing these numbers: each row of the table has to stay done on
  // them. Circles 1 and 2, for example, are 4 apart, within reach of a radius of 1.5, since 1 +
  // 1.5 on both sides gives 5.
  gp_Circ2d c[3] = {circ(0, 0, 1), circ(4, 0, 1), circ(2, 3, 0.5)};
  gp_Lin2d  l[3] = {lin(0, -3, 1, 0), lin(-3, 0, 0, 1), lin(0, 5, 1, 1)};
  gp_Pnt2d  p[3] = {gp_Pnt2d(1, 2), gp_Pnt2d(-2, 1), gp_Pnt2d(3, -2)};
  // The direction is normalised by gp_Dir2d, so (0.3, 1) need not have unit length. The line is
  // neither horizontal nor vertical.
  gp_Lin2d  onL  = lin(0, 0, 0.3, 1);
  gp_Circ2d onC  = circ(1, 1, 3);
  double    r = 1.5, tol = 1e-7, ang = 0.5;

  // Arguments are wrapped as unqualified, so no row is refused for its qualifier. The index k
  // counts from 0 to 2, whereas the labels and the Spoil values count from 1: qc(0) is spoilt by
  // C1x and C1r.
  GccEnt_QualifiedCirc qc(int k) const { return GccEnt::Unqualified(c[k]); }
  GccEnt_QualifiedLin  ql(int k) const { return GccEnt::Unqualified(l[k]); }
};

// The numbers of the input a front may read, each spoilt on its own.
enum Spoil
{
  // These values index the table in name(), so an entry added here needs its label at the same
  // position there, and a case in apply. The endings tell what is spoilt: x a centre, r a radius,
  // o a line origin, d a line direction.
  C1x, C1r, C2x, C2r, C3x, C3r, L1o, L1d, L2o, L2d, L3o, L3d, P1, P2, P3, OnLo, OnLd, OnCx, OnCr, R, Tol, Ang
};

const char* name(Spoil s)
{
  // The labels stand in the order of the Spoil enumerators and serve only the failure messages.
  // The lookup has no bounds check, so a missing label would shift the later ones and make the
  // last value read past the end.
  static const char* names[] = {"circle 1 centre", "circle 1 radius", "circle 2 centre", "circle 2 radius",
                                "circle 3 centre", "circle 3 radius", "line 1 origin",   "line 1 direction",
                                "line 2 origin",   "line 2 direction", "line 3 origin",  "line 3 direction",
                                "point 1",         "point 2",         "point 3",         "centre line origin",
                                "centre line direction", "centre circle centre", "centre circle radius",
                                "radius",          "tolerance",       "angle"};
  return names[s];
}

// A circle cannot be given a NaN radius (gp_Circ2d refuses it): radii are
// spoilt with an infinity only.
std::vector<double> values(Spoil s)
{
  // Returning a single value also means that a radius entry adds one trial to a row, where the
  // other entries add three.
  if (s == C1r || s == C2r || s == C3r || s == OnCr)
    return {kInf};
  // The radius R also gets these three values; its negative infinity is singled out later by
  // negativeInfinity, because it has to raise rather than leave the solver not done.
  return {kNaN, kInf, -kInf};
}

void apply(Input& in, Spoil s, double v)
{
  // One coordinate is replaced and the other kept, here x for a centre and y for a line origin.
  // The solver therefore has to notice a single bad number beside a finite one.
  const auto centre = [v](gp_Circ2d& c) { c.SetLocation(gp_Pnt2d(v, c.Location().Y())); };
  const auto origin = [v](gp_Lin2d& l) { l.SetLocation(gp_Pnt2d(l.Location().X(), v)); };
  // gp_Dir2d keeps NaN components (an infinite one normalises to NaN).
  const auto dir = [v](gp_Lin2d& l) { l.SetDirection(gp_Dir2d(v, 1.0)); };
  // Each Spoil value has its case and there is no default. A value without a case would leave the
  // input finite, and the main test would then fail because the solver is still done.
  switch (s)
  {
    case C1x: centre(in.c[0]); break;
    case C2x: centre(in.c[1]); break;
    case C3x: centre(in.c[2]); break;
    case C1r: in.c[0].SetRadius(v); break;
    case C2r: in.c[1].SetRadius(v); break;
    case C3r: in.c[2].SetRadius(v); break;
    case L1o: origin(in.l[0]); break;
    case L2o: origin(in.l[1]); break;
    case L3o: origin(in.l[2]); break;
    case L1d: dir(in.l[0]); break;
    case L2d: dir(in.l[1]); break;
    case L3d: dir(in.l[2]); break;
    case P1: in.p[0].SetX(v); break;
    // Point 2 is spoilt in y while points 1 and 3 are spoilt in x, so both coordinates of a point
    // are exercised across the table.
    case P2: in.p[1].SetY(v); break;
    case P3: in.p[2].SetX(v); break;
    case OnLo: origin(in.onL); break;
    case OnLd: dir(in.onL); break;
    case OnCx: centre(in.onC); break;
    case OnCr: in.onC.SetRadius(v); break;
    case R: in.r = v; break;
    case Tol: in.tol = v; break;
    case Ang: in.ang = v; break;
  }
}

struct Front
{
  // Printed in the failure messages to tell which constructor failed.
  const char*                       name;
  // Builds the solver from the given input and returns IsDone. Exceptions are let through, because
  // the caller checks for them.
  std::function<bool(const Input&)> done;
  // Lists only numbers that the constructor really receives. An entry it does not receive would
  // leave the result done, and the main test would report a failure.
  std::vector<Spoil>                reads;
};

// A negative infinite radius is a negative radius: Standard_NegativeValue,
// as documented, rather than "not done".
bool negativeInfinity(Spoil s, double v) { return s == R && v < 0.0 && std::isinf(v); }

// The letters in the labels follow the argument types: C for a circle, L for a line, P for a
// point. The lambdas capture nothing and work only on the Input passed in, so a row keeps no state
// between trials.
std::vector<Front> fronts()
{
  using I = const Input&;
  // A constructor without a tolerance has no Tol in its list, as for the line and point forms of
  // Circ2dTanCen. CircPnt2dBisec has two rows because it is called both with and without one. The
  // bisector rows pass plain circles and lines, the tangency rows mostly qualified ones. A new
  // constructor needs one more row here, plus new Input and Spoil entries if it reads something
  // not yet covered.
  return {
    {"Circ2d2TanRad CC", [](I in) { return GccAna_Circ2d2TanRad(in.qc(0), in.qc(1), in.r, in.tol).IsDone(); },
     {C1x, C1r, C2x, C2r, R, Tol}},
    {"Circ2d2TanRad CL", [](I in) { return GccAna_Circ2d2TanRad(in.qc(0), in.ql(0), in.r, in.tol).IsDone(); },
     {C1x, C1r, L1o, L1d, R, Tol}},
    {"Circ2d2TanRad CP", [](I in) { return GccAna_Circ2d2TanRad(in.qc(0), in.p[0], in.r, in.tol).IsDone(); },
     {C1x, C1r, P1, R, Tol}},
    {"Circ2d2TanRad LL", [](I in) { return GccAna_Circ2d2TanRad(in.ql(0), in.ql(1), in.r, in.tol).IsDone(); },
     {L1o, L1d, L2o, L2d, R, Tol}},
    {"Circ2d2TanRad LP", [](I in) { return GccAna_Circ2d2TanRad(in.ql(0), in.p[0], in.r, in.tol).IsDone(); },
     {L1o, L1d, P1, R, Tol}},
    {"Circ2d2TanRad PP", [](I in) { return GccAna_Circ2d2TanRad(in.p[0], in.p[1], in.r, in.tol).IsDone(); },
     {P1, P2, R, Tol}},

    {"Circ2dTanCen C", [](I in) { return GccAna_Circ2dTanCen(in.qc(0), in.p[0], in.tol).IsDone(); },
     {C1x, C1r, P1, Tol}},
    {"Circ2dTanCen L", [](I in) { return GccAna_Circ2dTanCen(in.l[0], in.p[0]).IsDone(); }, {L1o, L1d, P1}},
    {"Circ2dTanCen P", [](I in) { return GccAna_Circ2dTanCen(in.p[0], in.p[1]).IsDone(); }, {P1, P2}},

    {"Circ2d2TanOn CC line", [](I in) { return GccAna_Circ2d2TanOn(in.qc(0), in.qc(1), in.onL, in.tol).IsDone(); },
     {C1x, C1r, C2x, C2r, OnLo, OnLd, Tol}},
    {"Circ2d2TanOn CL line", [](I in) { return GccAna_Circ2d2TanOn(in.qc(0), in.ql(0), in.onL, in.tol).IsDone(); },
     {C1x, C1r, L1o, L1d, OnLo, OnLd, Tol}},
    {"Circ2d2TanOn LL line", [](I in) { return GccAna_Circ2d2TanOn(in.ql(0), in.ql(1), in.onL, in.tol).IsDone(); },
     {L1o, L1d, L2o, L2d, OnLo, OnLd, Tol}},
    {"Circ2d2TanOn CP line", [](I in) { return GccAna_Circ2d2TanOn(in.qc(0), in.p[0], in.onL, in.tol).IsDone(); },
     {C1x, C1r, P1, OnLo, OnLd, Tol}},
    {"Circ2d2TanOn LP line", [](I in) { return GccAna_Circ2d2TanOn(in.ql(0), in.p[0], in.onL, in.tol).IsDone(); },
     {L1o, L1d, P1, OnLo, OnLd, Tol}},
    {"Circ2d2TanOn PP line", [](I in) { return GccAna_Circ2d2TanOn(in.p[0], in.p[1], in.onL, in.tol).IsDone(); },
     {P1, P2, OnLo, OnLd, Tol}},
    {"Circ2d2TanOn CC circle", [](I in) { return GccAna_Circ2d2TanOn(in.qc(0), in.qc(1), in.onC, in.tol).IsDone(); },
     {C1x, C1r, C2x, C2r, OnCx, OnCr, Tol}},
    {"Circ2d2TanOn CL circle", [](I in) { return GccAna_Circ2d2TanOn(in.qc(0), in.ql(0), in.onC, in.tol).IsDone(); },
     {C1x, C1r, L1o, L1d, OnCx, OnCr, Tol}},
    {"Circ2d2TanOn LL circle", [](I in) { return GccAna_Circ2d2TanOn(in.ql(0), in.ql(1), in.onC, in.tol).IsDone(); },
     {L1o, L1d, L2o, L2d, OnCx, OnCr, Tol}},
    {"Circ2d2TanOn CP circle", [](I in) { return GccAna_Circ2d2TanOn(in.qc(0), in.p[0], in.onC, in.tol).IsDone(); },
     {C1x, C1r, P1, OnCx, OnCr, Tol}},
    {"Circ2d2TanOn LP circle", [](I in) { return GccAna_Circ2d2TanOn(in.ql(0), in.p[0], in.onC, in.tol).IsDone(); },
     {L1o, L1d, P1, OnCx, OnCr, Tol}},
    {"Circ2d2TanOn PP circle", [](I in) { return GccAna_Circ2d2TanOn(in.p[0], in.p[1], in.onC, in.tol).IsDone(); },
     {P1, P2, OnCx, OnCr, Tol}},

    {"Circ2dTanOnRad C line", [](I in) { return GccAna_Circ2dTanOnRad(in.qc(0), in.onL, in.r, in.tol).IsDone(); },
     {C1x, C1r, OnLo, OnLd, R, Tol}},
    {"Circ2dTanOnRad L line", [](I in) { return GccAna_Circ2dTanOnRad(in.ql(0), in.onL, in.r, in.tol).IsDone(); },
     {L1o, L1d, OnLo, OnLd, R, Tol}},
    {"Circ2dTanOnRad P line", [](I in) { return GccAna_Circ2dTanOnRad(in.p[0], in.onL, in.r, in.tol).IsDone(); },
     {P1, OnLo, OnLd, R, Tol}},
    {"Circ2dTanOnRad C circle", [](I in) { return GccAna_Circ2dTanOnRad(in.qc(0), in.onC, in.r, in.tol).IsDone(); },
     {C1x, C1r, OnCx, OnCr, R, Tol}},
    {"Circ2dTanOnRad L circle", [](I in) { return GccAna_Circ2dTanOnRad(in.ql(0), in.onC, in.r, in.tol).IsDone(); },
     {L1o, L1d, OnCx, OnCr, R, Tol}},
    {"Circ2dTanOnRad P circle", [](I in) { return GccAna_Circ2dTanOnRad(in.p[0], in.onC, in.r, in.tol).IsDone(); },
     {P1, OnCx, OnCr, R, Tol}},

    {"Circ2d3Tan CCC", [](I in) { return GccAna_Circ2d3Tan(in.qc(0), in.qc(1), in.qc(2), in.tol).IsDone(); },
     {C1x, C1r, C2x, C2r, C3x, C3r, Tol}},
    {"Circ2d3Tan CCL", [](I in) { return GccAna_Circ2d3Tan(in.qc(0), in.qc(1), in.ql(0), in.tol).IsDone(); },
     {C1x, C1r, C2x, C2r, L1o, L1d, Tol}},
    {"Circ2d3Tan CLL", [](I in) { return GccAna_Circ2d3Tan(in.qc(0), in.ql(0), in.ql(1), in.tol).IsDone(); },
     {C1x, C1r, L1o, L1d, L2o, L2d, Tol}},
    {"Circ2d3Tan LLL", [](I in) { return GccAna_Circ2d3Tan(in.ql(0), in.ql(1), in.ql(2), in.tol).IsDone(); },
     {L1o, L1d, L2o, L2d, L3o, L3d, Tol}},
    {"Circ2d3Tan CCP", [](I in) { return GccAna_Circ2d3Tan(in.qc(0), in.qc(1), in.p[0], in.tol).IsDone(); },
     {C1x, C1r, C2x, C2r, P1, Tol}},
    {"Circ2d3Tan CLP", [](I in) { return GccAna_Circ2d3Tan(in.qc(0), in.ql(0), in.p[0], in.tol).IsDone(); },
     {C1x, C1r, L1o, L1d, P1, Tol}},
    {"Circ2d3Tan LLP", [](I in) { return GccAna_Circ2d3Tan(in.ql(0), in.ql(1), in.p[0], in.tol).IsDone(); },
     {L1o, L1d, L2o, L2d, P1, Tol}},
    {"Circ2d3Tan CPP", [](I in) { return GccAna_Circ2d3Tan(in.qc(0), in.p[0], in.p[1], in.tol).IsDone(); },
     {C1x, C1r, P1, P2, Tol}},
    {"Circ2d3Tan LPP", [](I in) { return GccAna_Circ2d3Tan(in.ql(0), in.p[0], in.p[1], in.tol).IsDone(); },
     {L1o, L1d, P1, P2, Tol}},
    {"Circ2d3Tan PPP", [](I in) { return GccAna_Circ2d3Tan(in.p[0], in.p[1], in.p[2], in.tol).IsDone(); },
     {P1, P2, P3, Tol}},

    {"Lin2d2Tan PP", [](I in) { return GccAna_Lin2d2Tan(in.p[0], in.p[1], in.tol).IsDone(); }, {P1, P2, Tol}},
    {"Lin2d2Tan CP", [](I in) { return GccAna_Lin2d2Tan(in.qc(0), in.p[0], in.tol).IsDone(); }, {C1x, C1r, P1, Tol}},
    {"Lin2d2Tan CC", [](I in) { return GccAna_Lin2d2Tan(in.qc(0), in.qc(1), in.tol).IsDone(); },
     {C1x, C1r, C2x, C2r, Tol}},
    {"Lin2dTanPar P", [](I in) { return GccAna_Lin2dTanPar(in.p[0], in.l[0]).IsDone(); }, {P1, L1o, L1d}},
    {"Lin2dTanPar C", [](I in) { return GccAna_Lin2dTanPar(in.qc(0), in.l[0]).IsDone(); }, {C1x, C1r, L1o, L1d}},
    {"Lin2dTanPer P line", [](I in) { return GccAna_Lin2dTanPer(in.p[0], in.l[0]).IsDone(); }, {P1, L1o, L1d}},
    {"Lin2dTanPer P circle", [](I in) { return GccAna_Lin2dTanPer(in.p[0], in.onC).IsDone(); }, {P1, OnCx, OnCr}},
    {"Lin2dTanPer C line", [](I in) { return GccAna_Lin2dTanPer(in.qc(0), in.l[0]).IsDone(); },
     {C1x, C1r, L1o, L1d}},
    {"Lin2dTanPer C circle", [](I in) { return GccAna_Lin2dTanPer(in.qc(0), in.onC).IsDone(); },
     {C1x, C1r, OnCx, OnCr}},
    {"Lin2dTanObl P", [](I in) { return GccAna_Lin2dTanObl(in.p[0], in.l[0], in.ang).IsDone(); },
     {P1, L1o, L1d, Ang}},
    {"Lin2dTanObl C", [](I in) { return GccAna_Lin2dTanObl(in.qc(0), in.l[0], in.ang).IsDone(); },
     {C1x, C1r, L1o, L1d, Ang}},

    {"Lin2dBisec", [](I in) { return GccAna_Lin2dBisec(in.l[0], in.l[1]).IsDone(); }, {L1o, L1d, L2o, L2d}},
    {"Circ2dBisec", [](I in) { return GccAna_Circ2dBisec(in.c[0], in.c[1]).IsDone(); }, {C1x, C1r, C2x, C2r}},
    {"CircLin2dBisec", [](I in) { return GccAna_CircLin2dBisec(in.c[0], in.l[0]).IsDone(); },
     {C1x, C1r, L1o, L1d}},
    {"CircPnt2dBisec", [](I in) { return GccAna_CircPnt2dBisec(in.c[0], in.p[0]).IsDone(); }, {C1x, C1r, P1}},
    {"CircPnt2dBisec tolerance", [](I in) { return GccAna_CircPnt2dBisec(in.c[0], in.p[0], in.tol).IsDone(); },
     {C1x, C1r, P1, Tol}},
    {"LinPnt2dBisec", [](I in) { return GccAna_LinPnt2dBisec(in.l[0], in.p[0]).IsDone(); }, {L1o, L1d, P1}},
    {"Pnt2dBisec", [](I in) { return GccAna_Pnt2dBisec(in.p[0], in.p[1]).IsDone(); }, {P1, P2}},
  };
}
} // namespace

TEST(GccAna_NonFinite, EveryFrontIsNotDoneOnEachNonFiniteNumber)
{
  for (const Front& f : fronts())
  {
    // This is the control run: without it, a row that is not done even on finite numbers would
    // pass the trials below for the wrong reason. Being an ASSERT, it ends the whole test at the
    // first such row.
    ASSERT_TRUE(f.done(Input())) << f.name << " on the finite input";
    // As an example, the row with P1, P2, R and Tol makes 4 * 3 = 12 trials, one of which expects
    // an exception. The row with C1x, C1r, P1 and Tol makes 3 + 1 + 3 + 3 = 10.
    for (const Spoil s : f.reads)
      for (const double v : values(s))
      {
        // A new Input for each value keeps spoilt numbers from piling up, so a failure points to
        // exactly one of them.
        Input in;
        apply(in, s, v);
        if (negativeInfinity(s, v))
        {
          EXPECT_THROW(f.done(in), Standard_NegativeValue) << f.name;
          // The constructor has raised, so there is no result whose state could be tested.
          continue;
        }
        // Starting from true makes an exception visible twice: the assignment is skipped, so the
        // check for false fails along with the one for no exception.
        bool done = true;
        EXPECT_NO_THROW(done = f.done(in)) << f.name << ", " << name(s) << " = " << v;
        EXPECT_FALSE(done) << f.name << ", " << name(s) << " = " << v;
      }
  }
}

// The documented exceptions for bad input are raised before the
// finiteness test: a negative radius, an enclosed circle for a line solver.
TEST(GccAna_NonFinite, DocumentedExceptionsComeFirst)
{
  Input in;
  // The NaN centre puts a non-finite number into the cases below that use circle 1.
  in.c[0].SetLocation(gp_Pnt2d(kNaN, 0.0));
  // Three inputs are bad at once: the centre, the radius and the tolerance. Standard_NegativeValue
  // can only come out if the sign of the radius is tested before the finiteness of the rest.
  EXPECT_THROW(GccAna_Circ2d2TanRad(in.qc(0), in.p[0], -1.0, kNaN), Standard_NegativeValue);
  // The point and the line are finite here; the NaN tolerance is what competes with the negative
  // radius.
  EXPECT_THROW(GccAna_Circ2dTanOnRad(in.p[0], in.onL, -1.0, kNaN), Standard_NegativeValue);
  EXPECT_THROW(GccAna_Lin2d2Tan(GccEnt::Enclosed(in.c[0]), in.p[0], kNaN), GccEnt_BadQualifier);
  // This constructor takes no tolerance, so the NaN comes in through the circle alone.
  EXPECT_THROW(GccAna_Lin2dTanPer(GccEnt::Enclosed(in.c[0]), in.l[0]), GccEnt_BadQualifier);
  // Enclosing is not a valid qualifier for a line. The geometry is finite, and only the tolerance
  // is NaN.
  EXPECT_THROW(GccAna_Circ2d3Tan(GccEnt_QualifiedLin(in.l[0], GccEnt_enclosing), in.p[0], in.p[1], kNaN),
               GccEnt_BadQualifier);
}

// Finite input still gives the circles worked out by hand.
TEST(GccAna_NonFinite, FiniteInputGivesTheClosedFormCircles)
{
  // The right triangle (0, 0), (4, 0), (0, 3): the circumcentre is the
  // middle of the hypotenuse, (2, 1.5), and the radius half of it, 2.5.
  const GccAna_Circ2d3Tan T(gp_Pnt2d(0, 0), gp_Pnt2d(4, 0), gp_Pnt2d(0, 3), 1e-9);
  ASSERT_TRUE(T.IsDone());
  // Three points that are not on one line have exactly one circle through them.
  ASSERT_EQ(T.NbSolutions(), 1);
  EXPECT_NEAR(T.ThisSolution(1).Location().Distance(gp_Pnt2d(2, 1.5)), 0.0, 1e-12);
  EXPECT_NEAR(T.ThisSolution(1).Radius(), 2.5, 1e-12);

  // Radius 5 through (-3, 0) and (3, 0): centres (0, 4) and (0, -4).
  const GccAna_Circ2d2TanRad P(gp_Pnt2d(-3, 0), gp_Pnt2d(3, 0), 5.0, 1e-9);
  ASSERT_TRUE(P.IsDone());
  // Half the distance between the points is 3, so the centres lie sqrt(25 - 9) = 4 from their
  // midpoint, one on each side.
  ASSERT_EQ(P.NbSolutions(), 2);
  // The order of the two centres is left open. A size of 4 for the first and a sum of 0 together
  // force the pair 4 and -4, and rule out the same centre twice.
  const double y1 = P.ThisSolution(1).Location().Y(), y2 = P.ThisSolution(2).Location().Y();
  EXPECT_NEAR(std::fabs(y1), 4.0, 1e-12);
  EXPECT_NEAR(y1 + y2, 0.0, 1e-12);
  EXPECT_NEAR(P.ThisSolution(1).Location().X(), 0.0, 1e-12);

  // Centred at (3, 0), tangent to the unit circle: radii 3 - 1 and 3 + 1.
  const GccAna_Circ2dTanCen C(GccEnt::Unqualified(circ(0, 0, 1)), gp_Pnt2d(3, 0), 1e-9);
  ASSERT_TRUE(C.IsDone());
  ASSERT_EQ(C.NbSolutions(), 2);
  // Taking the minimum and the maximum keeps this test independent of the solution order, which
  // the tests of Circ2dTanCen itself do fix.
  const double r1 = C.ThisSolution(1).Radius(), r2 = C.ThisSolution(2).Radius();
  EXPECT_NEAR(std::min(r1, r2), 2.0, 1e-12);
  EXPECT_NEAR(std::max(r1, r2), 4.0, 1e-12);
}
