// Whether a surface lies in a plane within a distance tolerance, and that
// plane, computed in the constructor.
//
// By the adaptor's type: planes are planar and the other elementary
// surfaces are not; Bezier and B-spline surfaces are judged by their poles,
// surfaces of revolution and of linear extrusion by one iso-curve, other
// surfaces by a grid of samples.  A set of points is planar when the
// smallest spread of its principal axes is below the tolerance and the
// middle one above it (collinear or coincident points make no plane).  The
// plane's origin is the barycentre of the points (for the iso-curve tests,
// the surface's point at the middle of its bounds); its X direction is the
// principal direction closer to the U derivative at the middle of the
// surface, pointing the same way.
//
// A surface other than a plane with an infinite bound is not planar.
// Plan() raises StdFail_NotDone (" GeomLib_IsPlanarSurface") when the
// surface is not planar.
#ifndef GeomLib_IsPlanarSurface_HeaderFile
#define GeomLib_IsPlanarSurface_HeaderFile

#include <Geom_Surface.hxx>
#include <gp_Pln.hxx>

class GeomLib_IsPlanarSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomLib_IsPlanarSurface(const Handle(Geom_Surface)& S, const Standard_Real Tol = 1.0e-7);

  Standard_Boolean      IsPlanar() const { return myIsPlan; }
  Standard_EXPORT const gp_Pln& Plan() const;

private:
  gp_Pln           myPlan;
  Standard_Boolean myIsPlan;
};

#endif
