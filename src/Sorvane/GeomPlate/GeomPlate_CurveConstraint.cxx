/*
 * Answers questions about one curve that a plate surface must follow: its parameter range, length,
 * points, surface derivatives and criteria. A constructor that takes a curve stores it either as a
 * curve on a surface or as a bare 3D curve, never both, and the methods choose their path by which
 * handle is set. For a curve on a surface, evaluation takes two steps: the 2D curve turns U into
 * surface parameters, then the surface is evaluated there. Setting a law or a projected curve
 * changes what later queries return, so it belongs before them.
 */
#include <GeomPlate_CurveConstraint.hxx>

#include <Approx_Curve2d.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>

IMPLEMENT_STANDARD_RTTI(GeomPlate_CurveConstraint, MMgt_TShared)

namespace
{
const char* const THE_NOT_ON_SURFACE = "GeomPlate_CurveConstraint : Curve must be on a Surface";
}

GeomPlate_CurveConstraint::GeomPlate_CurveConstraint()
    : surfaceProps(2, 0.0001)
{
}

GeomPlate_CurveConstraint::GeomPlate_CurveConstraint(const Handle(Adaptor3d_HCurveOnSurface)& theBoundary,
                                                     const Standard_Integer theOrder, const Standard_Integer theNPt,
                                                     const Standard_Real theTolDist, const Standard_Real theTolAng,
                                                     const Standard_Real theTolCurv)
    : curveOnSurface(theBoundary), nbPoints(theNPt), order(theOrder), surfaceProps(2, theTolDist),
      distTolerance(theTolDist), angleTolerance(theTolAng), curvatureTolerance(theTolCurv)
{
  if (theOrder < -1 || theOrder > 2)
    Standard_Failure::Raise("GeomPlate : The continuity is not G0 G1 or G2");
  if (curveOnSurface.IsNull())
    Standard_Failure::Raise(THE_NOT_ON_SURFACE);
  // The properties tool works on a Geom_Surface, which only this kind of adaptor hands over here,
  // hence the downcast. Until SetSurface runs, the tool has no surface to evaluate.
  Handle(GeomAdaptor_HSurface) aSurf =
      Handle(GeomAdaptor_HSurface)::DownCast(curveOnSurface->ChangeCurve().GetSurface());
  if (aSurf.IsNull())
    Standard_Failure::Raise("GeomPlate_CurveConstraint : Surface must be GeomAdaptor_Surface");
  surfaceProps.SetSurface(aSurf->ChangeSurface().Surface());
}

GeomPlate_CurveConstraint::GeomPlate_CurveConstraint(const Handle(Adaptor3d_HCurve)& theBoundary,
                                                     const Standard_Integer theTang, const Standard_Integer theNPt,
                                                     const Standard_Real theTolDist)
    : nbPoints(theNPt), order(theTang), curve3d(theBoundary), surfaceProps(2, theTolDist),
      distTolerance(theTolDist)
{
  // A bare 3D curve brings no surface whose tangent plane or curvature could be matched, so orders
  // 1 and 2 are refused. The angle and curvature tolerances keep their in-class defaults, and
  // their criteria raise for such a constraint.
  if (theTang < -1 || theTang > 0)
    Standard_Failure::Raise("GeomPlate : The continuity is not G0 or G-1");
}

void GeomPlate_CurveConstraint::requireSurface() const
{
  if (curveOnSurface.IsNull())
    Standard_Failure::Raise(THE_NOT_ON_SURFACE);
}

// The 3D curve is tried first. The result refers to an adaptor owned by one of the two handles, so
// it must not outlive the constraint.
Adaptor3d_Curve& GeomPlate_CurveConstraint::curve() const
{
  if (!curve3d.IsNull())
    return curve3d->GetCurve();
  if (curveOnSurface.IsNull())
    Standard_NullObject::Raise("GeomPlate_CurveConstraint : no curve");
  return curveOnSurface->GetCurve();
}

void GeomPlate_CurveConstraint::SetG0Criterion(const Handle(Law_Function)& theG0Crit)
{
  g0Law        = theG0Crit;
  // Clearing the flag is what makes G0Criterion read the law instead of distTolerance. No surface
  // is required, because distance also makes sense for a bare 3D curve.
  g0IsConstant = Standard_False;
}

void GeomPlate_CurveConstraint::SetG1Criterion(const Handle(Law_Function)& theG1Crit)
{
  // Checked before anything is stored, so a call that raises leaves the previous law and flag as
  // they were.
  requireSurface();
  g1Law        = theG1Crit;
  g1IsConstant = Standard_False;
}

void GeomPlate_CurveConstraint::SetG2Criterion(const Handle(Law_Function)& theG2Crit)
{
  requireSurface();
  g2Law        = theG2Crit;
  g2IsConstant = Standard_False;
}

Standard_Real GeomPlate_CurveConstraint::G0Criterion(const Standard_Real U) const
{
  return g0IsConstant ? distTolerance : g0Law->Value(U);
}

Standard_Real GeomPlate_CurveConstraint::G1Criterion(const Standard_Real U) const
{
  requireSurface();
  return g1IsConstant ? angleTolerance : g1Law->Value(U);
}

Standard_Real GeomPlate_CurveConstraint::G2Criterion(const Standard_Real U) const
{
  requireSurface();
  return g2IsConstant ? curvatureTolerance : g2Law->Value(U);
}

Standard_Real GeomPlate_CurveConstraint::FirstParameter() const
{
  // The projected curve is asked before curve(), so with one stored the range is available even
  // when the constraint holds no other curve.
  if (!projectedCurve.IsNull())
    return projectedCurve->FirstParameter();
  return curve().FirstParameter();
}

Standard_Real GeomPlate_CurveConstraint::LastParameter() const
{
  if (!projectedCurve.IsNull())
    return projectedCurve->LastParameter();
  return curve().LastParameter();
}

Standard_Real GeomPlate_CurveConstraint::Length() const
{
  return GCPnts_AbscissaPoint::Length(curve());
}

// Returns a reference to the one held tool, so the next call moves it: read the values needed at
// one U before asking for another. If the 2D curve gives (2, 3) at U, the tool is set to u = 2, v
// = 3.
GeomLProp_SLProps& GeomPlate_CurveConstraint::LPropSurf(const Standard_Real U)
{
  requireSurface();
  const gp_Pnt2d aP = curveOnSurface->ChangeCurve().GetCurve()->Value(U);
  surfaceProps.SetParameters(aP.X(), aP.Y());
  return surfaceProps;
}

void GeomPlate_CurveConstraint::D0(const Standard_Real U, gp_Pnt& theP) const
{
  if (!curve3d.IsNull())
  {
    curve3d->D0(U, theP);
    return;
  }
  if (curveOnSurface.IsNull())
    Standard_NullObject::Raise("GeomPlate_CurveConstraint : no curve");
  const Adaptor3d_CurveOnSurface& aCOS = curveOnSurface->ChangeCurve();
  const gp_Pnt2d                  aP   = aCOS.GetCurve()->Value(U);
  aCOS.GetSurface()->D0(aP.X(), aP.Y(), theP);
}

void GeomPlate_CurveConstraint::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  requireSurface();
  const Adaptor3d_CurveOnSurface& aCOS = curveOnSurface->ChangeCurve();
  const gp_Pnt2d                  aP   = aCOS.GetCurve()->Value(U);
  aCOS.GetSurface()->D1(aP.X(), aP.Y(), theP, theV1, theV2);
}

// The surface fills the vectors in the order dU, dV, dUU, dVV, dUV, so the mixed derivative comes
// last, in theV5.
void GeomPlate_CurveConstraint::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                                   gp_Vec& theV3, gp_Vec& theV4, gp_Vec& theV5) const
{
  requireSurface();
  const Adaptor3d_CurveOnSurface& aCOS = curveOnSurface->ChangeCurve();
  const gp_Pnt2d                  aP   = aCOS.GetCurve()->Value(U);
  aCOS.GetSurface()->D2(aP.X(), aP.Y(), theP, theV1, theV2, theV3, theV4, theV5);
}

Handle(Adaptor3d_HCurve) GeomPlate_CurveConstraint::Curve3d() const
{
  if (!curve3d.IsNull())
    return curve3d;
  // For a default constraint this is a null handle; unlike D0, nothing is raised.
  return curveOnSurface;
}

Handle(Geom2d_Curve) GeomPlate_CurveConstraint::Curve2dOnSurf() const
{
  if (curve2dOnSurf.IsNull() && !projectedCurve.IsNull())
  {
    // The segment limit grows with the number of C3 pieces of the projected curve: 4 pieces allow
    // 24 segments. The approximation is C1 with degree at most 10 and is computed again at each
    // call.
    const Standard_Integer aNbSeg = 20 + projectedCurve->NbIntervals(GeomAbs_C3);
    Approx_Curve2d anApprox(projectedCurve, projectedCurve->FirstParameter(), projectedCurve->LastParameter(),
                            uTolerance, vTolerance, GeomAbs_C1, 10, aNbSeg);
    return anApprox.Curve();
  }
  return curve2dOnSurf;
}

void GeomPlate_CurveConstraint::SetProjectedCurve(const Handle(Adaptor2d_HCurve2d)& theCurve,
                                                  const Standard_Real theTolU, const Standard_Real theTolV)
{
  // The two tolerances serve only the approximation in Curve2dOnSurf. A 2D curve stored with
  // SetCurve2dOnSurf still takes precedence there.
  projectedCurve = theCurve;
  uTolerance     = theTolU;
  vTolerance     = theTolV;
}
