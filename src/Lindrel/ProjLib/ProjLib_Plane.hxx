// Closed-form image of a line or a conic of a plane in the plane's (U, V)
// parameters: the line, circle, ellipse, parabola or hyperbola on the frame
// made of the projected location and X and Y directions, with the radii or
// the focal length unchanged (a conic of a parallel plane of opposite normal
// turns clockwise).  Every Project is done; a direction normal to the plane
// (a line, or a conic's X direction) raises Standard_ConstructionError.
// Circles and ellipses are periodic.
#ifndef ProjLib_Plane_HeaderFile
#define ProjLib_Plane_HeaderFile

#include <ProjLib_Projector.hxx>
#include <gp_Pln.hxx>

class ProjLib_Plane : public ProjLib_Projector
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_Plane();
  Standard_EXPORT explicit ProjLib_Plane(const gp_Pln& Pl);
  Standard_EXPORT ProjLib_Plane(const gp_Pln& Pl, const gp_Lin& L);
  Standard_EXPORT ProjLib_Plane(const gp_Pln& Pl, const gp_Circ& C);
  Standard_EXPORT ProjLib_Plane(const gp_Pln& Pl, const gp_Elips& E);
  Standard_EXPORT ProjLib_Plane(const gp_Pln& Pl, const gp_Parab& P);
  Standard_EXPORT ProjLib_Plane(const gp_Pln& Pl, const gp_Hypr& H);

  Standard_EXPORT void Init(const gp_Pln& Pl);

  Standard_EXPORT void Project(const gp_Lin& L) override;
  Standard_EXPORT void Project(const gp_Circ& C) override;
  Standard_EXPORT void Project(const gp_Elips& E) override;
  Standard_EXPORT void Project(const gp_Parab& P) override;
  Standard_EXPORT void Project(const gp_Hypr& H) override;

private:
  gp_Pln myPlane;
};

#endif
