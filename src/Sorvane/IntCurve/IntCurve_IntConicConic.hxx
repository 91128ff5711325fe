// Intersection of two 2D conics, each restricted to a parameter domain.  The
// pairs come in the order line, circle, ellipse, parabola, hyperbola; a caller
// holding them the other way round swaps the curves and sets the reversed
// flag, so that the result still reads in its own order.
//
// Line/line is built exactly, with a tolerance zone around the crossing and a
// segment for lines lying on each other; line/circle and circle/circle take
// the arcs of the circle that lie within a tolerance band of the other curve
// as angle intervals.
#ifndef IntCurve_IntConicConic_HeaderFile
#define IntCurve_IntConicConic_HeaderFile

#include <IntRes2d_Domain.hxx>
#include <IntRes2d_Intersection.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

class IntCurve_IntConicConic : public IntRes2d_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  IntCurve_IntConicConic() noexcept {}

  // Two lines; only the intersection tolerance is read (at least 1e-10).
  // The reversed flag is not honoured.
  Standard_EXPORT void Perform(const gp_Lin2d& L1, const IntRes2d_Domain& D1, const gp_Lin2d& L2,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);

  // A line and a circle; the circle domain must be bounded at both ends.
  // Results list the line first, the circle first with the reversed flag.
  Standard_EXPORT void Perform(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Circ2d& C,
                               const IntRes2d_Domain& DC, const Standard_Real TolConf, const Standard_Real Tol);

  // Two circles; both domains must be bounded at both ends.  The reversed
  // flag is not honoured.
  Standard_EXPORT void Perform(const gp_Circ2d& C1, const IntRes2d_Domain& D1, const gp_Circ2d& C2,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);
};

#endif
