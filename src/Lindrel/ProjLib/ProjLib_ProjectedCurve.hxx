// The image of a 3D curve in the (u, v) parameter plane of a surface, as a
// 2D curve adaptor that is read by type (GetType, then Line ... BSpline);
// it does not evaluate points itself (Value, D0 ... Resolution, Continuity,
// intervals, Trim, IsClosed and Period raise Standard_NotImplemented "").
//
// Load(C) computes the image once, on the surface loaded before:
// - on a plane, cylinder, cone, sphere or torus in closed form when the
//   surface's projector takes the curve, otherwise fitted by
//   ProjLib_ComputeApprox (a Bezier image for a Bezier curve on a plane);
// - on Bezier and B-spline surfaces by ProjLib_ComputeApproxOnPolarSurface,
//   after cutting the curve's ends off boundary iso-lines that collapse to a
//   point (1% of the range) and prolonging the image back to those lines;
// - on other surfaces as a B-spline fitted to the first part of the
//   composite projection, after cutting ends lying on the axis of a surface
//   of revolution.
// On a periodic surface a B-spline image is moved by whole periods so that
// most of it lies in the first period, a line so that its start lies there.
//
// Every Load(C) starts from an empty result: when no image is found,
// GetType answers GeomAbs_OtherCurve and Bezier() and BSpline() null handles.
// Degree, IsRational and NbPoles need a Bezier or B-spline result, NbKnots a
// B-spline one (Standard_NoSuchObject "ProjLib_ProjectedCurve:Degree", ...).
#ifndef ProjLib_ProjectedCurve_HeaderFile
#define ProjLib_ProjectedCurve_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <ProjLib_Projector.hxx>

class ProjLib_ProjectedCurve : public Adaptor2d_Curve2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_ProjectedCurve();
  Standard_EXPORT explicit ProjLib_ProjectedCurve(const Handle(Adaptor3d_HSurface)& S);
  Standard_EXPORT ProjLib_ProjectedCurve(const Handle(Adaptor3d_HSurface)& S, const Handle(Adaptor3d_HCurve)& C);
  // The tolerance is never below Precision::Confusion().
  Standard_EXPORT ProjLib_ProjectedCurve(const Handle(Adaptor3d_HSurface)& S, const Handle(Adaptor3d_HCurve)& C,
                                         const Standard_Real Tol);

  // Stores the surface; recomputes nothing.
  Standard_EXPORT void Load(const Handle(Adaptor3d_HSurface)& S);
  // Computes the image of C on the stored surface.
  Standard_EXPORT void Load(const Handle(Adaptor3d_HCurve)& C);

  const Handle(Adaptor3d_HSurface)& GetSurface() const noexcept { return mySurface; }
  // The curve loaded, or its copy trimmed at a pole or on an axis.
  const Handle(Adaptor3d_HCurve)& GetCurve() const noexcept { return myCurve; }
  // After a fitted image, the tolerance the fit reports.
  Standard_Real GetTolerance() const noexcept { return myTolerance; }

  Standard_EXPORT Standard_Real              FirstParameter() const override;
  Standard_EXPORT Standard_Real              LastParameter() const override;
  Standard_EXPORT GeomAbs_Shape              Continuity() const override;
  Standard_EXPORT Standard_Integer           NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void                       Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Handle(Adaptor2d_HCurve2d) Trim(const Standard_Real First, const Standard_Real Last,
                                                  const Standard_Real Tol) const override;
  Standard_EXPORT Standard_Boolean           IsClosed() const override;
  Standard_EXPORT Standard_Boolean           IsPeriodic() const override;
  Standard_EXPORT Standard_Real              Period() const override;
  Standard_EXPORT gp_Pnt2d                   Value(const Standard_Real U) const override;
  Standard_EXPORT void                       D0(const Standard_Real U, gp_Pnt2d& P) const override;
  Standard_EXPORT void     D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const override;
  Standard_EXPORT void     D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const override;
  Standard_EXPORT void     D3(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                              gp_Vec2d& V3) const override;
  Standard_EXPORT gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const override;
  Standard_EXPORT Standard_Real     Resolution(const Standard_Real R3d) const override;
  Standard_EXPORT GeomAbs_CurveType GetType() const override;
  Standard_EXPORT gp_Lin2d          Line() const override;
  Standard_EXPORT gp_Circ2d         Circle() const override;
  Standard_EXPORT gp_Elips2d        Ellipse() const override;
  Standard_EXPORT gp_Hypr2d         Hyperbola() const override;
  Standard_EXPORT gp_Parab2d        Parabola() const override;
  Standard_EXPORT Standard_Integer  Degree() const override;
  Standard_EXPORT Standard_Boolean  IsRational() const override;
  Standard_EXPORT Standard_Integer  NbPoles() const override;
  Standard_EXPORT Standard_Integer  NbKnots() const override;
  // The result's handles, whatever the type (null when there is none).
  Standard_EXPORT Handle(Geom2d_BezierCurve)  Bezier() const override;
  Standard_EXPORT Handle(Geom2d_BSplineCurve) BSpline() const override;

private:
  void projectOnPolarSurface();
  void projectOnOtherSurface();
  void adjustPeriods();

  Standard_Real              myTolerance;
  Handle(Adaptor3d_HSurface) mySurface;
  Handle(Adaptor3d_HCurve)   myCurve;
  ProjLib_Projector          myResult;
};

#endif
