// The Darboux frame of a path lying on a surface: binormal the unit normal
// of the surface at the current point, tangent the path's, and normal
// binormal ^ tangent, in the tangent plane.  The path must be a curve on a
// surface (Standard_DomainError otherwise).  Where the surface has no
// normal, even from its higher derivatives, Geom_UndefinedValue is raised.
#ifndef GeomFill_Darboux_HeaderFile
#define GeomFill_Darboux_HeaderFile

#include <GeomFill_TrihedronLaw.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_Darboux, GeomFill_TrihedronLaw)

class GeomFill_Darboux : public GeomFill_TrihedronLaw
{
public:
  GeomFill_Darboux() = default;

  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                      gp_Vec& BiNormal) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal) override;

  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  Standard_EXPORT void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) override;

  Standard_EXPORT Standard_Boolean IsConstant() const override;
  Standard_Boolean                 IsOnlyBy3dCurve() const override { return Standard_False; }

  DEFINE_STANDARD_RTTI(GeomFill_Darboux)
};

#endif
