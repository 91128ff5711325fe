// A point found by a curve extremum solver: a curve parameter and the curve
// point at that parameter.  A plain value; nothing checks that the point
// really lies on a curve.
#ifndef Extrema_POnCurv_HeaderFile
#define Extrema_POnCurv_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_DefineHandle.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_STORABLE_TYPE(Extrema_POnCurv)

class Extrema_POnCurv
{
public:
  DEFINE_STANDARD_ALLOC

  // The point is the origin; the parameter is 0.
  Standard_EXPORT Extrema_POnCurv();

  Standard_EXPORT Extrema_POnCurv(const Standard_Real U, const gp_Pnt& P);

  // Replaces both the parameter and the point.
  Standard_EXPORT void SetValues(const Standard_Real U, const gp_Pnt& P);

  const gp_Pnt& Value() const noexcept { return myP; }

  Standard_Real Parameter() const noexcept { return myU; }

private:
  Standard_Real myU;
  gp_Pnt myP;
};

#endif
