// A surface approximated by one B-spline surface within a 3D tolerance, with
// a continuity in U and in V, maximum degrees, a maximum number of patches
// and a precision code, by the two-variable approximation.  Built from a
// surface (over its whole bounds) or from an adaptor (over its bounds).
//
// The cuts follow the surface: its breaks of C2 are the recommended cuts,
// its breaks of C3 the preferred ones.  Everything happens in the
// constructor; what the two-variable approximation raises passes through.
// The approximation keeps process-wide state: do not run two at once.
#ifndef GeomConvert_ApproxSurface_HeaderFile
#define GeomConvert_ApproxSurface_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Surface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>

class GeomConvert_ApproxSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomConvert_ApproxSurface(const Handle(Geom_Surface)& Surf, const Standard_Real Tol3d,
                                            const GeomAbs_Shape UContinuity, const GeomAbs_Shape VContinuity,
                                            const Standard_Integer MaxDegU, const Standard_Integer MaxDegV,
                                            const Standard_Integer MaxSegments, const Standard_Integer PrecisCode);

  Standard_EXPORT GeomConvert_ApproxSurface(const Handle(Adaptor3d_HSurface)& Surf, const Standard_Real Tol3d,
                                            const GeomAbs_Shape UContinuity, const GeomAbs_Shape VContinuity,
                                            const Standard_Integer MaxDegU, const Standard_Integer MaxDegV,
                                            const Standard_Integer MaxSegments, const Standard_Integer PrecisCode);

  //! The approximation; null when there is none.
  Handle(Geom_BSplineSurface) Surface() const { return myBSplSurf; }
  //! The result meets the tolerance.
  Standard_Boolean IsDone() const { return myIsDone; }
  //! A result was computed (within the tolerance or not).
  Standard_Boolean HasResult() const { return myHasResult; }
  Standard_Real    MaxError() const { return myMaxError; }

  Standard_EXPORT void Dump(Standard_OStream& o) const;

private:
  void Approximate(const Handle(Adaptor3d_HSurface)& theSurf, const Standard_Real theTol3d,
                   const GeomAbs_Shape theUCont, const GeomAbs_Shape theVCont, const Standard_Integer theMaxDegU,
                   const Standard_Integer theMaxDegV, const Standard_Integer theMaxSegments,
                   const Standard_Integer thePrecisCode);

  Standard_Boolean            myIsDone    = Standard_False;
  Standard_Boolean            myHasResult = Standard_False;
  Handle(Geom_BSplineSurface) myBSplSurf;
  Standard_Real               myMaxError = 0.0;
};

#endif
