// Intersection of two 2D conics, each restricted to a parameter domain.  The
// pairs come in the order line, circle, ellipse, parabola, hyperbola; a caller
// holding them the other way round swaps the curves and sets the reversed
// flag, so that the result still reads in its own order.
//
// Line/line is built exactly, with a tolerance zone around the crossing and a
// segment for lines lying on each other; line/circle and circle/circle take
// the arcs of the circle that lie within a tolerance band of the other curve
// as angle intervals.  Every other pair takes the first conic in implicit
// form and the second in parametric form, on a periodic domain for a circle
// or an ellipse and, for a parabola or a hyperbola second, on a parameter
// range found in closed form to hold every intersection.
#ifndef IntCurve_IntConicConic_HeaderFile
#define IntCurve_IntConicConic_HeaderFile

#include <IntCurve_IntImpConicParConic.hxx>
#include <IntRes2d_Domain.hxx>
#include <IntRes2d_Intersection.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>

class IntAna2d_Conic;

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

  // The pairs through the implicit/parametric intersector.  A circle or
  // ellipse domain that is not closed must be bounded at both ends; the
  // reversed flag is honoured.
  Standard_EXPORT void Perform(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Elips2d& E,
                               const IntRes2d_Domain& DE, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Parab2d& P,
                               const IntRes2d_Domain& DP, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Lin2d& L, const IntRes2d_Domain& DL, const gp_Hypr2d& H,
                               const IntRes2d_Domain& DH, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Circ2d& C, const IntRes2d_Domain& DC, const gp_Elips2d& E,
                               const IntRes2d_Domain& DE, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Circ2d& C, const IntRes2d_Domain& DC, const gp_Parab2d& P,
                               const IntRes2d_Domain& DP, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Circ2d& C, const IntRes2d_Domain& DC, const gp_Hypr2d& H,
                               const IntRes2d_Domain& DH, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Elips2d& E1, const IntRes2d_Domain& D1, const gp_Elips2d& E2,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Elips2d& E, const IntRes2d_Domain& DE, const gp_Parab2d& P,
                               const IntRes2d_Domain& DP, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Elips2d& E, const IntRes2d_Domain& DE, const gp_Hypr2d& H,
                               const IntRes2d_Domain& DH, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Parab2d& P1, const IntRes2d_Domain& D1, const gp_Parab2d& P2,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Parab2d& P, const IntRes2d_Domain& DP, const gp_Hypr2d& H,
                               const IntRes2d_Domain& DH, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Hypr2d& H1, const IntRes2d_Domain& D1, const gp_Hypr2d& H2,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);

private:
  // The implicit/parametric intersector on prepared domains, its result
  // copied into this one.
  void performImpPar(const IntCurve_IConicTool& ITool, const IntRes2d_Domain& D1, const IntCurve_PConic& PCon,
                     const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);

  // A parabola or hyperbola second curve S on the parameter range found by
  // offsetting it by d along theDir on both sides against theFirst, the
  // implicit equation of the first conic; theSparse samples S with 20 points.
  template <class Second>
  void performTranslated(const IntCurve_IConicTool& ITool, const IntAna2d_Conic& theFirst, const IntRes2d_Domain& D1,
                         const Second& S, const IntRes2d_Domain& D2, const gp_Dir2d& theDir, const Standard_Real d,
                         const Standard_Integer theTests, const Standard_Boolean theSparse,
                         const Standard_Real TolConf, const Standard_Real Tol);

  IntCurve_IntImpConicParConic inter;
};

#endif
