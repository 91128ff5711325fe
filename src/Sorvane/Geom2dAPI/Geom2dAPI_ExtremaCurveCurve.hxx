// Extremal distances between a stretch of one curve of the plane and a
// stretch of another, with the nearest pair singled out.  Extrema are
// numbered from 1; the object is done when at least one was found.
//
// The adaptors are loaded on the caller's curves, which are shared: they
// must stay alive and unchanged while the object is read.
#ifndef Geom2dAPI_ExtremaCurveCurve_HeaderFile
#define Geom2dAPI_ExtremaCurveCurve_HeaderFile

#include <Extrema_ExtCC2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Pnt2d.hxx>

class Geom2dAPI_ExtremaCurveCurve
{
public:
  DEFINE_STANDARD_ALLOC

  // The extrema of C1 on [U1min, U1max] and C2 on [U2min, U2max].  A null
  // curve raises Standard_NullObject, a reversed range
  // Standard_ConstructionError (both with an empty message).
  Standard_EXPORT Geom2dAPI_ExtremaCurveCurve(const Handle(Geom2d_Curve)& C1, const Handle(Geom2d_Curve)& C2,
                                              const Standard_Real U1min, const Standard_Real U1max,
                                              const Standard_Real U2min, const Standard_Real U2max);

  // 0 when not done.
  Standard_EXPORT Standard_Integer NbExtrema() const;

  // Standard_OutOfRange outside 1..NbExtrema().
  Standard_EXPORT void          Points(const Standard_Integer Index, gp_Pnt2d& P1, gp_Pnt2d& P2) const;
  Standard_EXPORT void          Parameters(const Standard_Integer Index, Standard_Real& U1, Standard_Real& U2) const;
  Standard_EXPORT Standard_Real Distance(const Standard_Integer Index) const;

  // The pair of smallest distance (the lower index among equal ones);
  // StdFail_NotDone when not done.
  Standard_EXPORT void          NearestPoints(gp_Pnt2d& P1, gp_Pnt2d& P2) const;
  Standard_EXPORT void          LowerDistanceParameters(Standard_Real& U1, Standard_Real& U2) const;
  Standard_EXPORT Standard_Real LowerDistance() const;

  // The count of the extrema themselves: StdFail_NotDone when their
  // computation did not finish.
  operator Standard_Integer() const { return myExtrema.NbExt(); }
  operator Standard_Real() const { return LowerDistance(); }

private:
  Standard_Boolean    myIsDone;
  Standard_Integer    myIndex;
  Extrema_ExtCC2d     myExtrema;
  Geom2dAdaptor_Curve myC1;
  Geom2dAdaptor_Curve myC2;
};

#endif
