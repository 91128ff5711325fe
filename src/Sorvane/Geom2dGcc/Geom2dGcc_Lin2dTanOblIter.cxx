#include <Geom2dGcc_Lin2dTanOblIter.hxx>

#include <GccEnt_BadQualifier.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_FunctionTanObl.hxx>
#include <Geom2dGcc_IsParallel.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <StdFail_NotDone.hxx>
#include <math_FunctionRoot.hxx>

#include <cmath>

Geom2dGcc_Lin2dTanOblIter::Geom2dGcc_Lin2dTanOblIter(const Geom2dGcc_QCurve& Qualified1, const gp_Lin2d& TheLin,
                                                     const Standard_Real Param1, const Standard_Real TolAng,
                                                     const Standard_Real Angle)
    : WellDone(Standard_False), Paral2(Standard_False), par1sol(0.0), par2sol(0.0), pararg1(0.0), pararg2(0.0)
{
  if (!(Qualified1.IsUnqualified() || Qualified1.IsEnclosing() || Qualified1.IsEnclosed()
        || Qualified1.IsOutside()))
    GccEnt_BadQualifier::Raise("");

  const Standard_Real Tol = std::abs(TolAng);
  const Standard_Real Dx = TheLin.Direction().X(), Dy = TheLin.Direction().Y();
  gp_Dir2d            Dir;
  if (std::abs(Angle) <= Tol)
  {
    Paral2 = Standard_True;
    Dir    = gp_Dir2d(Dx, Dy);
  }
  else if (std::abs(std::abs(Angle) - M_PI) <= Tol)
  {
    Paral2 = Standard_True;
    Dir    = gp_Dir2d(-Dx, -Dy);
  }
  else if (std::abs(Angle - M_PI / 2.0) <= Tol)
    Dir = gp_Dir2d(-Dy, Dx);
  else if (std::abs(Angle + M_PI / 2.0) <= Tol)
    Dir = gp_Dir2d(Dy, -Dx);
  else
    Dir = gp_Dir2d(Dx * std::cos(Angle) - Dy * std::sin(Angle), Dx * std::sin(Angle) + Dy * std::cos(Angle));

  const Geom2dAdaptor_Curve C = Qualified1.Qualified();
  Geom2dGcc_FunctionTanObl  aFunc(C, Dir);
  math_FunctionRoot         aRoot(aFunc, Param1, Geom2dGcc_CurveTool::EpsX(C, Tol),
                                  Geom2dGcc_CurveTool::FirstParameter(C), Geom2dGcc_CurveTool::LastParameter(C), 100);
  if (!aRoot.IsDone())
    return;
  const Standard_Real u = aRoot.Root();
  gp_Pnt2d            P;
  gp_Vec2d            T, N;
  Geom2dGcc_CurveTool::D2(C, u, P, T, N);
  const gp_Vec2d      D(Dir);
  const Standard_Real E = T.Dot(D), K = N.Crossed(D);
  const Standard_Boolean anOk = Qualified1.IsUnqualified() || (Qualified1.IsEnclosing() && K <= 0.0)
                                || (Qualified1.IsOutside() && E <= 0.0 && K >= 0.0)
                                || (Qualified1.IsEnclosed() && E >= 0.0 && K >= 0.0);
  if (!anOk)
    return;

  WellDone   = Standard_True;
  linsol     = gp_Lin2d(P, Dir);
  pnttg1sol  = P;
  pararg1    = u;
  qualifier1 = Qualified1.Qualifier();
  if (Paral2)
    return;
  const IntAna2d_AnaIntersection anInter(linsol, TheLin);
  if (anInter.IsDone() && !anInter.IsEmpty() && anInter.NbPoints() == 1)
  {
    pntint2sol = anInter.Point(1).Value();
    par2sol    = D.Dot(gp_Vec2d(P, pntint2sol));
    pararg2    = gp_Vec2d(TheLin.Direction()).Dot(gp_Vec2d(TheLin.Location(), pntint2sol));
  }
  else
    Paral2 = Standard_True; // numerically parallel: no single crossing
}

void Geom2dGcc_Lin2dTanOblIter::check() const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
}

gp_Lin2d Geom2dGcc_Lin2dTanOblIter::ThisSolution() const
{
  check();
  return linsol;
}

void Geom2dGcc_Lin2dTanOblIter::WhichQualifier(GccEnt_Position& Qualif1) const
{
  check();
  Qualif1 = qualifier1;
}

void Geom2dGcc_Lin2dTanOblIter::Tangency1(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  check();
  ParSol = par1sol;
  ParArg = pararg1;
  PntSol = pnttg1sol;
}

void Geom2dGcc_Lin2dTanOblIter::Intersection2(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  check();
  if (Paral2)
    Geom2dGcc_IsParallel::Raise("");
  ParSol = par2sol;
  ParArg = pararg2;
  PntSol = pntint2sol;
}
