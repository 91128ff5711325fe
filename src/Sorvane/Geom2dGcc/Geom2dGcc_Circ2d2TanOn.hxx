// Circles tangent to two qualified curves, or tangent to one and passing
// through a point, or through two points, with the centre on a centre
// curve.  Lines, circles and points go to the closed-form solver when the
// centre curve is a line or a circle, to the geometric solver otherwise; as
// soon as an argument is a general curve both go to the one-start
// iterative solver with the caller's start parameters, which gives one
// solution at most and whose count is 1 even when it fails (test IsDone
// first).  Answers follow the caller's argument order; the arrays hold as
// many solutions as the solver found.
// A NaN or an infinity in a curve, a point, the tolerance or a start
// parameter (Geom2dGcc::IsFinite) leaves the object not done, with no solution.
#ifndef Geom2dGcc_Circ2d2TanOn_HeaderFile
#define Geom2dGcc_Circ2d2TanOn_HeaderFile

#include <Geom2dGcc_Circ2dSolutions.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>

class GccAna_Circ2d2TanOn;
class Geom2dGcc_Circ2d2TanOnGeo;
class Geom2dGcc_Circ2d2TanOnIter;

class Geom2dGcc_Circ2d2TanOn : public Geom2dGcc_Circ2dSolutions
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

  // A centre parameter on the centre curve, or on the line or circle the
  // solver was given.
  Standard_EXPORT void CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;

private:
  template <class Solver>
  void copyAll(const Solver& theSol);
  template <class Solver>
  void centres(const Solver& theSol);
  void copy(const Geom2dGcc_Circ2d2TanOnIter& theSol);

  NCollection_Array1<gp_Pnt2d>      pntcen;
  NCollection_Array1<Standard_Real> parcen;
};

#endif
