/*
 * Sorts a surface into the case that decides how its area element is computed, and runs the
 * numeric integral where no closed form applies. The constructor looks past trims, keeps the
 * numbers the inline formulas use, and loads an adaptor, with a net for a B-spline, for the rest.
 * Primitive then falls back on spans, which needs Prepare first because the mean set there scales
 * its absolute error.
 */
#include <BRepGProp_Element.hxx>

#include <BRepGProp_SplineLine.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>

BRepGProp_Element::BRepGProp_Element(const Handle(Geom_Surface)& theS, BRepGProp_SpanRule* theSpans)
  : myS(theS), mySpans(theSpans)
{
  const Geom_Surface* aS = theS.get();
  while (const Geom_RectangularTrimmedSurface* aT = dynamic_cast<const Geom_RectangularTrimmedSurface*>(aS))
    aS = aT->BasisSurface().get();
  if (dynamic_cast<const Geom_Plane*>(aS) != nullptr)
    myKind = Plane;
  else if (const Geom_CylindricalSurface* aC = dynamic_cast<const Geom_CylindricalSurface*>(aS))
  {
    myKind = Cylinder;
    myA    = aC->Radius();
  }
  else if (const Geom_ConicalSurface* aK = dynamic_cast<const Geom_ConicalSurface*>(aS))
  {
    myKind = Cone;
    myA    = aK->RefRadius();
    myB    = std::sin(aK->SemiAngle());
  }
  else if (const Geom_SphericalSurface* aSp = dynamic_cast<const Geom_SphericalSurface*>(aS))
  {
    myKind = Sphere;
    // The square is stored because Value multiplies it by cos(v): a radius of 3 gives 9, the
    // element on the equator.
    myA    = aSp->Radius() * aSp->Radius();
  }
  else if (const Geom_ToroidalSurface* aTo = dynamic_cast<const Geom_ToroidalSurface*>(aS))
  {
    myKind = Torus;
    myA    = aTo->MajorRadius();
    myB    = aTo->MinorRadius();
    // R + r cos(v) stays positive all round only if the major radius is the larger. Otherwise the
    // formula would reach zero or turn negative, so the torus is handled as Other, whose element
    // is the length of a cross product.
    if (!(myA > myB))
      myKind = Other;
  }
  else if (dynamic_cast<const Geom_SurfaceOfRevolution*>(aS) != nullptr)
    myKind = Revolution;
  else if (dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(aS) != nullptr)
    myKind = Extrusion;
  if (myKind == Other)
  {
    // The adaptor takes the surface with its trims, the net the B-spline found beneath them.
    myAdaptor.Load(theS);
    if (const Geom_BSplineSurface* aB = dynamic_cast<const Geom_BSplineSurface*>(aS))
      myNet.emplace(*aB);
  }
}

double BRepGProp_Element::spans(const bool theIsU, const double theFrom, const double theU, const double theV) const
{
  const double aTo = theIsU ? theU : theV;
  // Span by span between the knot lines, on the line at aFixed.
  const double aFixed = theIsU ? theV : theU;
  if (myNet)
  {
    const BRepGProp_SplineLine aLine(*myNet, theIsU, aFixed);
    return mySpans->Spans(theIsU, theFrom, aTo, &aFixed, RoughTol, RoughTol * myMean, aLine);
  }
  return mySpans->Spans(theIsU, theFrom, aTo, &aFixed, RoughTol, RoughTol * myMean,
                        [&](const double s) { return theIsU ? Value(s, theV) : Value(theU, s); });
}
