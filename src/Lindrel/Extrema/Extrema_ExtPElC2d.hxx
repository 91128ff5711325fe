// Extrema of the distance between a point of the plane and a line, circle,
// ellipse, hyperbola or parabola of the plane over the parameter range
// [Uinf, Usup], in closed form.  The curves are parametrised as ElCLib does.
//
// Unlike the space solver, a line whose foot lies outside the range widened
// by Tol is done with no extremum, and a circle reports its farthest point
// before its nearest one.  Not done: a point at the centre of a circle (or
// of an ellipse whose radii differ by at most Tol), a root solver that
// fails.  Then NbExt and the indexed accessors raise StdFail_NotDone; an
// index outside 1..NbExt raises Standard_OutOfRange, both with an empty
// message.
#ifndef Extrema_ExtPElC2d_HeaderFile
#define Extrema_ExtPElC2d_HeaderFile

#include <Extrema_ExtPElCResults.hxx>
#include <Extrema_POnCurv2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

class Extrema_ExtPElC2d
{
public:
  DEFINE_STANDARD_ALLOC

  Extrema_ExtPElC2d() noexcept {}

  Standard_EXPORT Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Lin2d& C, const Standard_Real Tol,
                                    const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Circ2d& C, const Standard_Real Tol,
                                    const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Elips2d& C, const Standard_Real Tol,
                                    const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Hypr2d& C, const Standard_Real Tol,
                                    const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT Extrema_ExtPElC2d(const gp_Pnt2d& P, const gp_Parab2d& C, const Standard_Real Tol,
                                    const Standard_Real Uinf, const Standard_Real Usup);

  // The foot of the perpendicular when it lies in [Uinf - Tol, Usup + Tol];
  // done in any case.
  Standard_EXPORT void Perform(const gp_Pnt2d& P, const gp_Lin2d& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);
  // The farthest point, then the nearest, each when in the range widened by
  // Tol.
  Standard_EXPORT void Perform(const gp_Pnt2d& P, const gp_Circ2d& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);
  Standard_EXPORT void Perform(const gp_Pnt2d& P, const gp_Elips2d& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);
  // Points closer than Tol to each other are reported once.
  Standard_EXPORT void Perform(const gp_Pnt2d& P, const gp_Hypr2d& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);
  // Points closer than Tol to each other are reported once.
  Standard_EXPORT void Perform(const gp_Pnt2d& P, const gp_Parab2d& C, const Standard_Real Tol,
                               const Standard_Real Uinf, const Standard_Real Usup);

  Standard_Boolean IsDone() const noexcept { return myResults.IsDone(); }

  Standard_Integer NbExt() const { return myResults.NbExt(); }

  Standard_Real SquareDistance(const Standard_Integer N) const { return myResults.SquareDistance(N); }

  Standard_Boolean IsMin(const Standard_Integer N) const { return myResults.IsMin(N); }

  const Extrema_POnCurv2d& Point(const Standard_Integer N) const { return myResults.Point(N); }

private:
  Extrema_ExtPElCResults<gp_Pnt2d, gp_Vec2d, Extrema_POnCurv2d> myResults;
};

#endif
