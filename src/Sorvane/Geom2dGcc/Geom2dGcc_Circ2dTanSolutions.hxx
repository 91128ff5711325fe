// The solutions of a public solver of circles tangent to one argument, as
// copied from the solver that found them: circles, qualifiers, coincidence
// flags and tangencies.  The arrays hold as many solutions as the solver
// found (at least one entry).  Every query but IsDone and NbSolutions
// raises StdFail_NotDone when not done, then Standard_OutOfRange for an
// index outside 1..NbSolutions.
#ifndef Geom2dGcc_Circ2dTanSolutions_HeaderFile
#define Geom2dGcc_Circ2dTanSolutions_HeaderFile

#include <GccAna_CircSolutions.hxx>

class Geom2dGcc_Circ2dTanSolutions : public GccAna_CircSolutions<1>
{
public:
  void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
  {
    Qualif1 = whichQualifier(0, Index);
  }

  // StdFail_NotDone also when the solution is the argument itself.
  void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    tangency(0, Index, ParSol, ParArg, PntSol);
  }

  Standard_Boolean IsTheSame1(const Standard_Integer Index) const { return isTheSame(0, Index); }

protected:
  Geom2dGcc_Circ2dTanSolutions() = default;

  // Done flag and count of the solver, then its results.
  template <class Solver>
  void copy(const Solver& theSol)
  {
    WellDone = theSol.IsDone();
    NbrSol   = theSol.NbSolutions();
    allocate(NbrSol);
    if (WellDone)
      results(theSol);
  }

  // Circles, qualifiers, coincidence flags and tangencies 1 to NbSolutions.
  template <class Solver>
  void results(const Solver& theSol)
  {
    for (Standard_Integer i = 1; i <= NbrSol; ++i)
    {
      cirsol(i)     = theSol.ThisSolution(i);
      TheSame[0](i) = isSame(theSol, i, 0) ? 1 : 0;
      if (TheSame[0](i) == 0)
        theSol.Tangency1(i, parsol[0](i), pararg[0](i), pnttgsol[0](i));
      theSol.WhichQualifier(i, qualifier[0](i));
    }
  }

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
