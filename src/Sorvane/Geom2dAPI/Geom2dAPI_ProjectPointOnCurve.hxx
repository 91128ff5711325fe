// Orthogonal projections of a point on a curve of the plane, or on a
// stretch of it, with the nearest projection singled out.  Solutions are
// numbered from 1; the object is done when at least one was found.
//
// The adaptor is loaded on the caller's curve, which is shared: it must
// stay alive and unchanged while the object is read.
#ifndef Geom2dAPI_ProjectPointOnCurve_HeaderFile
#define Geom2dAPI_ProjectPointOnCurve_HeaderFile

#include <Extrema_ExtPC2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Pnt2d.hxx>

class Geom2dAPI_ProjectPointOnCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dAPI_ProjectPointOnCurve() : myIsDone(Standard_False), myIndex(0) {}
  Standard_EXPORT Geom2dAPI_ProjectPointOnCurve(const gp_Pnt2d& P, const Handle(Geom2d_Curve)& Curve);
  Standard_EXPORT Geom2dAPI_ProjectPointOnCurve(const gp_Pnt2d& P, const Handle(Geom2d_Curve)& Curve,
                                                const Standard_Real Umin, const Standard_Real Usup);

  // On the whole curve.  A null curve raises Standard_NullObject.
  Standard_EXPORT void Init(const gp_Pnt2d& P, const Handle(Geom2d_Curve)& Curve);
  // On [Umin, Usup]: a null curve raises Standard_NullObject, a reversed
  // range Standard_ConstructionError (both with an empty message).
  Standard_EXPORT void Init(const gp_Pnt2d& P, const Handle(Geom2d_Curve)& Curve, const Standard_Real Umin,
                            const Standard_Real Usup);

  // 0 when not done.
  Standard_EXPORT Standard_Integer NbPoints() const;

  // Standard_OutOfRange outside 1..NbPoints().
  Standard_EXPORT gp_Pnt2d      Point(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Real Parameter(const Standard_Integer Index) const;
  Standard_EXPORT void          Parameter(const Standard_Integer Index, Standard_Real& U) const;
  Standard_EXPORT Standard_Real Distance(const Standard_Integer Index) const;

  // The solution of smallest distance (the lower index among equal ones);
  // StdFail_NotDone when not done.
  Standard_EXPORT gp_Pnt2d      NearestPoint() const;
  Standard_EXPORT Standard_Real LowerDistanceParameter() const;
  Standard_EXPORT Standard_Real LowerDistance() const;

  operator Standard_Integer() const { return NbPoints(); }
  operator gp_Pnt2d() const { return NearestPoint(); }
  operator Standard_Real() const { return LowerDistance(); }

private:
  Standard_Boolean    myIsDone;
  Standard_Integer    myIndex;
  Extrema_ExtPC2d     myExtrema;
  Geom2dAdaptor_Curve myC;
};

#endif
