#include <Geom2dGcc_Circ2dTanCen.hxx>

#include <GccAna_Circ2dTanCen.hxx>
#include <GccAna_Guard.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <Geom2dGcc_Circ2dTanCenGeo.hxx>
#include <StdFail_NotDone.hxx>

namespace
{
// The closed-form solver says when a solution is the argument; the
// geometric one never finds it.
Standard_Boolean isSame(const GccAna_Circ2dTanCen& theSol, const Standard_Integer i)
{
  return theSol.IsTheSame1(i);
}

Standard_Boolean isSame(const Geom2dGcc_Circ2dTanCenGeo&, const Standard_Integer)
{
  return Standard_False;
}
} // namespace

template <class Solver>
void Geom2dGcc_Circ2dTanCen::copy(const Solver& theSol)
{
  WellDone = theSol.IsDone();
  NbrSol   = theSol.NbSolutions();
  if (!WellDone)
    return;
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
  {
    cirsol(i) = theSol.ThisSolution(i);
    theSol.WhichQualifier(i, qualifier1(i));
    TheSame1(i) = isSame(theSol, i) ? 1 : 0;
    if (TheSame1(i) == 0)
      theSol.Tangency1(i, par1sol(i), pararg1(i), pnttg1sol(i));
  }
}

Geom2dGcc_Circ2dTanCen::Geom2dGcc_Circ2dTanCen(const Geom2dGcc_QualifiedCurve& Qualified1,
                                               const Handle(Geom2d_Point) & Pcenter, const Standard_Real Tolerance)
    : cirsol(1, 2), qualifier1(1, 2), TheSame1(1, 2), pnttg1sol(1, 2), par1sol(1, 2), pararg1(1, 2)
{
  TheSame1.Init(0);
  const Geom2dAdaptor_Curve C = Qualified1.Qualified();
  const gp_Pnt2d            P = Pcenter->Pnt2d();
  // A line or circle is read from the adaptor itself.
  switch (C.GetType())
  {
    case GeomAbs_Circle:
      copy(GccAna_Circ2dTanCen(GccEnt_QualifiedCirc(C.Circle(), Qualified1.Qualifier()), P, Tolerance));
      break;
    case GeomAbs_Line:
      copy(GccAna_Circ2dTanCen(C.Line(), P));
      break;
    default:
      copy(Geom2dGcc_Circ2dTanCenGeo(Geom2dGcc_QCurve(C, Qualified1.Qualifier()), P, Tolerance));
  }
}

gp_Circ2d Geom2dGcc_Circ2dTanCen::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return cirsol(Index);
}

void Geom2dGcc_Circ2dTanCen::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
}

void Geom2dGcc_Circ2dTanCen::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                       gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  if (TheSame1(Index) != 0)
    StdFail_NotDone::Raise("");
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}

Standard_Boolean Geom2dGcc_Circ2dTanCen::IsTheSame1(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return TheSame1(Index) != 0;
}
