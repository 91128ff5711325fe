// Closed-form image of a meridian or a parallel of a sphere in its (U, V)
// parameters, both 2D lines.  A meridian is recognised first (its plane
// holds the axis and its centre is the sphere's within Precision::
// Confusion()), then a parallel (its plane normal to the axis); any other
// circle leaves the projector not done.  A meridian runs along U = const,
// from the parameters of its X direction toward those of its Y direction
// (over the pole when the Y direction lies on the other half-meridian).
// A parallel runs along V = V0 with the height quotient clamped to [-1, 1].
//
// SetInBounds(U) moves a done line so that at curve parameter U it has V in
// [-pi, pi); a meridian beyond a pole there, or on a pole heading over it,
// is carried onto the other half-meridian (V -> +-pi - V, U + pi) with U in
// [0, 2 pi).  It raises StdFail_NotDone ("ProjLib_Sphere:SetInBounds") when
// nothing was projected.
#ifndef ProjLib_Sphere_HeaderFile
#define ProjLib_Sphere_HeaderFile

#include <ProjLib_Projector.hxx>
#include <gp_Sphere.hxx>

class ProjLib_Sphere : public ProjLib_Projector
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_Sphere();
  Standard_EXPORT explicit ProjLib_Sphere(const gp_Sphere& Sp);
  Standard_EXPORT ProjLib_Sphere(const gp_Sphere& Sp, const gp_Circ& C);

  Standard_EXPORT void Init(const gp_Sphere& Sp);

  Standard_EXPORT void Project(const gp_Lin& L) override;
  Standard_EXPORT void Project(const gp_Circ& C) override;
  Standard_EXPORT void Project(const gp_Elips& E) override;
  Standard_EXPORT void Project(const gp_Parab& P) override;
  Standard_EXPORT void Project(const gp_Hypr& H) override;

  Standard_EXPORT void SetInBounds(const Standard_Real U);

private:
  gp_Sphere mySphere;
};

#endif
