// The solution arrays of a solver of circles tangent to N arguments:
// circles, and for each argument the qualifiers, coincidence flags and
// tangencies, each numbered from 1.  The queries raise StdFail_NotDone
// when not done, then Standard_OutOfRange for an index outside
// 1..NbSolutions; a tangency also raises StdFail_NotDone when the solution
// is that argument itself.  The solvers' stores of one, two and three
// arguments are this class with their own public names of the queries.
#ifndef GccAna_CircSolutions_HeaderFile
#define GccAna_CircSolutions_HeaderFile

#include <GccAna_Guard.hxx>
#include <GccEnt_Position.hxx>
#include <NCollection_Array1.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>

template <int N>
class GccAna_CircSolutions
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

protected:
  GccAna_CircSolutions() = default;

  //! Room for theCapacity solutions (at least one), flags and parameters 0.
  void allocate(const Standard_Integer theCapacity)
  {
    const Standard_Integer n = std::max(theCapacity, 1);
    cirsol                   = NCollection_Array1<gp_Circ2d>(1, n);
    for (int k = 0; k < N; ++k)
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

  //! The tangency on the stored argument k (0 to N - 1).
  void tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                gp_Pnt2d& PntSol) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    if (TheSame[k](Index) != 0)
      StdFail_NotDone::Raise("");
    ParSol = parsol[k](Index);
    ParArg = pararg[k](Index);
    PntSol = pnttgsol[k](Index);
  }

  Standard_Boolean isTheSame(const Standard_Integer k, const Standard_Integer Index) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    return TheSame[k](Index) != 0;
  }

  GccEnt_Position whichQualifier(const Standard_Integer k, const Standard_Integer Index) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    return qualifier[k](Index);
  }

  Standard_Boolean                     WellDone = Standard_False;
  Standard_Integer                     NbrSol   = 0;
  NCollection_Array1<gp_Circ2d>        cirsol;
  NCollection_Array1<GccEnt_Position>  qualifier[N];
  NCollection_Array1<Standard_Integer> TheSame[N];
  NCollection_Array1<gp_Pnt2d>         pnttgsol[N];
  NCollection_Array1<Standard_Real>    parsol[N];
  NCollection_Array1<Standard_Real>    pararg[N];
};

#endif
