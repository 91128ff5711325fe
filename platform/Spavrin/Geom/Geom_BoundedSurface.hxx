// A surface with a finite parameter domain (abstract): B-spline and Bezier
// surfaces, rectangular trimmed surfaces.
#ifndef Geom_BoundedSurface_HeaderFile
#define Geom_BoundedSurface_HeaderFile

#include <Geom_Surface.hxx>

DEFINE_STANDARD_HANDLE(Geom_BoundedSurface, Geom_Surface)

class Geom_BoundedSurface : public Geom_Surface
{
public:
  DEFINE_STANDARD_ALLOC

  DEFINE_STANDARD_RTTI(Geom_BoundedSurface)
};

#endif
