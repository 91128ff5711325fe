// A section law whose section is one fixed curve scaled about the origin by
// a scalar law of the sweep parameter: S(U, V) = law(V) C(U) in the
// section's own frame; the weights do not change.  A B-spline curve is
// shared with the caller (later changes of it show in the sections).
#ifndef GeomFill_EvolvedSection_HeaderFile
#define GeomFill_EvolvedSection_HeaderFile

#include <GeomFill_SectionLaw.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Law_Function.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_EvolvedSection, GeomFill_SectionLaw)

class GeomFill_EvolvedSection : public GeomFill_SectionLaw
{
public:
  Standard_EXPORT GeomFill_EvolvedSection(const Handle(Geom_Curve)& C, const Handle(Law_Function)& L);

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColStd_Array1OfReal& Weigths) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weigths,
                                      TColStd_Array1OfReal& DWeigths) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                      TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                      TColStd_Array1OfReal& D2Weigths) override;

  //! A null handle.
  Standard_EXPORT Handle(Geom_BSplineSurface) BSplineSurface() const override;
  Standard_EXPORT void SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                    Standard_Integer& Degree) const override;
  Standard_EXPORT void Knots(TColStd_Array1OfReal& TKnots) const override;
  Standard_EXPORT void Mults(TColStd_Array1OfInteger& TMults) const override;
  Standard_EXPORT Standard_Boolean IsRational() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  //! The law has equal values at both ends (within 1e-7).
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;

  //! The intervals of the law over its whole domain.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  //! The evaluations then use the law trimmed to [First, Last].
  Standard_EXPORT void SetInterval(const Standard_Real First, const Standard_Real Last) override;
  Standard_EXPORT void GetInterval(Standard_Real& First, Standard_Real& Last) const override;
  Standard_EXPORT void GetDomain(Standard_Real& First, Standard_Real& Last) const override;

  Standard_EXPORT void GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                    const Standard_Real AngleTol, TColStd_Array1OfReal& Tol3d) const override;
  //! The mean of law(V) C(U) over a grid of 21 x 21 parameters.
  Standard_EXPORT gp_Pnt BarycentreOfSurf() const override;
  //! The section's length times the largest (non-negative) sampled law value.
  Standard_EXPORT Standard_Real MaximalSection() const override;
  Standard_EXPORT void GetMinimalWeight(TColStd_Array1OfReal& Weigths) const override;

  //! False: the section changes with the law.
  Standard_EXPORT Standard_Boolean IsConstant(Standard_Real& Error) const override;
  //! StdFail_NotDone "The Law is not Constant!" unless IsConstant; then the
  //! section scaled by the mean of the law at its ends and middle.
  Standard_EXPORT Handle(Geom_Curve) ConstantSection() const override;

  DEFINE_STANDARD_RTTI(GeomFill_EvolvedSection)

private:
  //! The law's value at the 21 equally spaced parameters of its domain.
  template <class F>
  void sampleLaw(F theF) const;

  Standard_Real             First;
  Standard_Real             Last;
  Handle(Geom_Curve)        mySection;
  Handle(Law_Function)      myLaw;
  Handle(Law_Function)      TLaw;
  Handle(Geom_BSplineCurve) myCurve;
};

#endif
