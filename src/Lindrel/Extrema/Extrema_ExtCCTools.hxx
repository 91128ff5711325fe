// Helpers shared by the curve/curve extrema of space and of the plane
// (Extrema_ExtCC, Extrema_ExtCC2d).
#ifndef Extrema_ExtCCTools_HeaderFile
#define Extrema_ExtCCTools_HeaderFile

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

#include <vector>

class Extrema_ExtCCTools
{
public:
  DEFINE_STANDARD_ALLOC

  // Brings the parameters of a pair into the periods that start at the
  // lower bounds (a period of 0: not periodic) and appends the pair when
  // both lie in their ranges widened by theTol.
  template <class POnC>
  static Standard_Boolean AddTrimmed(const POnC& theP1, const POnC& theP2, const Standard_Real theSqDist,
                                     const Standard_Real theU1, const Standard_Real theU2,
                                     const Standard_Real theV1, const Standard_Real theV2,
                                     const Standard_Real thePeriod1, const Standard_Real thePeriod2,
                                     const Standard_Real theTol, std::vector<POnC>& thePoints,
                                     std::vector<Standard_Real>& theSqDists)
  {
    Standard_Real U = theP1.Parameter(), V = theP2.Parameter();
    if (thePeriod1 != 0.0)
      U = ElCLib::InPeriod(U, theU1, theU1 + thePeriod1);
    if (thePeriod2 != 0.0)
      V = ElCLib::InPeriod(V, theV1, theV1 + thePeriod2);
    if (!(theU1 - theTol <= U && U <= theU2 + theTol && theV1 - theTol <= V && V <= theV2 + theTol))
      return Standard_False;
    theSqDists.push_back(theSqDist);
    thePoints.push_back(POnC(U, theP1.Value()));
    thePoints.push_back(POnC(V, theP2.Value()));
    return Standard_True;
  }

  // The squared distances between the ends of the two ranges: the largest
  // double where one of the two bounds is infinite.
  template <class Pnt>
  static void EndDistances(const Pnt& theP1f, const Pnt& theP1l, const Pnt& theP2f, const Pnt& theP2l,
                           const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
                           const Standard_Real theV2, Standard_Real& theD11, Standard_Real& theD12,
                           Standard_Real& theD21, Standard_Real& theD22)
  {
    const Standard_Boolean isInfU1 = Precision::IsInfinite(theU1), isInfU2 = Precision::IsInfinite(theU2);
    const Standard_Boolean isInfV1 = Precision::IsInfinite(theV1), isInfV2 = Precision::IsInfinite(theV2);
    theD11 = isInfU1 || isInfV1 ? RealLast() : theP1f.SquareDistance(theP2f);
    theD12 = isInfU1 || isInfV2 ? RealLast() : theP1f.SquareDistance(theP2l);
    theD21 = isInfU2 || isInfV1 ? RealLast() : theP1l.SquareDistance(theP2f);
    theD22 = isInfU2 || isInfV2 ? RealLast() : theP1l.SquareDistance(theP2l);
  }

  // The points at the ends of a range; an end at an infinite bound keeps
  // its previous value.
  template <class Curve, class Pnt>
  static void EndPoints(const Curve& theC, const Standard_Real theFirst, const Standard_Real theLast,
                        Pnt& thePf, Pnt& thePl)
  {
    if (!Precision::IsInfinite(theFirst))
      thePf = theC.Value(theFirst);
    if (!Precision::IsInfinite(theLast))
      thePl = theC.Value(theLast);
  }
};

#endif
