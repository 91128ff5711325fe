// Lines tangent to two qualified curves, or tangent to a qualified curve
// and passing through a point.  Two circles (or a circle and the point) go
// to the closed-form solver; any other argument, lines included, to the
// one-start iterative solver, run either from the caller's start or from a
// grid of starts over each curve (clipped to [-100000, 100000] for an
// unbounded one).  A sweep keeps at most 4 lines (2 with a point), each
// tangent to both curves within Tol and distinct from the ones kept.
// A NaN or an infinity in a curve, the point, the tolerance or a start
// parameter (Geom2dGcc::IsFinite) leaves the object not done.
#ifndef Geom2dGcc_Lin2d2Tan_HeaderFile
#define Geom2dGcc_Lin2d2Tan_HeaderFile

#include <GccEnt_Array1OfPosition.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfLin2d.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class Geom2dGcc_Lin2d2TanIter;

class Geom2dGcc_Lin2d2Tan
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Lin2d2Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                      const Geom2dGcc_QualifiedCurve& Qualified2, const Standard_Real Tolang);
  Standard_EXPORT Geom2dGcc_Lin2d2Tan(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Pnt2d& ThePoint,
                                      const Standard_Real Tolang);
  // One start; the start parameters are not used for circles.
  Standard_EXPORT Geom2dGcc_Lin2d2Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                      const Geom2dGcc_QualifiedCurve& Qualified2, const Standard_Real Tolang,
                                      const Standard_Real Param1, const Standard_Real Param2);
  Standard_EXPORT Geom2dGcc_Lin2d2Tan(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Pnt2d& ThePoint,
                                      const Standard_Real Tolang, const Standard_Real Param1);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  // Standard_OutOfRange outside 1..NbSolutions; no done check.
  Standard_EXPORT gp_Lin2d ThisSolution(const Standard_Integer Index) const;
  // StdFail_NotDone when not done, then Standard_OutOfRange.
  Standard_EXPORT void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                      GccEnt_Position& Qualif2) const;
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;

private:
  explicit Geom2dGcc_Lin2d2Tan(const Standard_Integer theCapacity);
  // The closed-form solve when the arguments are circles; false otherwise.
  Standard_Boolean analytic(const Geom2dGcc_QualifiedCurve& Qualified1, const Geom2dGcc_QualifiedCurve& Qualified2,
                            const Standard_Real Tolang);
  Standard_Boolean analytic(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Pnt2d& ThePoint,
                            const Standard_Real Tolang);
  template <class Solver>
  void copy(const Solver& theSol);
  void copyOne(const Geom2dGcc_Lin2d2TanIter& theLin);
  void check(const Standard_Integer theIndex) const;
  Standard_Boolean Add(const Standard_Integer Index, const Geom2dGcc_Lin2d2TanIter& Lin, const Standard_Real Tol,
                       const Geom2dAdaptor_Curve& C1, const Geom2dAdaptor_Curve& C2);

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
