// A cylinder of revolution: the point at (U, V) is O + R (cos U X + sin U Y)
// + V Z.  U is an angle of period 2 pi over [0, 2 pi] (closed and
// periodic); V is unbounded and measures length along Z.  A negative radius
// raises Standard_ConstructionError.  VReverse turns Z (V becomes -V); a
// transformation scales V by the absolute value of its scale factor.
#ifndef Geom_CylindricalSurface_HeaderFile
#define Geom_CylindricalSurface_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Cylinder.hxx>

DEFINE_STANDARD_HANDLE(Geom_CylindricalSurface, Geom_ElementarySurface)

class Geom_CylindricalSurface : public Geom_ElementarySurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_CylindricalSurface(const gp_Ax3& theA3, const Standard_Real theRadius);
  explicit Geom_CylindricalSurface(const gp_Cylinder& theC)
      : Geom_ElementarySurface(theC.Position()), myRadius(theC.Radius())
  {
  }

  void SetCylinder(const gp_Cylinder& theC)
  {
    myPos    = theC.Position();
    myRadius = theC.Radius();
  }
  Standard_EXPORT void SetRadius(const Standard_Real theRadius);

  gp_Cylinder   Cylinder() const { return gp_Cylinder(myPos, myRadius); }
  Standard_Real Radius() const { return myRadius; }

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

  DEFINE_STANDARD_RTTI(Geom_CylindricalSurface)

private:
  Standard_Real myRadius;
};

#endif
