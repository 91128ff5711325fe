// Closed-form image of a generatrix or a parallel of a cylinder in its
// (U, V) parameters, both 2D lines; nothing is checked and both are done.
// A generatrix becomes the line U = U0 (U0 in [0, 2 pi)) directed as the
// line along the axis; a parallel becomes V = V0 from the angle of its X
// direction (in (-pi, pi]), directed by its sense about the axis.  Ellipses,
// parabolas and hyperbolas are not projected: the type becomes 7 and the
// done flag is left as it was.
#ifndef ProjLib_Cylinder_HeaderFile
#define ProjLib_Cylinder_HeaderFile

#include <ProjLib_Projector.hxx>
#include <gp_Cylinder.hxx>

class ProjLib_Cylinder : public ProjLib_Projector
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_Cylinder();
  Standard_EXPORT explicit ProjLib_Cylinder(const gp_Cylinder& Cyl);
  Standard_EXPORT ProjLib_Cylinder(const gp_Cylinder& Cyl, const gp_Lin& L);
  Standard_EXPORT ProjLib_Cylinder(const gp_Cylinder& Cyl, const gp_Circ& C);
  Standard_EXPORT ProjLib_Cylinder(const gp_Cylinder& Cyl, const gp_Elips& E);

  Standard_EXPORT void Init(const gp_Cylinder& Cyl);

  Standard_EXPORT void Project(const gp_Lin& L) override;
  Standard_EXPORT void Project(const gp_Circ& C) override;
  Standard_EXPORT void Project(const gp_Elips& E) override;
  Standard_EXPORT void Project(const gp_Parab& P) override;
  Standard_EXPORT void Project(const gp_Hypr& H) override;

private:
  gp_Cylinder myCylinder;
};

#endif
