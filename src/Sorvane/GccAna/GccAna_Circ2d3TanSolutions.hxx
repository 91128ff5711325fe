// The solutions of a solver of circles on three arguments: circles,
// qualifiers, coincidence flags and tangencies, each numbered from 1.
// Every query but IsDone and NbSolutions raises StdFail_NotDone when not
// done, then Standard_OutOfRange for an index outside 1..NbSolutions; a
// tangency also raises StdFail_NotDone when the solution is that argument
// itself.
#ifndef GccAna_Circ2d3TanSolutions_HeaderFile
#define GccAna_Circ2d3TanSolutions_HeaderFile

#include <GccAna_Guard.hxx>
#include <GccEnt_Position.hxx>
#include <NCollection_Array1.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>

class GccAna_Circ2d3TanSolutions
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

  void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1, GccEnt_Position& Qualif2,
                      GccEnt_Position& Qualif3) const
  {
    GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
    Qualif1 = qualifier[0](Index);
    Qualif2 = qualifier[1](Index);
    Qualif3 = qualifier[2](Index);
  }

  void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    tangency(0, Index, ParSol, ParArg, PntSol);
  }
  void Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    tangency(1, Index, ParSol, ParArg, PntSol);
  }
  void Tangency3(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
  {
    tangency(2, Index, ParSol, ParArg, PntSol);
  }

  Standard_Boolean IsTheSame1(const Standard_Integer Index) const { return isTheSame(0, Index); }
  Standard_Boolean IsTheSame2(const Standard_Integer Index) const { return isTheSame(1, Index); }
  Standard_Boolean IsTheSame3(const Standard_Integer Index) const { return isTheSame(2, Index); }

protected:
  GccAna_Circ2d3TanSolutions() = default;
  explicit GccAna_Circ2d3TanSolutions(const Standard_Integer theCapacity) { allocate(theCapacity); }

  //! Room for theCapacity solutions (at least one), flags and parameters 0.
  void allocate(const Standard_Integer theCapacity)
  {
    const Standard_Integer n = std::max(theCapacity, 1);
    cirsol                   = NCollection_Array1<gp_Circ2d>(1, n);
    for (int k = 0; k < 3; ++k)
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

  Standard_Boolean                     WellDone = Standard_False;
  Standard_Integer                     NbrSol   = 0;
  NCollection_Array1<gp_Circ2d>        cirsol;
  NCollection_Array1<GccEnt_Position>  qualifier[3];
  NCollection_Array1<Standard_Integer> TheSame[3];
  NCollection_Array1<gp_Pnt2d>         pnttgsol[3];
  NCollection_Array1<Standard_Real>    parsol[3];
  NCollection_Array1<Standard_Real>    pararg[3];
};

#endif
