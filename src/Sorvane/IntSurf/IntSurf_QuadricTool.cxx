/*
 * Makes the tolerance of a quadric follow its size: a cylinder of radius 50 gets 1e-4.
 */
#include <IntSurf_QuadricTool.hxx>

Standard_Real IntSurf_QuadricTool::Tolerance(const IntSurf_Quadric& Quad)
{
  switch (Quad.TypeQuadric())
  {
    case GeomAbs_Cylinder:
      return 2.e-6 * Quad.Cylinder().Radius();
    case GeomAbs_Sphere:
      return 2.e-6 * Quad.Sphere().Radius();
    default:
      return 1.e-6;
  }
}
