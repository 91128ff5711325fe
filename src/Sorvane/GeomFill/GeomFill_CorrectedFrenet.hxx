// The Frenet frame of a path with its normal turned about the tangent by a
// correction angle that undoes the twist of the Frenet frame.
//
// Setting a path other than a line or a conic samples the inner Frenet
// frame interval by interval, accumulates the twist between successive
// samples and interpolates it into an angle law (one elementary law per
// interval, joined in a composite law).  A path whose accumulated twist
// stays zero is answered with the plain Frenet frame.
#ifndef GeomFill_CorrectedFrenet_HeaderFile
#define GeomFill_CorrectedFrenet_HeaderFile

#include <GeomFill_Frenet.hxx>
#include <GeomFill_Trihedron.hxx>
#include <Law_Function.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_HArray1OfVec.hxx>
#include <TColgp_SequenceOfVec.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_CorrectedFrenet, GeomFill_TrihedronLaw)

class GeomFill_CorrectedFrenet : public GeomFill_TrihedronLaw
{
public:
  Standard_EXPORT GeomFill_CorrectedFrenet();
  //! ForEvaluation skips the planarity test of the path.
  Standard_EXPORT explicit GeomFill_CorrectedFrenet(const Standard_Boolean ForEvaluation);

  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;
  Standard_EXPORT void                          SetCurve(const Handle(Adaptor3d_HCurve)& C) override;
  Standard_EXPORT void SetInterval(const Standard_Real First, const Standard_Real Last) override;

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                      gp_Vec& BiNormal) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal) override;

  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  //! The plain Frenet mean frame, or the mean tangent and corrected normal
  //! of the last sampled interval and their cross product (not normalised).
  Standard_EXPORT void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) override;

  Standard_EXPORT Standard_Boolean IsConstant() const override;
  Standard_Boolean                 IsOnlyBy3dCurve() const override { return Standard_True; }

  //! Frenet (no angle law), Option9 (a strong torsion or a sharp turn of
  //! the angle law: the corrected frame is unfit) or CorrectedFrenet.
  Standard_EXPORT GeomFill_Trihedron EvaluateBestMode();

  DEFINE_STANDARD_RTTI(GeomFill_CorrectedFrenet)

private:
  void             Init();
  Standard_Boolean InitInterval(const Standard_Real First, const Standard_Real Last, const Standard_Real Step,
                                Standard_Real& startAng, gp_Vec& prevTangent, gp_Vec& prevNormal, gp_Vec& aT,
                                gp_Vec& aN, Handle(Law_Function)& FuncInt, TColStd_SequenceOfReal& SeqPoles,
                                TColStd_SequenceOfReal& SeqAngle, TColgp_SequenceOfVec& SeqTangent,
                                TColgp_SequenceOfVec& SeqNormal) const;
  Standard_Real    CalcAngleAT(const gp_Vec& Tangent, const gp_Vec& Normal, const gp_Vec& prevTangent,
                               const gp_Vec& prevNormal) const;
  Standard_Real    GetAngleAT(const Standard_Real Param) const;
  Standard_Boolean isPlanarPath() const;
  // The inner frame's bounds of continuity S fused with the angle law's.
  void fusedBounds(const GeomAbs_Shape S, TColStd_SequenceOfReal& theBounds) const;

  Handle(GeomFill_Frenet)       frenet;
  Handle(Law_Function)          EvolAroundT;
  Handle(Law_Function)          TLaw;
  gp_Vec                        AT;
  gp_Vec                        AN;
  Standard_Boolean              isFrenet;
  Standard_Boolean              myForEvaluation;
  Handle(TColStd_HArray1OfReal) HArrPoles;
  Handle(TColStd_HArray1OfReal) HArrAngle;
  Handle(TColgp_HArray1OfVec)   HArrTangent;
  Handle(TColgp_HArray1OfVec)   HArrNormal;
  // Whether the path lies in a plane, found once per Init.
  Standard_Boolean              myIsPlanar;
};

#endif
