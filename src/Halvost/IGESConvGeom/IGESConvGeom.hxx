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
#ifndef IGESConvGeom_HeaderFile
#define IGESConvGeom_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IGESGeom_SplineCurve.hxx>
#include <IGESGeom_SplineSurface.hxx>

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
};

#endif
