// A point found by a curve extremum solver: a curve parameter and the curve
// point at that parameter.  A plain value; nothing checks that the point
// really lies on a curve.
#ifndef Extrema_POnCurv2d_HeaderFile
#define Extrema_POnCurv2d_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_DefineHandle.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt2d.hxx>

DEFINE_STANDARD_STORABLE_TYPE(Extrema_POnCurv2d)

class Extrema_POnCurv2d
{
public:
  DEFINE_STANDARD_ALLOC

  // The point is the origin; the parameter is 0.
  Standard_EXPORT Extrema_POnCurv2d();

  Standard_EXPORT Extrema_POnCurv2d(const Standard_Real U, const gp_Pnt2d& P);

  // Replaces both the parameter and the point.
  Standard_EXPORT void SetValues(const Standard_Real U, const gp_Pnt2d& P);

  const gp_Pnt2d& Value() const noexcept { return myP; }

  Standard_Real Parameter() const noexcept { return myU; }

private:
  Standard_Real myU;
  gp_Pnt2d myP;
};

#endif
