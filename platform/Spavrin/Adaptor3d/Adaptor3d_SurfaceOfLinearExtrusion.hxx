// The surface swept by a curve adaptor (the profile C) moving along a unit
// direction D: S(U, V) = C(U) + V D.
//
// U has the profile's range (UTrim trims the profile), continuity,
// intervals, closedness and periodicity; V is unbounded unless trimmed
// (VTrim), infinitely continuous, and measures length along D.  The type is
// GeomAbs_SurfaceOfExtrusion, with Direction() and BasisCurve().  The
// resolution in U is the profile's; in V the 3D length itself.
#ifndef Adaptor3d_SurfaceOfLinearExtrusion_HeaderFile
#define Adaptor3d_SurfaceOfLinearExtrusion_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_Surface.hxx>

// Holds the state of the sweep: a shared profile, a direction and a V range. The U range is not
// stored but read from the profile at each call, so it follows whatever profile is loaded. Copying
// is cheap, since the profile is copied as a handle, and the trimming methods rely on that.
class Adaptor3d_SurfaceOfLinearExtrusion : public Adaptor3d_Surface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Adaptor3d_SurfaceOfLinearExtrusion();
  // Equivalent to default construction followed by both Load calls; the V range starts unbounded
  // either way.
  Standard_EXPORT Adaptor3d_SurfaceOfLinearExtrusion(const Handle(Adaptor3d_HCurve)& theBasis,
                                                     const gp_Dir&                   theDirection);

  // The two overloads are independent and may be called in either order. Neither resets the V
  // range.
  Standard_EXPORT void Load(const Handle(Adaptor3d_HCurve)& theBasis);
  Standard_EXPORT void Load(const gp_Dir& theDirection);

  Standard_EXPORT Standard_Real    FirstUParameter() const override;
  Standard_EXPORT Standard_Real    LastUParameter() const override;
  // Read straight from the members without check(), so the V bounds are available even before a
  // profile is loaded.
  Standard_Real                    FirstVParameter() const override { return myVFirst; }
  Standard_Real                    LastVParameter() const override { return myVLast; }
  Standard_EXPORT GeomAbs_Shape    UContinuity() const override;
  Standard_EXPORT GeomAbs_Shape    VContinuity() const override;
  Standard_EXPORT Standard_Integer NbUIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT Standard_Integer NbVIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             UIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT void             VIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Handle(Adaptor3d_HSurface) UTrim(const Standard_Real First, const Standard_Real Last,
                                                    const Standard_Real Tol) const override;
  Standard_EXPORT Handle(Adaptor3d_HSurface) VTrim(const Standard_Real First, const Standard_Real Last,
                                                    const Standard_Real Tol) const override;
  Standard_EXPORT Standard_Boolean IsUClosed() const override;
  Standard_EXPORT Standard_Boolean IsVClosed() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Real    UPeriod() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;
  Standard_EXPORT Standard_Real    VPeriod() const override;
  // Redefined with the same route through D0 as in the base class.
  Standard_EXPORT gp_Pnt           Value(const Standard_Real U, const Standard_Real V) const override;
  Standard_EXPORT void             D0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const override;
  Standard_EXPORT void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                          gp_Vec& D1V) const override;
  Standard_EXPORT void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V,
                          gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const override;
  Standard_EXPORT void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V,
                          gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV, gp_Vec& D3U, gp_Vec& D3V, gp_Vec& D3UUV,
                          gp_Vec& D3UVV) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                            const Standard_Integer Nv) const override;
  Standard_EXPORT Standard_Real            UResolution(const Standard_Real R3d) const override;
  Standard_EXPORT Standard_Real            VResolution(const Standard_Real R3d) const override;
  // Fixed, whatever the profile is: a line or a circle as profile does not turn the answer into a
  // plane or a cylinder.
  GeomAbs_SurfaceType                      GetType() const override { return GeomAbs_SurfaceOfExtrusion; }
  Standard_EXPORT gp_Dir                   Direction() const override;
  // Hands out the stored handle without check(), so it is null when no profile has been loaded,
  // and otherwise shares the curve with this adaptor.
  Standard_EXPORT Handle(Adaptor3d_HCurve) BasisCurve() const override;

private:
  // Called first by the methods that dereference myBasis; a new method that uses the profile needs
  // the same call.
  void check() const;

  // Null after default construction. VTrim copies share this very curve, while UTrim gives its
  // copy the trimmed curve returned by the profile.
  Handle(Adaptor3d_HCurve) myBasis;
  // A gp_Dir has length 1, which is why a step in V equals the distance moved and VResolution can
  // return its argument unchanged.
  gp_Dir                   myDirection;
  // Set by the constructors to minus and plus Precision::Infinite(), a very large finite number,
  // so test them with Precision::IsInfinite. Afterwards only VTrim sets them, and only on its
  // copy.
  Standard_Real            myVFirst, myVLast;
};

#endif
