// The image of a 3D curve in the parameter plane of a surface whose
// parametrisation is periodic or has poles (B-spline, Bezier and offset
// surfaces, cylinders, cones, spheres and tori), as one 2D B-spline.
//
// BuildInitialCurve2d projects 61 samples of the curve one by one into a
// polyline kept continuous across seams and poles; ProjectUsingInitialCurve2d
// fits a 2D B-spline to the projection seeded along such an initial curve.
// Perform cuts a B-spline curve at its breaks of tangent continuity, treats
// the pieces one by one and joins them across whole-period jumps.  The form
// with two initial curves serves a seam edge: its second curve is the first
// translated between the two initial curves.
//
// IsDone is the flag of the latest stage; callers test BSpline() for null.
#ifndef ProjLib_ComputeApproxOnPolarSurface_HeaderFile
#define ProjLib_ComputeApproxOnPolarSurface_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Standard_DefineAlloc.hxx>

class Geom2d_Curve;

class ProjLib_ComputeApproxOnPolarSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_ComputeApproxOnPolarSurface();

  Standard_EXPORT ProjLib_ComputeApproxOnPolarSurface(const Handle(Adaptor3d_HCurve)&   C,
                                                      const Handle(Adaptor3d_HSurface)& S,
                                                      const Standard_Real               Tol);

  Standard_EXPORT ProjLib_ComputeApproxOnPolarSurface(const Handle(Adaptor2d_HCurve2d)& InitCurve2d,
                                                      const Handle(Adaptor3d_HCurve)&   C,
                                                      const Handle(Adaptor3d_HSurface)& S,
                                                      const Standard_Real               Tol);

  Standard_EXPORT ProjLib_ComputeApproxOnPolarSurface(const Handle(Adaptor2d_HCurve2d)& InitCurve2d,
                                                      const Handle(Adaptor2d_HCurve2d)& InitCurve2dBis,
                                                      const Handle(Adaptor3d_HCurve)&   C,
                                                      const Handle(Adaptor3d_HSurface)& S,
                                                      const Standard_Real               Tol);

  // The image, null on failure; InitCurve2d may be null.
  Standard_EXPORT Handle(Geom2d_BSplineCurve) Perform(const Handle(Adaptor2d_HCurve2d)& InitCurve2d,
                                                      const Handle(Adaptor3d_HCurve)&   C,
                                                      const Handle(Adaptor3d_HSurface)& S);

  // The 61-sample polyline, null when a sample cannot be projected.  Raises
  // Standard_NoSuchObject on a plane, a surface of revolution or extrusion
  // or another surface.
  Standard_EXPORT Handle(Adaptor2d_HCurve2d) BuildInitialCurve2d(const Handle(Adaptor3d_HCurve)&   C,
                                                                 const Handle(Adaptor3d_HSurface)& S);

  // The fitted image along InitCurve2d, null when the fit fails.
  Standard_EXPORT Handle(Geom2d_BSplineCurve) ProjectUsingInitialCurve2d(const Handle(Adaptor3d_HCurve)&   C,
                                                                         const Handle(Adaptor3d_HSurface)& S,
                                                                         const Handle(Adaptor2d_HCurve2d)& InitCurve2d);

  Handle(Geom2d_BSplineCurve) BSpline() const { return myResult; }

  // The second curve of a seam edge; Standard_NoSuchObject when not done.
  Standard_EXPORT Handle(Geom2d_Curve) Curve2d() const;

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The U and V periods of S, each 0 when S does not close up over its whole
  // parameter range (or the adaptor restricts a closed surface).
  Standard_EXPORT static void SurfacePeriods(const Handle(Adaptor3d_HSurface)& S, Standard_Real& UPeriod,
                                             Standard_Real& VPeriod);

private:
  Standard_Boolean            myDone;
  Standard_Real               myTol3d;
  Handle(Geom2d_BSplineCurve) myResult;
  Handle(Geom2d_Curve)        mySecondCurve;
};

#endif
