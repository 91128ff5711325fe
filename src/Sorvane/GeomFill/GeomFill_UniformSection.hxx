// The section law of a sweep whose section is one and the same curve all
// along the path.  A B-spline section is shared with the caller (later
// changes of it show in the evaluations); any other curve is converted.
// ConstantSection and MaximalSection use a copy made at construction.
#ifndef GeomFill_UniformSection_HeaderFile
#define GeomFill_UniformSection_HeaderFile

#include <GeomFill_SectionLaw.hxx>
#include <Geom_BSplineCurve.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_UniformSection, GeomFill_SectionLaw)

class GeomFill_UniformSection : public GeomFill_SectionLaw
{
public:
  //! FirstParameter and LastParameter give the law's range along the path.
  Standard_EXPORT GeomFill_UniformSection(const Handle(Geom_Curve)& C, const Standard_Real FirstParameter = 0.0,
                                          const Standard_Real LastParameter = 1.0);

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColStd_Array1OfReal& Weigths) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weigths,
                                      TColStd_Array1OfReal& DWeigths) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                      TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                      TColStd_Array1OfReal& D2Weigths) override;

  //! The law as a surface in (section parameter, path parameter), of degree
  //! 1 along the path; rational when the section is.
  Standard_EXPORT Handle(Geom_BSplineSurface) BSplineSurface() const override;

  Standard_EXPORT void SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                    Standard_Integer& Degree) const override;
  Standard_EXPORT void Knots(TColStd_Array1OfReal& TKnots) const override;
  Standard_EXPORT void Mults(TColStd_Array1OfInteger& TMults) const override;
  Standard_EXPORT Standard_Boolean IsRational() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;

  //! One interval, the law's range; Intervals writes only T's two ends.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT void SetInterval(const Standard_Real First, const Standard_Real Last) override;
  Standard_EXPORT void GetInterval(Standard_Real& First, Standard_Real& Last) const override;
  Standard_EXPORT void GetDomain(Standard_Real& First, Standard_Real& Last) const override;

  //! SurfTol on every pole, BoundTol on the two end poles when it is the
  //! smaller; AngleTol is not used.
  Standard_EXPORT void GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                    const Standard_Real AngleTol, TColStd_Array1OfReal& Tol3d) const override;

  //! The mean of 21 points of the section at equal parameter steps.
  Standard_EXPORT gp_Pnt BarycentreOfSurf() const override;
  //! The arc length of the section.
  Standard_EXPORT Standard_Real MaximalSection() const override;
  Standard_EXPORT void GetMinimalWeight(TColStd_Array1OfReal& Weigths) const override;

  Standard_EXPORT Standard_Boolean IsConstant(Standard_Real& Error) const override;
  //! A fresh copy of the section.
  Standard_EXPORT Handle(Geom_Curve) ConstantSection() const override;

  DEFINE_STANDARD_RTTI(GeomFill_UniformSection)

private:
  Standard_Real             First;
  Standard_Real             Last;
  Handle(Geom_Curve)        mySection;
  Handle(Geom_BSplineCurve) myCurve;
};

#endif
