// A frame that follows a guide matched to the path by normalised arc
// length: at each path parameter the guide point at the same fraction of
// the guide's length (optionally mapped into a sub-range of it) gives the
// normal, from the path point towards it; the binormal is normal to the
// path tangent and that normal, and the tangent completes the frame.
#ifndef GeomFill_GuideTrihedronAC_HeaderFile
#define GeomFill_GuideTrihedronAC_HeaderFile

#include <Approx_CurvlinFunc.hxx>
#include <GeomFill_TrihedronWithGuide.hxx>
#include <TColStd_SequenceOfReal.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_GuideTrihedronAC, GeomFill_TrihedronWithGuide)

class GeomFill_GuideTrihedronAC : public GeomFill_TrihedronWithGuide
{
public:
  Standard_EXPORT explicit GeomFill_GuideTrihedronAC(const Handle(Adaptor3d_HCurve)& guide);

  Standard_EXPORT void                          SetCurve(const Handle(Adaptor3d_HCurve)& C) override;
  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;
  Standard_EXPORT Handle(Adaptor3d_HCurve)      Guide() const override;

  //! The fractions of the guide's length the ends of the path go to.
  Standard_EXPORT void Origine(const Standard_Real OrACR1, const Standard_Real OrACR2) override;

  //! False where the path tangent runs towards the guide point (no
  //! binormal there).
  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                      gp_Vec& BiNormal) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal) override;
  //! Fills every output and answers false: the second derivatives are not
  //! offered to the approximation.
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal) override;

  //! The path's and the guide's intervals, fused in normalised arc length.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  //! Restricts the path, and the guide to the matching range.
  Standard_EXPORT void SetInterval(const Standard_Real First, const Standard_Real Last) override;

  //! The means of 20 frames over the whole path, not normalised.
  Standard_EXPORT void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) override;

  Standard_Boolean IsConstant() const override { return Standard_False; }
  Standard_Boolean IsOnlyBy3dCurve() const override { return Standard_False; }

  DEFINE_STANDARD_RTTI(GeomFill_GuideTrihedronAC)

private:
  // The guide parameter matched to the path parameter.
  Standard_Real guideParameter(const Standard_Real Param) const;
  // The path's bounds and the guide's, in the path's normalised abscissa.
  void fusedBounds(const GeomAbs_Shape S, TColStd_SequenceOfReal& theBounds) const;
  // The guide's length per unit of the path's.
  Standard_Real speedRatio() const { return (OrigParam2 - OrigParam1) * Lguide / L; }

  Handle(Approx_CurvlinFunc) myGuideAC;
  Standard_Real              Lguide;
  Handle(Approx_CurvlinFunc) myCurveAC;
  Standard_Real              L;
  Handle(Adaptor3d_HCurve)   myCurvePath;
  Standard_Real              UTol;
  Standard_Real              OrigParam1;
  Standard_Real              OrigParam2;
};

#endif
