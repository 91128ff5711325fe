// The evaluator of two parametric surfaces along a walking line: the
// four parameters are refined by the point solver (tangency tolerance
// 1e-10) into an exact intersection point, with the unit tangent of the
// intersection and its tangents in both parameter planes.  It fails on no
// point, a tangent point, or a degenerate parameter plane (|det| < 1e-12).
//
// It keeps the addresses of the two surface handles: the caller keeps them
// alive and unchanged for the evaluator's whole life.
#ifndef GeomInt_ThePrmPrmSvSurfacesOfWLApprox_HeaderFile
#define GeomInt_ThePrmPrmSvSurfacesOfWLApprox_HeaderFile

#include <GeomInt_CachedSvSurfaces.hxx>
#include <GeomInt_TheInt2SOfThePrmPrmSvSurfacesOfWLApprox.hxx>

class GeomInt_ThePrmPrmSvSurfacesOfWLApprox : public GeomInt_CachedSvSurfaces
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomInt_ThePrmPrmSvSurfacesOfWLApprox(const Handle(Adaptor3d_HSurface)& Surf1,
                                                        const Handle(Adaptor3d_HSurface)& Surf2);

  Standard_EXPORT ~GeomInt_ThePrmPrmSvSurfacesOfWLApprox() override;

protected:
  Standard_EXPORT Standard_Boolean Evaluate(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2,
                                            Standard_Real& V2, gp_Pnt& P, gp_Vec& Tg, gp_Vec2d& Tguv1,
                                            gp_Vec2d& Tguv2, Entry& theEntry) override;

private:
  GeomInt_TheInt2SOfThePrmPrmSvSurfacesOfWLApprox myIntersectionOn2S;
};

#endif
