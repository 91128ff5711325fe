// A sphere: the point at (U, V) is O + R cos V (cos U X + sin U Y)
// + R sin V Z.  U: period 2 pi over [0, 2 pi] (closed, periodic); V over
// [-pi/2, pi/2], the meridian running from the south pole on -Z through +X
// to the north pole.  A negative radius raises Standard_ConstructionError.
// VReverse turns Z (V becomes -V).  UIso(U) is the meridian circle and
// VIso(V) the parallel, each parameterised by the surface's parameter.
#ifndef Geom_SphericalSurface_HeaderFile
#define Geom_SphericalSurface_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Sphere.hxx>

DEFINE_STANDARD_HANDLE(Geom_SphericalSurface, Geom_ElementarySurface)

class Geom_SphericalSurface : public Geom_ElementarySurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_SphericalSurface(const gp_Ax3& theA3, const Standard_Real theRadius);
  explicit Geom_SphericalSurface(const gp_Sphere& theS)
      : Geom_ElementarySurface(theS.Position()), myRadius(theS.Radius())
  {
  }

  void SetSphere(const gp_Sphere& theS)
  {
    myPos    = theS.Position();
    myRadius = theS.Radius();
  }
  Standard_EXPORT void SetRadius(const Standard_Real theRadius);

  gp_Sphere     Sphere() const { return gp_Sphere(myPos, myRadius); }
  Standard_Real Radius() const { return myRadius; }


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

  DEFINE_STANDARD_RTTI(Geom_SphericalSurface)

private:
  Standard_Real myRadius;
};

#endif
