/*
 * Rebuilds geometric curves and surfaces from adaptors, which expose a kind, its data and a
 * parameter range. MakeCurve switches on the reported kind, builds or copies the whole curve, then
 * lets restricted trim it; a B-spline is cut to its range and returned directly instead.
 * MakeSurface looks at the class of the adaptor first and at its kind second, and calls MakeCurve
 * for the basis curve of swept surfaces. Kinds that neither can rebuild raise
 * Standard_DomainError.
 */
#include <GeomAdaptor.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_SurfaceOfLinearExtrusion.hxx>
#include <Adaptor3d_SurfaceOfRevolution.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// theS restricted to the box in the directions where the box is finite and
// not the natural bounds.
Handle(Geom_Surface) restricted(const Handle(Geom_Surface)& theS, const Standard_Real U1, const Standard_Real U2,
                                const Standard_Real V1, const Standard_Real V2)
{
  const Standard_Real aTol = Precision::PConfusion();
  Standard_Real       aU1, aU2, aV1, aV2;
  theS->Bounds(aU1, aU2, aV1, aV2);
  // Both ends must be finite and increasing, and at least one must differ from the natural bound.
  // For a cylinder over U [0, 2*PI] and V [0, 10], U matches its natural bounds and is left alone,
  // while V, naturally infinite, is trimmed.
  const Standard_Boolean isUTrim = !Precision::IsInfinite(U1) && !Precision::IsInfinite(U2) && U1 < U2
                                   && (std::abs(U1 - aU1) > aTol || std::abs(U2 - aU2) > aTol);
  const Standard_Boolean isVTrim = !Precision::IsInfinite(V1) && !Precision::IsInfinite(V2) && V1 < V2
                                   && (std::abs(V1 - aV1) > aTol || std::abs(V2 - aV2) > aTol);
  // The case of both directions goes first so that one trimmed surface carries both ranges. In the
  // one-direction forms the flag selects U when true and V when false.
  if (isUTrim && isVTrim)
    return new Geom_RectangularTrimmedSurface(theS, U1, U2, V1, V2);
  if (isUTrim)
    return new Geom_RectangularTrimmedSurface(theS, U1, U2, Standard_True);
  if (isVTrim)
    return new Geom_RectangularTrimmedSurface(theS, V1, V2, Standard_False);
  return theS;
}

// theC, or a trimmed curve of it when [U1, U2] is finite and not its natural
// range.
Handle(Geom_Curve) restricted(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2)
{
  const Standard_Real aTol = Precision::PConfusion();
  if (std::abs(U1 - theC->FirstParameter()) <= aTol && std::abs(U2 - theC->LastParameter()) <= aTol)
    return theC;
  // An infinite end, or U1 >= U2, gives back the whole curve, so the result can be wider than the
  // range asked for.
  if (Precision::IsInfinite(U1) || Precision::IsInfinite(U2) || U1 >= U2)
    return theC;
  // The last flag turns off the periodic adjustment: an arc of a circle over [7, 8] keeps these
  // parameters instead of being shifted into [0, 2*PI], and so still matches the adaptor.
  return new Geom_TrimmedCurve(theC, U1, U2, Standard_True, Standard_False);
}
} // namespace

Handle(Geom_Curve) GeomAdaptor::MakeCurve(const Adaptor3d_Curve& theC)
{
  const Standard_Real U1 = theC.FirstParameter(), U2 = theC.LastParameter();
  Handle(Geom_Curve)  aC;
  switch (theC.GetType())
  {
    // The line and the conics are built anew from the gp value reported, so the result shares
    // nothing with the adaptor.
    case GeomAbs_Line:
      aC = new Geom_Line(theC.Line());
      break;
    case GeomAbs_Circle:
      aC = new Geom_Circle(theC.Circle());
      break;
    case GeomAbs_Ellipse:
      aC = new Geom_Ellipse(theC.Ellipse());
      break;
    case GeomAbs_Hyperbola:
      aC = new Geom_Hyperbola(theC.Hyperbola());
      break;
    case GeomAbs_Parabola:
      aC = new Geom_Parabola(theC.Parabola());
      break;
    case GeomAbs_BezierCurve:
      aC = Handle(Geom_Curve)::DownCast(theC.Bezier()->Copy());
      break;
    case GeomAbs_BSplineCurve: {
      // Segment changes a curve in place, so it must work on a copy to leave the adaptor's own
      // curve as it was.
      Handle(Geom_BSplineCurve) aBS  = Handle(Geom_BSplineCurve)::DownCast(theC.BSpline()->Copy());
      const Standard_Real       aTol = Precision::PConfusion();
      // A curve on [0, 3] with the range [1, 2] is cut; with [0, 3] the whole copy is kept. U1 >=
      // U2 also skips the cut.
      if (U1 < U2 && (std::abs(U1 - aBS->FirstParameter()) > aTol || std::abs(U2 - aBS->LastParameter()) > aTol))
        aBS->Segment(U1, U2);
      return aBS;
    }
    default: {
      // Kinds without a case above, such as offset curves, can be rebuilt only when the adaptor
      // gives access to its curve.
      const GeomAdaptor_Curve* aGA = dynamic_cast<const GeomAdaptor_Curve*>(&theC);
      if (aGA == nullptr)
      {
        // A curve on a surface over a pole-based or elementary 2D curve of a
        // plane has reported its lifted kind above.
        Standard_DomainError::Raise("GeomAdaptor::MakeCurve: curve of no elementary kind");
      }
      // Tested before Copy is called through the handle.
      if (aGA->Curve().IsNull())
        Standard_DomainError::Raise("GeomAdaptor::MakeCurve: curve of no elementary kind");
      aC = Handle(Geom_Curve)::DownCast(aGA->Curve()->Copy());
      break;
    }
  }
  return restricted(aC, U1, U2);
}

Handle(Geom_Surface) GeomAdaptor::MakeSurface(const Adaptor3d_Surface& theS, const Standard_Boolean theTrim)
{
  const Standard_Real U1 = theS.FirstUParameter(), U2 = theS.LastUParameter();
  const Standard_Real V1 = theS.FirstVParameter(), V2 = theS.LastVParameter();
  Handle(Geom_Surface) aS;
  // This test precedes the kind because such an adaptor already holds its surface, whatever the
  // kind, offset surfaces included. No copy is made here, unlike in MakeCurve.
  if (const GeomAdaptor_Surface* aGA = dynamic_cast<const GeomAdaptor_Surface*>(&theS))
  {
    if (aGA->Surface().IsNull())
      Standard_DomainError::Raise("GeomAdaptor::MakeSurface: no surface");
    aS = aGA->Surface();
  }
  else if (dynamic_cast<const Adaptor3d_SurfaceOfRevolution*>(&theS) != nullptr)
    aS = new Geom_SurfaceOfRevolution(MakeCurve(theS.BasisCurve()->Curve()), theS.AxeOfRevolution());
  else if (dynamic_cast<const Adaptor3d_SurfaceOfLinearExtrusion*>(&theS) != nullptr)
    aS = new Geom_SurfaceOfLinearExtrusion(MakeCurve(theS.BasisCurve()->Curve()), theS.Direction());
  else
  {
    // Left for the remaining adaptor classes. A swept or offset kind reported by one of them has
    // no case here and raises.
    switch (theS.GetType())
    {
      case GeomAbs_Plane:
        aS = new Geom_Plane(theS.Plane());
        break;
      case GeomAbs_Cylinder:
        aS = new Geom_CylindricalSurface(theS.Cylinder());
        break;
      case GeomAbs_Cone:
        aS = new Geom_ConicalSurface(theS.Cone());
        break;
      case GeomAbs_Sphere:
        aS = new Geom_SphericalSurface(theS.Sphere());
        break;
      case GeomAbs_Torus:
        aS = new Geom_ToroidalSurface(theS.Torus());
        break;
      case GeomAbs_BezierSurface:
        aS = theS.Bezier();
        break;
      case GeomAbs_BSplineSurface:
        aS = theS.BSpline();
        break;
      default:
        Standard_DomainError::Raise("GeomAdaptor::MakeSurface: surface of no known kind");
    }
  }
  return theTrim ? restricted(aS, U1, U2, V1, V2) : aS;
}
