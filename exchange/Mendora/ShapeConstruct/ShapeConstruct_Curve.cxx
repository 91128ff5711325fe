#include <ShapeConstruct_Curve.hxx>

#include <Precision.hxx>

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
