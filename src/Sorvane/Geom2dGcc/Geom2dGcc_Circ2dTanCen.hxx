// The circles centred at a given point and tangent to a qualified curve: a
// line or a circle in closed form (a line's qualifier is not used), any
// other curve through the extremal distances from the centre.  Every query
// but IsDone and NbSolutions raises StdFail_NotDone when not done, then
// Standard_OutOfRange for an index outside 1..NbSolutions.
#ifndef Geom2dGcc_Circ2dTanCen_HeaderFile
#define Geom2dGcc_Circ2dTanCen_HeaderFile

#include <GccEnt_Position.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class Geom2dGcc_Circ2dTanCen
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2dTanCen(const Geom2dGcc_QualifiedCurve& Qualified1,
                                         const Handle(Geom2d_Point) & Pcenter, const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void      WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const;
  // StdFail_NotDone also when the solution is the argument itself.
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;

private:
  template <class Solver>
  void copy(const Solver& theSol);

  Standard_Boolean                     WellDone = Standard_False;
  Standard_Integer                     NbrSol   = 0;
  NCollection_Array1<gp_Circ2d>        cirsol;
  NCollection_Array1<GccEnt_Position>  qualifier1;
  NCollection_Array1<Standard_Integer> TheSame1;
  NCollection_Array1<gp_Pnt2d>         pnttg1sol;
  NCollection_Array1<Standard_Real>    par1sol;
  NCollection_Array1<Standard_Real>    pararg1;
};

#endif
