// Lines tangent to a qualified curve at a given angle (radians,
// counter-clockwise) from a reference line, with the point where each cuts
// the reference line.  A circle goes to the closed-form solver; any other
// curve to the one-start iterative solver, from the caller's start or from
// a sweep of starts over the curve (at most 2 solutions).  A solution
// parallel to the reference line is kept: IsParallel2 tells it, and its
// Intersection2 raises Geom2dGcc_IsParallel.
// A NaN or an infinity in the curve, the reference line, the tolerance,
// the angle or the start parameter (Geom2dGcc::IsFinite) leaves the object
// not done.
#ifndef Geom2dGcc_Lin2dTanObl_HeaderFile
#define Geom2dGcc_Lin2dTanObl_HeaderFile

#include <GccEnt_Array1OfPosition.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <TColStd_Array1OfBoolean.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfLin2d.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class Geom2dGcc_Lin2dTanOblIter;

class Geom2dGcc_Lin2dTanObl
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Lin2dTanObl(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Lin2d& TheLine,
                                        const Standard_Real TolAng, const Standard_Real Angle);
  // One start; not used for a circle.
  Standard_EXPORT Geom2dGcc_Lin2dTanObl(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Lin2d& TheLine,
                                        const Standard_Real Param1, const Standard_Real TolAng,
                                        const Standard_Real Angle);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  // Standard_OutOfRange outside 1..NbSolutions; no done check.
  Standard_EXPORT gp_Lin2d ThisSolution(const Standard_Integer Index) const;
  // Each query below: StdFail_NotDone when not done, then Standard_OutOfRange.
  Standard_EXPORT void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const;
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsParallel2(const Standard_Integer Index) const;
  // Also Geom2dGcc_IsParallel for a solution parallel to the reference line.
  Standard_EXPORT void Intersection2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                     gp_Pnt2d& PntSol) const;

private:
  Standard_Boolean analytic(const Geom2dGcc_QualifiedCurve& Qualified1, const gp_Lin2d& TheLine,
                            const Standard_Real Angle);
  void             store(const Standard_Integer Index, const Geom2dGcc_Lin2dTanOblIter& Lin);
  void             check(const Standard_Integer Index) const;
  Standard_Boolean Add(const Standard_Integer Index, const Geom2dGcc_Lin2dTanOblIter& Lin, const Standard_Real Tol,
                       const Geom2dAdaptor_Curve& C1);

  Standard_Boolean        WellDone;
  Standard_Integer        NbrSol;
  TColgp_Array1OfLin2d    linsol;
  GccEnt_Array1OfPosition qualifier1;
  TColStd_Array1OfBoolean paral2;
  TColgp_Array1OfPnt2d    pnttg1sol;
  TColgp_Array1OfPnt2d    pntint2sol;
  TColStd_Array1OfReal    par1sol;
  TColStd_Array1OfReal    par2sol;
  TColStd_Array1OfReal    pararg1;
  TColStd_Array1OfReal    pararg2;
};

#endif
