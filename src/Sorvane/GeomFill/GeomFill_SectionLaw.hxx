// The section of a sweep at each parameter of its own domain: a B-spline
// curve of fixed shape (degree, knots, multiplicities, number of poles)
// whose poles and weights may vary with the parameter.  The sweep also asks
// a section law whether it is constant or conical, to build exact surfaces.
#ifndef GeomFill_SectionLaw_HeaderFile
#define GeomFill_SectionLaw_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_SectionLaw, MMgt_TShared)

class GeomFill_SectionLaw : public MMgt_TShared
{
public:
  //! Poles and weights (indexed 1..number of poles) of the section at Param.
  virtual Standard_Boolean D0(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                              TColStd_Array1OfReal& Weigths) = 0;

  //! Standard_NotImplemented "GeomFill_SectionLaw::D1" unless overridden.
  Standard_EXPORT virtual Standard_Boolean D1(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                              TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weigths,
                                              TColStd_Array1OfReal& DWeigths);

  //! Standard_NotImplemented "GeomFill_SectionLaw::D2" unless overridden.
  Standard_EXPORT virtual Standard_Boolean D2(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                              TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                              TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                              TColStd_Array1OfReal& D2Weigths);

  //! The law as one surface (U along the section, V along the law), or a
  //! null handle when it has none.
  Standard_EXPORT virtual Handle(Geom_BSplineSurface) BSplineSurface() const;

  //! Number of poles, number of distinct knots and degree of every section.
  virtual void SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                            Standard_Integer& Degree) const         = 0;
  virtual void Knots(TColStd_Array1OfReal& TKnots) const            = 0;
  virtual void Mults(TColStd_Array1OfInteger& TMults) const         = 0;
  virtual Standard_Boolean IsRational() const                       = 0;
  virtual Standard_Boolean IsUPeriodic() const                      = 0;
  virtual Standard_Boolean IsVPeriodic() const                      = 0;

  virtual Standard_Integer NbIntervals(const GeomAbs_Shape S) const                        = 0;
  virtual void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const = 0;
  virtual void             SetInterval(const Standard_Real First, const Standard_Real Last)  = 0;
  virtual void             GetInterval(Standard_Real& First, Standard_Real& Last) const      = 0;
  virtual void             GetDomain(Standard_Real& First, Standard_Real& Last) const        = 0;

  //! One 3D tolerance per pole, from the sweep's boundary, surface and
  //! angular tolerances.
  virtual void GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol, const Standard_Real AngleTol,
                            TColStd_Array1OfReal& Tol3d) const = 0;

  virtual void SetTolerance(const Standard_Real /*Tol3d*/, const Standard_Real /*Tol2d*/) {}

  //! Standard_NotImplemented "GeomFill_SectionLaw::BarycentreOfSurf"
  //! unless overridden.
  Standard_EXPORT virtual gp_Pnt BarycentreOfSurf() const;

  //! The largest size of a section.
  virtual Standard_Real MaximalSection() const = 0;

  //! Standard_NotImplemented "GeomFill_SectionLaw::GetMinimalWeight"
  //! unless overridden.
  Standard_EXPORT virtual void GetMinimalWeight(TColStd_Array1OfReal& Weigths) const;

  //! Every section is the same curve; Error estimates how nearly.
  virtual Standard_Boolean IsConstant(Standard_Real& Error) const
  {
    Error = 0.0;
    return Standard_False;
  }

  //! Standard_DomainError "GeomFill_SectionLaw::ConstantSection" unless
  //! overridden; otherwise a new curve the caller may transform.
  Standard_EXPORT virtual Handle(Geom_Curve) ConstantSection() const;

  //! The sections are circles sweeping a cone; Error estimates how nearly.
  virtual Standard_Boolean IsConicalLaw(Standard_Real& Error) const
  {
    Error = 0.0;
    return Standard_False;
  }

  //! Standard_DomainError "GeomFill_SectionLaw::CirclSection" unless
  //! overridden; otherwise the circle at Param, a new curve.
  Standard_EXPORT virtual Handle(Geom_Curve) CirclSection(const Standard_Real Param) const;

  DEFINE_STANDARD_RTTI(GeomFill_SectionLaw)

protected:
  GeomFill_SectionLaw() = default;
};

#endif
