// Lines through two points, tangent to a qualified circle through a point,
// or tangent to two qualified circles (the common tangents).  Everything is
// computed by the constructor.  A line solution encloses a circle that lies
// on its left-hand side and is outside one on its right-hand side; an
// enclosed circle argument raises GccEnt_BadQualifier.
//
// Each solution line has its origin at its point on argument 1 and is
// directed towards its point on argument 2.  The recorded qualifiers are the
// caller's own (4 for a point).
// A NaN or an infinity in a coordinate, a radius or the tolerance leaves
// the object not done.
#ifndef GccAna_Lin2d2Tan_HeaderFile
#define GccAna_Lin2d2Tan_HeaderFile

#include <GccEnt_Array1OfPosition.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfLin2d.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class GccAna_Lin2d2Tan
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done when the points are closer than |Tolerance|.
  Standard_EXPORT GccAna_Lin2d2Tan(const gp_Pnt2d& ThePoint1, const gp_Pnt2d& ThePoint2,
                                   const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Lin2d2Tan(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& ThePoint,
                                   const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Lin2d2Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                   const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  Standard_EXPORT gp_Lin2d ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void     WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                          GccEnt_Position& Qualif2) const;
  Standard_EXPORT void     Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                     gp_Pnt2d& PntSol) const;
  Standard_EXPORT void     Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                     gp_Pnt2d& PntSol) const;

private:
  // Stores the line from T1 with direction D touching the arguments at T1
  // and T2.
  void add(const gp_Pnt2d& T1, const gp_Dir2d& D, const gp_Pnt2d& T2, const GccEnt_Position Q1,
           const GccEnt_Position Q2);
  void parameters(const gp_Circ2d* C1, const gp_Circ2d* C2);

  Standard_Boolean        WellDone;
  Standard_Integer        NbrSol;
  TColgp_Array1OfLin2d    linsol;
  GccEnt_Array1OfPosition qualifier1;
  GccEnt_Array1OfPosition qualifier2;
  TColgp_Array1OfPnt2d    pnttg1sol;
  TColgp_Array1OfPnt2d    pnttg2sol;
  TColStd_Array1OfReal    par1sol;
  TColStd_Array1OfReal    par2sol;
  TColStd_Array1OfReal    pararg1;
  TColStd_Array1OfReal    pararg2;
};

#endif
