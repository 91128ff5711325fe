/*
 * Compares two points by 3D distance, then by their parameters on each surface in turn.
 */
#include <IntSurf_PntOn2S.hxx>

#include <cfloat>
#include <cmath>

Standard_Boolean IntSurf_PntOn2S::IsSame(const IntSurf_PntOn2S& theOther, const Standard_Real Tol3D,
                                         const Standard_Real Tol2D) const noexcept
{
  if (pt.SquareDistance(theOther.pt) > Tol3D * Tol3D)
    return Standard_False;
  // A zero Tol2D switches the parameter test off, so points that agree in 3D count as the same
  // whatever their parameters.
  if (std::abs(Tol2D) < DBL_MIN)
    return Standard_True;
  const Standard_Real aTol2 = Tol2D * Tol2D;
  Standard_Real       aDu = u1 - theOther.u1, aDv = v1 - theOther.v1;
  if (aDu * aDu + aDv * aDv > aTol2)
    return Standard_False;
  aDu = u2 - theOther.u2;
  aDv = v2 - theOther.v2;
  return aDu * aDu + aDv * aDv <= aTol2;
}
