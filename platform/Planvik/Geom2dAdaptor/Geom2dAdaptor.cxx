/*
 * Builds a standalone curve from what an adaptor reports about itself. The switch on the kind
 * makes a new line or conic or copies the underlying curve, and restricted then trims the result
 * if the adaptor covers only a part of it. A B-spline returns early because it is cut by Segment
 * instead.
 */
#include <Geom2dAdaptor.hxx>

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>

#include <cmath>

namespace
{
// theC, or a trimmed curve of it when [U1, U2] is not its natural range.
Handle(Geom2d_Curve) restricted(const Handle(Geom2d_Curve)& theC, const Standard_Real U1, const Standard_Real U2)
{
  const Standard_Real aTol = Precision::PConfusion();
  // Both bounds must match within the tolerance: a circle on [0, 2 pi] is returned as it is, one
  // on [0, pi] goes on to be trimmed.
  if (std::abs(U1 - theC->FirstParameter()) <= aTol && std::abs(U2 - theC->LastParameter()) <= aTol)
    return theC;
  if (Precision::IsInfinite(U1) || Precision::IsInfinite(U2) || U1 >= U2)
    return theC;
  // The last argument keeps U1 and U2 as given on a periodic curve instead of shifting them into
  // its base period.
  return new Geom2d_TrimmedCurve(theC, U1, U2, Standard_True, Standard_False);
}
} // namespace

Handle(Geom2d_Curve) Geom2dAdaptor::MakeCurve(const Adaptor2d_Curve2d& theHC)
{
  const Standard_Real  U1 = theHC.FirstParameter(), U2 = theHC.LastParameter();
  Handle(Geom2d_Curve) aC;
  switch (theHC.GetType())
  {
    case GeomAbs_Line:
      aC = new Geom2d_Line(theHC.Line());
      break;
    case GeomAbs_Circle:
      aC = new Geom2d_Circle(theHC.Circle());
      break;
    case GeomAbs_Ellipse:
      aC = new Geom2d_Ellipse(theHC.Ellipse());
      break;
    case GeomAbs_Hyperbola:
      aC = new Geom2d_Hyperbola(theHC.Hyperbola());
      break;
    case GeomAbs_Parabola:
      aC = new Geom2d_Parabola(theHC.Parabola());
      break;
    case GeomAbs_BezierCurve:
      // Copying keeps later edits of the result away from the adaptor's own curve.
      aC = Handle(Geom2d_Curve)::DownCast(theHC.Bezier()->Copy());
      break;
    case GeomAbs_BSplineCurve: {
      Handle(Geom2d_BSplineCurve) aBS = Handle(Geom2d_BSplineCurve)::DownCast(theHC.BSpline()->Copy());
      const Standard_Real         aTol = Precision::PConfusion();
      // Segment rewrites knots and poles, so it is skipped when the range already matches.
      if (U1 < U2
          && (std::abs(U1 - aBS->FirstParameter()) > aTol || std::abs(U2 - aBS->LastParameter()) > aTol))
        aBS->Segment(U1, U2);
      return aBS;
    }
    default: {
      // The cast gives null for another adaptor class, which is tested before Curve() is read.
      const Geom2dAdaptor_Curve* aGA = dynamic_cast<const Geom2dAdaptor_Curve*>(&theHC);
      if (aGA == nullptr || aGA->Curve().IsNull())
        Standard_DomainError::Raise("Geom2dAdaptor::MakeCurve: curve of no elementary kind");
      aC = Handle(Geom2d_Curve)::DownCast(aGA->Curve()->Copy());
      break;
    }
  }
  return restricted(aC, U1, U2);
}
