// The polynomial of one patch (a span in each direction) of a B-spline or
// Bezier surface, kept by an evaluating object between calls.
//
// Hit(U, V) tells whether the cached patch answers for (U, V) as they
// stand; Locate then brings them into the periods, finds their spans (one
// search, whose spans serve the direct evaluation too) and builds the
// cache of that patch when it is likely to pay.  Building a patch costs
// several direct evaluations, so each call brings a weight (Weight(order):
// about what a direct evaluation of that order costs against the cached
// polynomial), and a patch is built only when the weight of the calls seen
// earns it (Worth()): the first patch asked after a Clear; a patch next to
// the cached one (each span the same or a neighbour, as a walk over the
// surface meets them) once the calls asked in the cached patch reach that
// weight and every call since its build was answered by it (a dense walk,
// whose next patch will serve as much: scattered parameters that happen
// to fall next to the cached patch are no walk); or the patch that the
// last refused Locate met, once the calls asked in it since reach that
// weight.
// Locate refuses the others and tells the spans it found, and the caller
// then evaluates the surface directly on them (BSplSLib::PatchD0 .., or
// the surface's own evaluators on given spans):
// scattered parameters, or a sparse grid that crosses a patch with a point
// or two, cost a direct evaluation each without a second span search,
// never a build.  A dense walk goes through the patches' polynomials,
// built the same way whenever they are built; the two roads agree to
// rounding.  Along a non-periodic direction the first and last spans
// answer for the parameters beyond them, a Bezier surface's one patch for
// every parameter, as the direct evaluators do.  The cache reads the
// surface's arrays when it is built; whoever changes them must Clear it.
//
// Only degrees up to MaxDegree() in both directions are cached: a patch of
// higher degree costs many evaluations to build, and Locate refuses every
// patch of such surfaces (still telling the spans it found).
//
// A walk that builds many patches (rows of a grid, each row crossing the
// patches its neighbour crossed) keeps the patches it built: after a number
// of builds since the last Clear, every patch built is also kept in one of
// a fixed number of slots (one per pair of span numbers, modulo that
// number), and a build of a patch still kept copies it instead of making
// it again.  A patch is made from the surface's arrays alone, so the copy
// holds the same numbers as a new build would: the roads and the bits are
// those of building every time.
//
// The object is scratch state: a copy starts empty, and one object must not
// be used from two threads at once.
#ifndef BSplSLib_PatchCache_HeaderFile
#define BSplSLib_PatchCache_HeaderFile

#include <BSplCLib_SpanBasis.hxx>
#include <BSplSLib.hxx>
#include <BSplSLib_CacheKernel.hxx>

#include <limits>
#include <memory>

class BSplSLib_PatchCache
{
  static constexpr Standard_Integer THE_MAX_DEGREE = 3;
  static constexpr Standard_Integer THE_ROOM       = (THE_MAX_DEGREE + 1) * (THE_MAX_DEGREE + 1);

public:
  DEFINE_STANDARD_ALLOC

  BSplSLib_PatchCache() {}
  BSplSLib_PatchCache(const BSplSLib_PatchCache&) {}
  BSplSLib_PatchCache& operator=(const BSplSLib_PatchCache&)
  {
    Clear();
    return *this;
  }

  static constexpr Standard_Integer MaxDegree() noexcept { return THE_MAX_DEGREE; }

  // The weight of a call of derivative order theOrder (0 .. 2), and the
  // weight of calls that earns a build (see the header comment): a direct
  // first or second derivative costs about half a build, a point a sixth.
  static constexpr Standard_Integer Weight(const Standard_Integer theOrder) noexcept
  {
    return theOrder <= 0 ? 1 : (theOrder == 1 ? 3 : 6);
  }
  static constexpr Standard_Integer Worth() noexcept { return 6; }

  void Clear() noexcept
  {
    myValid    = Standard_False;
    myULo = myVLo = std::numeric_limits<Standard_Real>::infinity();
    myUHi = myVHi = -std::numeric_limits<Standard_Real>::infinity();
    myUSpan    = -1;
    myVSpan    = -1;
    myRefusedU = -1;
    myRefusedV = -1;
    myServed   = 0;
    myAsked    = 0;
    myBuilds   = 0;
    if (myKept)
      for (Standard_Integer k = 0; k < THE_NB_KEPT; ++k)
        myKept[k].USpan = -1;
  }

  // One test of the four bounds together (scattered parameters fall on
  // either side of each bound at random: four branches would be guessed
  // wrong half the time).  The bounds of an empty cache hold no parameter.
  Standard_Boolean Hit(const Standard_Real U, const Standard_Real V) const noexcept
  {
    return (static_cast<int>(U >= myULo) & static_cast<int>(U < myUHi) & static_cast<int>(V >= myVLo)
            & static_cast<int>(V < myVHi))
           != 0;
  }

  // Hit, counting a call of weight theWeight as answered by the patch.
  BSPLCLIB_ALWAYS_INLINE Standard_Boolean Serves(const Standard_Real U, const Standard_Real V,
                                                 const Standard_Integer theWeight) noexcept
  {
    if (!Hit(U, V))
      return Standard_False;
    if (myServed < Worth())
      myServed += theWeight;
    return Standard_True;
  }

  // What Locate found for a call.
  enum Road
  {
    Cached,  // the cached patch answers (built by this call or before)
    Refused, // a direct evaluation on the spans RefusedU(), RefusedV()
    Unfit,   // knots that do not fit the degrees: the surface's own evaluator reports it
    Earned   // (Settle alone) the calls earned the patch's build: Admit decides
  };

  // See the header comment; theWeight is that of the call (Weight()), the
  // arguments after it those of the B-spline surface (weights null when
  // not rational), and U, V are brought into the periods.
  BSPLCLIB_ALWAYS_INLINE Road Locate(Standard_Real& U, Standard_Real& V, const Standard_Integer theWeight,
                                     const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                                     const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic,
                                     const TColStd_Array1OfReal& theUFlatKnots,
                                     const TColStd_Array1OfReal& theVFlatKnots, const TColgp_Array2OfPnt& thePoles,
                                     const TColStd_Array2OfReal* theWeights)
  {
    Dir aU, aV;
    if (!aU.Init(U, theUDegree, theUPeriodic, theUFlatKnots, myUScale)
        || !aV.Init(V, theVDegree, theVPeriodic, theVFlatKnots, myVScale))
      return Unfit;
    auto aDirs = [&aU, &aV](Dir& theU, Dir& theV) {
      theU = aU;
      theV = aV;
    };
    return locate(aU.j, aV.j, aDirs, U, V, theWeight, theUDegree, theVDegree, theUPeriodic, theVPeriodic,
                  theUFlatKnots, theVFlatKnots, thePoles, theWeights);
  }

  // Locate for a caller that found the spans itself by the same search:
  // theUSpan and theVSpan the zero-based flat indices of the spans of U and
  // V, which it brought into the periods; the knots fit the degrees.
  BSPLCLIB_ALWAYS_INLINE Road LocateOnSpans(const Standard_Real U, const Standard_Real V,
                                            const Standard_Integer theUSpan, const Standard_Integer theVSpan,
                                            const Standard_Integer theWeight, const Standard_Integer theUDegree,
                                            const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                            const Standard_Boolean      theVPeriodic,
                                            const TColStd_Array1OfReal& theUFlatKnots,
                                            const TColStd_Array1OfReal& theVFlatKnots,
                                            const TColgp_Array2OfPnt&   thePoles,
                                            const TColStd_Array2OfReal* theWeights)
  {
    const Road aRoad = Settle(U, V, theUSpan, theVSpan, theWeight, theUDegree <= MaxDegree() && theVDegree <= MaxDegree(),
                              theUPeriodic || theVPeriodic);
    if (aRoad != Earned)
      return aRoad;
    return Admit(theUSpan, theVSpan, theUDegree, theVDegree, theUPeriodic, theVPeriodic, theUFlatKnots,
                 theVFlatKnots, thePoles, theWeights);
  }

  // LocateOnSpans in two steps, for a caller that keeps the surface's arrays
  // out of the frequent roads: Settle decides from the spans alone (thePatchable
  // the degrees at most MaxDegree(), thePeriodic a periodic direction) and
  // gives Cached, Refused or Earned; after Earned, Admit with the arrays of
  // the surface builds the patch (Cached) or refuses a neighbour that is not
  // next to the cached patch (Refused).
  BSPLCLIB_ALWAYS_INLINE Road Settle(const Standard_Real U, const Standard_Real V, const Standard_Integer theUSpan,
                                     const Standard_Integer theVSpan, const Standard_Integer theWeight,
                                     const Standard_Boolean thePatchable, const Standard_Boolean thePeriodic) noexcept
  {
    if (thePeriodic && Serves(U, V, theWeight))
      return Cached; // a parameter a period away from the cached patch
    if (!thePatchable)
      return refuse(theUSpan, theVSpan, theWeight);
    // The weight the patch built has answered (the calls asked in it so
    // far), and whether it must be next to the cached patch.
    Standard_Integer aEarned = theWeight;
    Standard_Boolean aNext   = Standard_False;
    if (myValid)
    {
      if (theUSpan == myRefusedU && theVSpan == myRefusedV)
      {
        myAsked += theWeight;
        if (myAsked < Worth())
          return Refused;
        aEarned = myAsked;
      }
      else if (myRefusedU >= 0 || myServed < Worth())
        return refuse(theUSpan, theVSpan, theWeight);
      else
        aNext = Standard_True; // a patch next to the cached one after a dense walk in it
    }
    myEarned = aEarned;
    myNext   = aNext;
    return Earned;
  }
  Road Admit(const Standard_Integer theUSpan, const Standard_Integer theVSpan, const Standard_Integer theUDegree,
             const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
             const Standard_Boolean theVPeriodic, const TColStd_Array1OfReal& theUFlatKnots,
             const TColStd_Array1OfReal& theVFlatKnots, const TColgp_Array2OfPnt& thePoles,
             const TColStd_Array2OfReal* theWeights)
  {
    Dir aU, aV;
    aU.Given(theUSpan, theUDegree, theUFlatKnots);
    aV.Given(theVSpan, theVDegree, theVFlatKnots);
    return admit(aU, aV, theUDegree, theVDegree, theUPeriodic, theVPeriodic, theUFlatKnots, theVFlatKnots,
                 thePoles, theWeights);
  }

  // After a Locate that gave Refused: the zero-based flat indices of the
  // spans of the patch refused, for a direct evaluation on them at the
  // parameters Locate brought into the periods.
  Standard_Integer RefusedU() const noexcept { return myRefusedU; }
  Standard_Integer RefusedV() const noexcept { return myRefusedV; }

private:
  struct Dir;

  // The road of a call whose spans theUSpan, theVSpan were found (U and V
  // in the periods), theDirs(aU, aV) setting the directions of those spans
  // for the rare roads that need more than their indices: see the header
  // comment.
  template <class Dirs>
  BSPLCLIB_ALWAYS_INLINE Road locate(const Standard_Integer theUSpan, const Standard_Integer theVSpan,
                                     const Dirs& theDirs, const Standard_Real U, const Standard_Real V,
                                     const Standard_Integer theWeight, const Standard_Integer theUDegree,
                                     const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                     const Standard_Boolean theVPeriodic, const TColStd_Array1OfReal& theUFlatKnots,
                                     const TColStd_Array1OfReal& theVFlatKnots, const TColgp_Array2OfPnt& thePoles,
                                     const TColStd_Array2OfReal* theWeights)
  {
    const Road aRoad = Settle(U, V, theUSpan, theVSpan, theWeight,
                              theUDegree <= MaxDegree() && theVDegree <= MaxDegree(), theUPeriodic || theVPeriodic);
    if (aRoad != Earned)
      return aRoad;
    Dir aU, aV;
    theDirs(aU, aV);
    return admit(aU, aV, theUDegree, theVDegree, theUPeriodic, theVPeriodic, theUFlatKnots, theVFlatKnots,
                 thePoles, theWeights);
  }

  // Admit on the directions of the spans.
  Standard_EXPORT Road admit(const Dir& theU, const Dir& theV, const Standard_Integer theUDegree,
                             const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                             const Standard_Boolean theVPeriodic, const TColStd_Array1OfReal& theUFlatKnots,
                             const TColStd_Array1OfReal& theVFlatKnots, const TColgp_Array2OfPnt& thePoles,
                             const TColStd_Array2OfReal* theWeights);

public:

  // The same for a Bezier surface (one patch on [0, 1] x [0, 1]).
  Standard_Boolean LocateBezier(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights)
  {
    const Standard_Integer p = thePoles.ColLength() - 1, q = thePoles.RowLength() - 1;
    if (p < 0 || q < 0 || p > MaxDegree() || q > MaxDegree())
      return Standard_False;
    myUDegree = p;
    myVDegree = q;
    myUStart = myVStart = 0.0;
    myULength = myVLength = 1.0;
    myULo = myVLo = -std::numeric_limits<Standard_Real>::infinity();
    myUHi = myVHi = std::numeric_limits<Standard_Real>::infinity();
    // The flat knots of the Bezier patch: 0 and 1 each repeated degree + 1 times.
    Standard_Real aKnots[4 * (THE_MAX_DEGREE + 1)];
    for (Standard_Integer i = 0; i <= p; ++i)
    {
      aKnots[i]         = 0.0;
      aKnots[p + 1 + i] = 1.0;
    }
    for (Standard_Integer i = 0; i <= q; ++i)
    {
      aKnots[2 * p + 2 + i]     = 0.0;
      aKnots[2 * p + 3 + q + i] = 1.0;
    }
    const TColStd_Array1OfReal aUFlat(aKnots[0], 1, 2 * p + 2), aVFlat(aKnots[2 * p + 2], 1, 2 * q + 2);
    myRational = theWeights != nullptr;
    TColgp_Array2OfPnt aPoles(myPoles[0], 1, p + 1, 1, q + 1);
    if (theWeights != nullptr)
    {
      TColStd_Array2OfReal aWeights(myWeights[0], 1, p + 1, 1, q + 1);
      BSplSLib::BuildCache(0.0, 0.0, 1.0, 1.0, Standard_False, Standard_False, p, q, 0, 0, aUFlat, aVFlat, thePoles,
                           theWeights, aPoles, &aWeights);
    }
    else
      BSplSLib::BuildCache(0.0, 0.0, 1.0, 1.0, Standard_False, Standard_False, p, q, 0, 0, aUFlat, aVFlat, thePoles,
                           nullptr, aPoles, nullptr);
    layOutBicubic();
    myValid = Standard_True;
    return Standard_True;
  }

  // Evaluation of the cached patch (valid after Hit gave true or Locate Cached).
  // D0 inline, by the kernel of BSplSLib::CacheD0.
  void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
  {
    Standard_Real aH[4];
    BSplSLib_CacheKernel::Scaled<0>(U, V, myUDegree, myVDegree, myUStart, myVStart, myULength, myVLength,
                                    myPoles, myVDegree + 1, myRational ? myWeights : nullptr,
                                    myVDegree + 1, aH);
    theP.SetCoord(aH[0], aH[1], aH[2]);
  }
  // D1 inline by the kernel's bicubic road for a polynomial bicubic patch
  // (the same bits as BSplSLib::CacheD1).
  void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
  {
    if (myBicubic)
    {
      Standard_Real aP[3], aDU[3], aDV[3];
      BSplSLib_CacheKernel::BicubicD1(U, V, myUStart, myVStart, myULength, myVLength, myByCoord, aP, aDU, aDV);
      theP.SetCoord(aP[0], aP[1], aP[2]);
      theD1U.SetCoord(aDU[0], aDU[1], aDU[2]);
      theD1V.SetCoord(aDV[0], aDV[1], aDV[2]);
      return;
    }
    const TColgp_Array2OfPnt aPoles(myPoles[0], 1, myUDegree + 1, 1, myVDegree + 1);
    if (myRational)
    {
      const TColStd_Array2OfReal aWeights(myWeights[0], 1, myUDegree + 1, 1, myVDegree + 1);
      BSplSLib::CacheD1(U, V, myUDegree, myVDegree, myUStart, myVStart, myULength, myVLength, aPoles, &aWeights,
                        theP, theD1U, theD1V);
    }
    else
      BSplSLib::CacheD1(U, V, myUDegree, myVDegree, myUStart, myVStart, myULength, myVLength, aPoles, nullptr,
                        theP, theD1U, theD1V);
  }
  void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
          gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
  {
    const TColgp_Array2OfPnt aPoles(myPoles[0], 1, myUDegree + 1, 1, myVDegree + 1);
    if (myRational)
    {
      const TColStd_Array2OfReal aWeights(myWeights[0], 1, myUDegree + 1, 1, myVDegree + 1);
      BSplSLib::CacheD2(U, V, myUDegree, myVDegree, myUStart, myVStart, myULength, myVLength, aPoles, &aWeights,
                        theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
    }
    else
      BSplSLib::CacheD2(U, V, myUDegree, myVDegree, myUStart, myVStart, myULength, myVLength, aPoles, nullptr,
                        theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
  }

private:
  // The guess of the span search in one direction: the spans per unit of
  // parameter of flat knots theT over [theT[lo], theT[hi + 1]).
  struct Scale
  {
    const Standard_Real* t  = nullptr;
    Standard_Integer     hi = -1;
    Standard_Real        first = 0.0, perLength = 0.0;

    void Take(const Standard_Real* theT, const Standard_Integer theLo, const Standard_Integer theHi) noexcept
    {
      t         = theT;
      hi        = theHi;
      first     = theT[theLo];
      perLength = (theHi - theLo + 1) / (theT[theHi + 1] - first);
    }
  };

  // One direction of a Locate: the parameter brought into the period and
  // the zero-based flat index of its span.
  struct Dir
  {
    // Set by Init or Given.
    const Standard_Real* t;
    Standard_Integer     j;
    Standard_Integer     aLo, aHi;

    // The span of the direct evaluators' search (BSplCLib_SpanBasis::
    // FindSpan: a guess from the spans' mean length, checked, else a binary
    // search), so that a direct evaluation on the spans found gives their
    // bits.  theScale keeps the guess's scale between calls: it is taken
    // again for other knots (another array or another range), and a scale
    // that no longer fits knots changed in place costs a binary search,
    // never another span.
    BSPLCLIB_ALWAYS_INLINE Standard_Boolean Init(Standard_Real& U, const Standard_Integer p,
                                                 const Standard_Boolean      thePeriodic,
                                                 const TColStd_Array1OfReal& theFlat, Scale& theScale)
    {
      const Standard_Integer aLen = theFlat.Length();
      if (p < 0 || p > BSplCLib_SpanBasis::MaxDegree || aLen < 2 * p + 2)
        return Standard_False;
      t   = theFlat.begin();
      aLo = p;
      aHi = aLen - p - 2;
      if (thePeriodic)
        BSplCLib_LocalBasis::ToPeriod(U, t[aLo], t[aHi + 1]);
      const Standard_Integer aNb = aHi - aLo + 1;
      if (aNb <= 4)
      {
        j = BSplCLib_SpanBasis::FindSpan(t, aLo, aHi, U);
        return Standard_True;
      }
      if (theScale.t != t || theScale.hi != aHi)
        theScale.Take(t, aLo, aHi);
      const Standard_Real aK = (U - theScale.first) * theScale.perLength;
      if (aK >= 0.0 && aK < aNb)
      {
        j = aLo + static_cast<Standard_Integer>(aK);
        if (t[j] <= U && U < t[j + 1])
          return Standard_True;
      }
      j = BSplCLib_SpanBasis::LocateSpan(t, aLo, aHi, U);
      return Standard_True;
    }
    // The span theJ of flat knots that fit degree p.
    void Given(const Standard_Integer theJ, const Standard_Integer p, const TColStd_Array1OfReal& theFlat) noexcept
    {
      t   = theFlat.begin();
      j   = theJ;
      aLo = p;
      aHi = theFlat.Length() - p - 2;
    }
    // True when the span found is theK or shares an end with it.
    Standard_Boolean Near(const Standard_Integer theK, const Standard_Boolean thePeriodic) const noexcept
    {
      return j == theK || BSplCLib_SpanBasis::Adjacent(t, j, theK, aLo, aHi, thePeriodic);
    }
    void Bounds(const Standard_Boolean thePeriodic, Standard_Real& theStart, Standard_Real& theLength,
                Standard_Real& theLo, Standard_Real& theHi) const
    {
      const Standard_Real anInf = std::numeric_limits<Standard_Real>::infinity();
      theStart                  = t[j];
      theLength                 = t[j + 1] - t[j];
      theLo                     = !thePeriodic && t[aLo] == t[j] ? -anInf : t[j];
      theHi                     = !thePeriodic && t[j + 1] == t[aHi + 1] ? anInf : t[j + 1];
    }
  };

  Road refuse(const Standard_Integer theUSpan, const Standard_Integer theVSpan,
              const Standard_Integer theWeight) noexcept
  {
    myRefusedU = theUSpan;
    myRefusedV = theVSpan;
    myAsked    = theWeight;
    return Refused;
  }

  // Builds the patch of the spans of theU and theV (out of line: the
  // rare road, kept out of the callers' fast ones).
  Standard_EXPORT void build(const Dir& theU, const Dir& theV, const Standard_Integer theServed,
                             const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                             const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic,
                             const TColStd_Array1OfReal& theUFlatKnots, const TColStd_Array1OfReal& theVFlatKnots,
                             const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights);

  // A patch built, as build() leaves it (USpan -1: none).
  struct Kept
  {
    Standard_Integer USpan = -1, VSpan = -1;
    Standard_Boolean Bicubic = Standard_False;
    Standard_Real    UStart, ULength, VStart, VLength, ULo, UHi, VLo, VHi;
    // A polynomial bicubic patch by coordinate (its poles are the same
    // numbers in another order), any other its poles then its weights.
    Standard_Real    Data[4 * THE_ROOM];
  };
  // The slots of the patches kept, and the builds since Clear after which
  // patches are kept (fewer builds cost less than the slots' room).
  static constexpr Standard_Integer THE_NB_KEPT      = 128;
  static constexpr Standard_Integer THE_KEEP_AFTER   = 32;
  static Standard_Integer keptSlot(const Standard_Integer theUSpan, const Standard_Integer theVSpan) noexcept
  {
    return (theUSpan * 37 + theVSpan) & (THE_NB_KEPT - 1);
  }
  // The patch of spans theUSpan, theVSpan from its slot (false: not kept).
  Standard_EXPORT Standard_Boolean restore(const Standard_Integer theUSpan, const Standard_Integer theVSpan) noexcept;
  // The patch just built into its slot (the slots made first when due).
  Standard_EXPORT void keep() noexcept;

  // The coefficients of a polynomial bicubic patch by coordinate, for D1.
  void layOutBicubic() noexcept
  {
    myBicubic = !myRational && myUDegree == 3 && myVDegree == 3;
    if (myBicubic)
      BSplSLib_CacheKernel::ByCoordinate(myPoles, 4, myByCoord);
  }

  Standard_Boolean           myValid    = Standard_False;
  Standard_Boolean           myRational = Standard_False;
  Standard_Boolean           myBicubic  = Standard_False;
  Standard_Integer           myUDegree = 0, myVDegree = 0;
  // Zero-based flat indices of the spans of the last patch built.
  Standard_Integer           myUSpan = -1, myVSpan = -1;
  // The spans of the last Locate refused (-1: none).
  Standard_Integer           myRefusedU = -1, myRefusedV = -1;
  // The weight of the calls asked in the patch built (those that earned its
  // build included, counted up to Worth()), and of those asked in the patch
  // refused since it was refused.
  Standard_Integer           myServed = 0, myAsked = 0;
  // What Settle found for Admit: the weight a build would count as
  // answered, and whether the patch is a neighbour of the cached one.
  Standard_Integer           myEarned = 0;
  Standard_Boolean           myNext   = Standard_False;
  // The span searches' guesses, kept across Clear (they depend on the knots
  // alone, and are checked).
  Scale                      myUScale, myVScale;
  Standard_Real              myUStart = 0.0, myULength = 1.0, myVStart = 0.0, myVLength = 1.0;
  // The box that the cached patch answers (empty without one).
  Standard_Real              myULo = std::numeric_limits<Standard_Real>::infinity();
  Standard_Real              myUHi = -std::numeric_limits<Standard_Real>::infinity();
  Standard_Real              myVLo = std::numeric_limits<Standard_Real>::infinity();
  Standard_Real              myVHi = -std::numeric_limits<Standard_Real>::infinity();
  // The coefficients of the patch, rows of myVDegree + 1.
  gp_Pnt                     myPoles[THE_ROOM];
  Standard_Real              myWeights[THE_ROOM];
  Standard_Real              myByCoord[48];
  // Builds since Clear, and the patches kept (see the header comment).
  Standard_Integer           myBuilds = 0;
  std::unique_ptr<Kept[]>    myKept;
};

#endif
