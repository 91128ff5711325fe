// A 3D curve adaptor shared by handle.  A derived class holds the adaptor
// and gives it through Curve (read) and GetCurve (modifiable); the
// operations below forward to it.
#ifndef Adaptor3d_HCurve_HeaderFile
#define Adaptor3d_HCurve_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(Adaptor3d_HCurve, MMgt_TShared)

class Adaptor3d_HCurve : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  virtual const Adaptor3d_Curve& Curve() const = 0;
  virtual Adaptor3d_Curve&       GetCurve() = 0;

  Standard_Real    FirstParameter() const { return Curve().FirstParameter(); }
  Standard_Real    LastParameter() const { return Curve().LastParameter(); }
  GeomAbs_Shape    Continuity() const { return Curve().Continuity(); }
  Standard_Integer NbIntervals(const GeomAbs_Shape S) const { return Curve().NbIntervals(S); }
  void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const { Curve().Intervals(T, S); }
  Handle(Adaptor3d_HCurve) Trim(const Standard_Real First, const Standard_Real Last, const Standard_Real Tol) const
  {
    return Curve().Trim(First, Last, Tol);
  }
  Standard_Boolean IsClosed() const { return Curve().IsClosed(); }
  Standard_Boolean IsPeriodic() const { return Curve().IsPeriodic(); }
  Standard_Real    Period() const { return Curve().Period(); }
  gp_Pnt           Value(const Standard_Real U) const { return Curve().Value(U); }
  void             D0(const Standard_Real U, gp_Pnt& P) const { Curve().D0(U, P); }
  void             D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const { Curve().D1(U, P, V); }
  void D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const { Curve().D2(U, P, V1, V2); }
  void D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const
  {
    Curve().D3(U, P, V1, V2, V3);
  }
  gp_Vec            DN(const Standard_Real U, const Standard_Integer N) const { return Curve().DN(U, N); }
  Standard_Real     Resolution(const Standard_Real R3d) const { return Curve().Resolution(R3d); }
  GeomAbs_CurveType GetType() const { return Curve().GetType(); }
  gp_Lin            Line() const { return Curve().Line(); }
  gp_Circ           Circle() const { return Curve().Circle(); }
  gp_Elips          Ellipse() const { return Curve().Ellipse(); }
  gp_Hypr           Hyperbola() const { return Curve().Hyperbola(); }
  gp_Parab          Parabola() const { return Curve().Parabola(); }
  Standard_Integer  Degree() const { return Curve().Degree(); }
  Standard_Boolean  IsRational() const { return Curve().IsRational(); }
  Standard_Integer  NbPoles() const { return Curve().NbPoles(); }
  Standard_Integer  NbKnots() const { return Curve().NbKnots(); }
  Standard_EXPORT Handle(Geom_BezierCurve)  Bezier() const;
  Standard_EXPORT Handle(Geom_BSplineCurve) BSpline() const;

  DEFINE_STANDARD_RTTI(Adaptor3d_HCurve)
};

#endif
