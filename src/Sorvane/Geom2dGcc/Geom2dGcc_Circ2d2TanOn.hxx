// Circles tangent to two qualified curves, or tangent to one and passing
// through a point, or through two points, with the centre on a centre
// curve.  Lines, circles and points go to the closed-form solver when the
// centre curve is a line or a circle, to the geometric solver otherwise; as
// soon as an argument is a general curve both go to the one-start
// iterative solver with the caller's start parameters, which gives one
// solution at most and whose count is 1 even when it fails (test IsDone
// first).  Answers follow the caller's argument order; the arrays hold as
// many solutions as the solver found.
#ifndef Geom2dGcc_Circ2d2TanOn_HeaderFile
#define Geom2dGcc_Circ2d2TanOn_HeaderFile

#include <GccEnt_Position.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class GccAna_Circ2d2TanOn;
class Geom2dGcc_Circ2d2TanOnGeo;
class Geom2dGcc_Circ2d2TanOnIter;

class Geom2dGcc_Circ2d2TanOn
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2d2TanOn(const Geom2dGcc_QualifiedCurve& Qualified1,
                                         const Geom2dGcc_QualifiedCurve& Qualified2, const Geom2dAdaptor_Curve& OnCurve,
                                         const Standard_Real Tolerance, const Standard_Real Param1,
                                         const Standard_Real Param2, const Standard_Real ParamOn);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOn(const Geom2dGcc_QualifiedCurve& Qualified1,
                                         const Handle(Geom2d_Point) & Point, const Geom2dAdaptor_Curve& OnCurve,
                                         const Standard_Real Tolerance, const Standard_Real Param1,
                                         const Standard_Real ParamOn);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOn(const Handle(Geom2d_Point) & Point1, const Handle(Geom2d_Point) & Point2,
                                         const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance);

  // Copy solutions 1 to NbSolutions of the given solver, in its own order;
  // done flag, count and order are left as they are.
  Standard_EXPORT void Results(const GccAna_Circ2d2TanOn& Circ);
  Standard_EXPORT void Results(const Geom2dGcc_Circ2d2TanOnGeo& Circ);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  // Every query below raises StdFail_NotDone when not done, then
  // Standard_OutOfRange for an index outside 1..NbSolutions.
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void      WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                           GccEnt_Position& Qualif2) const;
  // StdFail_NotDone also when the solution is argument k itself.
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Boolean IsTheSame2(const Standard_Integer Index) const;

private:
  void allocate(const Standard_Integer theCapacity);
  template <class Solver>
  void copy(const Solver& theSol);
  template <class Solver>
  void results(const Solver& theSol);
  void copy(const Geom2dGcc_Circ2d2TanOnIter& theSol);
  // Side k of the caller, in the solver's order.
  Standard_Integer side(const Standard_Integer k) const noexcept { return TheSwap ? 1 - k : k; }
  void             tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                            Standard_Real& ParArg, gp_Pnt2d& PntSol) const;

  Standard_Boolean                     WellDone = Standard_False;
  Standard_Integer                     NbrSol   = 0;
  Standard_Boolean                     TheSwap  = Standard_False;
  NCollection_Array1<gp_Circ2d>        cirsol;
  NCollection_Array1<GccEnt_Position>  qualifier[2];
  NCollection_Array1<Standard_Integer> TheSame[2];
  NCollection_Array1<gp_Pnt2d>         pnttgsol[2];
  NCollection_Array1<gp_Pnt2d>         pntcen;
  NCollection_Array1<Standard_Real>    parsol[2];
  NCollection_Array1<Standard_Real>    pararg[2];
  NCollection_Array1<Standard_Real>    parcen;
};

#endif
