// The polynomial of one span of a B-spline or Bezier curve (points PoleT,
// gp_Pnt or gp_Pnt2d), kept by an evaluating object between calls.
//
// Hit(U) tells whether the cached span answers for U as it stands; Locate
// then brings U into the period, finds its span and builds the cache of
// that span.  Every evaluation goes through the cache, so that a parameter
// gets the same answer whatever was evaluated before.  The first and last
// spans of a non-periodic curve answer for the parameters beyond them, a
// Bezier curve's one span for every parameter, as the direct evaluators
// do.  The cache reads the curve's arrays when it is built; whoever changes
// them must Clear it.
//
// Only degrees up to MaxDegree() are cached: a span of higher degree costs
// many evaluations to build, and Locate leaves such curves to the direct
// evaluators (always, so that the answers still do not depend on history).
//
// The object is scratch state: a copy starts empty, and one object must not
// be used from two threads at once.
#ifndef BSplCLib_CurveCache_HeaderFile
#define BSplCLib_CurveCache_HeaderFile

#include <BSplCLib.hxx>
#include <BSplCLib_SpanBasis.hxx>

#include <limits>
#include <vector>

template <class PoleT, class VecT>
class BSplCLib_CurveCache
{
public:
  DEFINE_STANDARD_ALLOC

  typedef TCollection_Array1<PoleT> PoleArray;

  BSplCLib_CurveCache() {}
  BSplCLib_CurveCache(const BSplCLib_CurveCache&) {}
  BSplCLib_CurveCache& operator=(const BSplCLib_CurveCache&)
  {
    Clear();
    return *this;
  }

  static constexpr Standard_Integer MaxDegree() noexcept { return 3; }

  void Clear() noexcept { myValid = Standard_False; }

  Standard_Boolean Hit(const Standard_Real theU) const noexcept
  {
    return myValid && theU >= myLo && theU < myHi;
  }

  // See the header comment.  theFlatKnots, theDegree, thePeriodic, thePoles
  // and theWeights (null: not rational) are those of the B-spline; theU is
  // brought into the period.  False (a degree above MaxDegree(), or knots
  // that do not fit the degree) leaves the evaluation to the direct
  // evaluators.
  Standard_Boolean Locate(Standard_Real& theU, const Standard_Integer theDegree,
                          const Standard_Boolean thePeriodic, const TColStd_Array1OfReal& theFlatKnots,
                          const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights)
  {
    const Standard_Integer p = theDegree, aLen = theFlatKnots.Length();
    if (p < 0 || p > MaxDegree() || aLen < 2 * p + 2)
      return Standard_False; // left to the direct evaluator (which reports bad knots)
    const Standard_Real*   t   = theFlatKnots.begin();
    const Standard_Integer aLo = p, aHi = aLen - p - 2;
    if (thePeriodic)
    {
      BSplCLib_LocalBasis::ToPeriod(theU, t[aLo], t[aHi + 1]);
      if (Hit(theU))
        return Standard_True;
    }
    const Standard_Integer j = BSplCLib_SpanBasis::LocateSpan(t, aLo, aHi, theU);
    myDegree = p;
    myStart  = t[j];
    myLength = t[j + 1] - t[j];
    resize(theWeights != nullptr);
    PoleArray aPoles(myPoles.front(), 1, p + 1);
    if (theWeights != nullptr)
    {
      TColStd_Array1OfReal aWeights(myWeights.front(), 1, p + 1);
      BSplCLib::BuildCache(myStart, myLength, thePeriodic, p, theFlatKnots, thePoles, theWeights, aPoles, &aWeights);
    }
    else
      BSplCLib::BuildCache(myStart, myLength, thePeriodic, p, theFlatKnots, thePoles, nullptr, aPoles, nullptr);
    const Standard_Real anInf = std::numeric_limits<Standard_Real>::infinity();
    myLo                      = !thePeriodic && t[aLo] == t[j] ? -anInf : t[j];
    myHi                      = !thePeriodic && t[j + 1] == t[aHi + 1] ? anInf : t[j + 1];
    myValid                   = Standard_True;
    return Standard_True;
  }

  // The same for a Bezier curve (one span, on [0, 1]).
  Standard_Boolean LocateBezier(const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights)
  {
    const Standard_Integer p = thePoles.Length() - 1;
    if (p < 0 || p > MaxDegree())
      return Standard_False;
    myDegree = p;
    myStart  = 0.0;
    myLength = 1.0;
    resize(theWeights != nullptr);
    PoleArray aPoles(myPoles.front(), 1, p + 1);
    if (theWeights != nullptr)
    {
      TColStd_Array1OfReal aWeights(myWeights.front(), 1, p + 1);
      BSplCLib::PolesCoefficients(thePoles, theWeights, aPoles, &aWeights);
    }
    else
      BSplCLib::PolesCoefficients(thePoles, nullptr, aPoles, nullptr);
    myLo    = -std::numeric_limits<Standard_Real>::infinity();
    myHi    = std::numeric_limits<Standard_Real>::infinity();
    myValid = Standard_True;
    return Standard_True;
  }

  // Evaluation of the cached span (valid after Hit or Locate gave true).
  void D0(const Standard_Real U, PoleT& theP) const
  {
    const PoleArray aPoles(myPoles.front(), 1, myDegree + 1);
    if (myRational)
    {
      const TColStd_Array1OfReal aWeights(myWeights.front(), 1, myDegree + 1);
      BSplCLib::CacheD0(U, myDegree, myStart, myLength, aPoles, &aWeights, theP);
    }
    else
      BSplCLib::CacheD0(U, myDegree, myStart, myLength, aPoles, nullptr, theP);
  }
  void D1(const Standard_Real U, PoleT& theP, VecT& theV1) const
  {
    const PoleArray aPoles(myPoles.front(), 1, myDegree + 1);
    if (myRational)
    {
      const TColStd_Array1OfReal aWeights(myWeights.front(), 1, myDegree + 1);
      BSplCLib::CacheD1(U, myDegree, myStart, myLength, aPoles, &aWeights, theP, theV1);
    }
    else
      BSplCLib::CacheD1(U, myDegree, myStart, myLength, aPoles, nullptr, theP, theV1);
  }
  void D2(const Standard_Real U, PoleT& theP, VecT& theV1, VecT& theV2) const
  {
    const PoleArray aPoles(myPoles.front(), 1, myDegree + 1);
    if (myRational)
    {
      const TColStd_Array1OfReal aWeights(myWeights.front(), 1, myDegree + 1);
      BSplCLib::CacheD2(U, myDegree, myStart, myLength, aPoles, &aWeights, theP, theV1, theV2);
    }
    else
      BSplCLib::CacheD2(U, myDegree, myStart, myLength, aPoles, nullptr, theP, theV1, theV2);
  }
  void D3(const Standard_Real U, PoleT& theP, VecT& theV1, VecT& theV2, VecT& theV3) const
  {
    const PoleArray aPoles(myPoles.front(), 1, myDegree + 1);
    if (myRational)
    {
      const TColStd_Array1OfReal aWeights(myWeights.front(), 1, myDegree + 1);
      BSplCLib::CacheD3(U, myDegree, myStart, myLength, aPoles, &aWeights, theP, theV1, theV2, theV3);
    }
    else
      BSplCLib::CacheD3(U, myDegree, myStart, myLength, aPoles, nullptr, theP, theV1, theV2, theV3);
  }

private:
  void resize(const Standard_Boolean theRational)
  {
    myRational = theRational;
    myPoles.resize(static_cast<size_t>(myDegree) + 1);
    if (theRational)
      myWeights.resize(static_cast<size_t>(myDegree) + 1);
  }

  Standard_Boolean           myValid     = Standard_False;
  Standard_Boolean           myRational  = Standard_False;
  Standard_Integer           myDegree   = 0;
  Standard_Real              myStart     = 0.0, myLength = 1.0; // the cache parameter and span length
  Standard_Real              myLo = 0.0, myHi = 0.0;             // the parameters the cache answers for
  std::vector<PoleT>         myPoles;
  std::vector<Standard_Real> myWeights;
};

#endif
