// Bisecting lines of two lines: the two bisectors through the crossing
// point, the mid-parallel of two parallel lines, or the line itself for two
// identical lines.
// A NaN or an infinity in a coordinate leaves the object not done.
#ifndef GccAna_Lin2dBisec_HeaderFile
#define GccAna_Lin2dBisec_HeaderFile

#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfLin2d.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class GccAna_Lin2dBisec
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_Lin2dBisec(const gp_Lin2d& Lin1, const gp_Lin2d& Lin2);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_EXPORT Standard_Integer NbSolutions() const;
  Standard_EXPORT gp_Lin2d         ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void Intersection1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                     gp_Pnt2d& PntSol) const;
  Standard_EXPORT void Intersection2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                     gp_Pnt2d& PntSol) const;

private:
  void check(const Standard_Integer Index) const;

  Standard_Boolean     WellDone;
  Standard_Integer     NbrSol;
  TColgp_Array1OfLin2d linsol;
  TColgp_Array1OfPnt2d pntint1sol;
  TColgp_Array1OfPnt2d pntint2sol;
  TColStd_Array1OfReal par1sol;
  TColStd_Array1OfReal par2sol;
  TColStd_Array1OfReal pararg1;
  TColStd_Array1OfReal pararg2;
};

#endif
