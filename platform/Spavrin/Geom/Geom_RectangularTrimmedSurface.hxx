// The part of a basis surface inside a rectangle of its parameters, with the
// basis surface's parameterisation.
//
// The trimmed surface holds its own copy of the basis surface; a trimmed
// basis is replaced by its own basis, keeping its bounds in a direction that
// is not trimmed again.  In each trimmed direction, SetTrim works as
// Geom_TrimmedCurve does: a false sense first reverses the basis in that
// direction and takes the parameters to their reversed values; a periodic
// direction brings the first parameter into the basis period and the second
// after it, within one period; a non-periodic direction takes the pair in
// increasing order and needs it within the basis bounds (within
// Precision::PConfusion()).  Equal parameters or parameters out of bounds
// raise Standard_ConstructionError and leave the surface unchanged.  A
// direction that is not trimmed keeps the basis bounds.
//
// Periodicity, period, continuity and derivatives are the basis surface's.
// A direction is closed when it is not trimmed and the basis is closed in
// it, or when it is trimmed to a whole period of a periodic basis (within
// Precision::PConfusion()), or to the whole range of a closed one.  UIso(U)
// is the basis iso restricted to the V bounds when V is trimmed (and the
// same for VIso).
#ifndef Geom_RectangularTrimmedSurface_HeaderFile
#define Geom_RectangularTrimmedSurface_HeaderFile

#include <Geom_BoundedSurface.hxx>

DEFINE_STANDARD_HANDLE(Geom_RectangularTrimmedSurface, Geom_BoundedSurface)

class Geom_RectangularTrimmedSurface : public Geom_BoundedSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_RectangularTrimmedSurface(const Handle(Geom_Surface)& theS, const Standard_Real U1,
                                                 const Standard_Real U2, const Standard_Real V1,
                                                 const Standard_Real V2,
                                                 const Standard_Boolean theUSense = Standard_True,
                                                 const Standard_Boolean theVSense = Standard_True);
  // Trimmed in U by theParam1, theParam2 when theUTrim, else in V.
  Standard_EXPORT Geom_RectangularTrimmedSurface(const Handle(Geom_Surface)& theS, const Standard_Real theParam1,
                                                 const Standard_Real theParam2, const Standard_Boolean theUTrim,
                                                 const Standard_Boolean theSense = Standard_True);

  Standard_EXPORT void SetTrim(const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                               const Standard_Real V2, const Standard_Boolean theUSense = Standard_True,
                               const Standard_Boolean theVSense = Standard_True);
  Standard_EXPORT void SetTrim(const Standard_Real theParam1, const Standard_Real theParam2,
                               const Standard_Boolean theUTrim, const Standard_Boolean theSense = Standard_True);

  const Handle(Geom_Surface)& BasisSurface() const { return myBasis; }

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

  DEFINE_STANDARD_RTTI(Geom_RectangularTrimmedSurface)

private:
  Geom_RectangularTrimmedSurface() {}

  // Takes the basis (unwrapping a trimmed one) and the bounds it gives.
  void setBasis(const Handle(Geom_Surface)& theS);
  // The bounds of one direction after the rules above; raises before any
  // change.
  void trimmed(const Standard_Boolean theU, const Standard_Real theP1, const Standard_Real theP2,
               const Standard_Boolean theSense, Standard_Real& theOut1, Standard_Real& theOut2) const;

  Handle(Geom_Surface) myBasis;
  Standard_Real        myU1 = 0.0, myU2 = 0.0, myV1 = 0.0, myV2 = 0.0;
  Standard_Boolean     myIsUTrimmed = Standard_False, myIsVTrimmed = Standard_False;
};

#endif
