// Intersection of a 3D curve with a surface, both given by adaptor handles.
//
// The surface is cut into patches at its C2 intervals.  On each patch a
// conic goes to the closed forms (a plane, cylinder, cone or sphere, and a
// line with a torus); any other curve against a plane, cylinder, cone or
// sphere goes to the curve/quadric root finder; everything else is sampled
// into a curve polygon and a surface polyhedron whose interference gives the
// start points of a refinement on the true curve and surface; a start point
// is not refined again when the linear model of a plain crossing found
// already predicts the distance there (one crossing gives start points from
// several segments and triangles), and the others are refined each within
// its region (its segment and triangle widened by their own extent), given
// up as soon as a Newton step makes the distance grow.  Every solution is filtered by the
// curve and surface domains (1e-8), given its transition and appended
// without duplicates.  A conic lying in a plane,
// cylinder, cone or sphere gives no point but segments: the stretches of
// its range whose surface parameters lie in the surface domain (each end a
// point of transition Tangent).
//
// A line against a surface with infinite bounds first has the bounds
// estimated from the surface kind (extrusion, revolution, offset), and
// every estimate ends in bounds of at most 1e10; a bounded curve against
// such a surface has the infinite bounds narrowed to the part of the
// surface near the curve's polygon before the polyhedron is built.
//
// Nothing is caught: an exception of an adaptor or a solver leaves Perform
// with the points appended so far and the result done.
#ifndef IntCurveSurface_HInter_HeaderFile
#define IntCurveSurface_HInter_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <IntCurveSurface_Intersection.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <memory>

class IntCurveSurface_SurfaceGrid;

class Bnd_Box;
class Bnd_BoundSortBox;
class IntAna_IntConicQuad;
class IntCurveSurface_ThePolygonOfHInter;
class IntCurveSurface_ThePolyhedronOfHInter;
class IntCurveSurface_TheInterferenceOfHInter;
class gp_Lin;
class gp_Circ;
class gp_Elips;
class gp_Parab;
class gp_Hypr;

class IntCurveSurface_HInter : public IntCurveSurface_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntCurveSurface_HInter();

  Standard_EXPORT void Perform(const Handle(Adaptor3d_HCurve)& Curve, const Handle(Adaptor3d_HSurface)& Surface);

  // With a polygon the caller built for the curve; the polyhedron is built
  // here on the whole surface domain.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HCurve)& Curve, const IntCurveSurface_ThePolygonOfHInter& Polygon,
                               const Handle(Adaptor3d_HSurface)& Surface);

  Standard_EXPORT void Perform(const Handle(Adaptor3d_HCurve)& Curve, const IntCurveSurface_ThePolygonOfHInter& Polygon,
                               const Handle(Adaptor3d_HSurface)&            Surface,
                               const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron);

  // BndBSB sorts the boxes of the polyhedron's triangles.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HCurve)& Curve, const IntCurveSurface_ThePolygonOfHInter& Polygon,
                               const Handle(Adaptor3d_HSurface)&            Surface,
                               const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron, Bnd_BoundSortBox& BndBSB);

  // With a polyhedron the caller built; the polygon is built here.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HCurve)& Curve, const Handle(Adaptor3d_HSurface)& Surface,
                               const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron);

protected:
  // One patch [U1, U2] x [V1, V2] of the surface.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HCurve)& Curve, const Handle(Adaptor3d_HSurface)& Surface,
                               const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                               const Standard_Real V2);

  Standard_EXPORT void InternalPerform(const Handle(Adaptor3d_HCurve)&              Curve,
                                       const IntCurveSurface_ThePolygonOfHInter&    Polygon,
                                       const Handle(Adaptor3d_HSurface)&            Surface,
                                       const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron,
                                       const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                       const Standard_Real V2);

  Standard_EXPORT void InternalPerform(const Handle(Adaptor3d_HCurve)&              Curve,
                                       const IntCurveSurface_ThePolygonOfHInter&    Polygon,
                                       const Handle(Adaptor3d_HSurface)&            Surface,
                                       const IntCurveSurface_ThePolyhedronOfHInter& Polyhedron,
                                       const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                       const Standard_Real V2, Bnd_BoundSortBox& BndBSB);

  // Builds the polyhedron of the patch itself.
  Standard_EXPORT void InternalPerform(const Handle(Adaptor3d_HCurve)&           Curve,
                                       const IntCurveSurface_ThePolygonOfHInter& Polygon,
                                       const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                       const Standard_Real V1, const Standard_Real U2, const Standard_Real V2);

  Standard_EXPORT void InternalPerformCurveQuadric(const Handle(Adaptor3d_HCurve)&   Curve,
                                                   const Handle(Adaptor3d_HSurface)& Surface);

  Standard_EXPORT void PerformConicSurf(const gp_Lin& Line, const Handle(Adaptor3d_HCurve)& Curve,
                                        const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                        const Standard_Real V1, const Standard_Real U2, const Standard_Real V2);
  Standard_EXPORT void PerformConicSurf(const gp_Circ& Circle, const Handle(Adaptor3d_HCurve)& Curve,
                                        const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                        const Standard_Real V1, const Standard_Real U2, const Standard_Real V2);
  Standard_EXPORT void PerformConicSurf(const gp_Elips& Ellipse, const Handle(Adaptor3d_HCurve)& Curve,
                                        const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                        const Standard_Real V1, const Standard_Real U2, const Standard_Real V2);
  Standard_EXPORT void PerformConicSurf(const gp_Parab& Parab, const Handle(Adaptor3d_HCurve)& Curve,
                                        const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                        const Standard_Real V1, const Standard_Real U2, const Standard_Real V2);
  Standard_EXPORT void PerformConicSurf(const gp_Hypr& Hypr, const Handle(Adaptor3d_HCurve)& Curve,
                                        const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1,
                                        const Standard_Real V1, const Standard_Real U2, const Standard_Real V2);

  // The points of a conic/quadric computation that is done and neither
  // parallel to nor lying in the quadric.
  Standard_EXPORT void AppendIntAna(const Handle(Adaptor3d_HCurve)& Curve, const Handle(Adaptor3d_HSurface)& Surface,
                                    const IntAna_IntConicQuad& theIntAna);

  // The filter of every solution: curve and surface domains within 1e-8
  // (periodic parameters wrapped into the domain first), the transition,
  // then the duplicate filter.
  Standard_EXPORT void AppendPoint(const Handle(Adaptor3d_HCurve)& Curve, const Standard_Real W,
                                   const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U,
                                   const Standard_Real V);

  // The curve lies in the quadric over [W1, W2]: a segment for each stretch
  // of it whose surface parameters lie in the surface domain (within 1e-8,
  // the periodic U brought into the domain first); nothing on any other
  // surface.
  Standard_EXPORT void AppendSegment(const Handle(Adaptor3d_HCurve)& Curve, const Standard_Real W1,
                                     const Standard_Real W2, const Handle(Adaptor3d_HSurface)& Surface);

private:
  void performInterference(const Handle(Adaptor3d_HCurve)& Curve, const IntCurveSurface_ThePolygonOfHInter& Polygon,
                           const Handle(Adaptor3d_HSurface)&              Surface,
                           const IntCurveSurface_ThePolyhedronOfHInter&   Polyhedron,
                           const IntCurveSurface_TheInterferenceOfHInter& Interference, const Standard_Real U1,
                           const Standard_Real V1, const Standard_Real U2, const Standard_Real V2);

  // Crossings in a row along the curve found on different patches or
  // polygons, and the stretches before the first and after the last, are
  // checked for crossings left out between them, over the whole surface.
  void searchAcrossPieces(const Handle(Adaptor3d_HCurve)& Curve, const Handle(Adaptor3d_HSurface)& Surface);

  // A circle, ellipse, parabola or hyperbola: closed form against a plane
  // or quadric, polygons otherwise.
  template <class Conic>
  void performConic(const Conic& theConic, const Handle(Adaptor3d_HCurve)& Curve,
                    const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1, const Standard_Real V1,
                    const Standard_Real U2, const Standard_Real V2);

  void performLineGeneral(const gp_Lin& Line, const Handle(Adaptor3d_HCurve)& Curve,
                          const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U1, const Standard_Real V1,
                          const Standard_Real U2, const Standard_Real V2);

  // A 50 x 50 grid of the surface over [U0, U1] x [V0, V1] (the last row and
  // column on the upper bounds), its box and the larger parametric
  // resolution of a grid step.
  void DoSurface(const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U0, const Standard_Real U1,
                 const Standard_Real V0, const Standard_Real V1, TColgp_Array2OfPnt& Pnts, Bnd_Box& BoxS,
                 Standard_Real& Gap);

  // Narrows [U0, U1] x [V0, V1] to the part of the grid nearest to the
  // corners of the box X x Y x Z (1.5 steps wider), in the directions that
  // are not closed; Bounds holds U0, U1, V0, V1 on return.
  void DoNewBounds(const Handle(Adaptor3d_HSurface)& Surface, const Standard_Real U0, const Standard_Real U1,
                   const Standard_Real V0, const Standard_Real V1, const TColgp_Array2OfPnt& Pnts,
                   const TColStd_Array1OfReal& X, const TColStd_Array1OfReal& Y, const TColStd_Array1OfReal& Z,
                   TColStd_Array1OfReal& Bounds);

  // Infinite bounds clamped to 1e10, then narrowed near the box of a
  // bounded curve.
  void narrowInfiniteBounds(const Handle(Adaptor3d_HSurface)& Surface, const Bnd_Box& CurveBox, Standard_Real& U1,
                            Standard_Real& V1, Standard_Real& U2, Standard_Real& V2);

  // While the patches and polygons of a surface and curve cut into pieces
  // are intersected one by one: the stretches before a piece's first
  // crossing and after its last lie over other pieces, and the whole
  // surface is checked there afterwards (searchAcrossPieces).
  Standard_Boolean myIsPieceWise = Standard_False;
  // Meanwhile, the grid evaluator of that surface, made once for all its
  // patches (null when there is none), and the surface it was made on.
  const IntCurveSurface_SurfaceGrid* myPatchGrid    = nullptr;
  const Adaptor3d_HSurface*          myPatchSurface = nullptr;

  // The room the start points take, kept from one intersection to the next
  // (taken from the heap again, its pages are faulted in anew at each).  A
  // copy starts with none.
  struct Room;
  class RoomHolder
  {
  public:
    Standard_EXPORT RoomHolder() noexcept;
    Standard_EXPORT RoomHolder(const RoomHolder&) noexcept;
    Standard_EXPORT RoomHolder& operator=(const RoomHolder&) noexcept;
    Standard_EXPORT ~RoomHolder();
    // The room (made when first asked); null while it is in use.
    Room* Take();
    void  Give(Room* theRoom) noexcept;

  private:
    std::unique_ptr<Room> myRoom;
    Standard_Boolean      myIsTaken = Standard_False;
  };
  RoomHolder myRoom;
};

#endif
