// A cone of revolution: the point at (U, V) is
// O + (R + V sin A)(cos U X + sin U Y) + V cos A Z, R the reference radius
// (at V = 0, >= 0) and A the semi-angle (may be negative; |A| strictly
// between gp::Resolution() and pi/2 - gp::Resolution()), so V measures
// length along the generatrix.  Other values raise
// Standard_ConstructionError.  U: period 2 pi over [0, 2 pi]; V unbounded.
// VReverse turns Z and the sign of A (V becomes -V); a transformation
// scales V by the absolute value of its scale factor.
#ifndef Geom_ConicalSurface_HeaderFile
#define Geom_ConicalSurface_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Cone.hxx>

DEFINE_STANDARD_HANDLE(Geom_ConicalSurface, Geom_ElementarySurface)

class Geom_ConicalSurface : public Geom_ElementarySurface
{
public:
  DEFINE_STANDARD_ALLOC

  // The semi-angle comes before the radius.
  Standard_EXPORT Geom_ConicalSurface(const gp_Ax3& theA3, const Standard_Real theAngle,
                                      const Standard_Real theRadius);
  explicit Geom_ConicalSurface(const gp_Cone& theC)
      : Geom_ElementarySurface(theC.Position()), myRadius(theC.RefRadius()), mySemiAngle(theC.SemiAngle())
  {
  }

  void SetCone(const gp_Cone& theC)
  {
    myPos       = theC.Position();
    myRadius    = theC.RefRadius();
    mySemiAngle = theC.SemiAngle();
  }
  Standard_EXPORT void SetRadius(const Standard_Real theRadius);
  Standard_EXPORT void SetSemiAngle(const Standard_Real theAngle);

  gp_Cone       Cone() const { return gp_Cone(myPos, mySemiAngle, myRadius); }
  Standard_Real RefRadius() const { return myRadius; }
  Standard_Real SemiAngle() const { return mySemiAngle; }

  Standard_EXPORT void VReverse() override;
  Standard_EXPORT void       TransformParameters(Standard_Real& U, Standard_Real& V,
                                                 const gp_Trsf& theT) const override;
  Standard_EXPORT gp_GTrsf2d ParametricTransformation(const gp_Trsf& theT) const override;

  Standard_EXPORT void Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1,
                              Standard_Real& V2) const override;
  Standard_EXPORT Standard_Boolean IsUClosed() const override;
  Standard_EXPORT Standard_Boolean IsVClosed() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;

  Standard_EXPORT Handle(Geom_Curve) UIso(const Standard_Real U) const override;
  Standard_EXPORT Handle(Geom_Curve) VIso(const Standard_Real V) const override;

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

  DEFINE_STANDARD_RTTI(Geom_ConicalSurface)

private:
  Standard_Real myRadius;
  Standard_Real mySemiAngle;
};

#endif
