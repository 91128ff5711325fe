#include <ShapeConstruct_Curve.hxx>

#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>

Standard_Boolean ShapeConstruct_Curve::FixKnots(TColStd_Array1OfReal& theKnots)
{
  const Standard_Integer aLow = theKnots.Lower(), anUp = theKnots.Upper();
  if (anUp <= aLow)
    return Standard_False;
  const Standard_Real aSpan = std::fabs(theKnots(anUp) - theKnots(aLow));
  const Standard_Real aStep = std::max(Precision::PConfusion(), aSpan * 1.0e-6);
  Standard_Boolean    aMoved = Standard_False;
  for (Standard_Integer i = aLow + 1; i <= anUp; ++i)
    if (!(theKnots(i) > theKnots(i - 1)))
    {
      theKnots(i) = theKnots(i - 1) + aStep;
      aMoved      = Standard_True;
    }
  return aMoved;
}

Standard_Boolean ShapeConstruct_Curve::FixKnots(Handle(TColStd_HArray1OfReal)& theKnots)
{
  return !theKnots.IsNull() && FixKnots(theKnots->ChangeArray1());
}

Handle(Geom2d_BSplineCurve) ShapeConstruct_Curve::Segment2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                                            const Standard_Real theFirst, const Standard_Real theLast)
{
  TColgp_Array1OfPnt2d    aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = theP1;
  aPoles(2) = theP2;
  aKnots(1) = theFirst;
  aKnots(2) = theLast;
  aMults.Init(2);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}
