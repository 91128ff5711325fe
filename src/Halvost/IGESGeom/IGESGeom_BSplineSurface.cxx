/*
 * Holds the data of a rational B-spline surface and answers index queries on it. Init checks the
 * shapes of the arrays against the indices and degrees, and the methods that read an array rely on
 * those bounds, adding just a null test of their own. The form number travels separately:
 * SetFormNumber checks its range, while Init carries over the one already set, so the two can be
 * called in either order.
 */
#include <IGESGeom_BSplineSurface.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_GTrsf.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESGeom_BSplineSurface, IGESData_IGESEntity)

namespace
{
// A null handle, as on an empty surface, becomes Standard_OutOfRange here instead of a null
// dereference. The knot arrays start at minus the degree, so negative indices are legal.
Standard_Real knot(const Handle(TColStd_HArray1OfReal)& theKnots, const Standard_Integer theIndex)
{
  if (theKnots.IsNull())
    throw Standard_OutOfRange();
  return theKnots->Value(theIndex);
}
} // namespace

IGESGeom_BSplineSurface::IGESGeom_BSplineSurface()
    : myIndexU(0),
      myIndexV(0),
      myDegreeU(0),
      myDegreeV(0),
      myClosedU(Standard_False),
      myClosedV(Standard_False),
      myPolynomial(Standard_False),
      myPeriodicU(Standard_False),
      myPeriodicV(Standard_False),
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0)
{}

void IGESGeom_BSplineSurface::Init(const Standard_Integer               theUpperIndexU,
                                   const Standard_Integer               theUpperIndexV,
                                   const Standard_Integer               theDegreeU,
                                   const Standard_Integer               theDegreeV,
                                   const Standard_Boolean               theClosedU,
                                   const Standard_Boolean               theClosedV,
                                   const Standard_Boolean               thePolynomial,
                                   const Standard_Boolean               thePeriodicU,
                                   const Standard_Boolean               thePeriodicV,
                                   const Handle(TColStd_HArray1OfReal)& theKnotsU,
                                   const Handle(TColStd_HArray1OfReal)& theKnotsV,
                                   const Handle(TColStd_HArray2OfReal)& theWeights,
                                   const Handle(TColgp_HArray2OfXYZ)&   thePoles,
                                   const Standard_Real                  theUMin,
                                   const Standard_Real                  theUMax,
                                   const Standard_Real                  theVMin,
                                   const Standard_Real                  theVMax)
{
  const Standard_Boolean anEmpty = theKnotsU.IsNull() && theKnotsV.IsNull() && theWeights.IsNull() && thePoles.IsNull();
  // Four null arrays skip the checks below, so the indices and degrees are then stored as given
  // although no array backs them.
  if (!anEmpty)
  {
    // The null tests come first because || stops at the first true operand; without them the
    // length calls would dereference a null handle.
    if (theKnotsU.IsNull() || theKnotsV.IsNull() || theWeights.IsNull() || thePoles.IsNull() ||
        theWeights->RowLength() != thePoles->RowLength() || theWeights->ColLength() != thePoles->ColLength())
      throw Standard_DimensionMismatch("IGESGeom_BSplineSurface : Init");
    // With K1 = 3 and M1 = 3 the U knots must run from -3 to 4, which is 8 values. The weights
    // need no upper-bound test: their lengths equal those of the poles and both grids start at 0.
    if (theKnotsU->Lower() != -theDegreeU || theKnotsV->Lower() != -theDegreeV ||
        theKnotsU->Upper() != theUpperIndexU + 1 || theKnotsV->Upper() != theUpperIndexV + 1 ||
        theWeights->LowerRow() != 0 || theWeights->LowerCol() != 0 || thePoles->LowerRow() != 0 ||
        thePoles->LowerCol() != 0 || thePoles->UpperRow() != theUpperIndexU || thePoles->UpperCol() != theUpperIndexV)
      throw Standard_DimensionMismatch("IGESGeom_BSplineSurface : Init");
  }
  // Assignment starts after the last check, so a raise leaves the previous contents intact.
  myIndexU     = theUpperIndexU;
  myIndexV     = theUpperIndexV;
  myDegreeU    = theDegreeU;
  myDegreeV    = theDegreeV;
  myClosedU    = theClosedU;
  myClosedV    = theClosedV;
  myPolynomial = thePolynomial;
  myPeriodicU  = thePeriodicU;
  myPeriodicV  = thePeriodicV;
  myKnotsU     = theKnotsU;
  myKnotsV     = theKnotsV;
  myWeights    = theWeights;
  myPoles      = thePoles;
  myUMin       = theUMin;
  myUMax       = theUMax;
  myVMin       = theVMin;
  myVMax       = theVMax;
  InitTypeAndForm(128, FormNumber());
}

void IGESGeom_BSplineSurface::SetFormNumber(const Standard_Integer theForm)
{
  if (theForm < 0 || theForm > 9)
    throw Standard_OutOfRange("IGESGeom_BSplineSurface : SetFormNumber");
  InitTypeAndForm(128, theForm);
}

Standard_Boolean IGESGeom_BSplineSurface::IsPolynomial(const Standard_Boolean theFlag) const
{
  if (theFlag || myWeights.IsNull())
    return myPolynomial;
  // Weights are compared with the first one, not with 1, because a factor common to all of them
  // cancels in a rational surface: weights all equal to 2 give true. The bound is absolute, so 1
  // and 1.000000001 already count as different.
  const Standard_Real aFirst = myWeights->Value(0, 0);
  // Init ties the grid to rows 0..myIndexU and columns 0..myIndexV, so both loops stay inside it.
  for (Standard_Integer j = 0; j <= myIndexV; ++j)
    for (Standard_Integer i = 0; i <= myIndexU; ++i)
      if (std::abs(myWeights->Value(i, j) - aFirst) > 1.0e-10)
        return Standard_False;
  return Standard_True;
}

Standard_Real IGESGeom_BSplineSurface::KnotU(const Standard_Integer theIndex) const
{
  return knot(myKnotsU, theIndex);
}

Standard_Real IGESGeom_BSplineSurface::KnotV(const Standard_Integer theIndex) const
{
  return knot(myKnotsV, theIndex);
}

Standard_Real IGESGeom_BSplineSurface::Weight(const Standard_Integer theI, const Standard_Integer theJ) const
{
  if (myWeights.IsNull())
    throw Standard_OutOfRange();
  return myWeights->Value(theI, theJ);
}

gp_Pnt IGESGeom_BSplineSurface::Pole(const Standard_Integer theI, const Standard_Integer theJ) const
{
  if (myPoles.IsNull())
    throw Standard_OutOfRange();
  return gp_Pnt(myPoles->Value(theI, theJ));
}

gp_Pnt IGESGeom_BSplineSurface::TransformedPole(const Standard_Integer theI, const Standard_Integer theJ) const
{
  // Pole raises when there are no poles. Its result is copied into a local, so the transformation
  // leaves the stored pole as it was.
  gp_XYZ aPole = Pole(theI, theJ).XYZ();
  if (HasTransf())
    Location().Transforms(aPole);
  return gp_Pnt(aPole);
}
