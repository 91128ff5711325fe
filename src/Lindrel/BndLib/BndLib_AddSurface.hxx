// Bounding boxes of surfaces given by adaptors.
//
// Planes and quadrics use closed forms (an infinite plane opens the sides
// it runs to; other surfaces with an infinite bound make the box whole);
// Bezier and B-spline patches are bounded by the poles that govern the
// range; offset surfaces by the box of their basis enlarged by the offset;
// other surfaces by a grid of samples widened by 1.5 times the largest
// deviation of a middle sample from its neighbours' midpoint.  The box is
// then enlarged by Tol; what it held stays.  A NaN bound, an infinite or
// NaN Tol, and a surface whose poles, weights, knots or frame hold a NaN or
// an infinity (BndLib_FiniteData) raise Standard_ConstructionError
// "BndLib_AddSurface::Add - Non-finite data", the box unchanged.
#ifndef BndLib_AddSurface_HeaderFile
#define BndLib_AddSurface_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class Adaptor3d_Surface;
class Bnd_Box;

class BndLib_AddSurface
{
public:
  DEFINE_STANDARD_ALLOC

  // The surface over its own parameter box.
  Standard_EXPORT static void Add(const Adaptor3d_Surface& S, const Standard_Real Tol, Bnd_Box& B);

  Standard_EXPORT static void Add(const Adaptor3d_Surface& S, const Standard_Real UMin, const Standard_Real UMax,
                                  const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol,
                                  Bnd_Box& B);
};

#endif
