// Intersection of two surfaces ruled along one common direction (two
// extrusions of parallel directions, an extrusion and a plane holding its
// direction, ...): both are cut by a cross-section curve, the sections are
// projected along the direction onto one plane and intersected there, and
// each 2D solution lifted back is a point of one straight intersection line
// along the direction.
//
// Nothing is raised here; exceptions of the geometry pass through.
#ifndef IntPatch_Intersection_CommonRuling_HeaderFile
#define IntPatch_Intersection_CommonRuling_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <gp_Vec.hxx>

class IntPatch_Intersection_CommonRuling
{
public:
  DEFINE_STANDARD_ALLOC

  // Found: S1 and S2 (of types T1, T2) have straight isolines along one
  // common direction; V is then that direction (the derivative of S1 at its
  // mid parameters, with its length; (0, 0, 1) otherwise) and Points holds
  // one point of each intersection line, in the plane through S1's mid
  // point normal to V.
  //
  // Returns true when Found and Points is the whole answer: both sections
  // and both projections were made and their 2D intersection is done and
  // holds isolated points only, possibly none (the surfaces are then
  // disjoint).  Returns false when not Found, or when a section or a
  // projection is missing or the projected sections share a stretch (the
  // surfaces overlap); Points is then empty or partial and must not be
  // taken as the intersection.
  Standard_EXPORT static Standard_Boolean IntersectByCommonRuling(const Handle(Adaptor3d_HSurface)& S1,
                                                                  const GeomAbs_SurfaceType          T1,
                                                                  const Handle(Adaptor3d_HSurface)& S2,
                                                                  const GeomAbs_SurfaceType          T2,
                                                                  Standard_Boolean& Found, TColgp_SequenceOfPnt& Points,
                                                                  gp_Vec& V);

  // C := the isoline U = u of GS (of type Type) limited to [First, Last] of
  // V; Closed and Periodic describe GS in V.  A V-periodic surface over
  // exactly [0, 2 pi] keeps the whole isoline.  On an offset surface with
  // a long open range and a basis isoline that is not a Bezier or B-spline
  // curve, the range is clamped first (to 10000 long, or to |v| <= 4 for a
  // hyperbola, C staying untouched when the range lies beyond 4).
  Standard_EXPORT static void BuildUIsoSection(const Handle(Geom_Surface)& GS, const GeomAbs_SurfaceType Type,
                                               const Standard_Real First, const Standard_Real Last,
                                               const Standard_Boolean Closed, const Standard_Boolean Periodic,
                                               const Standard_Real u, Handle(Geom_Curve)& C);

  // The same with U and V exchanged: the isoline V = v limited to a range
  // of U, Closed and Periodic in U.
  Standard_EXPORT static void BuildVIsoSection(const Handle(Geom_Surface)& GS, const GeomAbs_SurfaceType Type,
                                               const Standard_Real First, const Standard_Real Last,
                                               const Standard_Boolean Closed, const Standard_Boolean Periodic,
                                               const Standard_Real v, Handle(Geom_Curve)& C);
};

#endif
