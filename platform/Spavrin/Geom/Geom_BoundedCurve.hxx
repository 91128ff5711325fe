// A curve of space with a finite range (abstract): its start and end points
// are the points at its first and last parameters.
#ifndef Geom_BoundedCurve_HeaderFile
#define Geom_BoundedCurve_HeaderFile

#include <Geom_Curve.hxx>

DEFINE_STANDARD_HANDLE(Geom_BoundedCurve, Geom_Curve)

class Geom_BoundedCurve : public Geom_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  virtual gp_Pnt StartPoint() const = 0;
  virtual gp_Pnt EndPoint() const = 0;

  DEFINE_STANDARD_RTTI(Geom_BoundedCurve)
};

#endif
