// The solutions of a public solver of circles on two arguments, as copied
// from the solver that found them: circles, qualifiers, coincidence flags
// and tangencies held in the solver's argument order, answered in the
// caller's (the two sides exchanged when the solver took the caller's
// arguments the other way round).  The arrays hold as many solutions as
// the solver found.  Every query but IsDone and NbSolutions raises
// StdFail_NotDone when not done, then Standard_OutOfRange for an index
// outside 1..NbSolutions.
#ifndef Geom2dGcc_Circ2dSolutions_HeaderFile
#define Geom2dGcc_Circ2dSolutions_HeaderFile

#include <GccAna_Guard.hxx>
#include <GccEnt_Position.hxx>
#include <NCollection_Array1.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Circ2d.hxx>

#include <algorithm>

class Geom2dGcc_Circ2dSolutions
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

  void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1, GccEnt_Position& Qualif2) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    Qualif1 = qualifier[side(0)](Index);
    Qualif2 = qualifier[side(1)](Index);
  }

  // StdFail_NotDone also when the solution is argument k itself.
  void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    tangency(0, Index, ParSol, ParArg, PntSol);
  }

  void Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    tangency(1, Index, ParSol, ParArg, PntSol);
  }

  Standard_Boolean IsTheSame1(const Standard_Integer Index) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    return TheSame[side(0)](Index) != 0;
  }

  Standard_Boolean IsTheSame2(const Standard_Integer Index) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    return TheSame[side(1)](Index) != 0;
  }

protected:
  Geom2dGcc_Circ2dSolutions() = default;

  void allocate(const Standard_Integer theCapacity)
  {
    const Standard_Integer n = std::max(theCapacity, 1);
    cirsol                   = NCollection_Array1<gp_Circ2d>(1, n);
    for (int k = 0; k < 2; ++k)
    {
      qualifier[k] = NCollection_Array1<GccEnt_Position>(1, n);
      TheSame[k]   = NCollection_Array1<Standard_Integer>(1, n);
      pnttgsol[k]  = NCollection_Array1<gp_Pnt2d>(1, n);
      parsol[k]    = NCollection_Array1<Standard_Real>(1, n);
      pararg[k]    = NCollection_Array1<Standard_Real>(1, n);
      qualifier[k].Init(GccEnt_noqualifier);
      TheSame[k].Init(0);
      parsol[k].Init(0.0);
      pararg[k].Init(0.0);
    }
  }

  // Done flag, count and qualifiers of the solver, then its results.
  template <class Solver>
  void copy(const Solver& theSol)
  {
    WellDone = theSol.IsDone();
    NbrSol   = theSol.NbSolutions();
    allocate(NbrSol);
    if (!WellDone)
      return;
    for (Standard_Integer i = 1; i <= NbrSol; ++i)
      theSol.WhichQualifier(i, qualifier[0](i), qualifier[1](i));
    results(theSol);
  }

  // Circles, coincidence flags and tangencies 1 to NbSolutions.
  template <class Solver>
  void results(const Solver& theSol)
  {
    for (Standard_Integer i = 1; i <= NbrSol; ++i)
    {
      cirsol(i)     = theSol.ThisSolution(i);
      TheSame[0](i) = theSol.IsTheSame1(i) ? 1 : 0;
      TheSame[1](i) = theSol.IsTheSame2(i) ? 1 : 0;
      if (TheSame[0](i) == 0)
        theSol.Tangency1(i, parsol[0](i), pararg[0](i), pnttgsol[0](i));
      if (TheSame[1](i) == 0)
        theSol.Tangency2(i, parsol[1](i), pararg[1](i), pnttgsol[1](i));
    }
  }

  // Side k of the caller, in the solver's order.
  Standard_Integer side(const Standard_Integer k) const noexcept { return TheSwap ? 1 - k : k; }

  void tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                gp_Pnt2d& PntSol) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    const Standard_Integer s = side(k);
    if (TheSame[s](Index) != 0)
      StdFail_NotDone::Raise("");
    ParSol = parsol[s](Index);
    ParArg = pararg[s](Index);
    PntSol = pnttgsol[s](Index);
  }

  Standard_Boolean                     WellDone = Standard_False;
  Standard_Integer                     NbrSol   = 0;
  Standard_Boolean                     TheSwap  = Standard_False;
  NCollection_Array1<gp_Circ2d>        cirsol;
  NCollection_Array1<GccEnt_Position>  qualifier[2];
  NCollection_Array1<Standard_Integer> TheSame[2];
  NCollection_Array1<gp_Pnt2d>         pnttgsol[2];
  NCollection_Array1<Standard_Real>    parsol[2];
  NCollection_Array1<Standard_Real>    pararg[2];
};

#endif
