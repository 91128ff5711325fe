// The evaluator of a quadric and a parametric surface along a walking line,
// the quadric being either surface.  Only the parametric pair is refined
// (Newton on the signed distance to the quadric, tolerance 1e-8, within the
// surface's bounds, a parameter out of a periodic range brought in by whole
// periods first); the quadric's pair is then read off the quadric at the
// point found, its U kept within pi of the U received (but on a plane).
// The 3D tangent is the quadric's normal crossed with the surface's, in
// that order whatever the order of the surfaces.
//
// It fails on a parameter outside a non-periodic range by more than 1e-10,
// no root, a root more than 1e-3 from the start in U or V, a null normal,
// tangent surfaces (|T| < 1e-6), a degenerate parameter plane (|det| <
// 1e-10), or a degenerate quadric parametrisation at the point (a sphere's
// pole, a cone's apex).
//
// It keeps the addresses of the surface handle and of the quadric: the
// caller keeps them alive and unchanged for the evaluator's whole life.
#ifndef GeomInt_TheImpPrmSvSurfacesOfWLApprox_HeaderFile
#define GeomInt_TheImpPrmSvSurfacesOfWLApprox_HeaderFile

#include <GeomInt_CachedSvSurfaces.hxx>
#include <GeomInt_TheZerImpFuncOfTheImpPrmSvSurfacesOfWLApprox.hxx>

class GeomInt_TheImpPrmSvSurfacesOfWLApprox : public GeomInt_CachedSvSurfaces
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomInt_TheImpPrmSvSurfacesOfWLApprox(const Handle(Adaptor3d_HSurface)& Surf1,
                                                        const IntSurf_Quadric&            Surf2);

  Standard_EXPORT GeomInt_TheImpPrmSvSurfacesOfWLApprox(const IntSurf_Quadric&            Surf1,
                                                        const Handle(Adaptor3d_HSurface)& Surf2);

  Standard_EXPORT ~GeomInt_TheImpPrmSvSurfacesOfWLApprox() override;

protected:
  Standard_EXPORT Standard_Boolean Evaluate(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2,
                                            Standard_Real& V2, gp_Pnt& P, gp_Vec& Tg, gp_Vec2d& Tguv1,
                                            gp_Vec2d& Tguv2, Entry& theEntry) override;

private:
  Standard_Boolean                                      myQuadricFirst;
  const Handle(Adaptor3d_HSurface)*                     mySurface;
  const IntSurf_Quadric*                                myQuadric;
  GeomInt_TheZerImpFuncOfTheImpPrmSvSurfacesOfWLApprox myZerImpFunc;
};

#endif
