// The walk over the knots of surfaces and parameter curves: the values of
// a parameter where the area element, or a curve, may lose its
// smoothness, repeated over the periods of a periodic one, and the walk of
// a range piece by piece between them.
//
// A periodic direction's knots are repeated on every period the range
// covers: a strip that winds many times round the surface has its knots
// on every turn, at a cost linear in its turns, up to MaxKnots (a range
// beyond counting, a loop of 1e300, gets none).
#ifndef BRepGProp_Knots_HeaderFile
#define BRepGProp_Knots_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

class BRepGProp_Knots
{
public:
  DEFINE_STANDARD_ALLOC

  static constexpr long MaxKnots = 1L << 20;

  // The values of u (theIsU) or v within (theLow, theHigh) where theS's
  // area element may lose its smoothness along that parameter, ascending
  // and distinct: the knots of a B-spline surface (or of the B-spline
  // curve an extrusion sweeps along u, a revolution turns along v),
  // through trims and offsets (of the surface and of the swept curve).
  Standard_EXPORT static void OfSurface(const Geom_Surface* theS, const bool theIsU, const double theLow,
                                        const double theHigh, std::vector<double>& theBreaks);

  // The knots of a parameter curve within (theLow, theHigh), through
  // trimmed and offset curves, appended (not sorted).
  Standard_EXPORT static void OfCurve(const Geom2d_Curve* theC, const double theLow, const double theHigh,
                                      std::vector<double>& theKnots);
  Standard_EXPORT static void OfCurve(const Geom_Curve* theC, const double theLow, const double theHigh,
                                      std::vector<double>& theKnots);

  // The theNb knots theKnot(1..theNb) within (theLow, theHigh), repeated
  // over the periods of a periodic knot vector, appended to theOut.
  template <class Knot>
  static void Append(const int theNb, const Knot& theKnot, const bool isPeriodic, const double theLow,
                     const double theHigh, std::vector<double>& theOut)
  {
    if (theNb < 2)
      return;
    const double aPeriod = isPeriodic ? theKnot(theNb) - theKnot(1) : 0.0;
    double       aFrom = 0.0, aTo = 0.0;
    if (aPeriod > 0.0)
    {
      aFrom = std::floor((theLow - theKnot(theNb)) / aPeriod);
      aTo   = std::ceil((theHigh - theKnot(1)) / aPeriod);
      if (!((aTo - aFrom + 1.0) * theNb <= double(MaxKnots)))
        return;
    }
    for (double k = aFrom; k <= aTo; k += 1.0)
      for (int i = 1; i <= theNb; ++i)
      {
        const double t = theKnot(i) + k * aPeriod;
        if (t > theLow && t < theHigh)
          theOut.push_back(t);
      }
  }

  // Calls theF(k, from, to) for each piece of [theLow, theHigh] between
  // the ascending theBreaks, k the number of breaks at or below the
  // piece's start (the span of theBreaks it lies in).
  template <class F>
  static void Walk(const double theLow, const double theHigh, const std::vector<double>& theBreaks, const F& theF)
  {
    if (!(theLow < theHigh))
      return;
    std::size_t k =
      static_cast<std::size_t>(std::upper_bound(theBreaks.begin(), theBreaks.end(), theLow) - theBreaks.begin());
    for (double aFrom = theLow;; ++k)
    {
      const double anEnd = k < theBreaks.size() && theBreaks[k] < theHigh ? theBreaks[k] : theHigh;
      theF(k, aFrom, anEnd);
      if (!(anEnd < theHigh))
        break;
      aFrom = anEnd;
    }
  }

  // The geometry theG through the trims (Trimmed) and offsets (Offset) it
  // is made of, theBasis(g) the geometry each is made of: the one whose
  // knots it keeps.
  template <class Trimmed, class Offset, class Geometry, class Basis>
  static const Geometry* Underlying(const Geometry* theG, const Basis& theBasis)
  {
    for (;;)
    {
      if (const Trimmed* aT = dynamic_cast<const Trimmed*>(theG))
        theG = theBasis(*aT);
      else if (const Offset* anO = dynamic_cast<const Offset*>(theG))
        theG = theBasis(*anO);
      else
        return theG;
    }
  }
};

#endif
