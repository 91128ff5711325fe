/*
 * Tests a curve or surface for NaN and infinite numbers, by reading its defining arrays where the
 * kind exposes them and by evaluating a few points otherwise. The curve and surface entries first
 * pass the parameter range through probes, which rejects NaN bounds and picks three parameters,
 * then branch on the kind. Both curve entries share one template, which the surface entry reuses
 * for the basis curve of a swept surface. A test stops at the first bad number, and no state is
 * kept between calls.
 */
#include <BndLib_FiniteData.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Precision.hxx>

namespace
{
Standard_Boolean finiteReals(const TColStd_Array1OfReal* theA)
{
  // A null array passes: a non-rational curve or surface has no weights to read.
  if (theA == nullptr)
    return Standard_True;
  for (Standard_Integer i = theA->Lower(); i <= theA->Upper(); ++i)
    if (!std::isfinite(theA->Value(i)))
      return Standard_False;
  return Standard_True;
}

Standard_Boolean finiteReals(const TColStd_Array2OfReal* theA)
{
  if (theA == nullptr)
    return Standard_True;
  for (Standard_Integer i = theA->LowerRow(); i <= theA->UpperRow(); ++i)
    for (Standard_Integer j = theA->LowerCol(); j <= theA->UpperCol(); ++j)
      if (!std::isfinite(theA->Value(i, j)))
        return Standard_False;
  return Standard_True;
}

// Serves arrays of space points and of plane points alike; the element type selects the IsFinite
// overload that checks three or two coordinates.
template <class TheArray>
Standard_Boolean finitePoles1(const TheArray& theP)
{
  for (Standard_Integer i = theP.Lower(); i <= theP.Upper(); ++i)
    if (!BndLib_FiniteData::IsFinite(theP.Value(i)))
      return Standard_False;
  return Standard_True;
}

Standard_Boolean finitePoles2(const TColgp_Array2OfPnt& theP)
{
  for (Standard_Integer i = theP.LowerRow(); i <= theP.UpperRow(); ++i)
    for (Standard_Integer j = theP.LowerCol(); j <= theP.UpperCol(); ++j)
      if (!BndLib_FiniteData::IsFinite(theP.Value(i, j)))
        return Standard_False;
  return Standard_True;
}

// Three parameters spread over [theA, theB]: its ends, or a unit inside
// the other end for an infinite one, and the middle.  False for a NaN end.
Standard_Boolean probes(const Standard_Real theA, const Standard_Real theB, Standard_Real theU[3])
{
  // Comparisons with NaN are false, so IsInfinite would not catch one and it would spread into the
  // parameters.
  if (std::isnan(theA) || std::isnan(theB))
    return Standard_False;
  const Standard_Boolean isInfA = Precision::IsInfinite(theA), isInfB = Precision::IsInfinite(theB);
  // b builds on a, so a comes first. A range from 2 to infinity gives 2, 2.5, 3; one from minus
  // infinity to 5 gives 4, 4.5, 5; one open at both ends gives 0, 0.5, 1.
  const Standard_Real    a = isInfA ? (isInfB ? 0.0 : theB - 1.0) : theA;
  const Standard_Real    b = isInfB ? a + 1.0 : theB;
  theU[0]                = a;
  theU[1]                = 0.5 * (a + b);
  theU[2]                = b;
  return Standard_True;
}

template <class TheCurve>
Standard_Boolean finiteCurve(const TheCurve& theC)
{
  Standard_Real aU[3];
  // The range is tested before the kind, so a NaN bound fails a Bezier curve too, though its
  // branch reads no parameter.
  if (!probes(theC.FirstParameter(), theC.LastParameter(), aU))
    return Standard_False;
  switch (theC.GetType())
  {
    case GeomAbs_BezierCurve: {
      const auto aBz = theC.Bezier();
      return finitePoles1(aBz->Poles()) && finiteReals(aBz->WeightsArray());
    }
    case GeomAbs_BSplineCurve: {
      const auto aBs = theC.BSpline();
      // Knots are tested as well because a bad knot spoils evaluation even when the poles and
      // weights are finite.
      return finitePoles1(aBs->Poles()) && finiteReals(aBs->WeightsArray()) && finiteReals(&aBs->Knots());
    }
    case GeomAbs_Line:
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
    case GeomAbs_Hyperbola:
    case GeomAbs_Parabola:
      // Every point depends on the whole frame and the radii.
      return BndLib_FiniteData::IsFinite(theC.Value(aU[1]));
    default:
      for (const Standard_Real u : aU)
        if (!BndLib_FiniteData::IsFinite(theC.Value(u)))
          return Standard_False;
      return Standard_True;
  }
}
} // namespace

Standard_Boolean BndLib_FiniteData::IsFinite(const Adaptor3d_Curve& C)
{
  return finiteCurve(C);
}

Standard_Boolean BndLib_FiniteData::IsFinite(const Adaptor2d_Curve2d& C)
{
  return finiteCurve(C);
}

Standard_Boolean BndLib_FiniteData::IsFinite(const Adaptor3d_Surface& S)
{
  Standard_Real aU[3], aV[3];
  if (!probes(S.FirstUParameter(), S.LastUParameter(), aU) || !probes(S.FirstVParameter(), S.LastVParameter(), aV))
    return Standard_False;
  switch (S.GetType())
  {
    case GeomAbs_BezierSurface: {
      const Handle(Geom_BezierSurface) aBz = S.Bezier();
      return finitePoles2(aBz->Poles()) && finiteReals(aBz->Weights());
    }
    case GeomAbs_BSplineSurface: {
      const Handle(Geom_BSplineSurface) aBs = S.BSpline();
      return finitePoles2(aBs->Poles()) && finiteReals(aBs->Weights()) && finiteReals(&aBs->UKnots())
             && finiteReals(&aBs->VKnots());
    }
    case GeomAbs_SurfaceOfRevolution:
    case GeomAbs_SurfaceOfExtrusion: {
      // The basis curve is tested by itself because a few samples can miss a bad pole that acts
      // only on part of the range. The break then leads on to the grid, which also brings in the
      // axis or direction of the sweep; a null basis leaves the answer to the grid alone.
      const Handle(Adaptor3d_HCurve) aBasis = S.BasisCurve();
      if (!aBasis.IsNull() && !finiteCurve(aBasis->Curve()))
        return Standard_False;
      break;
    }
    default:
      break;
  }
  for (const Standard_Real u : aU)
    for (const Standard_Real v : aV)
      if (!IsFinite(S.Value(u, v)))
        return Standard_False;
  return Standard_True;
}
