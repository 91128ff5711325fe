#include <Geom2dGcc_Circ2dTanOnRad.hxx>

#include <GccAna_Circ2dTanOnRad.hxx>
#include <GccAna_Guard.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc_Circ2dTanOnRadGeo.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>

template <class Solver>
void Geom2dGcc_Circ2dTanOnRad::copy(const Solver& theSol)
{
  WellDone                 = theSol.IsDone();
  NbrSol                   = theSol.NbSolutions();
  const Standard_Integer n = std::max(NbrSol, 1);
  cirsol                   = NCollection_Array1<gp_Circ2d>(1, n);
  qualifier1               = NCollection_Array1<GccEnt_Position>(1, n);
  TheSame1                 = NCollection_Array1<Standard_Integer>(1, n);
  pnttg1sol                = NCollection_Array1<gp_Pnt2d>(1, n);
  par1sol                  = NCollection_Array1<Standard_Real>(1, n);
  pararg1                  = NCollection_Array1<Standard_Real>(1, n);
  pntcen3                  = NCollection_Array1<gp_Pnt2d>(1, n);
  parcen3                  = NCollection_Array1<Standard_Real>(1, n);
  TheSame1.Init(0);
  if (WellDone)
    results(theSol);
}

template <class Solver>
void Geom2dGcc_Circ2dTanOnRad::results(const Solver& theSol)
{
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
  {
    cirsol(i)   = theSol.ThisSolution(i);
    TheSame1(i) = theSol.IsTheSame1(i) ? 1 : 0;
    if (TheSame1(i) == 0)
      theSol.Tangency1(i, par1sol(i), pararg1(i), pnttg1sol(i));
    theSol.CenterOn3(i, parcen3(i), pntcen3(i));
    theSol.WhichQualifier(i, qualifier1(i));
  }
}

Geom2dGcc_Circ2dTanOnRad::Geom2dGcc_Circ2dTanOnRad(const Geom2dGcc_QualifiedCurve& Qualified1,
                                                   const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Radius,
                                                   const Standard_Real Tolerance)
{
  GccAna_Guard::Radius(Radius);
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  const GccEnt_Position     Q  = Qualified1.Qualifier();
  const GeomAbs_CurveType   t1 = C1.GetType(), tOn = OnCurv.GetType();
  // A line or circle is read from the adaptor itself.
  if (t1 == GeomAbs_Circle || t1 == GeomAbs_Line)
  {
    const auto solve = [&](const auto& theQ) {
      if (tOn == GeomAbs_Circle)
        copy(GccAna_Circ2dTanOnRad(theQ, OnCurv.Circle(), Radius, Tolerance));
      else if (tOn == GeomAbs_Line)
        copy(GccAna_Circ2dTanOnRad(theQ, OnCurv.Line(), Radius, Tolerance));
      else
        copy(Geom2dGcc_Circ2dTanOnRadGeo(theQ, OnCurv, Radius, Tolerance));
    };
    if (t1 == GeomAbs_Circle)
      solve(GccEnt_QualifiedCirc(C1.Circle(), Q));
    else
      solve(GccEnt_QualifiedLin(C1.Line(), Q));
    return;
  }
  copy(Geom2dGcc_Circ2dTanOnRadGeo(Geom2dGcc_QCurve(C1, Q), OnCurv, Radius, Tolerance));
}

Geom2dGcc_Circ2dTanOnRad::Geom2dGcc_Circ2dTanOnRad(const Handle(Geom2d_Point) & Point1,
                                                   const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Radius,
                                                   const Standard_Real Tolerance)
{
  GccAna_Guard::Radius(Radius);
  const gp_Pnt2d P = Point1->Pnt2d();
  switch (OnCurv.GetType())
  {
    case GeomAbs_Circle:
      copy(GccAna_Circ2dTanOnRad(P, OnCurv.Circle(), Radius, Tolerance));
      break;
    case GeomAbs_Line:
      copy(GccAna_Circ2dTanOnRad(P, OnCurv.Line(), Radius, Tolerance));
      break;
    default:
      copy(Geom2dGcc_Circ2dTanOnRadGeo(P, OnCurv, Radius, Tolerance));
  }
}

void Geom2dGcc_Circ2dTanOnRad::Results(const GccAna_Circ2dTanOnRad& Circ)
{
  results(Circ);
}

void Geom2dGcc_Circ2dTanOnRad::Results(const Geom2dGcc_Circ2dTanOnRadGeo& Circ)
{
  results(Circ);
}

gp_Circ2d Geom2dGcc_Circ2dTanOnRad::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return cirsol(Index);
}

void Geom2dGcc_Circ2dTanOnRad::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
}

void Geom2dGcc_Circ2dTanOnRad::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                         gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  if (TheSame1(Index) != 0)
    StdFail_NotDone::Raise("");
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}

void Geom2dGcc_Circ2dTanOnRad::CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParArg = parcen3(Index);
  PntSol = pntcen3(Index);
}

Standard_Boolean Geom2dGcc_Circ2dTanOnRad::IsTheSame1(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return TheSame1(Index) != 0;
}
