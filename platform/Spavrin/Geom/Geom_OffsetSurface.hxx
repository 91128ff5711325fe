// The surface at a constant distance from a basis surface S: the point at
// (U, V) is S(U, V) + Offset * N(U, V), N the unit normal
// (S_u ^ S_v) / |S_u ^ S_v|.  Where that normal degenerates (a pole, an
// apex) N is its limit from the higher derivatives (CSLib); where there is
// no limit the evaluation raises Geom_UndefinedValue.  The offset surface
// holds its own copy of the basis and has its bounds, closedness and
// periodicity; its continuity is one order below the basis's.
//
// UReverse and VReverse reverse the basis and turn the sign of the offset
// (the same points).  A transformation moves the basis and multiplies the
// offset by its signed scale factor (a mirror turns the normal of the
// parameterisation against the moved points).
//
// Surface() is the equivalent basic surface with the same parameterisation:
// a plane, cylinder, cone, sphere or torus whose radius stays positive, or
// such a surface trimmed like a trimmed basis; a null handle otherwise.
// UIso and VIso are those of the equivalent surface, null when there is
// none.  The Boolean argument of the constructor is accepted for its
// callers; the basis continuity is not checked.
#ifndef Geom_OffsetSurface_HeaderFile
#define Geom_OffsetSurface_HeaderFile

#include <Geom_Surface.hxx>

DEFINE_STANDARD_HANDLE(Geom_OffsetSurface, Geom_Surface)

class Geom_OffsetSurface : public Geom_Surface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_OffsetSurface(const Handle(Geom_Surface)& theS, const Standard_Real theOffset,
                                     const Standard_Boolean theIsNotCheckC0 = Standard_False);

  Standard_EXPORT void SetBasisSurface(const Handle(Geom_Surface)& theS);
  void                 SetOffsetValue(const Standard_Real theOffset) { myOffset = theOffset; }

  const Handle(Geom_Surface)& BasisSurface() const { return myBasis; }
  Standard_Real               Offset() const { return myOffset; }

  Standard_EXPORT Handle(Geom_Surface) Surface() const;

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
  Standard_EXPORT Standard_Real    VPeriod() const override;

  Standard_EXPORT Handle(Geom_Curve) UIso(const Standard_Real U) const override;
  Standard_EXPORT Handle(Geom_Curve) VIso(const Standard_Real V) const override;

  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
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

  DEFINE_STANDARD_RTTI(Geom_OffsetSurface)

private:
  // The derivatives (i, j), i + j <= theOrder, of the offset surface into
  // theD[i * (theOrder + 1) + j] (the point for (0, 0)).
  void evaluate(const Standard_Real U, const Standard_Real V, const Standard_Integer theOrder, gp_Vec* theD) const;
  // The same where the normal degenerates.
  void evaluateSingular(const Standard_Real U, const Standard_Real V, const Standard_Integer theOrder,
                        gp_Vec* theD) const;

  Handle(Geom_Surface) myBasis;
  Standard_Real        myOffset;
};

#endif
