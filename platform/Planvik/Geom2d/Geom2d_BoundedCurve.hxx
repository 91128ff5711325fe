// A curve with two finite ends.
#ifndef Geom2d_BoundedCurve_HeaderFile
#define Geom2d_BoundedCurve_HeaderFile

#include <Geom2d_Curve.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_BoundedCurve, Geom2d_Curve)

class Geom2d_BoundedCurve : public Geom2d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  // The points at the first and at the last parameter.
  virtual gp_Pnt2d EndPoint() const = 0;
  virtual gp_Pnt2d StartPoint() const = 0;

  DEFINE_STANDARD_RTTI(Geom2d_BoundedCurve)
};

#endif
