// The sweep function of a circular blend of constant radius: at each
// parameter its section is the arc of that radius from the point of a first
// curve to the point of a second curve, centred near the path.  The three
// curves share one parameter range.  The opening angles, barycentre and
// section shape are found once, from a sampling at construction.
//
// D0, D1 and D2 only read the object; SetInterval replaces the adaptors they
// read, so it must not run while another thread evaluates.
#ifndef GeomFill_CircularBlendFunc_HeaderFile
#define GeomFill_CircularBlendFunc_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Approx_SweepFunction.hxx>
#include <Convert_ParameterisationType.hxx>
#include <TColStd_HArray1OfReal.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_CircularBlendFunc, Approx_SweepFunction)

class GeomFill_CircularBlendFunc : public Approx_SweepFunction
{
public:
  //! Polynomial sections when Polynomial, else rational ones (quasi-angular
  //! when some arc opens beyond 0.65 pi).  A contact point on the path
  //! raises Standard_ConstructionError.
  Standard_EXPORT GeomFill_CircularBlendFunc(const Handle(Adaptor3d_HCurve)& Path,
                                             const Handle(Adaptor3d_HCurve)& Curve1,
                                             const Handle(Adaptor3d_HCurve)& Curve2, const Standard_Real Radius,
                                             const Standard_Boolean Polynomial = Standard_False);

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, const Standard_Real First,
                                      const Standard_Real Last, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfPnt2d& Poles2d, TColStd_Array1OfReal& Weigths) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, const Standard_Real First,
                                      const Standard_Real Last, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfVec& DPoles, TColgp_Array1OfPnt2d& Poles2d,
                                      TColgp_Array1OfVec2d& DPoles2d, TColStd_Array1OfReal& Weigths,
                                      TColStd_Array1OfReal& DWeigths) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, const Standard_Real First,
                                      const Standard_Real Last, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                      TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d,
                                      TColgp_Array1OfVec2d& D2Poles2d, TColStd_Array1OfReal& Weigths,
                                      TColStd_Array1OfReal& DWeigths, TColStd_Array1OfReal& D2Weigths) override;

  Standard_Integer Nb2dCurves() const override { return 0; }
  void SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots, Standard_Integer& Degree) const override
  {
    NbPoles = myNbPoles;
    NbKnots = myNbKnots;
    Degree  = myDegree;
  }
  Standard_EXPORT void Knots(TColStd_Array1OfReal& TKnots) const override;
  Standard_EXPORT void Mults(TColStd_Array1OfInteger& TMults) const override;
  Standard_Boolean     IsRational() const override { return myTConv != Convert_Polynomial; }

  //! Intervals of continuity S of the curves merged with those of one order
  //! more of the path, on the whole curves.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT void             SetInterval(const Standard_Real First, const Standard_Real Last) override;

  //! The surface tolerance inside, the angular one's 3D equivalent near
  //! the ends; the array needs two entries or more.
  Standard_EXPORT void GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                    const Standard_Real AngleTol, TColStd_Array1OfReal& Tol3d) const override;
  void                 SetTolerance(const Standard_Real, const Standard_Real) override {}

  gp_Pnt               BarycentreOfSurf() const override { return myBary; }
  Standard_Real        MaximalSection() const override { return myMaxAng * myRadius; }
  Standard_EXPORT void GetMinimalWeight(TColStd_Array1OfReal& Weigths) const override;

  DEFINE_STANDARD_RTTI(GeomFill_CircularBlendFunc)

private:
  void discret();
  //! The merged interval bounds (ascending, from index 1).
  Handle(TColStd_HArray1OfReal) intervals(const GeomAbs_Shape S) const;

  gp_Pnt                       myBary;
  Standard_Real                myRadius;
  Standard_Real                myMaxAng;
  Standard_Real                myMinAng;
  Handle(Adaptor3d_HCurve)     myPath;
  Handle(Adaptor3d_HCurve)     myCurve1;
  Handle(Adaptor3d_HCurve)     myCurve2;
  Handle(Adaptor3d_HCurve)     myTPath;
  Handle(Adaptor3d_HCurve)     myTCurve1;
  Handle(Adaptor3d_HCurve)     myTCurve2;
  Standard_Integer             myDegree;
  Standard_Integer             myNbKnots;
  Standard_Integer             myNbPoles;
  Convert_ParameterisationType myTConv;
};

#endif
