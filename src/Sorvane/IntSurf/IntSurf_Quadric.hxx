// The implicit form of an elementary surface (plane, cylinder, cone, sphere
// or torus): signed distance of a point and its gradient, normal, point and
// derivatives at parameters (those of ElSLib), parameters of a point.
//
// The distance is positive outside a cylinder, cone, sphere or torus and on
// the side of (A, B, C) for a plane.  A default quadric (type
// GeomAbs_OtherSurface) answers 0, the origin or the null vector and leaves
// out-parameters untouched.  Gradient of a cone at its apex, and Normale(P)
// of a cylinder at a point of its axis or of a sphere at its centre, raise
// Standard_ConstructionError; ValAndGrad never raises.
#ifndef IntSurf_Quadric_HeaderFile
#define IntSurf_Quadric_HeaderFile

#include <GeomAbs_SurfaceType.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

class IntSurf_Quadric
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntSurf_Quadric() noexcept;
  Standard_EXPORT IntSurf_Quadric(const gp_Pln& P);
  Standard_EXPORT IntSurf_Quadric(const gp_Cylinder& C);
  Standard_EXPORT IntSurf_Quadric(const gp_Sphere& S);
  Standard_EXPORT IntSurf_Quadric(const gp_Cone& C);
  Standard_EXPORT IntSurf_Quadric(const gp_Torus& T);

  Standard_EXPORT void SetValue(const gp_Pln& P);
  Standard_EXPORT void SetValue(const gp_Cylinder& C);
  Standard_EXPORT void SetValue(const gp_Sphere& S);
  Standard_EXPORT void SetValue(const gp_Cone& C);
  Standard_EXPORT void SetValue(const gp_Torus& T);

  Standard_EXPORT Standard_Real Distance(const gp_Pnt& P) const;
  Standard_EXPORT gp_Vec        Gradient(const gp_Pnt& P) const;
  Standard_EXPORT void          ValAndGrad(const gp_Pnt& P, Standard_Real& Dist, gp_Vec& Grad) const;

  Standard_EXPORT gp_Pnt Value(const Standard_Real U, const Standard_Real V) const;
  Standard_EXPORT void   D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V) const;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                            const Standard_Integer Nv) const;

  Standard_EXPORT gp_Vec Normale(const Standard_Real U, const Standard_Real V) const;
  Standard_EXPORT gp_Vec Normale(const gp_Pnt& P) const;

  Standard_EXPORT void Parameters(const gp_Pnt& P, Standard_Real& U, Standard_Real& V) const;

  GeomAbs_SurfaceType TypeQuadric() const noexcept { return typ; }
  GeomAbs_SurfaceType QuadricType() const noexcept { return typ; }

  // Rebuilt from the stored fields whatever the type; test the type first.
  gp_Pln      Plane() const { return gp_Pln(ax3); }
  gp_Cylinder Cylinder() const { return gp_Cylinder(ax3, prm1); }
  gp_Sphere   Sphere() const { return gp_Sphere(ax3, prm1); }
  gp_Cone     Cone() const { return gp_Cone(ax3, prm2, prm1); }
  gp_Torus    Torus() const { return gp_Torus(ax3, prm1, prm2); }

private:
  // The nearest point of the torus's centre circle to P.
  gp_Pnt torusCentre(const gp_Pnt& P) const;
  void   setFrame(const gp_Ax3& thePos, const GeomAbs_SurfaceType theType);

  gp_Ax3              ax3;
  gp_Lin              lin;
  GeomAbs_SurfaceType typ;
  Standard_Real       prm1;
  Standard_Real       prm2;
  Standard_Real       prm3;
  Standard_Real       prm4;
  Standard_Boolean    ax3direc;
};

#endif
