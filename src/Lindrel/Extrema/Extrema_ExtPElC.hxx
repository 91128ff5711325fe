// Extrema of the distance between a point of space and a line, circle,
// ellipse, hyperbola or parabola over the parameter range [Uinf, Usup], in
// closed form.  The curves are parametrised as ElCLib does.
//
// Not done: a point on the axis of a circle (or of an ellipse whose radii
// differ by less than Tol), a line whose foot lies outside the range
// widened by Tol, a root solver that fails.  Then NbExt and the indexed
// accessors raise StdFail_NotDone; an index outside 1..NbExt raises
// Standard_OutOfRange, both with an empty message.
#ifndef Extrema_ExtPElC_HeaderFile
#define Extrema_ExtPElC_HeaderFile

#include <Extrema_ExtPElCResults.hxx>
#include <Extrema_POnCurv.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class Extrema_ExtPElC
{
public:
  DEFINE_STANDARD_ALLOC

  Extrema_ExtPElC() noexcept {}

  Standard_EXPORT Extrema_ExtPElC(const gp_Pnt& P, const gp_Lin& C, const Standard_Real Tol,
                                  const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT Extrema_ExtPElC(const gp_Pnt& P, const gp_Circ& C, const Standard_Real Tol,
                                  const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT Extrema_ExtPElC(const gp_Pnt& P, const gp_Elips& C, const Standard_Real Tol,
                                  const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT Extrema_ExtPElC(const gp_Pnt& P, const gp_Hypr& C, const Standard_Real Tol,
                                  const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT Extrema_ExtPElC(const gp_Pnt& P, const gp_Parab& C, const Standard_Real Tol,
                                  const Standard_Real Uinf, const Standard_Real Usup);

  // The foot of the perpendicular, when it lies in [Uinf - Tol, Usup + Tol].
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Lin& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);
  // The nearest point, then the opposite one, each when in the range; Tol
  // divided by the radius is the parametric tolerance.
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Circ& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Elips& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);
  // Points closer than Tol to each other are reported once.
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Hypr& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);
  // Tol is not used.
  Standard_EXPORT void Perform(const gp_Pnt& P, const gp_Parab& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);

  Standard_Boolean IsDone() const noexcept { return myResults.IsDone(); }

  Standard_Integer NbExt() const { return myResults.NbExt(); }

  Standard_Real SquareDistance(const Standard_Integer N) const { return myResults.SquareDistance(N); }

  Standard_Boolean IsMin(const Standard_Integer N) const { return myResults.IsMin(N); }

  const Extrema_POnCurv& Point(const Standard_Integer N) const { return myResults.Point(N); }

private:
  Extrema_ExtPElCResults<gp_Pnt, gp_Vec, Extrema_POnCurv> myResults;
};

#endif
