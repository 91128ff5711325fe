// The curve t -> ratio . (C'(t) ^ C''(t)) of a path C.  It passes through
// the origin where the path's Frenet frame is undefined (inflections,
// vanishing first derivative, straight stretches); the Frenet law searches
// those parameters as extrema of the distance to the origin.  The ratio
// scales the value and every derivative, to bring the search to a
// well-conditioned magnitude.
#ifndef GeomFill_SnglrFunc_HeaderFile
#define GeomFill_SnglrFunc_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_HCurve.hxx>

class GeomFill_SnglrFunc : public Adaptor3d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit GeomFill_SnglrFunc(const Handle(Adaptor3d_HCurve)& HC);

  void SetRatio(const Standard_Real Ratio) noexcept { myRatio = Ratio; }

  Standard_EXPORT Standard_Real FirstParameter() const override;
  Standard_EXPORT Standard_Real LastParameter() const override;

  //! The path's intervals of continuity C2, C3 and CN for C0, C1 and C2;
  //! any other S raises Standard_DomainError.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT Standard_Real    Period() const override;

  Standard_EXPORT gp_Pnt Value(const Standard_Real U) const override;
  Standard_EXPORT void   D0(const Standard_Real U, gp_Pnt& P) const override;
  Standard_EXPORT void   D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override;
  Standard_EXPORT void   D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override;
  Standard_EXPORT void   D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const override;

  //! Orders 1 to 3; below 1 Standard_RangeError, above 3
  //! Standard_NotImplemented.
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT Standard_Real     Resolution(const Standard_Real R3d) const override;
  Standard_EXPORT GeomAbs_CurveType GetType() const override;

private:
  Handle(Adaptor3d_HCurve) myHCurve;
  Standard_Real            myRatio;
};

#endif
