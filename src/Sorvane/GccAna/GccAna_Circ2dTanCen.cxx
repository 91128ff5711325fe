/*
 * Builds the circles of a given centre that touch a circle or a line or pass through a point. Each
 * constructor derives the radius from the distance between the centre and the argument, then hands
 * circle, qualifier and tangency point to add, which fills the parallel arrays at the next index,
 * from 1. The circle constructor can store two solutions and the others one, and the array bounds
 * match that. The accessors pass the index to a guard and read the arrays.
 */
#include <GccAna_Circ2dTanCen.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

namespace
{
gp_Circ2d circleAt(const gp_Pnt2d& P, const Standard_Real r) { return gp_Circ2d(gp_Ax2d(P, gp_Dir2d(1.0, 0.0)), r); }
} // namespace

GccAna_Circ2dTanCen::GccAna_Circ2dTanCen(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Pcenter,
                                         const Standard_Real Tolerance)
    : WellDone(Standard_False), NbrSol(0), cirsol(1, 2), qualifier1(1, 2), TheSame1(1, 2), pnttg1sol(1, 2),
      par1sol(1, 2), pararg1(1, 2)
{
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  if (!GccAna_Guard::Finite(Qualified1, Pcenter, Tolerance))
    return;
  const Standard_Real   t  = std::fabs(Tolerance);
  const gp_Circ2d       C1 = Qualified1.Qualified();
  const GccEnt_Position Q  = Qualified1.Qualifier();
  const Standard_Real   R1 = C1.Radius();
  const gp_XY&          O1 = C1.Location().XY();
  const Standard_Real   d  = Pcenter.Distance(C1.Location());
  // Set before the cases below, so a return without a solution means done with none.
  WellDone                 = Standard_True;

  // Tangency at P + s r u, u from O1 towards P.
  const auto touch = [&](const Standard_Real r, const Standard_Real s, const GccEnt_Position q) {
    const gp_Dir2d u(Pcenter.XY() - O1);
    const gp_Pnt2d T(Pcenter.XY() + u.XY() * (s * r));
    add(circleAt(Pcenter, r), q, Standard_False, T, ElCLib::Parameter(C1, T));
  };

  if (Q == GccEnt_unqualified)
  {
    if (d < DBL_MIN)
    {
      add(C1, Q, Standard_True, gp_Pnt2d(), 0.0);
      return;
    }
    // Distances to the nearest and the farthest point of C1: with R1 = 5 and d = 2 the radii are 3
    // (enclosed) and 7 (enclosing); with R1 = 2 and d = 5 they are 3 (outside) and 7 (enclosing).
    for (const Standard_Real r : {std::fabs(R1 - d), R1 + d})
    {
      GccEnt_Position q = GccEnt_enclosing;
      if (std::fabs(d + r - R1) <= t)
        q = GccEnt_enclosed;
      else if (std::fabs(d - R1 - r) <= t)
        q = GccEnt_outside;
      // NbrSol is 1 on the second pass, whose tangency point lies beyond O1; on the first pass the
      // point is away from O1 only when the centre is inside C1.
      const Standard_Real s = NbrSol == 1 || R1 - d <= 0.0 ? -1.0 : 1.0;
      touch(r, s, q);
    }
    return;
  }

  Standard_Real r = 0.0, s = 1.0;
  if (Q == GccEnt_enclosed)
  {
    // No enclosed circle can have its centre outside C1 by more than t.
    if (t < d - R1)
      return;
    r = std::fabs(R1 - d);
  }
  else if (Q == GccEnt_enclosing)
  {
    r = R1 + d;
    s = -1.0;
  }
  else
  {
    if (d < R1 - t)
      return;
    r = std::fabs(R1 - d);
    s = -1.0;
  }
  // At O1 there is no direction u to build, and r equals R1 up to rounding, so the solution is the
  // argument circle.
  if (d <= DBL_MIN)
    add(circleAt(Pcenter, r), Q, Standard_True, gp_Pnt2d(), 0.0);
  else
    touch(r, s, Q);
}

GccAna_Circ2dTanCen::GccAna_Circ2dTanCen(const gp_Lin2d& Linetan, const gp_Pnt2d& Pcenter)
    : WellDone(Standard_False), NbrSol(0), cirsol(1, 1), qualifier1(1, 1), TheSame1(1, 1), pnttg1sol(1, 1),
      par1sol(1, 1), pararg1(1, 1)
{
  if (!GccAna_Guard::Finite(Linetan, Pcenter))
    return;
  // The tangency point is the foot of the perpendicular from the centre (on
  // the line itself, the centre).
  const gp_XY&        D = Linetan.Direction().XY();
  const gp_XY         n(-D.Y(), D.X());
  // Signed distance, positive on the left of the line: for the X axis and the centre (3, 4) it is
  // 4, and T is (3, 0).
  const Standard_Real sd = n.Dot(Pcenter.XY() - Linetan.Location().XY());
  const gp_Pnt2d      T(Pcenter.XY() - n * sd);
  add(circleAt(Pcenter, std::fabs(sd)), GccEnt_noqualifier, Standard_False, T, ElCLib::Parameter(Linetan, T));
  WellDone = Standard_True;
}

GccAna_Circ2dTanCen::GccAna_Circ2dTanCen(const gp_Pnt2d& Point1, const gp_Pnt2d& Pcenter)
    : WellDone(Standard_False), NbrSol(0), cirsol(1, 1), qualifier1(1, 1), TheSame1(1, 1), pnttg1sol(1, 1),
      par1sol(1, 1), pararg1(1, 1)
{
  if (!GccAna_Guard::Finite(Point1, Pcenter))
    return;
  add(circleAt(Pcenter, Point1.Distance(Pcenter)), GccEnt_noqualifier, Standard_False, Point1, 0.0);
  WellDone = Standard_True;
}

void GccAna_Circ2dTanCen::add(const gp_Circ2d& C, const GccEnt_Position Q, const Standard_Boolean theSame,
                              const gp_Pnt2d& T, const Standard_Real ParArg)
{
  ++NbrSol;
  cirsol(NbrSol)     = C;
  qualifier1(NbrSol) = Q;
  TheSame1(NbrSol)   = theSame ? 1 : 0;
  // The tangency slots stay unwritten for the argument itself, which is why Tangency1 raises on
  // this flag.
  if (theSame)
    return;
  pnttg1sol(NbrSol) = T;
  par1sol(NbrSol)   = ElCLib::Parameter(C, T);
  pararg1(NbrSol)   = ParArg;
}

gp_Circ2d GccAna_Circ2dTanCen::ThisSolution(const Standard_Integer Index) const
{
  // An object that is not done has NbrSol 0, so the count is enough here.
  GccAna_Guard::Index(Index, NbrSol);
  return cirsol(Index);
}

void GccAna_Circ2dTanCen::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
}

void GccAna_Circ2dTanCen::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                    gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  if (TheSame1(Index) != 0)
    StdFail_NotDone::Raise("");
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}

Standard_Boolean GccAna_Circ2dTanCen::IsTheSame1(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return TheSame1(Index) != 0;
}
