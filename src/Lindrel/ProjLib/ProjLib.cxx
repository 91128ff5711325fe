/*
 * Sends points straight to the ElSLib parameter formulas and curves to a projector built for the
 * call, whose accessor picks the kind of 2D curve expected. No state is kept between calls.
 */
#include <ProjLib.hxx>

#include <ElSLib.hxx>
#include <ProjLib_Cone.hxx>
#include <ProjLib_Cylinder.hxx>
#include <ProjLib_Plane.hxx>
#include <ProjLib_Sphere.hxx>
#include <ProjLib_Torus.hxx>

namespace
{
// One body serves the five surfaces: the type of theS selects the ElSLib::Parameters overload at
// compile time.
template <class Surface>
gp_Pnt2d pointParameters(const Surface& theS, const gp_Pnt& theP)
{
  Standard_Real aU, aV;
  ElSLib::Parameters(theS, theP, aU, aV);
  return gp_Pnt2d(aU, aV);
}
} // namespace

gp_Pnt2d ProjLib::Project(const gp_Pln& Pl, const gp_Pnt& P)
{
  return pointParameters(Pl, P);
}

gp_Lin2d ProjLib::Project(const gp_Pln& Pl, const gp_Lin& L)
{
  // The projector is a temporary that dies with this statement; returning by value lets the result
  // outlive it.
  return ProjLib_Plane(Pl, L).Line();
}

gp_Circ2d ProjLib::Project(const gp_Pln& Pl, const gp_Circ& C)
{
  return ProjLib_Plane(Pl, C).Circle();
}

gp_Elips2d ProjLib::Project(const gp_Pln& Pl, const gp_Elips& E)
{
  return ProjLib_Plane(Pl, E).Ellipse();
}

gp_Parab2d ProjLib::Project(const gp_Pln& Pl, const gp_Parab& P)
{
  return ProjLib_Plane(Pl, P).Parabola();
}

gp_Hypr2d ProjLib::Project(const gp_Pln& Pl, const gp_Hypr& H)
{
  return ProjLib_Plane(Pl, H).Hyperbola();
}

gp_Pnt2d ProjLib::Project(const gp_Cylinder& Cy, const gp_Pnt& P)
{
  return pointParameters(Cy, P);
}

gp_Lin2d ProjLib::Project(const gp_Cylinder& Cy, const gp_Lin& L)
{
  return ProjLib_Cylinder(Cy, L).Line();
}

// A circle around the axis has constant V, so its image in the (U, V) plane is a line and not a
// circle.
gp_Lin2d ProjLib::Project(const gp_Cylinder& Cy, const gp_Circ& Ci)
{
  return ProjLib_Cylinder(Cy, Ci).Line();
}

gp_Pnt2d ProjLib::Project(const gp_Cone& Co, const gp_Pnt& P)
{
  return pointParameters(Co, P);
}

gp_Lin2d ProjLib::Project(const gp_Cone& Co, const gp_Lin& L)
{
  return ProjLib_Cone(Co, L).Line();
}

gp_Lin2d ProjLib::Project(const gp_Cone& Co, const gp_Circ& Ci)
{
  return ProjLib_Cone(Co, Ci).Line();
}

gp_Pnt2d ProjLib::Project(const gp_Sphere& Sp, const gp_Pnt& P)
{
  return pointParameters(Sp, P);
}

// The sphere and the torus contain no straight line, hence only points and circles are taken for
// them.
gp_Lin2d ProjLib::Project(const gp_Sphere& Sp, const gp_Circ& Ci)
{
  return ProjLib_Sphere(Sp, Ci).Line();
}

gp_Pnt2d ProjLib::Project(const gp_Torus& To, const gp_Pnt& P)
{
  return pointParameters(To, P);
}

gp_Lin2d ProjLib::Project(const gp_Torus& To, const gp_Circ& Ci)
{
  return ProjLib_Torus(To, Ci).Line();
}
