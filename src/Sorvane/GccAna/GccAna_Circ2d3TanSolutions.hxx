// The solutions of a solver of circles on three arguments, under the
// public names of the three-argument solvers.
#ifndef GccAna_Circ2d3TanSolutions_HeaderFile
#define GccAna_Circ2d3TanSolutions_HeaderFile

#include <GccAna_CircSolutions.hxx>

// Gives the solutions of a three-argument circle solver numbered public names over the shared
// base, which counts arguments from 0. A call about argument 1, 2 or 3 passes 0, 1 or 2 down,
// while Index, the number of the solution, goes through unchanged, so any check on it is left to
// the base. No state is added here.
class GccAna_Circ2d3TanSolutions : public GccAna_CircSolutions<3>
{
public:
  void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1, GccEnt_Position& Qualif2,
                      GccEnt_Position& Qualif3) const
  {
    Qualif1 = whichQualifier(0, Index);
    Qualif2 = whichQualifier(1, Index);
    Qualif3 = whichQualifier(2, Index);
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
  // Does not call allocate, so a solver that starts here gets no capacity from this class.
  GccAna_Circ2d3TanSolutions() = default;
  explicit GccAna_Circ2d3TanSolutions(const Standard_Integer theCapacity) { allocate(theCapacity); }
};

#endif
