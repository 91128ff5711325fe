// The common location law: a path curve and a moving frame along it.  At
// each parameter the section is carried to the point of the path, its
// local X, Y and Z axes along the frame's normal, binormal and tangent,
// after an optional fixed linear map of the section's own coordinates.
#ifndef GeomFill_CurveAndTrihedron_HeaderFile
#define GeomFill_CurveAndTrihedron_HeaderFile

#include <GeomFill_LocationLaw.hxx>
#include <GeomFill_TrihedronLaw.hxx>
#include <TColStd_SequenceOfReal.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_CurveAndTrihedron, GeomFill_LocationLaw)

class GeomFill_CurveAndTrihedron : public GeomFill_LocationLaw
{
public:
  Standard_EXPORT explicit GeomFill_CurveAndTrihedron(const Handle(GeomFill_TrihedronLaw)& Trihedron);

  //! Gives the path to the law and to its frame; resets the restriction.
  Standard_EXPORT void                            SetCurve(const Handle(Adaptor3d_HCurve)& C) override;
  Standard_EXPORT const Handle(Adaptor3d_HCurve)& GetCurve() const override;

  //! The matrix multiplies every evaluated M on the right; one that
  //! differs from the identity by at most 1e-14 in every entry is ignored.
  Standard_EXPORT void SetTrsf(const gp_Mat& Transfo) override;

  //! An independent law on a copy of the frame, with the same path and
  //! matrix.
  Standard_EXPORT Handle(GeomFill_LocationLaw) Copy() const override;

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V) override;
  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V,
                                      TColgp_Array1OfPnt2d& Poles2d) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                      TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                      gp_Mat& D2M, gp_Vec& D2V, TColgp_Array1OfPnt2d& Poles2d,
                                      TColgp_Array1OfVec2d& DPoles2d, TColgp_Array1OfVec2d& D2Poles2d) override;

  //! The intervals of the path and of the frame fused, within the path's
  //! current range.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  Standard_EXPORT void SetInterval(const Standard_Real First, const Standard_Real Last) override;
  Standard_EXPORT void GetInterval(Standard_Real& First, Standard_Real& Last) const override;
  Standard_EXPORT void GetDomain(Standard_Real& First, Standard_Real& Last) const override;

  Standard_Real GetMaximalNorm() override { return 1.0; }

  //! The frame's mean (columns tangent, normal, binormal) and the mean of
  //! eleven points of the current path.
  Standard_EXPORT void GetAverageLaw(gp_Mat& AM, gp_Vec& AV) override;

  //! A straight path with a constant frame or one given by the path alone.
  Standard_EXPORT Standard_Boolean IsTranslation(Standard_Real& Error) const override;
  //! A circular path with a frame given by the path alone.
  Standard_EXPORT Standard_Boolean IsRotation(Standard_Real& Error) const override;
  //! The centre of the circular path.
  Standard_EXPORT void Rotation(gp_Pnt& Center) const override;

  DEFINE_STANDARD_RTTI(GeomFill_CurveAndTrihedron)

private:
  // M from the frame's columns, with the fixed matrix applied.
  void frameMatrix(const gp_Vec& theN, const gp_Vec& theB, const gp_Vec& theT, gp_Mat& M) const;

  Standard_Boolean              WithTrans;
  Handle(GeomFill_TrihedronLaw) myLaw;
  Handle(Adaptor3d_HCurve)      myCurve;
  Handle(Adaptor3d_HCurve)      myTrimmed;
  gp_Pnt                        Point;
  gp_Vec                        V1, V2, V3;
  gp_Mat                        Trans;
};

#endif
