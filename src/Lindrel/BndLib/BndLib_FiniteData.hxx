// Whether the numbers that define a curve or a surface are all finite: the
// poles, weights and knots of Bezier and B-spline curves and surfaces (and
// of the basis curve of a swept surface); the point at the middle of the
// range of a line or a conic, which carries its whole frame and radii; for
// every other kind the points at the ends and the middle of the parameter
// range (of the 3 x 3 grid of them on a surface), a bound of
// Precision::Infinite() or beyond standing for a point one unit inside the
// other bound.  A NaN bound of the range makes the answer false.
//
// The fronts of the extrema, sampling and bounding classes call these once
// on their input, never in their evaluation loops: the cost is one pass
// over the poles and a few evaluations.
#ifndef BndLib_FiniteData_HeaderFile
#define BndLib_FiniteData_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>

class Adaptor2d_Curve2d;
class Adaptor3d_Curve;
class Adaptor3d_Surface;

class BndLib_FiniteData
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Boolean IsFinite(const Adaptor3d_Curve& C);
  Standard_EXPORT static Standard_Boolean IsFinite(const Adaptor2d_Curve2d& C);
  Standard_EXPORT static Standard_Boolean IsFinite(const Adaptor3d_Surface& S);

  static Standard_Boolean IsFinite(const gp_Pnt& P) noexcept
  {
    return std::isfinite(P.X()) && std::isfinite(P.Y()) && std::isfinite(P.Z());
  }
  static Standard_Boolean IsFinite(const gp_Pnt2d& P) noexcept
  {
    return std::isfinite(P.X()) && std::isfinite(P.Y());
  }
};

#endif
