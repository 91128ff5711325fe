// A 2D curve adaptor shared by handle.  A derived class holds the adaptor
// and gives it through Curve2d; the operations below forward to it.
// Virtual operations in order: the destructor, Delete, DynamicType, This
// (of the transient base), Curve2d (pure), BSpline (the held adaptor's
// BSpline() unless redefined).
#ifndef Adaptor2d_HCurve2d_HeaderFile
#define Adaptor2d_HCurve2d_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(Adaptor2d_HCurve2d, MMgt_TShared)

class Adaptor2d_HCurve2d : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  virtual const Adaptor2d_Curve2d& Curve2d() const = 0;
  // Virtual, so a derived class can supply a B-spline of its own even where the held adaptor's
  // BSpline() raises.
  Standard_EXPORT virtual Handle(Geom2d_BSplineCurve) BSpline() const;

  // The forwarding calls from here on are not virtual and fetch Curve2d() afresh each time, so a
  // derived class changes their answers only through the adaptor it returns. An exception raised
  // by that adaptor passes through unchanged.
  Standard_Real    FirstParameter() const { return Curve2d().FirstParameter(); }
  Standard_Real    LastParameter() const { return Curve2d().LastParameter(); }
  GeomAbs_Shape    Continuity() const { return Curve2d().Continuity(); }
  Standard_Integer NbIntervals(const GeomAbs_Shape S) const { return Curve2d().NbIntervals(S); }
  // T must be sized beforehand from NbIntervals with the same S: 3 intervals need 4 entries, since
  // both ends of the range are written.
  void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const { Curve2d().Intervals(T, S); }
  // The held adaptor makes the result; this object keeps its own range.
  Handle(Adaptor2d_HCurve2d) Trim(const Standard_Real First, const Standard_Real Last,
                                  const Standard_Real Tol) const
  {
    return Curve2d().Trim(First, Last, Tol);
  }
  Standard_Boolean IsClosed() const { return Curve2d().IsClosed(); }
  Standard_Boolean IsPeriodic() const { return Curve2d().IsPeriodic(); }
  Standard_Real    Period() const { return Curve2d().Period(); }
  // Evaluation is const but may still change the held adaptor: one based on CurveCore_Adaptor
  // updates its span cache in these calls. All handles to this object share that cache, so threads
  // must not evaluate through them at the same time.
  gp_Pnt2d         Value(const Standard_Real U) const { return Curve2d().Value(U); }
  void             D0(const Standard_Real U, gp_Pnt2d& P) const { Curve2d().D0(U, P); }
  void             D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const { Curve2d().D1(U, P, V); }
  void D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const { Curve2d().D2(U, P, V1, V2); }
  void D3(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2, gp_Vec2d& V3) const
  {
    Curve2d().D3(U, P, V1, V2, V3);
  }
  gp_Vec2d          DN(const Standard_Real U, const Standard_Integer N) const { return Curve2d().DN(U, N); }
  Standard_Real     Resolution(const Standard_Real R2d) const { return Curve2d().Resolution(R2d); }
  // Ask this before Line to Parabola, since an accessor that does not match the kind may raise.
  GeomAbs_CurveType GetType() const { return Curve2d().GetType(); }
  gp_Lin2d          Line() const { return Curve2d().Line(); }
  gp_Circ2d         Circle() const { return Curve2d().Circle(); }
  gp_Elips2d        Ellipse() const { return Curve2d().Ellipse(); }
  gp_Hypr2d         Hyperbola() const { return Curve2d().Hyperbola(); }
  gp_Parab2d        Parabola() const { return Curve2d().Parabola(); }
  Standard_Integer  Degree() const { return Curve2d().Degree(); }
  Standard_Boolean  IsRational() const { return Curve2d().IsRational(); }
  Standard_Integer  NbPoles() const { return Curve2d().NbPoles(); }
  Standard_Integer  NbKnots() const { return Curve2d().NbKnots(); }
  Standard_Integer  NbSamples() const { return Curve2d().NbSamples(); }
  // Unlike BSpline this is not virtual, so the held adaptor decides the result.
  Standard_EXPORT Handle(Geom2d_BezierCurve) Bezier() const;

  DEFINE_STANDARD_RTTI(Adaptor2d_HCurve2d)
};

#endif
