// Parameters of a point lying on a curve or a surface.
//
// True when the point lies on the curve or surface within
// min(MaxDist, 1e-4) (a negative MaxDist counts as 0); then U (and V) hold
// its parameters.  Dispatch on the
// exact type: lines, conics and the elementary surfaces are inverted in
// closed form; B-spline, Bezier, trimmed and offset curves, and B-spline,
// Bezier, rectangular trimmed, offset, extrusion and revolution surfaces go
// through the point extrema (the nearest extremum, the first of equal
// ones); any other type gives false.
//
// After false: a null handle leaves the out-arguments untouched; a rejected
// conic or quadric (other than a circle) keeps the parameters computed for
// the point; every other case leaves them 0.
#ifndef GeomLib_Tool_HeaderFile
#define GeomLib_Tool_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

class GeomLib_Tool
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Boolean Parameter(const Handle(Geom_Curve)& Curve, const gp_Pnt& Point,
                                                    const Standard_Real MaxDist, Standard_Real& U);

  Standard_EXPORT static Standard_Boolean Parameter(const Handle(Geom2d_Curve)& Curve, const gp_Pnt2d& Point,
                                                    const Standard_Real MaxDist, Standard_Real& U);

  Standard_EXPORT static Standard_Boolean Parameters(const Handle(Geom_Surface)& Surface, const gp_Pnt& Point,
                                                     const Standard_Real MaxDist, Standard_Real& U,
                                                     Standard_Real& V);
};

#endif
