// The projection of a 3D curve onto a plane along a fixed direction, as a
// 3D curve adaptor.
//
// Load computes the image once.  Where the image is again a line, circle,
// ellipse, hyperbola or parabola, or a Bezier or B-spline curve (projected
// pole by pole), the result is that curve, parametrised like the source;
// an inclined line may instead keep its own abscissa (the keep-
// parametrisation flag false), or become a degree-1 B-spline on the source's
// range (flag true); a line along the direction becomes a degree-1 B-spline
// whose two poles coincide.  Any other image (a conic whose projected axes
// are not perpendicular, or whose projected Y axis is the longer, an other
// curve) is fitted by Bezier pieces of degree 8 joined into a B-spline on the
// source's range.
//
// The evaluations and Trim, Resolution and the kind queries read the result;
// before a result exists (type GeomAbs_OtherCurve) the evaluations project
// the source on the fly, Trim raises Standard_NotImplemented and Resolution
// answers 0.  Continuity, the intervals and IsClosed are the source's.
// Degree, IsRational, NbPoles (Bezier or B-spline results) and NbKnots
// (B-spline results) are those of the result curve.  A query of the wrong
// kind raises Standard_NoSuchObject ("ProjLib_ProjectOnPlane:Line", ...,
// "ProjLib_ProjectOnPlane::Period").
//
// The direction must not be parallel to the plane and the tolerance given
// to Load must be positive; neither is checked.
#ifndef ProjLib_ProjectOnPlane_HeaderFile
#define ProjLib_ProjectOnPlane_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>

class ProjLib_ProjectOnPlane : public Adaptor3d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_ProjectOnPlane();
  // Along the plane's normal.
  Standard_EXPORT explicit ProjLib_ProjectOnPlane(const gp_Ax3& Pl);
  Standard_EXPORT ProjLib_ProjectOnPlane(const gp_Ax3& Pl, const gp_Dir& D);

  Standard_EXPORT void Load(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Tolerance,
                            const Standard_Boolean KeepParametrization = Standard_True);

  const gp_Ax3&                   GetPlane() const noexcept { return myPlane; }
  const gp_Dir&                   GetDirection() const noexcept { return myDirection; }
  const Handle(Adaptor3d_HCurve)& GetCurve() const noexcept { return myCurve; }

  Standard_EXPORT Standard_Real            FirstParameter() const override;
  Standard_EXPORT Standard_Real            LastParameter() const override;
  Standard_EXPORT GeomAbs_Shape            Continuity() const override;
  Standard_EXPORT Standard_Integer         NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void                     Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Handle(Adaptor3d_HCurve) Trim(const Standard_Real First, const Standard_Real Last,
                                                const Standard_Real Tol) const override;
  Standard_EXPORT Standard_Boolean         IsClosed() const override;
  Standard_EXPORT Standard_Boolean         IsPeriodic() const override;
  Standard_EXPORT Standard_Real            Period() const override;
  Standard_EXPORT gp_Pnt                   Value(const Standard_Real U) const override;
  Standard_EXPORT void                     D0(const Standard_Real U, gp_Pnt& P) const override;
  Standard_EXPORT void                     D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override;
  Standard_EXPORT void   D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override;
  Standard_EXPORT void   D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override;
  Standard_EXPORT Standard_Real     Resolution(const Standard_Real R3d) const override;
  Standard_EXPORT GeomAbs_CurveType GetType() const override;
  Standard_EXPORT gp_Lin            Line() const override;
  Standard_EXPORT gp_Circ           Circle() const override;
  Standard_EXPORT gp_Elips          Ellipse() const override;
  Standard_EXPORT gp_Hypr           Hyperbola() const override;
  Standard_EXPORT gp_Parab          Parabola() const override;
  Standard_EXPORT Standard_Integer  Degree() const override;
  Standard_EXPORT Standard_Boolean  IsRational() const override;
  Standard_EXPORT Standard_Integer  NbPoles() const override;
  Standard_EXPORT Standard_Integer  NbKnots() const override;
  Standard_EXPORT Handle(Geom_BezierCurve)  Bezier() const override;
  Standard_EXPORT Handle(Geom_BSplineCurve) BSpline() const override;

private:
  void setResult(const Handle(Geom_Curve)& theC, const GeomAbs_CurveType theType);
  void setResult(const Handle(Geom_Curve)& theC, const GeomAbs_CurveType theType, const Standard_Real theFirst,
                 const Standard_Real theLast);
  void approximate();
  void projectLine();
  void projectCircleOrEllipse();
  void projectHyperbola();
  void projectParabola();

  Handle(Adaptor3d_HCurve)   myCurve;
  gp_Ax3                     myPlane;
  gp_Dir                     myDirection;
  Standard_Boolean           myKeepParam;
  Standard_Real              myFirstPar;
  Standard_Real              myLastPar;
  Standard_Real              myTolerance;
  GeomAbs_CurveType          myType;
  Handle(GeomAdaptor_HCurve) myResult;
  Standard_Boolean           myIsApprox;
};

#endif
