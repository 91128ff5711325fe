// The body of the axis-aligned boxes of the plane (N = 2, Bnd_Box2d) and of
// space (N = 3, Bnd_Box), written once over the number of axes.  The box
// classes derive from it and give it the signatures of their dimension.
//
// A box is void (it holds nothing), whole (every side open), or a block
// [min(1), max(1)] x ... x [min(N), max(N)] some of whose sides may be open
// (pushed to infinity).  A box also carries a gap: a margin around what was
// added, kept apart from the bounds.  The bounds read by get, the IsOut
// tests and SquareExtent are widened by the gap; Enlarge keeps the larger of
// the current gap and the one asked for, and does not fill a void box (the
// gap is kept for what is added later).  Opening a side, adding a
// direction, a point or a non-void box makes a box non-void; an axis with
// no finite content holds nothing unless both its sides are open.
//
// An open side reads as -Precision::Infinite() or +Precision::Infinite()
// (2e100), an axis without content (void box) as the empty range
// [+Infinite, -Infinite].  A component of a direction counts (and opens a
// side) when its magnitude exceeds Precision::Angular() times the
// direction's length.
#ifndef Bnd_BoxCore_HeaderFile
#define Bnd_BoxCore_HeaderFile

#include <Precision.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_TrsfForm.hxx>

#include <utility>

template <Standard_Integer N>
class Bnd_BoxCore
{
public:
  DEFINE_STANDARD_ALLOC

  // The box holding nothing; the gap is reset to 0.
  void SetVoid() noexcept
  {
    for (Standard_Integer i = 0; i < N; ++i)
    {
      myMin[i] = RealLast();
      myMax[i] = RealFirst();
    }
    myGap   = 0.0;
    myFlags = VoidMask;
  }

  // Every side open; the gap is kept.
  void SetWhole() noexcept { myFlags = WholeMask; }

  Standard_Boolean IsVoid() const noexcept { return (myFlags & VoidMask) != 0; }
  Standard_Boolean IsWhole() const noexcept { return (myFlags & WholeMask) == WholeMask; }

  Standard_Real GetGap() const noexcept { return myGap; }

  // Whether the box is a plain block: neither void nor open on any side.
  // Its bounds as added (before the gap) then say all there is of it, for
  // the tests that read many boxes and would rather not branch on flags.
  Standard_Boolean IsPlain() const noexcept { return myFlags == 0; }
  const Standard_Real* AddedMin() const noexcept { return myMin; }
  const Standard_Real* AddedMax() const noexcept { return myMax; }

  // The gap becomes |theTol|.
  void SetGap(const Standard_Real theTol) noexcept { myGap = Abs(theTol); }

  // The gap becomes the larger of the current gap and |theTol|; afterwards
  // every side lies at least |theTol| beyond what was added.  A void box
  // stays void and keeps the gap for what is added later.
  void Enlarge(const Standard_Real theTol) noexcept
  {
    const Standard_Real aTol = Abs(theTol);
    if (aTol > myGap)
      myGap = aTol;
  }

  // The squared length of the diagonal of the widened box; 0 for a void
  // box.
  Standard_Real SquareExtent() const noexcept
  {
    if (IsVoid())
      return 0.0;
    Standard_Real aLo[N], aHi[N];
    get(aLo, aHi);
    Standard_Real aSum = 0.0;
    for (Standard_Integer i = 0; i < N; ++i)
    {
      const Standard_Real aD = aHi[i] > aLo[i] ? aHi[i] - aLo[i] : 0.0;
      aSum += aD * aD;
    }
    return aSum;
  }

protected:
  static constexpr unsigned VoidMask  = 0x01;
  static constexpr unsigned WholeMask = (1u << (2 * N + 1)) - 2u;
  // The flags of the open sides of axis theI (0 .. N - 1).
  static constexpr unsigned MinMask(const Standard_Integer theI) noexcept { return 0x02u << (2 * theI); }
  static constexpr unsigned MaxMask(const Standard_Integer theI) noexcept { return 0x04u << (2 * theI); }

  // A void box with no gap.
  Bnd_BoxCore() noexcept { SetVoid(); }

  // Grows the box to contain the block [theMin, theMax]; a block with a
  // minimum above its maximum holds nothing and changes nothing.
  void update(const Standard_Real (&theMin)[N], const Standard_Real (&theMax)[N]) noexcept
  {
    if (anyAxis([&](const Standard_Integer i) { return theMin[i] > theMax[i]; }))
      return;
    myFlags &= ~VoidMask;
    eachAxis([&](const Standard_Integer i) {
      if (theMin[i] < myMin[i])
        myMin[i] = theMin[i];
    });
    eachAxis([&](const Standard_Integer i) {
      if (theMax[i] > myMax[i])
        myMax[i] = theMax[i];
    });
  }

  // The bounds widened by the gap.
  void get(Standard_Real (&theLo)[N], Standard_Real (&theHi)[N]) const noexcept
  {
    eachAxis([&](const Standard_Integer i) {
      const Standard_Boolean isEmpty = IsVoid() || myMin[i] > myMax[i];
      if (myFlags & MinMask(i))
        theLo[i] = -Precision::Infinite();
      else
        theLo[i] = isEmpty ? Precision::Infinite() : myMin[i] - myGap;
      if (myFlags & MaxMask(i))
        theHi[i] = Precision::Infinite();
      else
        theHi[i] = isEmpty ? -Precision::Infinite() : myMax[i] + myGap;
    });
  }

  // Makes the sides of theMask unbounded (and the box non-void).
  void open(const unsigned theMask) noexcept
  {
    myFlags |= theMask;
    myFlags &= ~VoidMask;
  }

  Standard_Boolean isOpen(const unsigned theMask) const noexcept { return (myFlags & theMask) != 0; }

  // Opens the sides that a half-line along the direction theD reaches.
  void addDirection(const Standard_Real (&theD)[N]) noexcept
  {
    for (Standard_Integer i = 0; i < N; ++i)
      if (isComponent(theD[i], 1.0))
        open(theD[i] > 0.0 ? MaxMask(i) : MinMask(i));
  }

  // Grows the box to contain theOther: bounds, open sides and the larger
  // gap.  A void box adds nothing.
  void add(const Bnd_BoxCore& theOther) noexcept
  {
    if (theOther.IsVoid())
      return;
    // Axis by axis, so that an axis of theOther without content adds nothing.
    for (Standard_Integer i = 0; i < N; ++i)
    {
      if (theOther.myMin[i] < myMin[i])
        myMin[i] = theOther.myMin[i];
      if (theOther.myMax[i] > myMax[i])
        myMax[i] = theOther.myMax[i];
    }
    myFlags |= (theOther.myFlags & WholeMask);
    myFlags &= ~VoidMask;
    Enlarge(theOther.myGap);
  }

  // True when the point theP lies outside the box widened by its gap.  Every
  // point is out of a void box.
  Standard_Boolean isOut(const Standard_Real (&theP)[N]) const noexcept
  {
    if (IsVoid())
      return Standard_True;
    return anyAxis([&](const Standard_Integer i) {
      return (!(myFlags & MinMask(i)) && theP[i] < myMin[i] - myGap)
          || (!(myFlags & MaxMask(i)) && theP[i] > myMax[i] + myGap);
    });
  }

  // True when the two boxes, each widened by its own gap, do not meet.  A
  // void box is out of every box.
  Standard_Boolean isOut(const Bnd_BoxCore& theOther) const noexcept
  {
    if (IsVoid() || theOther.IsVoid())
      return Standard_True;
    return anyAxis([&](const Standard_Integer i) { return apartOnAxis(theOther, i); });
  }

  // Writes into theRes (a copy of this box) the box of the image of this box
  // by theT: it holds the images of all the points of this box widened by
  // its gap, and its own gap is the gap scaled by |scale factor|.  Open
  // sides follow the images of their directions.
  template <class Trsf>
  void transform(const Trsf& theT, Bnd_BoxCore& theRes) const
  {
    if (IsVoid() || IsWhole() || theT.Form() == gp_Identity)
      return;

    // The finite core of the box: an axis without content holds nothing
    // unless it is open on both sides, in which case any point of it will do.
    Standard_Real aLo[N], aHi[N];
    for (Standard_Integer i = 0; i < N; ++i)
    {
      if (myMin[i] <= myMax[i])
      {
        aLo[i] = myMin[i];
        aHi[i] = myMax[i];
      }
      else if ((myFlags & MinMask(i)) && (myFlags & MaxMask(i)))
      {
        aLo[i] = aHi[i] = 0.0;
      }
      else
      {
        theRes.SetVoid();
        return;
      }
    }

    const auto&         aM     = theT.HVectorialPart();
    const Standard_Real aScale = theT.ScaleFactor();
    const Standard_Real anAbsS = Abs(aScale);
    const auto&         aLoc   = theT.TranslationPart();

    Standard_Real aNewLo[N], aNewHi[N];
    for (Standard_Integer r = 0; r < N; ++r)
    {
      // Image of the centre plus the half extents through |s M|.
      Standard_Real aCentre = aLoc.Coord(r + 1);
      Standard_Real aHalf   = 0.0;
      Standard_Real aRowSum = 0.0;
      for (Standard_Integer c = 0; c < N; ++c)
      {
        const Standard_Real aA = aScale * aM.Value(r + 1, c + 1);
        aCentre += aA * 0.5 * (aLo[c] + aHi[c]);
        aHalf += Abs(aA) * 0.5 * (aHi[c] - aLo[c]);
        aRowSum += Abs(aM.Value(r + 1, c + 1));
      }
      // The widened box maps into the image of the core widened by
      // |s| gap (sum of |M(r, c)|); that excess over the new gap goes into
      // the bounds.
      const Standard_Real anExtra = anAbsS * myGap * (aRowSum - 1.0);
      if (anExtra > 0.0)
        aHalf += anExtra;
      aNewLo[r] = aCentre - aHalf;
      aNewHi[r] = aCentre + aHalf;
    }
    theRes.SetVoid();
    theRes.update(aNewLo, aNewHi);
    theRes.SetGap(anAbsS * myGap);

    // Open sides follow the images of their directions +-e_c.
    for (Standard_Integer c = 0; c < N; ++c)
    {
      const Standard_Boolean isOpenMin = (myFlags & MinMask(c)) != 0;
      const Standard_Boolean isOpenMax = (myFlags & MaxMask(c)) != 0;
      if (!isOpenMin && !isOpenMax)
        continue;
      for (Standard_Integer r = 0; r < N; ++r)
      {
        const Standard_Real aA = aScale * aM.Value(r + 1, c + 1);
        if (!isComponent(aA, anAbsS))
          continue;
        if (isOpenMax)
          theRes.open(aA > 0.0 ? MaxMask(r) : MinMask(r));
        if (isOpenMin)
          theRes.open(aA > 0.0 ? MinMask(r) : MaxMask(r));
      }
    }
  }

  Standard_Real myMin[N];
  Standard_Real myMax[N];
  Standard_Real myGap;
  unsigned      myFlags;

private:
  // theF(i) for each axis i, unrolled: these run in inner loops.
  template <class F>
  static void eachAxis(const F& theF) noexcept
  {
    eachAxis(theF, std::make_integer_sequence<Standard_Integer, N>());
  }
  template <class F, Standard_Integer... I>
  static void eachAxis(const F& theF, std::integer_sequence<Standard_Integer, I...>) noexcept
  {
    (theF(I), ...);
  }
  // Whether theF(i) holds for an axis, asked in the order of the axes.
  template <class F>
  static Standard_Boolean anyAxis(const F& theF) noexcept
  {
    return anyAxis(theF, std::make_integer_sequence<Standard_Integer, N>());
  }
  template <class F, Standard_Integer... I>
  static Standard_Boolean anyAxis(const F& theF, std::integer_sequence<Standard_Integer, I...>) noexcept
  {
    return (theF(I) || ...);
  }

  // True when the component theC of a direction of length theLength counts.
  static Standard_Boolean isComponent(const Standard_Real theC, const Standard_Real theLength) noexcept
  {
    return Abs(theC) > Precision::Angular() * theLength;
  }

  Standard_Boolean apartOnAxis(const Bnd_BoxCore& theOther, const Standard_Integer theI) const noexcept
  {
    const unsigned      aMinMask = MinMask(theI), aMaxMask = MaxMask(theI);
    const Standard_Real aMin = myMin[theI], aMax = myMax[theI];
    const Standard_Real anOtherMin = theOther.myMin[theI], anOtherMax = theOther.myMax[theI];
    if (!(myFlags & aMinMask) && !(theOther.myFlags & aMaxMask) && aMin - myGap > anOtherMax + theOther.myGap)
      return Standard_True;
    if (!(myFlags & aMaxMask) && !(theOther.myFlags & aMinMask) && aMax + myGap < anOtherMin - theOther.myGap)
      return Standard_True;
    // An axis on which either box has no content separates them, unless
    // that box is open on both sides there.
    if (aMin > aMax && !((myFlags & aMinMask) && (myFlags & aMaxMask)))
      return Standard_True;
    if (anOtherMin > anOtherMax && !((theOther.myFlags & aMinMask) && (theOther.myFlags & aMaxMask)))
      return Standard_True;
    return Standard_False;
  }
};

#endif
