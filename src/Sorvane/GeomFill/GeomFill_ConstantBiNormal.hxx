// A moving frame whose binormal is a fixed direction: the tangent of the
// path (from an inner Frenet frame) is projected into the plane normal to
// that direction.  Where the path runs along the direction, the frame is
// rebuilt from the Frenet normal instead.
#ifndef GeomFill_ConstantBiNormal_HeaderFile
#define GeomFill_ConstantBiNormal_HeaderFile

#include <GeomFill_Frenet.hxx>
#include <gp_Dir.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_ConstantBiNormal, GeomFill_TrihedronLaw)

class GeomFill_ConstantBiNormal : public GeomFill_TrihedronLaw
{
public:
  Standard_EXPORT explicit GeomFill_ConstantBiNormal(const gp_Dir& BiNormal);

  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;
  Standard_EXPORT void                          SetCurve(const Handle(Adaptor3d_HCurve)& C) override;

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

  //! A line normal to the binormal, or a conic in a plane normal to it.
  Standard_EXPORT Standard_Boolean IsOnlyBy3dCurve() const override;

  DEFINE_STANDARD_RTTI(GeomFill_ConstantBiNormal)

private:
  // The tangent and normal of the frame from the path's, in place.
  void project(gp_Vec& Tangent, gp_Vec& Normal) const;

  gp_Vec                  BN;
  Handle(GeomFill_Frenet) frenet;
};

#endif
