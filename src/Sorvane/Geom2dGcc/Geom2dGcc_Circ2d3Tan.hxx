// Circles tangent to three qualified curves, or tangent to some of them and
// passing through the point arguments.  When every qualified argument is a
// line or a circle the closed-form solver answers; as soon as one is a
// general curve, all of them go to the one-start iterative solver with the
// caller's start parameters, which gives one solution at most and whose
// count is 1 even when it fails (test IsDone first).  Solutions are reported
// in the caller's argument order; the arrays hold as many as the solver
// found.
#ifndef Geom2dGcc_Circ2d3Tan_HeaderFile
#define Geom2dGcc_Circ2d3Tan_HeaderFile

#include <GccEnt_Position.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class GccAna_Circ2d3Tan;
class Geom2dGcc_Circ2d3TanIter;

class Geom2dGcc_Circ2d3Tan
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2d3Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                       const Geom2dGcc_QualifiedCurve& Qualified2,
                                       const Geom2dGcc_QualifiedCurve& Qualified3, const Standard_Real Tolerance,
                                       const Standard_Real Param1, const Standard_Real Param2,
                                       const Standard_Real Param3);
  Standard_EXPORT Geom2dGcc_Circ2d3Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                       const Geom2dGcc_QualifiedCurve& Qualified2,
                                       const Handle(Geom2d_Point) & Point, const Standard_Real Tolerance,
                                       const Standard_Real Param1, const Standard_Real Param2);
  Standard_EXPORT Geom2dGcc_Circ2d3Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                       const Handle(Geom2d_Point) & Point1, const Handle(Geom2d_Point) & Point2,
                                       const Standard_Real Tolerance, const Standard_Real Param1);
  Standard_EXPORT Geom2dGcc_Circ2d3Tan(const Handle(Geom2d_Point) & Point1, const Handle(Geom2d_Point) & Point2,
                                       const Handle(Geom2d_Point) & Point3, const Standard_Real Tolerance);

  // Copies solutions 1 to NbSolutions of the closed-form solver, whose
  // argument Rk is this object's argument k; done flag, count and
  // qualifiers are left as they are.  An Rk outside 1..3 leaves the
  // tangency of argument k untouched.
  Standard_EXPORT void Results(const GccAna_Circ2d3Tan& Circ, const Standard_Integer Rank1,
                               const Standard_Integer Rank2, const Standard_Integer Rank3);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  // Every query below raises StdFail_NotDone when not done, then
  // Standard_OutOfRange for an index outside 1..NbSolutions.
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void      WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                           GccEnt_Position& Qualif2, GccEnt_Position& Qualif3) const;
  // StdFail_NotDone also when the solution is argument k itself.
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void Tangency3(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Boolean IsTheSame2(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Boolean IsTheSame3(const Standard_Integer Index) const;

private:
  void allocate(const Standard_Integer theCapacity);
  void copy(const GccAna_Circ2d3Tan& theSol, const Standard_Integer theRank[3]);
  void copy(const Geom2dGcc_Circ2d3TanIter& theSol);
  void tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                Standard_Real& ParArg, gp_Pnt2d& PntSol) const;

  Standard_Boolean                    WellDone = Standard_False;
  Standard_Integer                    NbrSol   = 0;
  NCollection_Array1<gp_Circ2d>       cirsol;
  NCollection_Array1<GccEnt_Position> qualifier[3];
  NCollection_Array1<Standard_Integer> TheSame[3];
  NCollection_Array1<gp_Pnt2d>        pnttgsol[3];
  NCollection_Array1<Standard_Real>   parsol[3];
  NCollection_Array1<Standard_Real>   pararg[3];
};

#endif
