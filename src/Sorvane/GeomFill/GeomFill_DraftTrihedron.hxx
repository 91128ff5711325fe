// The frame of draft sweeping: given a fixed direction B and a draft
// angle, the normal is perpendicular to the path tangent and inclined to B
// (by exactly pi/2 + the draft angle where the tangent is perpendicular to
// B), the tangent is horizontal with respect to B, and the binormal
// completes the frame.  No frame exists where the path runs along B.
#ifndef GeomFill_DraftTrihedron_HeaderFile
#define GeomFill_DraftTrihedron_HeaderFile

#include <GeomFill_TrihedronLaw.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_DraftTrihedron, GeomFill_TrihedronLaw)

class GeomFill_DraftTrihedron : public GeomFill_TrihedronLaw
{
public:
  Standard_EXPORT GeomFill_DraftTrihedron(const gp_Vec& BiNormal, const Standard_Real Angle);

  //! The draft angle, in radians.
  Standard_EXPORT void SetAngle(const Standard_Real Angle);

  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;

  //! False, with the outputs untouched, where the path tangent is parallel
  //! to the binormal direction.
  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                      gp_Vec& BiNormal) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal) override;

  //! The path's intervals of continuity S raised by two orders (G1 and G2
  //! raise Standard_OutOfRange).
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  //! The means of 21 frames, neither normalised nor made orthogonal.
  Standard_EXPORT void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) override;

  Standard_EXPORT Standard_Boolean IsConstant() const override;
  //! A line along B, or a conic whose axis is along B.
  Standard_EXPORT Standard_Boolean IsOnlyBy3dCurve() const override;

  DEFINE_STANDARD_RTTI(GeomFill_DraftTrihedron)

private:
  gp_Vec        B;
  Standard_Real myAngle;
  Standard_Real myCos;
};

#endif
