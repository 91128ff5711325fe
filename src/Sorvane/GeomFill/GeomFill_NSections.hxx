// A section law through several sections: one B-spline surface is skinned
// through the sections (U along them, V across, section i at V = parameter
// i), and the section at V is the iso-V curve of that surface.  A ready
// B-spline surface may stand for the skinned one.
//
// Two special laws are recognised for the exact surfaces of the sweep: a
// constant section (two equal line segments, or two circles of one radius on
// one axis whose arcs correspond along it) and a conical law (two coaxial
// circles with the same parameter range).
//
// Construction rescales the knots of the caller's B-spline sections in place
// onto [first U, last U]; those curves must not be read by other threads
// meanwhile.  D1 and D2 differentiate the whole pole net at once in a work
// buffer of the law, so one law serves one thread at a time.
#ifndef GeomFill_NSections_HeaderFile
#define GeomFill_NSections_HeaderFile

#include <GeomFill_SectionLaw.hxx>
#include <GeomFill_SequenceOfTrsf.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <TColStd_SequenceOfReal.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(GeomFill_NSections, GeomFill_SectionLaw)

class GeomFill_NSections : public GeomFill_SectionLaw
{
public:
  //! Sections at the parameters (i - 1) / (N - 1), both domains [0, 1].
  Standard_EXPORT explicit GeomFill_NSections(const TColGeom_SequenceOfCurve& NC);
  //! Both domains [0, 1].
  Standard_EXPORT GeomFill_NSections(const TColGeom_SequenceOfCurve& NC, const TColStd_SequenceOfReal& NP);
  Standard_EXPORT GeomFill_NSections(const TColGeom_SequenceOfCurve& NC, const TColStd_SequenceOfReal& NP,
                                     const Standard_Real UF, const Standard_Real UL, const Standard_Real VF,
                                     const Standard_Real VL);
  //! With a placement per section (read by IsConicalLaw only) and a
  //! reference surface, which is cut to [UF, UL] when not null.
  Standard_EXPORT GeomFill_NSections(const TColGeom_SequenceOfCurve& NC, const GeomFill_SequenceOfTrsf& Trsfs,
                                     const TColStd_SequenceOfReal& NP, const Standard_Real UF,
                                     const Standard_Real UL, const Standard_Real VF, const Standard_Real VL,
                                     const Handle(Geom_BSplineSurface)& Surf);

  //! Replaces the reference surface; ComputeSurface rebuilds.
  void SetSurface(const Handle(Geom_BSplineSurface)& RefSurf) { myRefSurf = RefSurf; }

  //! Skins the sections (Standard_ConstructionError for fewer than two), or
  //! cuts the reference surface.  The V degree is at least 2.
  Standard_EXPORT void ComputeSurface();

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColStd_Array1OfReal& Weigths) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weigths,
                                      TColStd_Array1OfReal& DWeigths) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                      TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                      TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                      TColStd_Array1OfReal& D2Weigths) override;

  Handle(Geom_BSplineSurface) BSplineSurface() const override { return mySurface; }

  Standard_EXPORT void SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                    Standard_Integer& Degree) const override;
  Standard_EXPORT void Knots(TColStd_Array1OfReal& TKnots) const override;
  Standard_EXPORT void Mults(TColStd_Array1OfInteger& TMults) const override;
  Standard_EXPORT Standard_Boolean IsRational() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;

  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  void                             SetInterval(const Standard_Real, const Standard_Real) override {}
  void GetInterval(Standard_Real& First, Standard_Real& Last) const override
  {
    First = myVFirst;
    Last  = myVLast;
  }
  void GetDomain(Standard_Real& First, Standard_Real& Last) const override
  {
    First = myVFirst;
    Last  = myVLast;
  }

  Standard_EXPORT void GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                    const Standard_Real AngleTol, TColStd_Array1OfReal& Tol3d) const override;
  Standard_EXPORT gp_Pnt        BarycentreOfSurf() const override;
  Standard_EXPORT Standard_Real MaximalSection() const override;
  Standard_EXPORT void          GetMinimalWeight(TColStd_Array1OfReal& Weigths) const override;

  Standard_EXPORT Standard_Boolean   IsConstant(Standard_Real& Error) const override;
  Standard_EXPORT Handle(Geom_Curve) ConstantSection() const override;
  Standard_EXPORT Standard_Boolean   IsConicalLaw(Standard_Real& Error) const override;
  //! StdFail_NotDone "The Law is not Conical!" unless conical;
  //! Standard_ConstructionError when the radius at Param is negative.
  Standard_EXPORT Handle(Geom_Curve) CirclSection(const Standard_Real Param) const override;

  DEFINE_STANDARD_RTTI(GeomFill_NSections)

private:
  void init(const TColGeom_SequenceOfCurve& NC, const TColStd_SequenceOfReal& NP, const Standard_Real UF,
            const Standard_Real UL, const Standard_Real VF, const Standard_Real VL);
  void setSurface(const Handle(Geom_BSplineSurface)& S);
  //! Value and derivatives up to Order of the pole net at V, in myWork.
  void evalNet(const Standard_Real V, const Standard_Integer Order);
  //! Cartesian poles and weights from the net value in myWork.
  void netValue(TColgp_Array1OfPnt& Poles, TColStd_Array1OfReal& Weigths) const;

  Standard_Real               myUFirst;
  Standard_Real               myULast;
  Standard_Real               myVFirst;
  Standard_Real               myVLast;
  TColGeom_SequenceOfCurve    mySections;
  GeomFill_SequenceOfTrsf     myTrsfs;
  TColStd_SequenceOfReal      myParams;
  Handle(Geom_BSplineSurface) mySurface;
  Handle(Geom_BSplineSurface) myRefSurf;

  // The pole net of the surface (made non-periodic in V) as one function of
  // V: per V pole, the U poles' groups (x w, y w, z w, w) when rational in V,
  // else (x, y, z).
  Standard_Integer          myGroup = 3;
  std::vector<Standard_Real> myNet;
  std::vector<Standard_Real> myFlatV;
  std::vector<Standard_Real> myRowWeights; // weights of the U poles when not rational in V
  Standard_Integer           myVDegree = 0;
  std::vector<Standard_Real> myWork;
};

#endif
