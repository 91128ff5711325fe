/*
 * Keeps the solutions in parallel arrays indexed from 1, with NbrSol both the count and the index
 * of the last entry. A derived constructor calls add() for a line, then cut() if it wants the
 * crossing with the second argument, and sets WellDone when it succeeds. The accessors pass
 * WellDone to the guard before reading.
 */
#include <GccAna_LinCutSolutions.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <gp_Circ2d.hxx>

GccAna_LinCutSolutions::GccAna_LinCutSolutions(const Standard_Integer theCapacity)
    : WellDone(Standard_False), NbrSol(0), linsol(1, theCapacity), qualifier1(1, theCapacity),
      pnttg1sol(1, theCapacity), pntint2sol(1, theCapacity), par1sol(1, theCapacity), par2sol(1, theCapacity),
      pararg1(1, theCapacity), pararg2(1, theCapacity)
{
}

Standard_Integer GccAna_LinCutSolutions::NbSolutions() const
{
  GccAna_Guard::Done(WellDone);
  return NbrSol;
}

const gp_Lin2d& GccAna_LinCutSolutions::solution(const Standard_Integer Index) const { return linsol(Index); }

void GccAna_LinCutSolutions::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
}

void GccAna_LinCutSolutions::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                       gp_Pnt2d& Pnt) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  Pnt    = pnttg1sol(Index);
}

void GccAna_LinCutSolutions::Intersection2(const Standard_Integer Index, Standard_Real& ParSol,
                                           Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParSol = par2sol(Index);
  ParArg = pararg2(Index);
  PntSol = pntint2sol(Index);
}

// The capacity is not tested here, so a constructor must not add more lines than it passed as
// theCapacity. The line starts at T, hence parameter 0 there; the parameters at the crossing are
// left to cut().
void GccAna_LinCutSolutions::add(const gp_Pnt2d& T, const gp_Dir2d& D, const GccEnt_Position Q,
                                 const Standard_Real ParArg)
{
  ++NbrSol;
  linsol(NbrSol)     = gp_Lin2d(T, D);
  qualifier1(NbrSol) = Q;
  pnttg1sol(NbrSol)  = T;
  // cutWith() keeps this point when it finds no intersection.
  pntint2sol(NbrSol) = gp_Pnt2d(0.0, 0.0);
  par1sol(NbrSol)    = 0.0;
  pararg1(NbrSol)    = ParArg;
}

namespace
{
template <class Curve>
Standard_Boolean cutWith(const gp_Lin2d& S, const Curve& C, gp_Pnt2d& P, Standard_Real& ParSol,
                         Standard_Real& ParArg)
{
  IntAna2d_AnaIntersection Intp(S, C);
  // Later points overwrite earlier ones. With none, P keeps its incoming value and the parameters
  // are still computed from it: for P = (0, 0) and S through (2, 3) along +x, ParSol is -2.
  if (Intp.IsDone() && !Intp.IsEmpty())
    for (Standard_Integer i = 1; i <= Intp.NbPoints(); ++i)
      P = Intp.Point(i).Value();
  ParSol = ElCLib::Parameter(S, P);
  ParArg = ElCLib::Parameter(C, P);
  return Intp.IsDone();
}
} // namespace

Standard_Boolean GccAna_LinCutSolutions::cut(const gp_Lin2d& L)
{
  return cutWith(linsol(NbrSol), L, pntint2sol(NbrSol), par2sol(NbrSol), pararg2(NbrSol));
}

Standard_Boolean GccAna_LinCutSolutions::cut(const gp_Circ2d& C)
{
  return cutWith(linsol(NbrSol), C, pntint2sol(NbrSol), par2sol(NbrSol), pararg2(NbrSol));
}
