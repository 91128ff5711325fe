// Intersection of two trimmed cylinders in general position (the closed
// form has no answer: axes neither parallel nor touching in one point) as
// walking lines and isolated points inside the parameter boxes of both.
//
// The curve is walked by the angle U1 on the first cylinder over its ranges
// of existence, both of its lines at once, with a step that follows the
// change of V1 and V2; lines are cut at the seam of the second cylinder and
// at the ends of both U boxes, end on the V boundaries they leave by, and
// are densified when finished.  Passes that keep a single point give
// isolated points, grown into short lines where possible.
#ifndef IntPatch_ImpImpIntersection_CylCylTrim_HeaderFile
#define IntPatch_ImpImpIntersection_CylCylTrim_HeaderFile

#include <Bnd_Box2d.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntSurf_Quadric.hxx>

class IntPatch_ImpImpIntersection_CylCylTrim
{
public:
  // Quad1 and Quad2 hold cylinders with the boxes Box1 and Box2 (U, V);
  // Reversed: Quad1 is the callers' second surface, and every point is
  // stored with Quad2's parameters first.  False, with nothing touched,
  // when the closed form is not done, has an answer of its own, or the axes
  // are too close to parallel for the walk; otherwise Lines and Points are
  // replaced by the result and Empty is cleared when anything is found.
  // A parametric tolerance below Precision::PConfusion is raised to it.
  // Standard_Failure "Error. Exception. Unhandled case (Range
  // computation)!" or "... (B-parameter computation)!" for configurations
  // the walk cannot describe.
  Standard_EXPORT static Standard_Boolean IntCyCyTrim(const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2,
                                                      const Standard_Real Tol3D, const Standard_Real Tol2D,
                                                      const Bnd_Box2d& Box1, const Bnd_Box2d& Box2,
                                                      const Standard_Boolean Reversed, Standard_Boolean& Empty,
                                                      IntPatch_SequenceOfLine& Lines,
                                                      IntPatch_SequenceOfPoint& Points);

  // The number of points a finished line is densified to, for a first
  // cylinder of radius R: 20 R within [200, 2000].
  Standard_EXPORT static Standard_Integer NbPointsOfLine(const Standard_Real R);
};

#endif
