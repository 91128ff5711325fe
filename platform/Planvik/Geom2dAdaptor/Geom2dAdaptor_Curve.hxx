// The adaptor of a Geom2d_Curve over a parameter range.
//
// Load(C) takes the curve's own range, Load(C, U1, U2) the given one
// (U1 = U2 allowed).  A null curve raises Standard_NullObject and U1 > U2
// Standard_ConstructionError, both with an empty message.  The default
// adaptor holds no curve: its type is GeomAbs_OtherCurve and evaluating it
// raises Standard_NullObject.
//
// The kind is that of the curve, or of the basis of a trimmed curve
// (Curve() still gives the curve as loaded).  Offset curves and curves of
// other classes are GeomAbs_OtherCurve.  A copy refers to the same curve
// object.  Continuity and intervals are those of the adaptor's range: the
// knots of a B-spline strictly inside the range (periodic knots repeated
// over every period the range covers) whose multiplicity breaks the asked
// continuity; an offset curve's intervals are those of its basis for one
// order more.
//
// Evaluation goes to the basis curve, a B-spline or Bezier curve through the
// polynomial of the span last evaluated (BSplCLib_CurveCache): D0 to D3
// rebuild it when the parameter leaves that span (so that equal parameters
// always get equal answers); DN evaluates the curve itself.  The cache is
// the adaptor's own scratch state: one adaptor must not be evaluated from
// two threads at once (give each thread its own copy; a copy starts with
// an empty cache), and a curve changed in place after Load must be loaded
// again.
#ifndef Geom2dAdaptor_Curve_HeaderFile
#define Geom2dAdaptor_Curve_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <BSplCLib_CurveCache.hxx>
#include <Geom2d_Curve.hxx>

#include <vector>

class Geom2dAdaptor_Curve : public Adaptor2d_Curve2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dAdaptor_Curve();
  Standard_EXPORT explicit Geom2dAdaptor_Curve(const Handle(Geom2d_Curve)& theC);
  Standard_EXPORT Geom2dAdaptor_Curve(const Handle(Geom2d_Curve)& theC, const Standard_Real U1,
                                      const Standard_Real U2);

  Standard_EXPORT void Load(const Handle(Geom2d_Curve)& theC);
  Standard_EXPORT void Load(const Handle(Geom2d_Curve)& theC, const Standard_Real U1, const Standard_Real U2);

  const Handle(Geom2d_Curve)& Curve() const { return myCurve; }

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Handle(Adaptor2d_HCurve2d) Trim(const Standard_Real First, const Standard_Real Last,
                                                   const Standard_Real Tol) const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT Standard_Real    Period() const override;
  Standard_EXPORT gp_Pnt2d         Value(const Standard_Real U) const override;
  Standard_EXPORT void             D0(const Standard_Real U, gp_Pnt2d& P) const override;
  Standard_EXPORT void             D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const override;
  Standard_EXPORT void D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const override;
  Standard_EXPORT void D3(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                          gp_Vec2d& V3) const override;
  Standard_EXPORT gp_Vec2d          DN(const Standard_Real U, const Standard_Integer N) const override;
  Standard_EXPORT Standard_Real     Resolution(const Standard_Real R2d) const override;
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
  // 2 for a line, 15 for a conic, 3 + NbPoles for a Bezier curve,
  // NbKnots x Degree within [15, 50] for a B-spline, 20 otherwise.
  Standard_EXPORT Standard_Integer            NbSamples() const override;
  Standard_EXPORT Handle(Geom2d_BezierCurve)  Bezier() const override;
  Standard_EXPORT Handle(Geom2d_BSplineCurve) BSpline() const override;

private:
  // True when the span cache answers for U (brought into the period),
  // built if need be: B-spline and Bezier curves whose knots fit.
  Standard_Boolean cacheReady(Standard_Real& U) const;
  // The curve to evaluate: the basis of a trimmed curve, else the curve.
  const Geom2d_Curve& evaluated() const;
  // Interior parameters of the range where the continuity drops below
  // order theOrder, increasing.
  void breaks(const Standard_Integer theOrder, std::vector<Standard_Real>& theBreaks) const;

  Handle(Geom2d_Curve)        myCurve;
  Handle(Geom2d_Curve)        myBasis;
  Handle(Geom2d_BSplineCurve) myBSpline;
  GeomAbs_CurveType           myType;
  Standard_Real               myFirst;
  Standard_Real               myLast;
  // The span cache of the evaluators (see the header comment).
  mutable BSplCLib_CurveCache<gp_Pnt2d, gp_Vec2d> myCache;
};

#endif
