// Intersection of a 3D curve with a surface: the isolated intersection
// points with their parameters, and the stretches where the curve lies on
// the surface, handed out as trimmed pieces of the curve.  Stretches are
// found for a line, circle, ellipse, parabola or hyperbola lying in a
// plane, cylinder, cone or sphere (within the confusion distance): each is
// the part of the curve whose surface parameters lie in the surface's
// domain, its ends on the domain's border (an infinite line on an
// unbounded surface gives one segment over its whole infinite range).
// Other curves lying on a surface give isolated points at most.
//
// The queries read the intersector's result in place: before any Perform
// they raise StdFail_NotDone, and an index outside the points or segments
// raises Standard_OutOfRange.
#ifndef GeomAPI_IntCS_HeaderFile
#define GeomAPI_IntCS_HeaderFile

#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

class GeomAPI_IntCS
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_IntCS();
  Standard_EXPORT GeomAPI_IntCS(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S);

  // The whole curve against the surface on its own bounds.  A null curve
  // raises Standard_NullObject, a null surface Standard_NullObject
  // "GeomAdaptor_Surface::Load".
  Standard_EXPORT void Perform(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S);

  Standard_Boolean IsDone() const { return myIntCS.IsDone(); }

  Standard_EXPORT Standard_Integer NbPoints() const;
  Standard_EXPORT const gp_Pnt&    Point(const Standard_Integer Index) const;
  // U, V on the surface, W on the curve.
  Standard_EXPORT void             Parameters(const Standard_Integer Index, Standard_Real& U, Standard_Real& V,
                                              Standard_Real& W) const;

  Standard_EXPORT Standard_Integer NbSegments() const;
  // A new trimmed curve on the curve between the W of the segment's ends.
  Standard_EXPORT Handle(Geom_Curve) Segment(const Standard_Integer Index) const;
  // The surface parameters of the first (U1, V1) and the second (U2, V2)
  // end of the segment.
  Standard_EXPORT void Parameters(const Standard_Integer Index, Standard_Real& U1, Standard_Real& V1,
                                  Standard_Real& U2, Standard_Real& V2) const;

private:
  // The adaptors of the last Perform, loaded with the next one's curve and
  // surface: their span caches keep the room they made, which a new pair
  // would take from the heap again at every Perform.  A copy makes its own.
  struct Adaptors
  {
    Handle(GeomAdaptor_HCurve)   Curve;
    Handle(GeomAdaptor_HSurface) Surface;

    Adaptors() = default;
    Adaptors(const Adaptors&) {}
    Adaptors& operator=(const Adaptors&) { return *this; }
  };

  Handle(Geom_Curve)     myCurve;
  IntCurveSurface_HInter myIntCS;
  Adaptors               myAdaptors;
};

#endif
