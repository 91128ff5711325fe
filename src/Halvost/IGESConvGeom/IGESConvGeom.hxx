// Conversions of the IGES piecewise-polynomial entities into B-splines, and
// raising of the continuity of B-splines by knot removal.  Nothing here
// records a message: each function answers a code that its caller turns
// into messages.
//
// SplineCurveFromIGES(entity, epsCoeff, epsGeom, result): the parametric
// spline curve (112) as a B-spline of its degree (the spline type, at most
// 3) with knots at the break points, of multiplicity the degree (degree + 1
// at both ends).  Each segment's Bezier poles come from its cubic
// coefficients taken on the normalised segment parameter; where two
// segments meet farther apart than epsGeom the shared pole becomes the
// midpoint of the two ends.  Answers 0 (joints clean), 1 (a joint averaged)
// or 5 (no segment, or a spline type below 1: result untouched).  The
// entity's transformation is not applied; epsCoeff is not used.
//
// SplineSurfaceFromIGES(entity, epsCoeff, epsGeom, result): the parametric
// spline surface (114) likewise, of degree the boundary type (at most 3) in
// both directions; patches are assembled by matching or averaging the
// poles of their shared boundaries, and the whole surface is placed by the
// entity's compound location when that is a similarity within 1e-4.
// Answers 1 (every boundary matched), 0 (a pole averaged) or 5 (fewer than
// one segment in U or V, or a boundary type below 1).
//
// IncreaseCurveContinuity(curve, tol, c) and IncreaseSurfaceContinuity
// (surface, tol, c) remove knots, in place, where the curve (surface) is
// less than C^c, as long as it moves by at most tol: the multiplicity is
// lowered to degree - 2 (c >= 2), else to degree - 1.  Passes repeat while
// one of them actually lowered a multiplicity or removed a knot; a target
// multiplicity below 0 counts as a failed removal.  The surface is done in
// U, then in V.  Answers c when every such knot could be lowered as far
// as asked, 1 when c >= 2 and only C1 could be reached, 0 otherwise; c
// itself for c < 1 (nothing done).
//
// CircularArcFromIGES(arc, transformed, epsGeom, frame, t1, t2): the circle
// a reader makes of a circular arc (100) and the arc's range on it, from
// the entity's points: the frame at the centre, normal to the arc's plane,
// its X axis the one of the definition space (all of it put through the
// entity's transformation with transformed), and the angles from that axis
// of the start point, in [0, 2 pi), and of the end point, after the start
// (CircularArcRange).  A writer that knows the angles it meant finds there
// how many whole turns a reader's differ by.
//
// CircularArcRange(closed, epsGeom, chord, radius, t1, t2): the range of an
// arc whose ends are at the angles t1, in [0, 2 pi), and t2 on its circle:
// a closed arc one turn from t1, an open one whose ends have the same angle
// the chord's angle (chord / radius) from it, and t2 after t1.  Both give
// false for the whole circle (a closed arc starting within epsGeom of the
// angle 0), whose range they set to [0, 2 pi].
#ifndef IGESConvGeom_HeaderFile
#define IGESConvGeom_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_SplineCurve.hxx>
#include <IGESGeom_SplineSurface.hxx>
#include <gp_Ax2.hxx>

class IGESConvGeom
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Integer SplineCurveFromIGES(const Handle(IGESGeom_SplineCurve)& theEntity,
                                                              const Standard_Real               theEpsCoeff,
                                                              const Standard_Real               theEpsGeom,
                                                              Handle(Geom_BSplineCurve)&        theResult);

  Standard_EXPORT static Standard_Integer SplineSurfaceFromIGES(const Handle(IGESGeom_SplineSurface)& theEntity,
                                                                const Standard_Real                 theEpsCoeff,
                                                                const Standard_Real                 theEpsGeom,
                                                                Handle(Geom_BSplineSurface)&        theResult);

  Standard_EXPORT static Standard_Integer IncreaseCurveContinuity(const Handle(Geom_BSplineCurve)& theCurve,
                                                                  const Standard_Real              theTolerance,
                                                                  const Standard_Integer           theContinuity);

  Standard_EXPORT static Standard_Integer IncreaseCurveContinuity(const Handle(Geom2d_BSplineCurve)& theCurve,
                                                                  const Standard_Real                theTolerance,
                                                                  const Standard_Integer             theContinuity);

  Standard_EXPORT static Standard_Integer IncreaseSurfaceContinuity(const Handle(Geom_BSplineSurface)& theSurface,
                                                                    const Standard_Real                theTolerance,
                                                                    const Standard_Integer             theContinuity);

  Standard_EXPORT static Standard_Boolean CircularArcFromIGES(const Handle(IGESGeom_CircularArc)& theArc,
                                                              const Standard_Boolean              theTransformed,
                                                              const Standard_Real                 theEpsGeom,
                                                              gp_Ax2&                             theFrame,
                                                              Standard_Real&                      theT1,
                                                              Standard_Real&                      theT2);

  Standard_EXPORT static Standard_Boolean CircularArcRange(const Standard_Boolean theClosed,
                                                           const Standard_Real    theEpsGeom,
                                                           const Standard_Real    theChord,
                                                           const Standard_Real    theRadius,
                                                           Standard_Real&         theT1,
                                                           Standard_Real&         theT2);
};

#endif
