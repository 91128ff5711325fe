// A plane: the point at (U, V) is O + U X + V Y on the plane's frame.  Both
// directions are unbounded (+-Precision::Infinite()), neither closed nor
// periodic.  UReverse turns X and VReverse turns Y (each parameter becomes
// its opposite); a transformation scales both parameters by the absolute
// value of its scale factor.  The normal of the parameterisation is X ^ Y,
// the main direction for a right-handed frame.
#ifndef Geom_Plane_HeaderFile
#define Geom_Plane_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Pln.hxx>

DEFINE_STANDARD_HANDLE(Geom_Plane, Geom_ElementarySurface)

class Geom_Plane : public Geom_ElementarySurface
{
public:
  DEFINE_STANDARD_ALLOC

  explicit Geom_Plane(const gp_Ax3& theA3) : Geom_ElementarySurface(theA3) {}
  explicit Geom_Plane(const gp_Pln& thePl) : Geom_ElementarySurface(thePl.Position()) {}
  Geom_Plane(const gp_Pnt& theP, const gp_Dir& theV) : Geom_ElementarySurface(gp_Pln(theP, theV).Position()) {}
  // The plane A x + B y + C z + D = 0 (see gp_Pln).
  Standard_EXPORT Geom_Plane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                             const Standard_Real theD);

  void   SetPln(const gp_Pln& thePl) { myPos = thePl.Position(); }
  gp_Pln Pln() const { return gp_Pln(myPos); }
  // A x + B y + C z + D = 0, (A, B, C) the unit main direction.
  void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD) const
  {
    gp_Pln(myPos).Coefficients(theA, theB, theC, theD);
  }

  Standard_EXPORT void          UReverse() override;
  Standard_EXPORT Standard_Real UReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT void          VReverse() override;
  Standard_EXPORT Standard_Real VReversedParameter(const Standard_Real V) const override;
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

  DEFINE_STANDARD_RTTI(Geom_Plane)
};

#endif
