// Closed-form image of a generatrix or a parallel of a cone in its (U, V)
// parameters, both 2D lines.  A line is projected only when it is a
// generatrix (parallel to the cone's V derivative at the parameters found);
// otherwise the projector stays not done.  A line parallel to the axis
// raises Standard_ConstructionError.  A parallel becomes V = V0, U0 taken
// from its X direction (reversed on the nappe beyond the apex); it is not
// checked and always done.  Ellipses, parabolas and hyperbolas: type 7.
#ifndef ProjLib_Cone_HeaderFile
#define ProjLib_Cone_HeaderFile

#include <ProjLib_Projector.hxx>
#include <gp_Cone.hxx>

class ProjLib_Cone : public ProjLib_Projector
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_Cone();
  Standard_EXPORT explicit ProjLib_Cone(const gp_Cone& Co);
  Standard_EXPORT ProjLib_Cone(const gp_Cone& Co, const gp_Lin& L);
  Standard_EXPORT ProjLib_Cone(const gp_Cone& Co, const gp_Circ& C);

  Standard_EXPORT void Init(const gp_Cone& Co);

  Standard_EXPORT void Project(const gp_Lin& L) override;
  Standard_EXPORT void Project(const gp_Circ& C) override;
  Standard_EXPORT void Project(const gp_Elips& E) override;
  Standard_EXPORT void Project(const gp_Parab& P) override;
  Standard_EXPORT void Project(const gp_Hypr& H) override;

private:
  gp_Cone myCone;
};

#endif
