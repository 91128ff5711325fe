// An initial surface S deformed by the displacement F of a solved plate:
// the point at (U, V) is S(U, V) + F(U, V), both taken at the same
// parameters.
//
// Points and first and second derivatives are evaluated; D3 and DN raise.
// The surface cannot be reversed (UReverse, VReverse raise) and gives no iso
// curves.  Transform keeps the parameterisation: the transformed surface
// answers T(S + F) at every (U, V).  Bounds are the user bounds of
// SetBounds, first set to the plate's parameter box when the plate is done
// and holds point constraints, else to (0, 0, 0, 0); a surface built on
// another plate surface answers that surface's bounds.
//
// The plate keeps a memo of its last evaluation, so one surface is not
// evaluated from two threads at once.
#ifndef GeomPlate_Surface_HeaderFile
#define GeomPlate_Surface_HeaderFile

#include <Geom_Surface.hxx>
#include <Plate_Plate.hxx>
#include <TColgp_SequenceOfXY.hxx>
#include <gp_Trsf.hxx>

DEFINE_STANDARD_HANDLE(GeomPlate_Surface, Geom_Surface)

class GeomPlate_Surface : public Geom_Surface
{
public:
  // Raises Standard_NullObject for a null initial surface.
  Standard_EXPORT GeomPlate_Surface(const Handle(Geom_Surface)& theSurfInit, const Plate_Plate& thePlate);

  Standard_EXPORT void Transform(const gp_Trsf& theT) override;
  // Shares the initial surface, copies the plate, the bounds and the
  // transformation.
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  // Raise Standard_Failure ("UReverse", "VReverse").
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
  Standard_EXPORT Standard_Real    UPeriod() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;
  Standard_EXPORT Standard_Real    VPeriod() const override;

  Standard_EXPORT Handle(Geom_Curve) UIso(const Standard_Real U) const override;
  Standard_EXPORT Handle(Geom_Curve) VIso(const Standard_Real V) const override;

  // C0, whatever the plate's own continuity.
  Standard_EXPORT GeomAbs_Shape Continuity() const override;
  // N at most the plate's continuity and the initial surface CN in U (in V).
  Standard_EXPORT Standard_Boolean IsCNu(const Standard_Integer N) const override;
  Standard_EXPORT Standard_Boolean IsCNv(const Standard_Integer N) const override;

  Standard_EXPORT void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const override;
  Standard_EXPORT void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V) const override;
  Standard_EXPORT void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                          gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
  // Raise Standard_Failure ("D3", "DN").
  Standard_EXPORT void   D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                            gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                            const Standard_Integer Nv) const override;

  const Handle(Geom_Surface)& CallSurfinit() const noexcept { return initialSurface; }

  // Raises Standard_Failure "Bounds haven't the good sense" when a minimum
  // exceeds its maximum, then "Bounds are equal" when they are equal; the
  // bounds are then kept.
  Standard_EXPORT void SetBounds(const Standard_Real Umin, const Standard_Real Umax, const Standard_Real Vmin,
                                 const Standard_Real Vmax);

  // The parameter box of the plate's constraints.
  Standard_EXPORT void RealBounds(Standard_Real& Umin, Standard_Real& Umax, Standard_Real& Vmin,
                                  Standard_Real& Vmax) const;

  // Appends the parameters of the plate's point constraints.
  Standard_EXPORT void Constraints(TColgp_SequenceOfXY& theSeq) const;

  DEFINE_STANDARD_RTTI(GeomPlate_Surface)

private:
  Standard_Boolean isTransformed() const noexcept { return transformation.Form() != gp_Identity; }

  Plate_Plate          plate;
  Handle(Geom_Surface) initialSurface;
  Standard_Real        uMin = 0.0;
  Standard_Real        uMax = 0.0;
  Standard_Real        vMin = 0.0;
  Standard_Real        vMax = 0.0;
  // Applied to S + F; the identity until Transform.
  gp_Trsf              transformation;
};

#endif
