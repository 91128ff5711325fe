// Closed-form image of a meridian or a parallel of a torus in its (U, V)
// parameters, both 2D lines; the circle is not checked to lie on the torus
// and the projection is always done.  A circle whose centre is off the
// torus's centre and whose axis is not parallel to the torus's axis is
// taken as a meridian (U = U0, U0 and V0 in [0, 2 pi)); any other as a
// parallel (V = V0, on the inner half of the tube when its radius is below
// the major radius).  A meridian candidate centred on the torus's axis
// raises gp_VectorWithNullMagnitude.
#ifndef ProjLib_Torus_HeaderFile
#define ProjLib_Torus_HeaderFile

#include <ProjLib_Projector.hxx>
#include <gp_Torus.hxx>

class ProjLib_Torus : public ProjLib_Projector
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_Torus();
  Standard_EXPORT explicit ProjLib_Torus(const gp_Torus& To);
  Standard_EXPORT ProjLib_Torus(const gp_Torus& To, const gp_Circ& C);

  Standard_EXPORT void Init(const gp_Torus& To);

  Standard_EXPORT void Project(const gp_Lin& L) override;
  Standard_EXPORT void Project(const gp_Circ& C) override;
  Standard_EXPORT void Project(const gp_Elips& E) override;
  Standard_EXPORT void Project(const gp_Parab& P) override;
  Standard_EXPORT void Project(const gp_Hypr& H) override;

private:
  gp_Torus myTorus;
};

#endif
