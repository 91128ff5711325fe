// The location law of a sweep along a guide: the frame of a guide
// trihedron law at the path point, optionally turned about its tangent by
// the angle at which the section, placed in the frame, touches the guide.
// That angle solves the contact equations of GeomFill_FunctionGuide from a
// table of 21 samples built once by Set.
#ifndef GeomFill_LocationGuide_HeaderFile
#define GeomFill_LocationGuide_HeaderFile

#include <GeomFill_LocationLaw.hxx>
#include <GeomFill_SectionLaw.hxx>
#include <GeomFill_TrihedronWithGuide.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray2OfPnt2d.hxx>
#include <math_Vector.hxx>

class GeomFill_FunctionGuide;

DEFINE_STANDARD_HANDLE(GeomFill_LocationGuide, GeomFill_LocationLaw)

class GeomFill_LocationGuide : public GeomFill_LocationLaw
{
public:
  Standard_EXPORT explicit GeomFill_LocationGuide(const Handle(GeomFill_TrihedronWithGuide)& Triedre);

  //! The section law on [First, Last] of its own parameter; with rotate,
  //! builds the contact table (LastAngle then the angle at the path's end).
  Standard_EXPORT void Set(const Handle(GeomFill_SectionLaw)& Section, const Standard_Boolean rotat,
                           const Standard_Real SFirst, const Standard_Real SLast, const Standard_Real PrecAngle,
                           Standard_Real& LastAngle);
  Standard_EXPORT void EraseRotation();

  Standard_EXPORT void                            SetCurve(const Handle(Adaptor3d_HCurve)& C) override;
  Standard_EXPORT const Handle(Adaptor3d_HCurve)& GetCurve() const override;
  Standard_EXPORT void                            SetTrsf(const gp_Mat& Transfo) override;
  Standard_EXPORT Handle(GeomFill_LocationLaw)    Copy() const override;

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V) override;
  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V,
                                      TColgp_Array1OfPnt2d& Poles2d) override;
  //! With rotation the turning of the contact angle is differentiated
  //! through the contact equations (without a fixed matrix).
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                      TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d) override;
  //! False with rotation.
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                      gp_Mat& D2M, gp_Vec& D2V, TColgp_Array1OfPnt2d& Poles2d,
                                      TColgp_Array1OfVec2d& DPoles2d, TColgp_Array1OfVec2d& D2Poles2d) override;

  GeomFill_PipeError ErrorStatus() const override { return myStatus; }

  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT void             SetInterval(const Standard_Real First, const Standard_Real Last) override;
  Standard_EXPORT void             GetInterval(Standard_Real& First, Standard_Real& Last) const override;
  Standard_EXPORT void             GetDomain(Standard_Real& First, Standard_Real& Last) const override;

  //! TolU = TolV = Tol / 100.
  Standard_EXPORT void Resolution(const Standard_Integer Index, const Standard_Real Tol, Standard_Real& TolU,
                                  Standard_Real& TolV) const override;
  Standard_EXPORT void SetTolerance(const Standard_Real Tol3d, const Standard_Real Tol2d) override;

  Standard_Real        GetMaximalNorm() override { return 1.0; }
  Standard_EXPORT void GetAverageLaw(gp_Mat& AM, gp_Vec& AV) override;

  //! Standard_NotImplemented "GeomFill_LocationGuide::Rotation".
  Standard_EXPORT void Rotation(gp_Pnt& Center) const override;

  Standard_EXPORT Handle(Geom_Curve)       Section() const;
  Standard_EXPORT Handle(Adaptor3d_HCurve) Guide() const;
  Standard_EXPORT void                     SetOrigine(const Standard_Real Param1, const Standard_Real Param2);

  //! The distance from the path to the guide at 21 path parameters.
  Standard_EXPORT GeomFill_PipeError ComputeAutomaticLaw(Handle(TColgp_HArray1OfPnt2d)& ParAndRad) const;

  DEFINE_STANDARD_RTTI(GeomFill_LocationGuide)

private:
  void SetRotation(const Standard_Real PrecAngle, Standard_Real& LastAngle);
  void InitX(const Standard_Real Param);
  // The section-law parameter at the path parameter.
  Standard_Real lawParameter(const Standard_Real Param) const;
  // The contact (w, u, v) of the placed section of aFunc by Newton from
  // the table's start; false (status set) when the search fails.
  Standard_Boolean solveContact(const Standard_Real Param, GeomFill_FunctionGuide& aFunc);

  Handle(TColgp_HArray2OfPnt2d)       myPoles2d;
  Handle(GeomFill_TrihedronWithGuide) myLaw;
  Handle(GeomFill_SectionLaw)         mySec;
  Handle(Adaptor3d_HCurve)            myCurve;
  Handle(Adaptor3d_HCurve)            myGuide;
  Handle(Adaptor3d_HCurve)            myTrimmed;
  Standard_Integer                    myNbPts;
  Standard_Boolean                    rotation;
  Standard_Real                       OrigParam1;
  Standard_Real                       OrigParam2;
  Standard_Real                       myFirstS;
  Standard_Real                       myLastS;
  Standard_Real                       myFirstLaw;
  Standard_Real                       myLastLaw;
  Standard_Real                       ratio;
  Standard_Boolean                    WithTrans;
  gp_Mat                              Trans;
  math_Vector                         TolRes;
  math_Vector                         Inf;
  math_Vector                         Sup;
  math_Vector                         X;
  math_Vector                         R;
  GeomFill_PipeError                  myStatus;
};

#endif
