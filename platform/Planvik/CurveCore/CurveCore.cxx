/*
 * Turns shapes into numeric orders and back, and finds where a B-spline loses continuity inside a
 * parameter range. KnotBreaks does the search for one order; KnotContinuity repeats it with rising
 * orders until a knot fails, then names the last order that held. The class keeps no state: the
 * breaks go to the caller's vector, which is cleared first.
 */
#include <CurveCore.hxx>

#include <Precision.hxx>

#include <algorithm>
#include <cmath>

Standard_Integer CurveCore::Order(const GeomAbs_Shape S)
{
  switch (S)
  {
    case GeomAbs_NonC0:
    case GeomAbs_C0:
      return 0;
    case GeomAbs_G1:
    case GeomAbs_C1:
      return 1;
    case GeomAbs_G2:
    case GeomAbs_C2:
      return 2;
    case GeomAbs_C3:
      return 3;
    // CN lands here and gets an order far above the finite ones.
    default:
      return OrderCN();
  }
}

GeomAbs_Shape CurveCore::Shape(const Standard_Integer theOrder)
{
  switch (theOrder)
  {
    case 0:
      return GeomAbs_C0;
    case 1:
      return GeomAbs_C1;
    case 2:
      return GeomAbs_C2;
    default:
      return theOrder >= OrderCN() ? GeomAbs_CN : (theOrder < 0 ? GeomAbs_C0 : GeomAbs_C3);
  }
}

void CurveCore::KnotBreaks(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                           const Standard_Integer theDegree, const Standard_Boolean theIsPeriodic,
                           const Standard_Real theFirst, const Standard_Real theLast, const Standard_Integer theOrder,
                           std::vector<Standard_Real>& theBreaks)
{
  theBreaks.clear();
  const Standard_Real    aTol    = Precision::PConfusion();
  const Standard_Integer aLow    = theKnots.Lower();
  const Standard_Integer aMLow   = theMults.Lower();
  // The last periodic knot is the first one a period later; visiting both would list the same
  // break twice.
  const Standard_Integer aLast   = theIsPeriodic ? theKnots.Upper() - 1 : theKnots.Upper();
  const Standard_Real    aPeriod = theIsPeriodic ? theKnots(theKnots.Upper()) - theKnots(aLow) : 0.0;
  for (Standard_Integer i = aLow; i <= aLast; ++i)
  {
    // Continuity at a knot is degree minus multiplicity: degree 3 with multiplicity 2 gives 1,
    // which passes order 1 but breaks order 2.
    if (theOrder < OrderCN() && theDegree - theMults(aMLow + i - aLow) >= theOrder)
      continue;
    const Standard_Real aK = theKnots(i);
    if (!theIsPeriodic)
    {
      if (aK > theFirst + aTol && aK < theLast - aTol)
        theBreaks.push_back(aK);
      continue;
    }
    // Infinite bounds would leave the count of periods below without a limit.
    if (Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast))
      continue;
    // Whole periods that bring the knot into the range: knot 0.5, period 2 and range 1 to 6 give j
    // from 1 to 2, so 2.5 and 4.5.
    const Standard_Real aJ1 = std::ceil((theFirst - aK) / aPeriod);
    const Standard_Real aJ2 = std::floor((theLast - aK) / aPeriod);
    for (Standard_Real j = aJ1; j <= aJ2; j += 1.0)
    {
      const Standard_Real t = aK + j * aPeriod;
      if (t > theFirst + aTol && t < theLast - aTol)
        theBreaks.push_back(t);
    }
  }
  // Periodic breaks were added knot by knot, for example 2, 4, 2.5, 4.5, so they are not yet in
  // increasing order.
  std::sort(theBreaks.begin(), theBreaks.end());
}

GeomAbs_Shape CurveCore::KnotContinuity(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                        const Standard_Integer theDegree, const Standard_Boolean theIsPeriodic,
                                        const Standard_Real theFirst, const Standard_Real theLast)
{
  std::vector<Standard_Real> aBreaks;
  for (Standard_Integer anOrder = 0; anOrder <= 3; ++anOrder)
  {
    // Degree 3 with a simple knot passes orders 1 and 2 and breaks 3, so the answer is C2.
    KnotBreaks(theKnots, theMults, theDegree, theIsPeriodic, theFirst, theLast, anOrder + 1, aBreaks);
    if (!aBreaks.empty())
      return Shape(anOrder);
  }
  // Any knot still found has continuity 4 or more, which has no shape of its own and is reported
  // as C3.
  KnotBreaks(theKnots, theMults, theDegree, theIsPeriodic, theFirst, theLast, OrderCN(), aBreaks);
  return aBreaks.empty() ? GeomAbs_CN : GeomAbs_C3;
}
