// Surfaces, arcs and domains shared by the boundary and interior search
// tests.
#ifndef IntPatch_DomainFixtures_HeaderFile
#define IntPatch_DomainFixtures_HeaderFile

#include <Adaptor3d_TopolTool.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax3.hxx>

namespace IntPatch_DomainFixtures
{
// The plane z = 0 with S(u, v) = (u, v, 0), unbounded.
inline Handle(Geom_Surface) xyPlane()
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
}

// The rectangle [u1, u2] x [v1, v2] of the plane z = 0.
inline Handle(Adaptor3d_HSurface) xyPatch(const double u1, const double u2, const double v1, const double v2)
{
  return new GeomAdaptor_HSurface(xyPlane(), u1, u2, v1, v2);
}

// The segment of parameter range [t1, t2] of the 2D line through theP along theD.
inline Handle(Adaptor2d_HCurve2d) segment(const gp_Pnt2d& theP, const gp_Dir2d& theD, const double t1,
                                          const double t2)
{
  return new Geom2dAdaptor_HCurve(new Geom2d_Line(theP, theD), t1, t2);
}

// The domain of a surface, its arcs collected in the domain's order.
inline std::vector<Handle(Adaptor2d_HCurve2d)> arcsOf(const Handle(Adaptor3d_TopolTool)& theD)
{
  std::vector<Handle(Adaptor2d_HCurve2d)> anArcs;
  for (theD->Init(); theD->More(); theD->Next())
    anArcs.push_back(theD->Value());
  return anArcs;
}
} // namespace IntPatch_DomainFixtures

#endif
