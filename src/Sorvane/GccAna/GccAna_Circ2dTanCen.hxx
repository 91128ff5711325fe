// Circles with a given centre tangent to a qualified circle or to a line, or
// passing through a point.  A solution that is the argument circle itself
// (the centre at the argument's centre) is flagged and has no tangency data.
// A NaN or an infinity in a coordinate or the tolerance leaves the object
// not done.
#ifndef GccAna_Circ2dTanCen_HeaderFile
#define GccAna_Circ2dTanCen_HeaderFile

#include <GccEnt_Array1OfPosition.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfCirc2d.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Lin2d.hxx>

class GccAna_Circ2dTanCen
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_Circ2dTanCen(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Pcenter,
                                      const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2dTanCen(const gp_Lin2d& Linetan, const gp_Pnt2d& Pcenter);
  Standard_EXPORT GccAna_Circ2dTanCen(const gp_Pnt2d& Point1, const gp_Pnt2d& Pcenter);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  Standard_EXPORT gp_Circ2d        ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void             WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const;
  // StdFail_NotDone also for a solution that is the argument itself.
  Standard_EXPORT void             Tangency1(const Standard_Integer Index, Standard_Real& ParSol,
                                             Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;

private:
  // Appends the circle centred at P of radius r touching the argument at T
  // (theSame: the argument itself, no tangency data).
  void add(const gp_Circ2d& C, const GccEnt_Position Q, const Standard_Boolean theSame, const gp_Pnt2d& T,
           const Standard_Real ParArg);

  Standard_Boolean        WellDone;
  Standard_Integer        NbrSol;
  TColgp_Array1OfCirc2d   cirsol;
  GccEnt_Array1OfPosition qualifier1;
  TColStd_Array1OfInteger TheSame1;
  TColgp_Array1OfPnt2d    pnttg1sol;
  TColStd_Array1OfReal    par1sol;
  TColStd_Array1OfReal    pararg1;
};

#endif
