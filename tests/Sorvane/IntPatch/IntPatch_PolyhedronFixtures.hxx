// Surfaces for the polyhedron tests: bilinear patches through four given
// corners, and planes over a rectangle of their parameters.
#ifndef IntPatch_PolyhedronFixtures_HeaderFile
#define IntPatch_PolyhedronFixtures_HeaderFile

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

namespace IntPatch_PolyhedronFixtures
{
// The bilinear patch on [0, 1] x [0, 1] with S(0, 0) = P00, S(1, 0) = P10,
// S(1, 1) = P11 and S(0, 1) = P01.
inline Handle(Adaptor3d_HSurface) bilinear(const gp_Pnt& P00, const gp_Pnt& P10, const gp_Pnt& P11, const gp_Pnt& P01)
{
  TColgp_Array2OfPnt      P(1, 2, 1, 2);
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  P(1, 1) = P00;
  P(2, 1) = P10;
  P(2, 2) = P11;
  P(1, 2) = P01;
  K(1)    = 0.;
  K(2)    = 1.;
  M(1) = M(2) = 2;
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(P, K, K, M, M, 1, 1));
}

// The plane of theFrame over [u0, u1] x [v0, v1] of its parameters.
inline Handle(Adaptor3d_HSurface) plane(const gp_Ax3& theFrame, const double u0, const double u1, const double v0,
                                        const double v1)
{
  return new GeomAdaptor_HSurface(new Geom_Plane(theFrame), u0, u1, v0, v1);
}
} // namespace IntPatch_PolyhedronFixtures

#endif
