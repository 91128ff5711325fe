/*
 * Grows one B-spline curve by attaching bounded curves to either of its ends. The public Add turns
 * the new curve into a private B-spline, finds which ends touch, reverses it if needed and hands
 * the pair in travel order to the private Add, whose join result replaces myCurve. The tolerance
 * of the latest such attempt is kept in myTol, which both the end tests and the join read.
 */
#include <GeomConvert_CompCurveToBSplineCurve.hxx>

#include <GeomConvert.hxx>
#include <GeomConvert_CurveAlgo.hxx>
#include <GeomConvert_CurveTraits.hxx>
#include <Precision.hxx>

namespace
{
using Algo = GeomConvert_CurveAlgo<GeomConvert_CurveTraits>;
}

GeomConvert_CompCurveToBSplineCurve::GeomConvert_CompCurveToBSplineCurve(
    const Convert_ParameterisationType theParameterisation)
    : myTol(Precision::Confusion()),
      myType(theParameterisation)
{
}

GeomConvert_CompCurveToBSplineCurve::GeomConvert_CompCurveToBSplineCurve(
    const Handle(Geom_BoundedCurve)& theBasisCurve, const Convert_ParameterisationType theParameterisation)
    : myTol(Precision::Confusion()),
      myType(theParameterisation)
{
  myCurve = toBSpline(theBasisCurve);
}

// The copy matters because Add may clamp or reverse the curve and the join may raise its degree,
// none of which may reach the caller's object.
Handle(Geom_BSplineCurve) GeomConvert_CompCurveToBSplineCurve::toBSpline(const Handle(Geom_BoundedCurve)& theC) const
{
  const Handle(Geom_BSplineCurve) aB = Handle(Geom_BSplineCurve)::DownCast(theC);
  if (!aB.IsNull())
    return Algo::Copy(aB);
  return GeomConvert::CurveToBSplineCurve(theC, myType);
}

Standard_Boolean GeomConvert_CompCurveToBSplineCurve::Add(const Handle(Geom_BoundedCurve)& theNewCurve,
                                                         const Standard_Real theTolerance,
                                                         const Standard_Boolean theAfter,
                                                         const Standard_Boolean theWithRatio,
                                                         const Standard_Integer theMinM)
{
  Handle(Geom_BSplineCurve) aNew = toBSpline(theNewCurve);
  // The first curve is taken without end tests, and theTolerance is not stored.
  if (myCurve.IsNull())
  {
    myCurve = aNew;
    return Standard_True;
  }
  myTol = theTolerance;
  // The end tests and the join read the end poles as end points.
  Algo::MakeClamped(aNew);
  Algo::MakeClamped(myCurve);
  // Counted after clamping, which can change the number of poles.
  const Standard_Integer n = aNew->NbPoles(), m = myCurve->NbPoles();
  const gp_Pnt &aC1 = myCurve->Pole(1), &aCm = myCurve->Pole(m);
  const gp_Pnt &aN1 = aNew->Pole(1), &aNn = aNew->Pole(n);
  Standard_Boolean aFront = aC1.Distance(aN1) < myTol || aC1.Distance(aNn) < myTol;
  Standard_Boolean aBack  = aCm.Distance(aN1) < myTol || aCm.Distance(aNn) < myTol;
  // theAfter matters only here, for example when the new curve closes a loop; with a single
  // touching end it is ignored.
  if (aFront && aBack)
  {
    if (theAfter)
      aFront = Standard_False;
    else
      aBack = Standard_False;
  }
  if (aBack)
  {
    // The new curve must start at the composite's end. If the composite ends at (1, 0, 0) and the
    // new curve runs from (2, 0, 0) to (1, 0, 0), it is reversed first.
    if (aCm.Distance(aNn) < myTol)
      aNew->Reverse();
    Add(myCurve, aNew, Standard_True, theWithRatio, theMinM);
    return Standard_True;
  }
  if (aFront)
  {
    // Mirror case: the new curve goes first, so its end must touch the composite's start.
    if (aC1.Distance(aN1) < myTol)
      aNew->Reverse();
    Add(aNew, myCurve, Standard_False, theWithRatio, theMinM);
    return Standard_True;
  }
  return Standard_False;
}

void GeomConvert_CompCurveToBSplineCurve::Add(Handle(Geom_BSplineCurve)& theFirst,
                                              Handle(Geom_BSplineCurve)& theSecond, const Standard_Boolean theAfter,
                                              const Standard_Boolean theWithRatio, const Standard_Integer theMinM)
{
  // One argument is myCurve itself, by reference; Join returns a new curve, so the handle is
  // replaced only after both inputs have been read.
  myCurve = Algo::Join(theFirst, theSecond, theAfter, theWithRatio, theMinM, myTol, Standard_True);
}
