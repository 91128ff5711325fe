// A curve that a plate surface must follow: a curve on a surface (of order
// -1 to 2) or a bare 3D curve (of order -1 or 0), with the number of points
// the builder samples on it and its distance, angle and curvature criteria,
// each a constant tolerance until a law of the curve parameter replaces it.
//
// Once a projected curve is stored, the parameter range is that of the
// projected curve.  D1 and D2 give the derivatives of the constraint's
// surface at the curve point, not those of the curve.  The angle and
// curvature criteria, D1, D2 and LPropSurf need a curve on a surface and
// raise Standard_Failure "GeomPlate_CurveConstraint : Curve must be on a
// Surface" otherwise.  A default constraint holds no curve: what needs one
// raises Standard_NullObject.
//
// LPropSurf repositions the held properties tool, so a constraint is not
// used from two threads at once.
#ifndef GeomPlate_CurveConstraint_HeaderFile
#define GeomPlate_CurveConstraint_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Law_Function.hxx>
#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(GeomPlate_CurveConstraint, MMgt_TShared)

class GeomPlate_CurveConstraint : public MMgt_TShared
{
public:
  // Order 0, no points, tolerances 0.0001, 0.01 and 0.1, no curve.
  Standard_EXPORT GeomPlate_CurveConstraint();

  // Raises Standard_Failure "GeomPlate : The continuity is not G0 G1 or G2"
  // for an order outside -1..2, then "GeomPlate_CurveConstraint : Curve must
  // be on a Surface" for a null curve and "GeomPlate_CurveConstraint :
  // Surface must be GeomAdaptor_Surface" when its surface is not a
  // GeomAdaptor_HSurface.
  Standard_EXPORT GeomPlate_CurveConstraint(const Handle(Adaptor3d_HCurveOnSurface)& theBoundary,
                                            const Standard_Integer theOrder, const Standard_Integer theNPt = 10,
                                            const Standard_Real theTolDist = 0.0001,
                                            const Standard_Real theTolAng = 0.01,
                                            const Standard_Real theTolCurv = 0.1);

  // Raises Standard_Failure "GeomPlate : The continuity is not G0 or G-1"
  // for an order other than -1 and 0.
  Standard_EXPORT GeomPlate_CurveConstraint(const Handle(Adaptor3d_HCurve)& theBoundary,
                                            const Standard_Integer theTang, const Standard_Integer theNPt = 10,
                                            const Standard_Real theTolDist = 0.0001);

  void             SetOrder(const Standard_Integer theOrder) noexcept { order = theOrder; }
  Standard_Integer Order() const noexcept { return order; }
  void             SetNbPoints(const Standard_Integer theNbPoints) noexcept { nbPoints = theNbPoints; }
  Standard_Integer NbPoints() const noexcept { return nbPoints; }

  Standard_EXPORT void SetG0Criterion(const Handle(Law_Function)& theG0Crit);
  Standard_EXPORT void SetG1Criterion(const Handle(Law_Function)& theG1Crit);
  Standard_EXPORT void SetG2Criterion(const Handle(Law_Function)& theG2Crit);

  Standard_EXPORT Standard_Real G0Criterion(const Standard_Real U) const;
  Standard_EXPORT Standard_Real G1Criterion(const Standard_Real U) const;
  Standard_EXPORT Standard_Real G2Criterion(const Standard_Real U) const;

  Standard_EXPORT Standard_Real FirstParameter() const;
  Standard_EXPORT Standard_Real LastParameter() const;
  // The arc length of the whole curve (never of the projected curve).
  Standard_EXPORT Standard_Real Length() const;

  // The properties tool positioned at the surface parameters of point U.
  Standard_EXPORT GeomLProp_SLProps& LPropSurf(const Standard_Real U);

  Standard_EXPORT void D0(const Standard_Real U, gp_Pnt& theP) const;
  Standard_EXPORT void D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const;
  Standard_EXPORT void D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3,
                          gp_Vec& theV4, gp_Vec& theV5) const;

  // The 3D curve, or the curve on surface seen as a 3D curve.
  Standard_EXPORT Handle(Adaptor3d_HCurve) Curve3d() const;

  void SetCurve2dOnSurf(const Handle(Geom2d_Curve)& theCurve) { curve2dOnSurf = theCurve; }
  // The stored 2D curve; when there is none but a projected curve, a fresh
  // B-spline approximation of it (not stored), null when it fails.
  Standard_EXPORT Handle(Geom2d_Curve) Curve2dOnSurf() const;

  Standard_EXPORT void SetProjectedCurve(const Handle(Adaptor2d_HCurve2d)& theCurve, const Standard_Real theTolU,
                                         const Standard_Real theTolV);
  const Handle(Adaptor2d_HCurve2d)& ProjectedCurve() const noexcept { return projectedCurve; }

  DEFINE_STANDARD_RTTI(GeomPlate_CurveConstraint)

private:
  void          requireSurface() const;
  Adaptor3d_Curve& curve() const;

  Handle(Adaptor3d_HCurveOnSurface) curveOnSurface;
  Standard_Integer                  nbPoints = 0;
  Standard_Integer                  order    = 0;
  Handle(Adaptor3d_HCurve)          curve3d;
  Handle(Geom2d_Curve)              curve2dOnSurf;
  Handle(Adaptor2d_HCurve2d)        projectedCurve;
  Handle(Law_Function)              g0Law;
  Handle(Law_Function)              g1Law;
  Handle(Law_Function)              g2Law;
  Standard_Boolean                  g0IsConstant = Standard_True;
  Standard_Boolean                  g1IsConstant = Standard_True;
  Standard_Boolean                  g2IsConstant = Standard_True;
  GeomLProp_SLProps                 surfaceProps;
  Standard_Real                     distTolerance      = 0.0001;
  Standard_Real                     angleTolerance     = 0.01;
  Standard_Real                     curvatureTolerance = 0.1;
  Standard_Real                     uTolerance         = 0.0;
  Standard_Real                     vTolerance         = 0.0;
};

#endif
