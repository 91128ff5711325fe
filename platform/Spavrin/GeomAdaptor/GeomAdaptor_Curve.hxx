// The adaptor of a Geom_Curve over a parameter range.
//
// Load(C) takes the curve's own range, Load(C, U1, U2) the given one
// (U1 = U2 allowed).  A null curve raises Standard_NullObject and U1 > U2
// Standard_ConstructionError, both with an empty message.  The default
// adaptor holds no curve: its type is GeomAbs_OtherCurve and evaluating it
// raises Standard_NullObject.
//
// The kind is that of the curve, or of the basis of a trimmed curve
// (Curve() still gives the curve as loaded); the elementary accessors and
// Bezier()/BSpline() give that basis and raise Standard_NoSuchObject for
// another kind.  Offset curves and curves of other classes are
// GeomAbs_OtherCurve.  A copy refers to the same curve object.
//
// Continuity and intervals are those of the adaptor's range: the knots of a
// B-spline strictly inside the range (periodic knots repeated over every
// period the range covers) whose multiplicity breaks the asked continuity;
// an offset curve's intervals are those of its basis for one order more,
// and its continuity one order below the basis's.  Every other kind has one
// interval.
//
// IsPeriodic and Period are those of the curve loaded; IsClosed compares
// the points at the ends of the range (Precision::Confusion()).
//
// Evaluation goes to the basis curve, a B-spline or Bezier curve through the
// polynomial of the span last evaluated (BSplCLib_CurveCache): D0 to D3
// rebuild it when the parameter leaves that span (so that equal parameters
// always get equal answers); DN evaluates the curve itself.  The cache is
// the adaptor's own scratch state: one adaptor must not be evaluated from
// two threads at once (give each thread its own copy; a copy starts with
// an empty cache), and a curve changed in place after Load must be loaded
// again.
#ifndef GeomAdaptor_Curve_HeaderFile
#define GeomAdaptor_Curve_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <BSplCLib_CurveCache.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Standard_NullObject.hxx>

#include <vector>

class GeomAdaptor_Curve : public Adaptor3d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAdaptor_Curve();
  Standard_EXPORT explicit GeomAdaptor_Curve(const Handle(Geom_Curve)& theC);
  Standard_EXPORT GeomAdaptor_Curve(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2);

  Standard_EXPORT void Load(const Handle(Geom_Curve)& theC);
  Standard_EXPORT void Load(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2);

  const Handle(Geom_Curve)& Curve() const { return myCurve; }

  Standard_Real FirstParameter() const override { return myFirst; }
  Standard_Real LastParameter() const override { return myLast; }
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Handle(Adaptor3d_HCurve) Trim(const Standard_Real First, const Standard_Real Last,
                                                 const Standard_Real Tol) const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT Standard_Real    Period() const override;

  gp_Pnt Value(const Standard_Real U) const override
  {
    gp_Pnt aP;
    D0(U, aP);
    return aP;
  }
  Standard_EXPORT void D0(const Standard_Real U, gp_Pnt& P) const override;
  Standard_EXPORT void D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override;
  Standard_EXPORT void D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override;
  Standard_EXPORT void D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const override;
  gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override { return evaluated().DN(U, N); }

  Standard_EXPORT Standard_Real     Resolution(const Standard_Real R3d) const override;
  GeomAbs_CurveType                 GetType() const override { return myType; }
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
  // True when the span cache answers for U (brought into the period),
  // built if need be: B-spline and Bezier curves whose knots fit.
  Standard_Boolean cacheReady(Standard_Real& U) const;
  // The curve to evaluate: the basis of a trimmed curve, else the curve.
  const Geom_Curve& evaluated() const
  {
    if (myBasis.IsNull())
      Standard_NullObject::Raise("GeomAdaptor_Curve: no curve");
    return *myBasis;
  }
  // Interior parameters of the range where the continuity drops below
  // order theOrder, increasing.
  void breaks(const Standard_Integer theOrder, std::vector<Standard_Real>& theBreaks) const;

  Handle(Geom_Curve)        myCurve;
  Handle(Geom_Curve)        myBasis;
  Handle(Geom_BSplineCurve) myBSpline;
  GeomAbs_CurveType         myType;
  Standard_Real             myFirst;
  Standard_Real             myLast;
  // The span cache of the evaluators (see the header comment).
  mutable BSplCLib_CurveCache<gp_Pnt, gp_Vec> myCache;
};

#endif
