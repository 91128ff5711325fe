// The reading of IGES B-spline knot sequences shared by the curve and
// surface translations.
//
// Spacing(x): the distance from x to the next representable double away
// from zero.
//
// Distinct(first, count, knot, atPrevious, knots, mults): the flat knots
// knot(first) .. knot(first + count - 1) as distinct knots with their
// multiplicities; a knot within the spacing of its neighbour (of the knot
// itself, or of the one before it when atPrevious) joins it.
//
// Clamp(degree, mults, nbPoles, deletions): multiplicities above degree + 1
// at the ends or degree inside are lowered to those bounds; each unit
// removed drops one pole (nbPoles decreases) whose index, counted in the
// unclamped sequence, is appended to deletions.  Answers the number of
// knots that were lowered.
//
// Remaining(nbPoles, deletions): the pole indices 1 .. nbPoles without the
// deleted ones, in order (indices outside the list are ignored).
#ifndef IGESToBRep_SplineKnots_HeaderFile
#define IGESToBRep_SplineKnots_HeaderFile

#include <Standard.hxx>

#include <cmath>
#include <vector>

class IGESToBRep_SplineKnots
{
public:
  Standard_EXPORT static Standard_Real Spacing(const Standard_Real theX);

  template <class TheKnot>
  static void Distinct(const Standard_Integer theFirst, const Standard_Integer theCount, const TheKnot& theKnot,
                       const Standard_Boolean theAtPrevious, std::vector<Standard_Real>& theKnots,
                       std::vector<Standard_Integer>& theMults)
  {
    theKnots.assign(1, theKnot(theFirst));
    theMults.assign(1, 1);
    for (Standard_Integer i = theFirst + 1; i < theFirst + theCount; ++i)
    {
      const Standard_Real aPrev = theKnot(i - 1), aCur = theKnot(i);
      if (std::abs(aCur - aPrev) <= Spacing(theAtPrevious ? aPrev : aCur))
        ++theMults.back();
      else
      {
        theKnots.push_back(aCur);
        theMults.push_back(1);
      }
    }
  }

  Standard_EXPORT static Standard_Integer Clamp(const Standard_Integer         theDegree,
                                                std::vector<Standard_Integer>& theMults,
                                                Standard_Integer&              theNbPoles,
                                                std::vector<Standard_Integer>& theDeletions);

  Standard_EXPORT static std::vector<Standard_Integer> Remaining(const Standard_Integer               theNbPoles,
                                                                 const std::vector<Standard_Integer>& theDeletions);
};

#endif
