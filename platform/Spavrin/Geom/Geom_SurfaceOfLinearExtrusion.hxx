// The surface swept by a profile curve C moving along a direction D:
// S(U, V) = C(U) + V D.  U has the profile's range, periodicity and
// closedness; V is unbounded and measures length along D.
//
// UIso(U) is the line through C(U) along D; VIso(V) the profile translated
// by V D.  UReverse reverses the profile (U becomes its reversed
// parameter), VReverse turns D (V becomes -V).  A transformation moves the
// profile and D; V is scaled by the absolute value of its scale factor and
// U as the profile's parameter.
#ifndef Geom_SurfaceOfLinearExtrusion_HeaderFile
#define Geom_SurfaceOfLinearExtrusion_HeaderFile

#include <Geom_SweptSurface.hxx>

DEFINE_STANDARD_HANDLE(Geom_SurfaceOfLinearExtrusion, Geom_SweptSurface)

class Geom_SurfaceOfLinearExtrusion : public Geom_SweptSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_SurfaceOfLinearExtrusion(const Handle(Geom_Curve)& theC, const gp_Dir& theV);

  Standard_EXPORT void SetBasisCurve(const Handle(Geom_Curve)& theC);
  void                 SetDirection(const gp_Dir& theV) { myDirection = theV; }

  Standard_EXPORT void          UReverse() override;
  Standard_EXPORT Standard_Real UReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT void          VReverse() override;
  Standard_EXPORT Standard_Real VReversedParameter(const Standard_Real V) const override;
  Standard_EXPORT void          TransformParameters(Standard_Real& U, Standard_Real& V,
                                                    const gp_Trsf& theT) const override;
  Standard_EXPORT gp_GTrsf2d    ParametricTransformation(const gp_Trsf& theT) const override;

  Standard_EXPORT void Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                              Standard_Real& V2) const override;
  Standard_EXPORT Standard_Boolean IsUClosed() const override;
  Standard_EXPORT Standard_Boolean IsVClosed() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Real    UPeriod() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;

  Standard_EXPORT Handle(Geom_Curve) UIso(const Standard_Real U) const override;
  Standard_EXPORT Handle(Geom_Curve) VIso(const Standard_Real V) const override;

  Standard_EXPORT Standard_Boolean IsCNu(const Standard_Integer N) const override;
  Standard_EXPORT Standard_Boolean IsCNv(const Standard_Integer N) const override;

  Standard_EXPORT void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const override;
  Standard_EXPORT void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V) const override;
  Standard_EXPORT void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
  Standard_EXPORT void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                          gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                            const Standard_Integer Nv) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_SurfaceOfLinearExtrusion)
};

#endif
