// The parameter curve of a 3D curve lying on a surface (within imported
// data's precision).
//
// Perform(curve, first, last, surface, tol, deviation) gives a 2D curve
// pc over [first, last], parameterised as the 3D curve, with S(pc(t)) the
// point of the surface nearest to C(t): the points of the curve are
// inverted on the surface (in closed form on planes, cylinders, cones,
// spheres and tori, by Newton's method elsewhere: from a grid search (on a
// whole surface of revolution, a search along the meridian turned to the
// point) for the first point, then from the foot the previous ones point
// at, the neighbouring foot and the grid search being the fallbacks when
// that fails or jumps), a periodic parameter being kept continuous along
// the curve.  A foot much further from its point than the previous one from
// its own is searched for again (from the grid, and across a seam the
// surface is closed at without being periodic), the nearest kept; an end of
// the curve on such a seam takes the side its neighbour lies on, and an end
// whose foot stopped short of a bound of the surface (a side running into a
// corner at almost no speed, its points within the tolerance over a stretch
// of the parameter) goes onto that bound where its point there is at most
// half as far from the curve's end, within twice the samples' last step.  Where the surface's derivatives in u and in v are nearly
// parallel (a corner of a patch where two sides run on into each other),
// the foot is found along the direction that moves the point and takes the
// other component from its neighbours.  A side of the surface collapsed to
// a point within the tolerance only (a tiny ring round a pole, which the
// surface's range runs just past or stops just short of) is a pole to the
// points further from it than it is long: Newton's method steps across it
// only, from where the surface runs from that side towards the point.  When the curve runs within tol
// along the segment between the feet of its ends, linear in its parameter
// (an iso of the surface at a constant speed: a circle round the axis or a
// generatrix of a cylinder, cone, sphere, torus or surface of revolution, a
// line on a plane, a side of a patch), that segment is the parameter curve
// (a B-spline of degree 1).  Otherwise the inverse is approximated by a
// B-spline in parameters scaled by the surface's speeds in u and in v (each
// parameter within what the aim allows in its own direction), its deviation
// aimed within tol or, for a curve off the surface, within the curve's
// largest distance to the surface raised by half a percent (the fit's
// error, along the surface, adds to that distance in quadrature), in
// theMaxSegments polynomial pieces at most.  A point off the
// surface beyond one of its edges (a bounded surface) goes to the nearest
// point of that edge.  deviation is the largest distance between
// C(t) and S(pc(t)) on dense samples.  Null (deviation infinite) for null
// input, an empty or infinite range, or a point that cannot be inverted.
// theAim, when given, receives the deviation the curve was made to keep
// within: above tol when the curve's distance to the surface set it, and a
// finer tol would then give the same curve.
#ifndef ShapeConstruct_ProjectCurveOnSurface_HeaderFile
#define ShapeConstruct_ProjectCurveOnSurface_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

class ShapeConstruct_ProjectCurveOnSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Handle(Geom2d_Curve) Perform(const Handle(Geom_Curve)& theCurve, const Standard_Real theFirst,
                                                      const Standard_Real         theLast,
                                                      const Handle(Geom_Surface)& theSurface,
                                                      const Standard_Real theTol, Standard_Real& theDeviation,
                                                      const Standard_Integer theMaxSegments = 200,
                                                      Standard_Real*         theAim         = nullptr);
};

#endif
