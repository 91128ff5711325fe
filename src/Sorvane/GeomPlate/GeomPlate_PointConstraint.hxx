// A point that a plate surface must pass through: a bare point (of order
// -1 or 0) or the point of a surface at given parameters (of any order),
// with the surface's derivatives there and constant G0, G1 and G2 criteria.
// The builder stores the point's parameters on its own initial surface
// through SetPnt2dOnSurf.
//
// LPropSurf repositions the held properties tool, so a constraint is not
// used from two threads at once.
#ifndef GeomPlate_PointConstraint_HeaderFile
#define GeomPlate_PointConstraint_HeaderFile

#include <GeomLProp_SLProps.hxx>
#include <Geom_Surface.hxx>
#include <MMgt_TShared.hxx>
#include <gp_Pnt2d.hxx>

DEFINE_STANDARD_HANDLE(GeomPlate_PointConstraint, MMgt_TShared)

class GeomPlate_PointConstraint : public MMgt_TShared
{
public:
  // Raises Standard_Failure "GeomPlate_PointConstraint : the constraint must
  // 0 or -1 with a point" for an order other than -1 and 0.
  Standard_EXPORT GeomPlate_PointConstraint(const gp_Pnt& thePt, const Standard_Integer theOrder,
                                            const Standard_Real theTolDist = 0.0001);

  Standard_EXPORT GeomPlate_PointConstraint(const Standard_Real U, const Standard_Real V,
                                            const Handle(Geom_Surface)& theSurf, const Standard_Integer theOrder,
                                            const Standard_Real theTolDist = 0.0001,
                                            const Standard_Real theTolAng = 0.01,
                                            const Standard_Real theTolCurv = 0.1);

  void             SetOrder(const Standard_Integer theOrder) noexcept { order = theOrder; }
  Standard_Integer Order() const noexcept { return order; }

  void          SetG0Criterion(const Standard_Real theTolDist) noexcept { distTolerance = theTolDist; }
  void          SetG1Criterion(const Standard_Real theTolAng) noexcept { angleTolerance = theTolAng; }
  void          SetG2Criterion(const Standard_Real theTolCurv) noexcept { curvatureTolerance = theTolCurv; }
  Standard_Real G0Criterion() const noexcept { return distTolerance; }
  Standard_Real G1Criterion() const noexcept { return angleTolerance; }
  Standard_Real G2Criterion() const noexcept { return curvatureTolerance; }

  void D0(gp_Pnt& theP) const noexcept { theP = point; }
  Standard_EXPORT void D1(gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const;
  Standard_EXPORT void D2(gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3, gp_Vec& theV4,
                          gp_Vec& theV5) const;

  void SetPnt2dOnSurf(const gp_Pnt2d& thePnt) noexcept
  {
    pnt2dOnSurf    = thePnt;
    hasPnt2dOnSurf = Standard_True;
  }
  const gp_Pnt2d&  Pnt2dOnSurf() const noexcept { return pnt2dOnSurf; }
  Standard_Boolean HasPnt2dOnSurf() const noexcept { return hasPnt2dOnSurf; }

  // The properties tool at (U, V).  Raises Standard_Failure
  // "GeomPlate_CurveConstraint : Curve must be on a Surface" on a bare point.
  Standard_EXPORT GeomLProp_SLProps& LPropSurf();

  DEFINE_STANDARD_RTTI(GeomPlate_PointConstraint)

private:
  Standard_Integer     order;
  GeomLProp_SLProps    surfaceProps;
  gp_Pnt               point;
  gp_Pnt2d             pnt2dOnSurf;
  Handle(Geom_Surface) surface;
  gp_Vec               d1u, d1v, d2u, d2v, d2uv;
  Standard_Real        u = 0.0;
  Standard_Real        v = 0.0;
  Standard_Real        distTolerance;
  Standard_Real        angleTolerance     = 0.01;
  Standard_Real        curvatureTolerance = 0.1;
  Standard_Boolean     hasPnt2dOnSurf     = Standard_False;
};

#endif
