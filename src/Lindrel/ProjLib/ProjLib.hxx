// Projection of points and elementary curves onto elementary surfaces, in
// closed form: a point gives its (U, V) parameters, a line or a conic its 2D
// image through the analytic projectors.  A curve the projector does not
// turn into the asked kind (for instance a circle that is neither a parallel
// nor a meridian of the sphere) raises the accessor's Standard_NoSuchObject.
#ifndef ProjLib_HeaderFile
#define ProjLib_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

class ProjLib
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static gp_Pnt2d   Project(const gp_Pln& Pl, const gp_Pnt& P);
  Standard_EXPORT static gp_Lin2d   Project(const gp_Pln& Pl, const gp_Lin& L);
  Standard_EXPORT static gp_Circ2d  Project(const gp_Pln& Pl, const gp_Circ& C);
  Standard_EXPORT static gp_Elips2d Project(const gp_Pln& Pl, const gp_Elips& E);
  Standard_EXPORT static gp_Parab2d Project(const gp_Pln& Pl, const gp_Parab& P);
  Standard_EXPORT static gp_Hypr2d  Project(const gp_Pln& Pl, const gp_Hypr& H);

  Standard_EXPORT static gp_Pnt2d Project(const gp_Cylinder& Cy, const gp_Pnt& P);
  Standard_EXPORT static gp_Lin2d Project(const gp_Cylinder& Cy, const gp_Lin& L);
  Standard_EXPORT static gp_Lin2d Project(const gp_Cylinder& Cy, const gp_Circ& Ci);

  Standard_EXPORT static gp_Pnt2d Project(const gp_Cone& Co, const gp_Pnt& P);
  Standard_EXPORT static gp_Lin2d Project(const gp_Cone& Co, const gp_Lin& L);
  Standard_EXPORT static gp_Lin2d Project(const gp_Cone& Co, const gp_Circ& Ci);

  Standard_EXPORT static gp_Pnt2d Project(const gp_Sphere& Sp, const gp_Pnt& P);
  Standard_EXPORT static gp_Lin2d Project(const gp_Sphere& Sp, const gp_Circ& Ci);

  Standard_EXPORT static gp_Pnt2d Project(const gp_Torus& To, const gp_Pnt& P);
  Standard_EXPORT static gp_Lin2d Project(const gp_Torus& To, const gp_Circ& Ci);
};

#endif
