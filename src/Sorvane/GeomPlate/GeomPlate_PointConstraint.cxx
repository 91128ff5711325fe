/*
 * Holds one point condition together with the position and derivatives it imposes. The surface
 * constructor evaluates them once, and D1 and D2 hand out the stored values without going back to
 * the surface. Only LPropSurf still needs the surface, and it fails without one.
 */
#include <GeomPlate_PointConstraint.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>

IMPLEMENT_STANDARD_RTTI(GeomPlate_PointConstraint, MMgt_TShared)

GeomPlate_PointConstraint::GeomPlate_PointConstraint(const gp_Pnt& thePt, const Standard_Integer theOrder,
                                                     const Standard_Real theTolDist)
    : order(theOrder), surfaceProps(2, theTolDist), point(thePt), pnt2dOnSurf(0.0, 0.0), d1u(0, 0, 0),
      d1v(0, 0, 0), d2u(0, 0, 0), d2v(0, 0, 0), d2uv(0, 0, 0), distTolerance(theTolDist)
{
  // A bare point has no tangent plane or curvature to match, so orders above 0 are refused;
  // SetOrder repeats no such check.
  if (theOrder < -1 || theOrder > 0)
    Standard_Failure::Raise("GeomPlate_PointConstraint : the constraint must 0 or -1 with a point");
}

GeomPlate_PointConstraint::GeomPlate_PointConstraint(const Standard_Real U, const Standard_Real V,
                                                     const Handle(Geom_Surface)& theSurf,
                                                     const Standard_Integer theOrder, const Standard_Real theTolDist,
                                                     const Standard_Real theTolAng, const Standard_Real theTolCurv)
    : order(theOrder), surfaceProps(2, theTolDist), pnt2dOnSurf(0.0, 0.0), surface(theSurf), u(U), v(V),
      distTolerance(theTolDist), angleTolerance(theTolAng), curvatureTolerance(theTolCurv)
{
  if (surface.IsNull())
    Standard_NullObject::Raise("");
  surface->D2(u, v, point, d1u, d1v, d2u, d2v, d2uv);
  surfaceProps.SetSurface(surface);
}

void GeomPlate_PointConstraint::D1(gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  // On a bare point both vectors are the zero vectors set by its constructor.
  theP  = point;
  theV1 = d1u;
  theV2 = d1v;
}

void GeomPlate_PointConstraint::D2(gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3, gp_Vec& theV4,
                                   gp_Vec& theV5) const
{
  D1(theP, theV1, theV2);
  theV3 = d2u;
  theV4 = d2v;
  theV5 = d2uv;
}

GeomLProp_SLProps& GeomPlate_PointConstraint::LPropSurf()
{
  if (surface.IsNull())
    Standard_Failure::Raise("GeomPlate_CurveConstraint : Curve must be on a Surface");
  // The parameters are set on each call because the caller receives a reference to the member
  // itself and may have moved it since.
  surfaceProps.SetParameters(u, v);
  return surfaceProps;
}
