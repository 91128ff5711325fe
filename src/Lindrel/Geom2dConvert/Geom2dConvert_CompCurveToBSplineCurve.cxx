/*
 * Grows one B-spline curve by attaching bounded curves at its ends. The public Add turns its
 * argument into a private clamped copy with toBSpline, finds the end that meets the composite,
 * reverses the copy if needed, and hands both curves in order to the private Add, which replaces
 * myCurve with the joined result.
 */
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>

#include <Geom2dConvert.hxx>
#include <Geom2dConvert_CurveTraits.hxx>
#include <GeomConvert_CurveAlgo.hxx>
#include <Precision.hxx>

namespace
{
using Algo = GeomConvert_CurveAlgo<Geom2dConvert_CurveTraits>;
}

Geom2dConvert_CompCurveToBSplineCurve::Geom2dConvert_CompCurveToBSplineCurve(
    const Convert_ParameterisationType theParameterisation)
    : myTol(Precision::Confusion()),
      myType(theParameterisation)
{
}

Geom2dConvert_CompCurveToBSplineCurve::Geom2dConvert_CompCurveToBSplineCurve(
    const Handle(Geom2d_BoundedCurve)& theBasisCurve, const Convert_ParameterisationType theParameterisation)
    : myTol(Precision::Confusion()),
      myType(theParameterisation)
{
  myCurve = toBSpline(theBasisCurve);
}

Handle(Geom2d_BSplineCurve) Geom2dConvert_CompCurveToBSplineCurve::toBSpline(
    const Handle(Geom2d_BoundedCurve)& theC) const
{
  Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(theC);
  // A B-spline is copied because the steps that follow clamp and may reverse it, which would
  // otherwise alter the caller's curve.
  aB = aB.IsNull() ? Geom2dConvert::CurveToBSplineCurve(theC, myType) : Algo::Copy(aB);
  Algo::MakeClamped(aB);
  return aB;
}

Standard_Boolean Geom2dConvert_CompCurveToBSplineCurve::Add(const Handle(Geom2d_BoundedCurve)& theNewCurve,
                                                           const Standard_Real                theTolerance,
                                                           const Standard_Boolean             theAfter)
{
  Handle(Geom2d_BSplineCurve) aNew = toBSpline(theNewCurve);
  // The first curve becomes the composite as it is; the tolerance is neither tested nor stored.
  if (myCurve.IsNull())
  {
    myCurve = aNew;
    return Standard_True;
  }
  // Must be set before the private Add, which reads myTol for the join.
  myTol                  = theTolerance;
  const Standard_Integer n = aNew->NbPoles(), m = myCurve->NbPoles();
  // Both curves are clamped, so their first and last poles are their end points.
  const gp_Pnt2d aC1 = myCurve->Pole(1), aCm = myCurve->Pole(m);
  const gp_Pnt2d aN1 = aNew->Pole(1), aNn = aNew->Pole(n);
  if (aCm.Distance(aC1) < myTol)
  {
    if (theAfter)
    {
      if (aCm.Distance(aNn) < myTol)
        aNew->Reverse();
      // Reads the pole again because aN1 still holds the first pole from before a reversal.
      if (aCm.Distance(aNew->Pole(1)) >= myTol)
        return Standard_False;
      Add(myCurve, aNew, Standard_True);
    }
    else
    {
      if (aC1.Distance(aN1) < myTol)
        aNew->Reverse();
      if (aC1.Distance(aNew->Pole(n)) >= myTol)
        return Standard_False;
      Add(aNew, myCurve, Standard_False);
    }
    return Standard_True;
  }
  Standard_Real d1 = aCm.Distance(aN1), d2 = aCm.Distance(aNn);
  if (d1 < myTol || d2 < myTol)
  {
    // The nearer end wins when both are within tolerance: with d1 = 0.05 and d2 = 0.02 the new
    // curve is reversed.
    if (d1 > d2)
      aNew->Reverse();
    Add(myCurve, aNew, Standard_True);
    return Standard_True;
  }
  d1 = aC1.Distance(aN1);
  d2 = aC1.Distance(aNn);
  if (d1 < myTol || d2 < myTol)
  {
    // The test is the opposite of the one above, since here the new curve must finish, not begin,
    // at the joint.
    if (d2 > d1)
      aNew->Reverse();
    Add(aNew, myCurve, Standard_False);
    return Standard_True;
  }
  return Standard_False;
}

void Geom2dConvert_CompCurveToBSplineCurve::Add(Handle(Geom2d_BSplineCurve)& theFirst,
                                                Handle(Geom2d_BSplineCurve)& theSecond,
                                                const Standard_Boolean       theAfter)
{
  // One of the two arguments is myCurve itself; it is replaced only once Join has returned.
  myCurve = Algo::Join(theFirst, theSecond, theAfter, Standard_True, 0, myTol, Standard_False);
}
