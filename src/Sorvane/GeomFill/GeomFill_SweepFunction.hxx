// The function sampled by the approximation of a swept surface: a section
// law placed in space by a location law.  At a path parameter t the section
// is taken at s(t) = FirstOnSection + (t - First) * Ratio, so that the path
// range maps onto the section range; Ratio must not be 0.
//
// Every evaluation writes the object's placement scratch values, so one
// function is not for concurrent use.  The two laws are shared with the
// caller; SetInterval and SetTolerance change them.
#ifndef GeomFill_SweepFunction_HeaderFile
#define GeomFill_SweepFunction_HeaderFile

#include <Approx_SweepFunction.hxx>
#include <GeomFill_LocationLaw.hxx>
#include <GeomFill_SectionLaw.hxx>
#include <gp_Mat.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_SweepFunction, Approx_SweepFunction)

class GeomFill_SweepFunction : public Approx_SweepFunction
{
public:
  Standard_EXPORT GeomFill_SweepFunction(const Handle(GeomFill_SectionLaw)& Section,
                                         const Handle(GeomFill_LocationLaw)& Location, const Standard_Real FirstParameter,
                                         const Standard_Real FirstParameterOnS, const Standard_Real RatioParameterOnS);

  //! First and Last (the span being approximated) are not used.
  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                                      TColgp_Array1OfPnt& Poles, TColgp_Array1OfPnt2d& Poles2d,
                                      TColStd_Array1OfReal& Weigths) override;

  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                                      TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
                                      TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d,
                                      TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths) override;

  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                                      TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
                                      TColgp_Array1OfVec& D2Poles, TColgp_Array1OfPnt2d& Poles2d,
                                      TColgp_Array1OfVec2d& DPoles2d, TColgp_Array1OfVec2d& D2Poles2d,
                                      TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                      TColStd_Array1OfReal& D2Weigths) override;

  Standard_EXPORT Standard_Integer Nb2dCurves() const override;
  Standard_EXPORT void SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                    Standard_Integer& Degree) const override;
  Standard_EXPORT void Knots(TColStd_Array1OfReal& TKnots) const override;
  Standard_EXPORT void Mults(TColStd_Array1OfInteger& TMults) const override;
  Standard_EXPORT Standard_Boolean IsRational() const override;

  //! The intervals of both laws, the section's mapped onto the path.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT void SetInterval(const Standard_Real First, const Standard_Real Last) override;

  Standard_EXPORT void Resolution(const Standard_Integer Index, const Standard_Real Tol, Standard_Real& TolU,
                                  Standard_Real& TolV) const override;
  Standard_EXPORT void GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                    const Standard_Real AngleTol, TColStd_Array1OfReal& Tol3d) const override;
  Standard_EXPORT void SetTolerance(const Standard_Real Tol3d, const Standard_Real Tol2d) override;
  Standard_EXPORT gp_Pnt BarycentreOfSurf() const override;
  Standard_EXPORT Standard_Real MaximalSection() const override;
  Standard_EXPORT void GetMinimalWeight(TColStd_Array1OfReal& Weigths) const override;

  DEFINE_STANDARD_RTTI(GeomFill_SweepFunction)

private:
  Standard_Real sectionParameter(const Standard_Real T) const { return myFOnS + (T - myF) * myRatio; }
  Standard_Real pathParameter(const Standard_Real S) const { return (S - myFOnS) / myRatio + myF; }

  //! The fused interval bounds of both laws, or only one law's when the
  //! other has a single interval.
  void fusedIntervals(const GeomAbs_Shape S, TColStd_SequenceOfReal& Bounds) const;

  Handle(GeomFill_LocationLaw) myLoc;
  Handle(GeomFill_SectionLaw)  mySec;
  Standard_Real                myF;
  Standard_Real                myFOnS;
  Standard_Real                myRatio;
  gp_Mat                       M, DM, D2M;
  gp_Vec                       V, DV, D2V;
};

#endif
