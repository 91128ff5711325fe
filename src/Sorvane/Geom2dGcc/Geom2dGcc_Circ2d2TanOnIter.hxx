// At most one circle tangent to two arguments, or tangent to one and
// passing through a point, with its centre on a locus (a line, a circle or
// a curve), found by one root search from the caller's start parameters on
// the arguments and the locus; the start radius is the mean distance from
// the start centre to the start tangency points.  The circle is kept when
// its centre is equally far from both tangency points within the tolerance
// and it stands to each argument as qualified: a curve's enclosing and
// enclosed want the centre on the left of its direction, outside on its
// right; a line's enclosed on its left.  With a point the unknowns are the
// parameters on the curve and the locus and the radius; the point's
// qualifier is 4 and its argument parameter 0.  A negative tolerance acts
// as its absolute value.
#ifndef Geom2dGcc_Circ2d2TanOnIter_HeaderFile
#define Geom2dGcc_Circ2d2TanOnIter_HeaderFile

#include <GccEnt_Position.hxx>
#include <Geom2dGcc_IterArgument.hxx>
#include <gp_Circ2d.hxx>

class Geom2dGcc_FunctionTanCuCuOnCu;
class math_Vector;

class Geom2dGcc_Circ2d2TanOnIter
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedCirc& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const gp_Lin2d& OnLine, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedLin& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const gp_Lin2d& OnLine, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const gp_Lin2d& OnLine, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                             const gp_Lin2d& OnLine, const Standard_Real Param1,
                                             const Standard_Real Param3, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedCirc& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const gp_Circ2d& OnCirc, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedLin& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const gp_Circ2d& OnCirc, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const gp_Circ2d& OnCirc, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                             const gp_Circ2d& OnCirc, const Standard_Real Param1,
                                             const Standard_Real Param3, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedCirc& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedLin& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                             const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Param1,
                                             const Standard_Real Param3, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Param1,
                                             const Standard_Real Param2, const Standard_Real Param3,
                                             const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  // No check: the default circle when not done.
  gp_Circ2d ThisSolution() const { return cirsol; }
  // Every query below raises StdFail_NotDone when not done.
  Standard_EXPORT void             WhichQualifier(GccEnt_Position& Qualif1, GccEnt_Position& Qualif2) const;
  Standard_EXPORT void             Tangency1(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT void             Tangency2(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT void             CenterOn3(Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1() const;
  Standard_EXPORT Standard_Boolean IsTheSame2() const;

private:
  using Argument = Geom2dGcc_IterArgument;

  // The solve on the arguments and the locus as given.
  template <class Arg1, class Arg2, class Locus>
  void solve(const Arg1& Qualified1, const Arg2& Qualified2, const Locus& On, const Standard_Real Param1,
             const Standard_Real Param2, const Standard_Real Param3, const Standard_Real Tolerance);
  static Standard_Real startRadius(const Argument& A1, const Argument& A2, const Argument& L);
  // The solve; theEps replaces the tolerances of the variables when given.
  void perform(Geom2dGcc_FunctionTanCuCuOnCu& theF, const Argument& A1, const Argument& A2, const Argument& L,
               const Standard_Real Tol, const math_Vector* theEps);

  Standard_Boolean WellDone = Standard_False;
  gp_Circ2d        cirsol;
  GccEnt_Position  qualifier1 = GccEnt_noqualifier;
  GccEnt_Position  qualifier2 = GccEnt_noqualifier;
  Standard_Boolean TheSame1   = Standard_False;
  Standard_Boolean TheSame2   = Standard_False;
  gp_Pnt2d         pnttg1sol;
  gp_Pnt2d         pnttg2sol;
  gp_Pnt2d         pntcen;
  Standard_Real    par1sol = 0.0;
  Standard_Real    par2sol = 0.0;
  Standard_Real    pararg1 = 0.0;
  Standard_Real    pararg2 = 0.0;
  Standard_Real    parcen3 = 0.0;
};

#endif
