// Circles tangent to three qualified curves, or tangent to some of them and
// passing through the point arguments.  When every qualified argument is a
// line or a circle the closed-form solver answers; as soon as one is a
// general curve, all of them go to the one-start iterative solver with the
// caller's start parameters, which gives one solution at most and whose
// count is 1 even when it fails (test IsDone first).  Solutions are reported
// in the caller's argument order; the arrays hold as many as the solver
// found.  The queries are those of GccAna_Circ2d3TanSolutions.
// A NaN or an infinity in a curve, a point, the tolerance or a start
// parameter (Geom2dGcc::IsFinite) leaves the object not done, with no solution.
#ifndef Geom2dGcc_Circ2d3Tan_HeaderFile
#define Geom2dGcc_Circ2d3Tan_HeaderFile

#include <GccAna_Circ2d3TanSolutions.hxx>
#include <GccEnt_Position.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class GccAna_Circ2d3Tan;
class Geom2dGcc_Circ2d3TanIter;

class Geom2dGcc_Circ2d3Tan : public GccAna_Circ2d3TanSolutions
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

private:
  void copy(const GccAna_Circ2d3Tan& theSol, const Standard_Integer theRank[3]);
  void copy(const Geom2dGcc_Circ2d3TanIter& theSol);
};

#endif
