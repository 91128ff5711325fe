// At most one line tangent to a qualified curve at a given angle (radians,
// counter-clockwise) from a reference line, found by a root search from the
// caller's start parameter, with the point where it cuts the reference
// line.  A solution within TolAng of parallel to the reference line, or one
// that does not cut it at a single point, is parallel: it has no
// intersection point.
#ifndef Geom2dGcc_Lin2dTanOblIter_HeaderFile
#define Geom2dGcc_Lin2dTanOblIter_HeaderFile

#include <GccEnt_Position.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <gp_Lin2d.hxx>

class Geom2dGcc_Lin2dTanOblIter
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Lin2dTanOblIter(const Geom2dGcc_QCurve& Qualified1, const gp_Lin2d& TheLin,
                                            const Standard_Real Param1, const Standard_Real TolAng,
                                            const Standard_Real Angle);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Boolean IsParallel2() const noexcept { return Paral2; }
  // Every query below raises StdFail_NotDone when not done.
  Standard_EXPORT gp_Lin2d ThisSolution() const;
  Standard_EXPORT void     WhichQualifier(GccEnt_Position& Qualif1) const;
  Standard_EXPORT void     Tangency1(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  // Geom2dGcc_IsParallel when the solution is parallel to the reference line.
  Standard_EXPORT void Intersection2(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;

private:
  void check() const;

  Standard_Boolean WellDone;
  Standard_Boolean Paral2;
  gp_Lin2d         linsol;
  GccEnt_Position  qualifier1;
  gp_Pnt2d         pnttg1sol;
  gp_Pnt2d         pntint2sol;
  Standard_Real    par1sol;
  Standard_Real    par2sol;
  Standard_Real    pararg1;
  Standard_Real    pararg2;
};

#endif
