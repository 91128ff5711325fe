// A frame fixed in space, whatever the parameter and the path: the given
// tangent and normal (each normalised, the normal not made perpendicular
// to the tangent) and their normalised cross product as binormal.
#ifndef GeomFill_Fixed_HeaderFile
#define GeomFill_Fixed_HeaderFile

#include <GeomFill_TrihedronLaw.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_Fixed, GeomFill_TrihedronLaw)

class GeomFill_Fixed : public GeomFill_TrihedronLaw
{
public:
  //! Standard_ConstructionError "GeomFill_Fixed : Two parallel vectors !"
  //! when the vectors are within 0.01 rad of parallel or opposite.
  Standard_EXPORT GeomFill_Fixed(const gp_Vec& Tangent, const gp_Vec& Normal);

  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                      gp_Vec& BiNormal) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal) override;

  //! One interval, answered as -infinity .. +infinity.
  Standard_Integer     NbIntervals(const GeomAbs_Shape) const override { return 1; }
  Standard_EXPORT void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  Standard_EXPORT void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) override;

  Standard_Boolean IsConstant() const override { return Standard_True; }

  DEFINE_STANDARD_RTTI(GeomFill_Fixed)

private:
  gp_Vec T, N, B;
};

#endif
