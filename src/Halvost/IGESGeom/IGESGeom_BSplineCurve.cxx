/*
 * Stores a rational B-spline curve as shared arrays with their own index ranges, and answers
 * queries on them. Init checks that the arrays fit together before it stores them. The knot,
 * weight and pole accessors pass the caller's index straight to the array and raise
 * Standard_OutOfRange when that array is absent. TransformedPole builds on Pole, so both fail
 * alike on absent poles.
 */
#include <IGESGeom_BSplineCurve.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_GTrsf.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESGeom_BSplineCurve, IGESData_IGESEntity)

IGESGeom_BSplineCurve::IGESGeom_BSplineCurve()
    : myUpperIndex(0),
      myDegree(0),
      myPlanar(Standard_False),
      myClosed(Standard_False),
      myPolynomial(Standard_False),
      myPeriodic(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myNormal(0.0, 0.0, 0.0)
{}

void IGESGeom_BSplineCurve::Init(const Standard_Integer               theUpperIndex,
                                 const Standard_Integer               theDegree,
                                 const Standard_Boolean               thePlanar,
                                 const Standard_Boolean               theClosed,
                                 const Standard_Boolean               thePolynomial,
                                 const Standard_Boolean               thePeriodic,
                                 const Handle(TColStd_HArray1OfReal)& theKnots,
                                 const Handle(TColStd_HArray1OfReal)& theWeights,
                                 const Handle(TColgp_HArray1OfXYZ)&   thePoles,
                                 const Standard_Real                  theUMin,
                                 const Standard_Real                  theUMax,
                                 const gp_XYZ&                        theNormal)
{
  // The null tests come first because the tests after them call through the handles. With upper
  // index 3 and degree 2, weights and poles must run from 0 to 3 and knots from -2 to 4, seven in
  // all.
  if (!thePoles.IsNull() &&
      (theWeights.IsNull() || theKnots.IsNull() || thePoles->Length() != theWeights->Length() ||
       theKnots->Lower() != -theDegree || theKnots->Upper() != theUpperIndex + 1 ||
       theWeights->Upper() != theUpperIndex || theWeights->Lower() != 0 || thePoles->Lower() != 0))
    throw Standard_DimensionMismatch("IGESGeom_BSplineCurve : Init");
  myUpperIndex = theUpperIndex;
  myDegree     = theDegree;
  myPlanar     = thePlanar;
  myClosed     = theClosed;
  myPolynomial = thePolynomial;
  myPeriodic   = thePeriodic;
  myKnots      = theKnots;
  myWeights    = theWeights;
  myPoles      = thePoles;
  myUMin       = theUMin;
  myUMax       = theUMax;
  myNormal     = theNormal;
  // Passing the current form back keeps one set earlier by SetFormNumber.
  InitTypeAndForm(126, FormNumber());
}

void IGESGeom_BSplineCurve::SetFormNumber(const Standard_Integer theForm)
{
  if (theForm < 0 || theForm > 5)
    throw Standard_OutOfRange("IGESGeom_BSplineCurve : SetFormNumber");
  InitTypeAndForm(126, theForm);
}

Standard_Boolean IGESGeom_BSplineCurve::IsPolynomial(const Standard_Boolean theFlag) const
{
  if (theFlag || myWeights.IsNull())
    return myPolynomial;
  // Each weight is compared with the first, not with its neighbour, so small steps cannot add up
  // unnoticed. Weights 2, 2, 2 give true, and so does a single weight, for which the loop body
  // never runs.
  const Standard_Real aFirst = myWeights->Value(myWeights->Lower());
  for (Standard_Integer i = myWeights->Lower() + 1; i <= myWeights->Upper(); ++i)
    if (std::abs(myWeights->Value(i) - aFirst) > 1.0e-10)
      return Standard_False;
  return Standard_True;
}

Standard_Real IGESGeom_BSplineCurve::Knot(const Standard_Integer theIndex) const
{
  if (myKnots.IsNull())
    throw Standard_OutOfRange();
  return myKnots->Value(theIndex);
}

Standard_Real IGESGeom_BSplineCurve::Weight(const Standard_Integer theIndex) const
{
  if (myWeights.IsNull())
    throw Standard_OutOfRange();
  return myWeights->Value(theIndex);
}

gp_Pnt IGESGeom_BSplineCurve::Pole(const Standard_Integer theIndex) const
{
  if (myPoles.IsNull())
    throw Standard_OutOfRange();
  return gp_Pnt(myPoles->Value(theIndex));
}

gp_Pnt IGESGeom_BSplineCurve::TransformedPole(const Standard_Integer theIndex) const
{
  // Works on a copy because Transforms changes its argument in place and the stored pole must stay
  // as it was.
  gp_XYZ aPole = Pole(theIndex).XYZ();
  if (HasTransf())
    Location().Transforms(aPole);
  return gp_Pnt(aPole);
}
