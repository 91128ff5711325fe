// The basis curve of a surface of revolution turned, point by point, into one
// half-plane through the axis: at each parameter, the point at the basis
// point's distance from the axis and at its height along the axis.  The
// distance from a point P of that half-plane to the profile at v is the least
// distance from any point of P's circle about the axis to the surface's
// circle at v, so the feet of a point on a surface of revolution are found
// among the feet of the point's image on the profile.
#ifndef Extrema_RevolutionProfile_HeaderFile
#define Extrema_RevolutionProfile_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <gp_Ax1.hxx>
#include <gp_XYZ.hxx>

#include <vector>

class Extrema_RevolutionProfile : public Adaptor3d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  Extrema_RevolutionProfile() : myBasis(nullptr) {}

  // theBasis is held by reference and must outlive the profile.
  Standard_EXPORT void Initialize(const Adaptor3d_Curve& theBasis, const gp_Ax1& theAxis);

  // The parameters in [theVMin, theVMax] of the local minima of the
  // distance from Q to the profile, at most theMax of them, into theParams;
  // their number.  The minima are searched on each smooth piece of the
  // basis curve from samples of the distance's slope; a junction where the
  // distance falls on one side and grows on the other is one.  theTol: the
  // parametric tolerance.
  Standard_EXPORT Standard_Integer Minima(const gp_Pnt& Q, const Standard_Real theVMin, const Standard_Real theVMax,
                                          const Standard_Real theTol, Standard_Real* theParams,
                                          const Standard_Integer theMax) const;

  // The image of P in the half-plane of the profile.
  Standard_EXPORT gp_Pnt Image(const gp_Pnt& P) const;

  // The angle about the axis from the basis point at V to P (nothing
  // meaningful when either lies on the axis).
  Standard_EXPORT Standard_Real AngleTo(const Standard_Real V, const gp_Pnt& P) const;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT Standard_Real    Period() const override;
  Standard_EXPORT void             D0(const Standard_Real U, gp_Pnt& P) const override;
  Standard_EXPORT void             D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override;
  Standard_EXPORT void D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override;
  Standard_EXPORT gp_Vec           DN(const Standard_Real U, const Standard_Integer N) const override;
  // The profile is never faster than the basis curve: the basis curve's
  // resolution serves.
  Standard_EXPORT Standard_Real Resolution(const Standard_Real R3d) const override;

private:
  // (M(V) - Q) . M'(V), M the profile.
  Standard_Real slope(const gp_Pnt& Q, const Standard_Real V) const;

  const Adaptor3d_Curve*     myBasis;
  std::vector<Standard_Real> myKnots;
  gp_XYZ                 myA;
  gp_XYZ                 myZ;
  gp_XYZ                 myX;
};

#endif
