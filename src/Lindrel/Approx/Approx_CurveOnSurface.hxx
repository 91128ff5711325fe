// A 2D curve in the parameter space of a surface, on [First, Last],
// approximated by non-rational, non-periodic B-splines through
// AdvApprox_ApproxAFunction: the 3D curve it traces on the surface (within
// Tol / 2), its 2D curve (within the surface's resolutions of Tol, halved),
// or both at once with one knot vector, one degree and one pole count.
// The cuts follow the breaks of the curve on the surface.
//
// Only3d and Only2d both true raise Standard_ConstructionError.  A curve
// not asked for is null and its errors 0; so are all without a result.
#ifndef Approx_CurveOnSurface_HeaderFile
#define Approx_CurveOnSurface_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>

class Approx_CurveOnSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Approx_CurveOnSurface(const Handle(Adaptor2d_HCurve2d)& theC2D,
                                        const Handle(Adaptor3d_HSurface)& theSurf, const Standard_Real theFirst,
                                        const Standard_Real theLast, const Standard_Real theTol,
                                        const GeomAbs_Shape theS, const Standard_Integer theMaxDegree,
                                        const Standard_Integer theMaxSegments,
                                        const Standard_Boolean theOnly3d, const Standard_Boolean theOnly2d);

  Standard_Boolean                   IsDone() const noexcept { return myIsDone; }
  Standard_Boolean                   HasResult() const noexcept { return myHasResult; }
  const Handle(Geom_BSplineCurve)&   Curve3d() const noexcept { return myCurve3d; }
  const Handle(Geom2d_BSplineCurve)& Curve2d() const noexcept { return myCurve2d; }
  Standard_Real                      MaxError3d() const noexcept { return myMaxError3d; }
  Standard_Real                      MaxError2dU() const noexcept { return myMaxError2dU; }
  Standard_Real                      MaxError2dV() const noexcept { return myMaxError2dV; }

private:
  Handle(Geom2d_BSplineCurve) myCurve2d;
  Handle(Geom_BSplineCurve)   myCurve3d;
  Standard_Boolean            myIsDone;
  Standard_Boolean            myHasResult;
  Standard_Real               myMaxError3d;
  Standard_Real               myMaxError2dU;
  Standard_Real               myMaxError2dV;
};

#endif
