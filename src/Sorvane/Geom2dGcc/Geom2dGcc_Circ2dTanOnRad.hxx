// Circles of a given radius tangent to a qualified curve, or through a
// point, with the centre on a centre curve.  A line, circle or point with
// a line or circle centre goes to the closed-form solver, anything else to
// the geometric one.  A negative radius raises Standard_NegativeValue
// before anything else.  The arrays hold as many solutions as the solver
// found.  Every query but IsDone and NbSolutions raises StdFail_NotDone
// when not done, then Standard_OutOfRange for an index outside
// 1..NbSolutions.
#ifndef Geom2dGcc_Circ2dTanOnRad_HeaderFile
#define Geom2dGcc_Circ2dTanOnRad_HeaderFile

#include <GccEnt_Position.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class GccAna_Circ2dTanOnRad;
class Geom2dGcc_Circ2dTanOnRadGeo;

class Geom2dGcc_Circ2dTanOnRad
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2dTanOnRad(const Geom2dGcc_QualifiedCurve& Qualified1,
                                           const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Radius,
                                           const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2dTanOnRad(const Handle(Geom2d_Point) & Point1, const Geom2dAdaptor_Curve& OnCurv,
                                           const Standard_Real Radius, const Standard_Real Tolerance);

  // Copy solutions 1 to NbSolutions of the given solver; done flag and
  // count are left as they are.
  Standard_EXPORT void Results(const GccAna_Circ2dTanOnRad& Circ);
  Standard_EXPORT void Results(const Geom2dGcc_Circ2dTanOnRadGeo& Circ);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void      WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const;
  // StdFail_NotDone also when the solution is the argument itself.
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;

private:
  template <class Solver>
  void copy(const Solver& theSol);
  template <class Solver>
  void results(const Solver& theSol);

  Standard_Boolean                     WellDone = Standard_False;
  Standard_Integer                     NbrSol   = 0;
  NCollection_Array1<gp_Circ2d>        cirsol;
  NCollection_Array1<GccEnt_Position>  qualifier1;
  NCollection_Array1<Standard_Integer> TheSame1;
  NCollection_Array1<gp_Pnt2d>         pnttg1sol;
  NCollection_Array1<Standard_Real>    par1sol;
  NCollection_Array1<Standard_Real>    pararg1;
  NCollection_Array1<gp_Pnt2d>         pntcen3;
  NCollection_Array1<Standard_Real>    parcen3;
};

#endif
