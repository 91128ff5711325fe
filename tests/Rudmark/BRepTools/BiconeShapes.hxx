// The bicone the pole tests build faces on, and polylines of degree 1.
#ifndef BiconeShapes_HeaderFile
#define BiconeShapes_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>

#include <vector>

namespace BiconeShapes
{
// The polyline through thePoints at the parameters theParams (degree 1),
// for a handle to take.
template <class Point, class Poles, class Curve>
Curve* polylineOf(const std::vector<Point>& thePoints, const std::vector<double>& theParams)
{
  const int               aNb = static_cast<int>(thePoints.size());
  Poles                   aPoles(1, aNb);
  TColStd_Array1OfReal    aKnots(1, aNb);
  TColStd_Array1OfInteger aMults(1, aNb);
  for (int i = 0; i < aNb; ++i)
  {
    aPoles(i + 1) = thePoints[static_cast<std::size_t>(i)];
    aKnots(i + 1) = theParams[static_cast<std::size_t>(i)];
    aMults(i + 1) = i == 0 || i == aNb - 1 ? 2 : 1;
  }
  return new Curve(aPoles, aKnots, aMults, 1);
}
inline Handle(Geom_BSplineCurve) polyline(const std::vector<gp_Pnt>& thePoints, const std::vector<double>& theParams)
{
  return polylineOf<gp_Pnt, TColgp_Array1OfPnt, Geom_BSplineCurve>(thePoints, theParams);
}
inline Handle(Geom2d_BSplineCurve) polyline(const std::vector<gp_Pnt2d>& thePoints,
                                            const std::vector<double>&   theParams)
{
  return polylineOf<gp_Pnt2d, TColgp_Array1OfPnt2d, Geom2d_BSplineCurve>(thePoints, theParams);
}

// The surface of revolution about z of the polyline (0,0,-2) (1,0,-1)
// (0,0,0) (1,0,1) (0,0,2), v its parameter over [0, 4]: poles at v = 0 and
// 4, the bounds, and at v = 2 inside, where the profile crosses the axis
// (two cones apex to apex, each closed by a cone); the point at (u, v) for
// v in [1, 3] is (|v - 2| cos u, |v - 2| sin u, v - 2).
inline Handle(Geom_Surface) bicone()
{
  return new Geom_SurfaceOfRevolution(
    polyline({gp_Pnt(0, 0, -2), gp_Pnt(1, 0, -1), gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 1), gp_Pnt(0, 0, 2)}, {0, 1, 2, 3, 4}),
    gp_Ax1(gp::Origin(), gp::DZ()));
}
} // namespace BiconeShapes

#endif
