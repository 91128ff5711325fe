// Results shared by the line solvers under a direction constraint: each
// solution line, its qualifier against the first argument, its point on the
// first argument (the origin of the line) and the point where it cuts the
// second argument, with their parameters.
#ifndef GccAna_LinCutSolutions_HeaderFile
#define GccAna_LinCutSolutions_HeaderFile

#include <GccEnt_Array1OfPosition.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfLin2d.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class gp_Circ2d;

class GccAna_LinCutSolutions
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_EXPORT Standard_Integer NbSolutions() const;
  Standard_EXPORT void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const;
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& Pnt) const;

protected:
  Standard_EXPORT explicit GccAna_LinCutSolutions(const Standard_Integer theCapacity);

  // Solution Index, unchecked: each class checks the index its own way.
  Standard_EXPORT const gp_Lin2d& solution(const Standard_Integer Index) const;
  Standard_EXPORT void Intersection2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                     gp_Pnt2d& PntSol) const;

  // Appends the line through T with direction D; ParArg is the parameter of
  // T on the first argument.
  Standard_EXPORT void add(const gp_Pnt2d& T, const gp_Dir2d& D, const GccEnt_Position Q,
                           const Standard_Real ParArg);
  // Cuts the last solution with the second argument; the last point the
  // intersection reports is kept.  A solution that does not cut it keeps
  // the origin and the parameters of the origin.  Returns whether the
  // intersection was done.
  Standard_EXPORT Standard_Boolean cut(const gp_Lin2d& L);
  Standard_EXPORT Standard_Boolean cut(const gp_Circ2d& C);

  Standard_Boolean        WellDone;
  Standard_Integer        NbrSol;
  TColgp_Array1OfLin2d    linsol;
  GccEnt_Array1OfPosition qualifier1;
  TColgp_Array1OfPnt2d    pnttg1sol;
  TColgp_Array1OfPnt2d    pntint2sol;
  TColStd_Array1OfReal    par1sol;
  TColStd_Array1OfReal    par2sol;
  TColStd_Array1OfReal    pararg1;
  TColStd_Array1OfReal    pararg2;
};

#endif
