// The solutions of a public solver of circles tangent to one argument, as
// copied from the solver that found them: circles, qualifiers, coincidence
// flags and tangencies.  The arrays hold as many solutions as the solver
// found (at least one entry).  Every query but IsDone and NbSolutions
// raises StdFail_NotDone when not done, then Standard_OutOfRange for an
// index outside 1..NbSolutions.
#ifndef Geom2dGcc_Circ2dTanSolutions_HeaderFile
#define Geom2dGcc_Circ2dTanSolutions_HeaderFile

#include <GccAna_Guard.hxx>
#include <GccEnt_Position.hxx>
#include <NCollection_Array1.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Circ2d.hxx>

#include <algorithm>

class Geom2dGcc_Circ2dTanSolutions
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }

  gp_Circ2d ThisSolution(const Standard_Integer Index) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    return cirsol(Index);
  }

  void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    Qualif1 = qualifier1(Index);
  }

  // StdFail_NotDone also when the solution is the argument itself.
  void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    if (TheSame1(Index) != 0)
      StdFail_NotDone::Raise("");
    ParSol = par1sol(Index);
    ParArg = pararg1(Index);
    PntSol = pnttg1sol(Index);
  }

  Standard_Boolean IsTheSame1(const Standard_Integer Index) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    return TheSame1(Index) != 0;
  }

protected:
  Geom2dGcc_Circ2dTanSolutions() = default;

  // Done flag and count of the solver, then its results.
  template <class Solver>
  void copy(const Solver& theSol)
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
    qualifier1.Init(GccEnt_noqualifier);
    TheSame1.Init(0);
    par1sol.Init(0.0);
    pararg1.Init(0.0);
    if (WellDone)
      results(theSol);
  }

  // Circles, qualifiers, coincidence flags and tangencies 1 to NbSolutions.
  template <class Solver>
  void results(const Solver& theSol)
  {
    for (Standard_Integer i = 1; i <= NbrSol; ++i)
    {
      cirsol(i)   = theSol.ThisSolution(i);
      TheSame1(i) = isSame(theSol, i, 0) ? 1 : 0;
      if (TheSame1(i) == 0)
        theSol.Tangency1(i, par1sol(i), pararg1(i), pnttg1sol(i));
      theSol.WhichQualifier(i, qualifier1(i));
    }
  }

  Standard_Boolean                     WellDone = Standard_False;
  Standard_Integer                     NbrSol   = 0;
  NCollection_Array1<gp_Circ2d>        cirsol;
  NCollection_Array1<GccEnt_Position>  qualifier1;
  NCollection_Array1<Standard_Integer> TheSame1;
  NCollection_Array1<gp_Pnt2d>         pnttg1sol;
  NCollection_Array1<Standard_Real>    par1sol;
  NCollection_Array1<Standard_Real>    pararg1;

private:
  // A solver that cannot find the argument itself has no IsTheSame1.
  template <class Solver>
  static auto isSame(const Solver& theSol, const Standard_Integer i, int) -> decltype(theSol.IsTheSame1(i))
  {
    return theSol.IsTheSame1(i);
  }
  template <class Solver>
  static Standard_Boolean isSame(const Solver&, const Standard_Integer, long)
  {
    return Standard_False;
  }
};

#endif
