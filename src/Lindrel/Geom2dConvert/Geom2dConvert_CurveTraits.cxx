/*
 * Supplies the plane-curve steps that shared conversion and joining templates call through a
 * traits type: testing a junction, growing a composite, and moving a converted conic from standard
 * position onto its own frame. JunctionIsTangent relies on orderAt to refuse a junction where
 * either curve has no continuity. Nothing is kept between calls.
 */
#include <Geom2dConvert_CurveTraits.hxx>

#include <Convert_ConicToBSplineCurve.hxx>
#include <GeomConvert_CurveConversion.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Hermit.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp.hxx>
#include <gp_Trsf2d.hxx>

namespace
{
// The order of continuity of a B-spline at u: degree - multiplicity on an
// inner knot, 5 elsewhere.
Standard_Integer orderAt(const Handle(Geom2d_BSplineCurve)& theC, const Standard_Real u, const Standard_Real theTol)
{
  // Resolution turns the distance tolerance into a parameter tolerance, so LocateU gives i1 == i2
  // when u is within it of a knot.
  Standard_Real aUTol = 0.0;
  theC->Resolution(theTol, aUTol);
  Standard_Integer i1 = 0, i2 = 0;
  theC->LocateU(u, aUTol, i1, i2, Standard_False);
  // The first and last knots are left out, so a curve that ends on its last knot gets 5. A cubic
  // with a triple inner knot at u gets 3 - 3 = 0, which JunctionIsTangent refuses.
  if (i1 > 1 && i2 < theC->NbKnots() && i1 == i2)
    return theC->Degree() - theC->Multiplicity(i1);
  return 5;
}
} // namespace

void Geom2dConvert_CurveTraits::RaiseKnotIndexRange()
{
  Standard_OutOfRange::Raise("");
}

Standard_Boolean Geom2dConvert_CurveTraits::JunctionIsTangent(const Handle(Geom2d_BSplineCurve)& A,
                                                              const Handle(Geom2d_BSplineCurve)& B,
                                                              const Standard_Real                theTol,
                                                              const Standard_Real theAngularTol,
                                                              const Standard_Boolean theC1)
{
  const Standard_Real tl = theC1 ? theTol : Precision::Confusion();
  const Standard_Real ta = theC1 ? theAngularTol : Precision::Angular();
  const Standard_Real u1 = A->LastParameter(), u2 = B->FirstParameter();
  const Standard_Integer k1 = orderAt(A, u1, tl), k2 = orderAt(B, u2, tl);
  gp_Pnt2d P1, P2;
  gp_Vec2d d1, d2;
  A->D1(u1, P1, d1);
  B->D1(u2, P2, d2);
  if (P1.SquareDistance(P2) > tl * tl)
    Standard_Failure::Raise("Courbes non jointives");
  // Very short derivatives must be turned away first, because Normalized below raises on a vector
  // of null length.
  if (k1 == 0 || k2 == 0 || d1.SquareMagnitude() < tl * tl || d2.SquareMagnitude() < tl * tl)
    return Standard_False;
  // Both curves are taken reversed, which turns both derivatives: the angle
  // between them is unchanged.  The sine of the angle keeps its accuracy
  // for small angles, where 1 - cos does not.
  const Standard_Real aSin = std::abs(d1.Normalized().Crossed(d2.Normalized()));
  return aSin <= ta;
}

Standard_Boolean Geom2dConvert_CurveTraits::AddToComposite(const Handle(Geom2d_BSplineCurve)& theComposite,
                                                           const Handle(Geom2d_BSplineCurve)& theCurve,
                                                           const Standard_Real theTol, const Standard_Boolean theAfter,
                                                           Handle(Geom2d_BSplineCurve)& theResult)
{
  Geom2dConvert_CompCurveToBSplineCurve aComp(theComposite, Convert_TgtThetaOver2);
  if (!aComp.Add(theCurve, theTol, theAfter))
    return Standard_False;
  // Written only on success: after a refused Add, theResult is as the caller left it.
  theResult = aComp.BSplineCurve();
  return Standard_True;
}

Handle(Geom2d_BSplineCurve) Geom2dConvert_CurveTraits::Place(const Handle(Geom2d_Conic)&        theConic,
                                                             const Convert_ConicToBSplineCurve& theConv)
{
  const Handle(Geom2d_BSplineCurve) aC = GeomConvert_CurveConversion<Geom2dConvert_CurveTraits>::FromConverter(theConv);
  const gp_Ax22d& aPos = theConic->Position();
  // The axis passed to SetTransformation holds an origin and one direction, so it cannot express a
  // left-handed frame. The mirror comes first to make up for that: with YDir at -90 degrees from
  // XDir, (0, 1) becomes (0, -1), which the rigid move then carries to Location + YDir.
  if (aPos.XDirection().Crossed(aPos.YDirection()) < 0.0)
  {
    gp_Trsf2d aMirror;
    aMirror.SetMirror(gp::OX2d());
    aC->Transform(aMirror);
  }
  gp_Trsf2d aT;
  aT.SetTransformation(theConic->XAxis(), gp::OX2d());
  return Handle(Geom2d_BSplineCurve)::DownCast(aC->Transformed(aT));
}

Handle(Geom2d_BSplineCurve) Geom2dConvert_CurveTraits::HermitLaw(const Handle(Geom2d_BSplineCurve)& theC)
{
  return Hermit::Solution(theC, 1.0e-6, 1.0e-6);
}

Standard_Real Geom2dConvert_CurveTraits::WeightLawTolerance(const Handle(Geom2d_BSplineCurve)&)
{
  return Precision::Confusion();
}
