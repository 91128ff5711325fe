// The circles centred at a given point and tangent to a general curve:
// through the nearest and the farthest points of the curve from the centre
// among the extremal distances within its range (the nearest first), each
// kept when the radius there is normal to the curve and the centre lies on
// the side the qualifier asks (enclosing and enclosed: left of the curve's
// direction, outside: right).  No extremum within the range leaves the
// solver not done; extrema that cannot be computed raise Standard_Failure.
#ifndef Geom2dGcc_Circ2dTanCenGeo_HeaderFile
#define Geom2dGcc_Circ2dTanCenGeo_HeaderFile

#include <GccEnt_Position.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class Geom2dGcc_Circ2dTanCenGeo
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2dTanCenGeo(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Pcenter,
                                            const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  // Standard_OutOfRange outside 1..NbSolutions, without a done check.
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  // StdFail_NotDone when not done, then Standard_OutOfRange.
  Standard_EXPORT void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const;
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;

private:
  Standard_Boolean                    WellDone = Standard_False;
  Standard_Integer                    NbrSol   = 0;
  NCollection_Array1<gp_Circ2d>       cirsol;
  NCollection_Array1<GccEnt_Position> qualifier1;
  NCollection_Array1<gp_Pnt2d>        pnttg1sol;
  NCollection_Array1<Standard_Real>   par1sol;
  NCollection_Array1<Standard_Real>   pararg1;
};

#endif
