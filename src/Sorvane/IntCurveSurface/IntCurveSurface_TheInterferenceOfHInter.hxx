// The crossings of a curve polygon, a line or a list of lines with a surface
// polyhedron, within a tolerance made of their deflection over-estimates,
// as section points: on the first object the segment (or line) number
// (0 for a single line) and the fraction along it (the abscissa for a
// line), of kind Intf_Edge, or Intf_Vertex when a segment end lies on the
// triangle's plane; on the polyhedron a triangle (Intf_Face), an edge
// (Intf_Edge, its smaller and larger point numbers) or a grid point
// (Intf_Vertex).  Points near a triangle edge within the tolerance are also
// reported (Intf_Edge on the polyhedron).  Only the triangles whose boxes
// meet a segment's (or a line's clipped) box are tested, through a box
// sorter built here or given by the caller (initialised with the
// polyhedron's box and triangle boxes).  No section line or tangent zone is
// made.  Zero-length segments and triangle edges are skipped.
#ifndef IntCurveSurface_TheInterferenceOfHInter_HeaderFile
#define IntCurveSurface_TheInterferenceOfHInter_HeaderFile

#include <IntCurveSurface_ThePolygonOfHInter.hxx>
#include <IntCurveSurface_ThePolyhedronOfHInter.hxx>
#include <Intf_Array1OfLin.hxx>
#include <Intf_Interference.hxx>

class Bnd_BoundSortBox;

class IntCurveSurface_TheInterferenceOfHInter : public Intf_Interference
{
public:
  DEFINE_STANDARD_ALLOC

  typedef IntCurveSurface_ThePolygonOfHInter    Polygon;
  typedef IntCurveSurface_ThePolyhedronOfHInter Polyhedron;

  // An empty result.
  Standard_EXPORT IntCurveSurface_TheInterferenceOfHInter();

  Standard_EXPORT IntCurveSurface_TheInterferenceOfHInter(const Polygon& thePolyg, const Polyhedron& thePolyh);
  Standard_EXPORT IntCurveSurface_TheInterferenceOfHInter(const Polygon& thePolyg, const Polyhedron& thePolyh,
                                                          Bnd_BoundSortBox& theBoundSB);
  Standard_EXPORT IntCurveSurface_TheInterferenceOfHInter(const gp_Lin& theLin, const Polyhedron& thePolyh);
  Standard_EXPORT IntCurveSurface_TheInterferenceOfHInter(const gp_Lin& theLin, const Polyhedron& thePolyh,
                                                          Bnd_BoundSortBox& theBoundSB);
  Standard_EXPORT IntCurveSurface_TheInterferenceOfHInter(const Intf_Array1OfLin& theLins,
                                                          const Polyhedron&       thePolyh);
  Standard_EXPORT IntCurveSurface_TheInterferenceOfHInter(const Intf_Array1OfLin& theLins,
                                                          const Polyhedron& thePolyh, Bnd_BoundSortBox& theBoundSB);

  // Each clears the previous results first.
  Standard_EXPORT void Perform(const Polygon& thePolyg, const Polyhedron& thePolyh);
  Standard_EXPORT void Perform(const Polygon& thePolyg, const Polyhedron& thePolyh, Bnd_BoundSortBox& theBoundSB);
  Standard_EXPORT void Perform(const gp_Lin& theLin, const Polyhedron& thePolyh);
  Standard_EXPORT void Perform(const gp_Lin& theLin, const Polyhedron& thePolyh, Bnd_BoundSortBox& theBoundSB);
  Standard_EXPORT void Perform(const Intf_Array1OfLin& theLins, const Polyhedron& thePolyh);
  Standard_EXPORT void Perform(const Intf_Array1OfLin& theLins, const Polyhedron& thePolyh,
                               Bnd_BoundSortBox& theBoundSB);

  // The polygon loops alone: no box test, the tolerance as it stands.
  Standard_EXPORT void Interference(const Polygon& thePolyg, const Polyhedron& thePolyh);
  Standard_EXPORT void Interference(const Polygon& thePolyg, const Polyhedron& thePolyh,
                                    Bnd_BoundSortBox& theBoundSB);

private:
  void lines(const gp_Lin* theLins, const Standard_Integer theNb, const Standard_Boolean isNumbered,
             const Polyhedron& thePolyh, Bnd_BoundSortBox& theBoundSB);
  void polygonTolerance(const Polygon& thePolyg, const Polyhedron& thePolyh);

  // The segment [theBeg, theEnd] against triangle theTri, its plane computed
  // here or given, and against the triangle's edges (withEdges).
  void Intersect(const gp_Pnt& theBeg, const gp_Pnt& theEnd, const Standard_Boolean isLine,
                 const Standard_Integer theTri, const Polyhedron& thePolyh,
                 const Standard_Boolean withEdges = Standard_True);
  void Intersect(const gp_Pnt& theBeg, const gp_Pnt& theEnd, const Standard_Boolean isLine,
                 const Standard_Integer theTri, const Polyhedron& thePolyh, const gp_XYZ& theNormal,
                 const Standard_Real thePolarDist, const Standard_Real theDBeg, const Standard_Real theDEnd,
                 const Standard_Boolean withEdges = Standard_True);
  // The point at theParam along [theBeg, theEnd], on the plane of triangle
  // theTri (points thePnt[0..2], thePnt[3] = thePnt[0]) of normal
  // theNormal, against its vertices, edges and inside.
  void onPlane(const gp_Pnt& theBeg, const gp_Pnt& theEnd, const Standard_Real theParam, const Intf_PIType theType,
               const Standard_Integer theTri, const Standard_Integer (&thePnt)[4], const Polyhedron& thePolyh,
               const gp_XYZ& theNormal);
  // The segment passing within the tolerance of the triangle's edges.
  void edgeProximity(const gp_Pnt& theBeg, const gp_Pnt& theEnd, const Intf_PIType theType,
                     const Standard_Integer theTri, const Polyhedron& thePolyh);
  // A segment with its vector, its length and, when it is not null, its
  // direction: what each of its edges' tests reads.
  struct Segment;

  // The segment passing within theTol of the edge from point na to nb: a
  // section point at the edge's nearest point.
  void nearEdge(const Segment& theSeg, const Intf_PIType theType, const Standard_Integer na,
                const Standard_Integer nb, const Standard_Real theTol, const Polyhedron& thePolyh);
  // The same for an edge of vector theEdge, of square theLe2, that the
  // squares do not tell apart from the segment (theCross2 the square of
  // their vectors' cross product).
  void nearEdgeClose(const Segment& theSeg, const Intf_PIType theType, const Standard_Integer na,
                     const Standard_Integer nb, const gp_XYZ& theEdge, const Standard_Real theLe2,
                     const Standard_Real theCross2, const Standard_Real theTol, const Polyhedron& thePolyh);

  Standard_Integer iObje1;
};

#endif
