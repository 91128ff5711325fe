// At most one circle tangent to three arguments (qualified curves, circles
// and lines) or passing through the points among them, found by one root
// search from the caller's start parameters, one per argument that is not a
// point.  The circle through the three tangency points found is kept only
// when its radius is normal to every argument that is not a point and it
// stands to each argument as its qualifier asks: a curve's enclosing and
// enclosed ask for the centre on the left of its direction, outside for the
// right; a line's enclosed for its left.  Collinear tangency points leave
// the solver not done.  A negative tolerance acts as its absolute value.
#ifndef Geom2dGcc_Circ2d3TanIter_HeaderFile
#define Geom2dGcc_Circ2d3TanIter_HeaderFile

#include <GccEnt_Position.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc_IterArgument.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <gp_Circ2d.hxx>

class Geom2dGcc_FunctionTanCuCuCu;

class Geom2dGcc_Circ2d3TanIter
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedCirc& Qualified1,
                                           const GccEnt_QualifiedCirc& Qualified2, const Geom2dGcc_QCurve& Qualified3,
                                           const Standard_Real Param1, const Standard_Real Param2,
                                           const Standard_Real Param3, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedCirc& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                           const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                           const Standard_Real Param2, const Standard_Real Param3,
                                           const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedCirc& Qualified1,
                                           const GccEnt_QualifiedLin& Qualified2, const Geom2dGcc_QCurve& Qualified3,
                                           const Standard_Real Param1, const Standard_Real Param2,
                                           const Standard_Real Param3, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedCirc& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                           const gp_Pnt2d& Point3, const Standard_Real Param1,
                                           const Standard_Real Param2, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedLin& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                           const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                           const Standard_Real Param2, const Standard_Real Param3,
                                           const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedLin& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                           const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                           const Standard_Real Param2, const Standard_Real Param3,
                                           const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const GccEnt_QualifiedLin& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                           const gp_Pnt2d& Point3, const Standard_Real Param1,
                                           const Standard_Real Param2, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                           const gp_Pnt2d& Point3, const Standard_Real Param1,
                                           const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const Geom2dGcc_QCurve& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                           const gp_Pnt2d& Point3, const Standard_Real Param1,
                                           const Standard_Real Param2, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d3TanIter(const Geom2dGcc_QCurve& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                           const Geom2dGcc_QCurve& Qualified3, const Standard_Real Param1,
                                           const Standard_Real Param2, const Standard_Real Param3,
                                           const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  // No check: the default circle, or a candidate that a test refused.
  gp_Circ2d ThisSolution() const { return cirsol; }
  // Every query below raises StdFail_NotDone when not done.  A point
  // argument has qualifier 4 and argument parameter 0.
  Standard_EXPORT void             WhichQualifier(GccEnt_Position& Qualif1, GccEnt_Position& Qualif2,
                                                  GccEnt_Position& Qualif3) const;
  Standard_EXPORT void             Tangency1(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT void             Tangency2(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT void             Tangency3(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1() const;
  Standard_EXPORT Standard_Boolean IsTheSame2() const;
  Standard_EXPORT Standard_Boolean IsTheSame3() const;

private:
  using Argument = Geom2dGcc_IterArgument;

  // The solve on arguments that the equations take in the caller's order.
  template <class Arg1, class Arg2, class Arg3>
  void direct(const Arg1& Qualified1, const Arg2& Qualified2, const Arg3& Qualified3, const Standard_Real Param1,
              const Standard_Real Param2, const Standard_Real Param3, const Standard_Real Tolerance);
  // The solve on the arguments in the caller's order; Var[k] is the
  // variable of argument k, Order the arguments in the order the circle
  // through the tangency points takes them.
  void perform(Geom2dGcc_FunctionTanCuCuCu& theF, const Argument A[3], const Standard_Integer Var[3],
               const Standard_Integer Order[3], const Standard_Real Tol, const Standard_Real PointTol);

  Standard_Boolean WellDone = Standard_False;
  gp_Circ2d        cirsol;
  GccEnt_Position  qualifier1 = GccEnt_noqualifier;
  GccEnt_Position  qualifier2 = GccEnt_noqualifier;
  GccEnt_Position  qualifier3 = GccEnt_noqualifier;
  Standard_Boolean TheSame1   = Standard_False;
  Standard_Boolean TheSame2   = Standard_False;
  Standard_Boolean TheSame3   = Standard_False;
  gp_Pnt2d         pnttg1sol;
  gp_Pnt2d         pnttg2sol;
  gp_Pnt2d         pnttg3sol;
  Standard_Real    par1sol = 0.0;
  Standard_Real    par2sol = 0.0;
  Standard_Real    par3sol = 0.0;
  Standard_Real    pararg1 = 0.0;
  Standard_Real    pararg2 = 0.0;
  Standard_Real    pararg3 = 0.0;
};

#endif
