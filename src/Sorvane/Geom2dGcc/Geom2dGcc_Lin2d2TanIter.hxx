// At most one line tangent to two curves, to a curve through a point, or
// to a circle and a curve, found by a root search from the caller's start
// parameters.  The root is kept only when the line is tangent within Tol
// and stands to each argument as its qualifier asks.  An angle measured on
// a null vector (a straight argument, coincident points) counts as 0, so
// the qualifier test then rests on the other quantities alone.  The
// parametric tolerances come from |Tolang|; the residuals are compared with
// Tolang itself, so a negative tolerance accepts nothing.
#ifndef Geom2dGcc_Lin2d2TanIter_HeaderFile
#define Geom2dGcc_Lin2d2TanIter_HeaderFile

#include <GccEnt_Position.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <gp_Lin2d.hxx>

class Geom2dGcc_Lin2d2TanIter
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Lin2d2TanIter(const Geom2dGcc_QCurve& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                          const Standard_Real Param1, const Standard_Real Param2,
                                          const Standard_Real Tolang);
  // The line through the point; its second qualifier is 4.
  Standard_EXPORT Geom2dGcc_Lin2d2TanIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& ThePoint,
                                          const Standard_Real Param1, const Standard_Real Tolang);
  // An enclosed circle raises GccEnt_BadQualifier.
  Standard_EXPORT Geom2dGcc_Lin2d2TanIter(const GccEnt_QualifiedCirc& Qualified1,
                                          const Geom2dGcc_QCurve& Qualified2, const Standard_Real Param2,
                                          const Standard_Real Tolang);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  // Every query below raises StdFail_NotDone when not done.
  Standard_EXPORT gp_Lin2d ThisSolution() const;
  Standard_EXPORT void     WhichQualifier(GccEnt_Position& Qualif1, GccEnt_Position& Qualif2) const;
  Standard_EXPORT void     Tangency1(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT void     Tangency2(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;

private:
  void check() const;

  Standard_Boolean WellDone;
  gp_Lin2d         linsol;
  GccEnt_Position  qualifier1;
  GccEnt_Position  qualifier2;
  gp_Pnt2d         pnttg1sol;
  gp_Pnt2d         pnttg2sol;
  Standard_Real    par1sol;
  Standard_Real    par2sol;
  Standard_Real    pararg1;
  Standard_Real    pararg2;
};

#endif
