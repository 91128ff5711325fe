// Intersection of two curves of the plane, or self-intersection of one, on
// their whole parameter ranges: intersection points and, for the stretches
// the curves share, pairs of trimmed curves.  Results are numbered from 1.
//
// The curves are copied: later changes to the caller's curves do not
// affect the segments.
#ifndef Geom2dAPI_InterCurveCurve_HeaderFile
#define Geom2dAPI_InterCurveCurve_HeaderFile

#include <Geom2dInt_GInter.hxx>
#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>

class Geom2dAPI_InterCurveCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dAPI_InterCurveCurve() : myIsDone(Standard_False) {}

  Standard_EXPORT Geom2dAPI_InterCurveCurve(const Handle(Geom2d_Curve)& C1, const Handle(Geom2d_Curve)& C2,
                                            const Standard_Real Tol = 1.0e-6);

  Standard_EXPORT Geom2dAPI_InterCurveCurve(const Handle(Geom2d_Curve)& C, const Standard_Real Tol = 1.0e-6);

  // The tolerance serves as both the confusion and the intersection
  // tolerance.  A null curve raises Standard_NullObject.
  Standard_EXPORT void Init(const Handle(Geom2d_Curve)& C1, const Handle(Geom2d_Curve)& C2,
                            const Standard_Real Tol = 1.0e-6);

  Standard_EXPORT void Init(const Handle(Geom2d_Curve)& C, const Standard_Real Tol = 1.0e-6);

  // 0 when not done.
  Standard_EXPORT Standard_Integer NbPoints() const;

  // Standard_OutOfRange outside 1..NbPoints().
  Standard_EXPORT gp_Pnt2d Point(const Standard_Integer Index) const;

  // 0 when not done.
  Standard_EXPORT Standard_Integer NbSegments() const;

  // The two stretches of segment Index, trimmed on the copies of the
  // curves; a missing segment end keeps the curve's own bound.
  // Standard_OutOfRange outside 1..NbSegments(), then Standard_NullObject
  // after a self-intersection.
  Standard_EXPORT void Segment(const Standard_Integer Index, Handle(Geom2d_Curve)& Curve1,
                               Handle(Geom2d_Curve)& Curve2) const;

  // Always Standard_NotImplemented.
  Standard_EXPORT void Segment(const Standard_Integer Index, Handle(Geom2d_Curve)& Curve1) const;

private:
  Standard_Boolean     myIsDone;
  Handle(Geom2d_Curve) myCurve1;
  Handle(Geom2d_Curve) myCurve2;
  Geom2dInt_GInter     myIntersector;
};

#endif
