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

#include <GccAna_CircSolutions.hxx>

class Geom2dGcc_Circ2dSolutions : public GccAna_CircSolutions<2>
{
public:
  void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1, GccEnt_Position& Qualif2) const
  {
    Qualif1 = whichQualifier(side(0), Index);
    Qualif2 = whichQualifier(side(1), Index);
  }

  // StdFail_NotDone also when the solution is argument k itself.
  void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    tangency(side(0), Index, ParSol, ParArg, PntSol);
  }

  void Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    tangency(side(1), Index, ParSol, ParArg, PntSol);
  }

  Standard_Boolean IsTheSame1(const Standard_Integer Index) const { return isTheSame(side(0), Index); }
  Standard_Boolean IsTheSame2(const Standard_Integer Index) const { return isTheSame(side(1), Index); }

protected:
  Geom2dGcc_Circ2dSolutions() = default;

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

  Standard_Boolean TheSwap = Standard_False;
};

#endif
