// The surface swept by a curve adaptor (the meridian C) turning about an
// axis: S(U, V) is C(V) turned by the angle U about the axis,
// counter-clockwise seen from the tip of its direction.
//
// U runs over [0, 2 pi] unless trimmed (UTrim); V over the meridian's range
// (VTrim trims the meridian).  U is periodic and closed on a whole turn; V
// answers as the meridian.  The type is GeomAbs_SurfaceOfRevolution, with
// AxeOfRevolution() and BasisCurve() (the meridian's handle).  U is
// infinitely continuous; V has the meridian's continuity and intervals.
// The resolution in U is the angle that moves the point farthest from the
// axis (sampled along the meridian) by the 3D length; in V the meridian's.
#ifndef Adaptor3d_SurfaceOfRevolution_HeaderFile
#define Adaptor3d_SurfaceOfRevolution_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_Surface.hxx>

class Adaptor3d_SurfaceOfRevolution : public Adaptor3d_Surface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Adaptor3d_SurfaceOfRevolution();
  Standard_EXPORT Adaptor3d_SurfaceOfRevolution(const Handle(Adaptor3d_HCurve)& theBasis, const gp_Ax1& theAxis);

  Standard_EXPORT void Load(const Handle(Adaptor3d_HCurve)& theBasis);
  Standard_EXPORT void Load(const gp_Ax1& theAxis);

  Standard_EXPORT Standard_Real    FirstUParameter() const override;
  Standard_EXPORT Standard_Real    LastUParameter() const override;
  Standard_EXPORT Standard_Real    FirstVParameter() const override;
  Standard_EXPORT Standard_Real    LastVParameter() const override;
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
  GeomAbs_SurfaceType                      GetType() const override { return GeomAbs_SurfaceOfRevolution; }
  Standard_EXPORT gp_Ax1                   AxeOfRevolution() const override;
  Standard_EXPORT Handle(Adaptor3d_HCurve) BasisCurve() const override;

private:
  void check() const;
  // The derivative (theNu, 0) of the rotation by the angle of cosine theCos
  // and sine theSin applied to theW, a vector from the axis location
  // (theNu = 0 gives the turned vector).
  gp_XYZ turned(const Standard_Real theCos, const Standard_Real theSin, const Standard_Integer theNu,
                const gp_XYZ& theW) const;

  Handle(Adaptor3d_HCurve) myBasis;
  gp_Ax1                   myAxis;
  Standard_Real            myUFirst, myULast;
};

#endif
