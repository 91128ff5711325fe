// An axis-aligned box of 3D space.
//
// A box is void (it holds nothing), whole (all of space), or a block
// [Xmin, Xmax] x [Ymin, Ymax] x [Zmin, Zmax] some of whose six sides may be
// open (pushed to infinity).  A box also carries a gap: a margin around what
// was added.  The gap is not added into the bounds; Get, IsOut and
// SquareExtent read the bounds widened by it, and Enlarge keeps the larger
// of the current gap and the one asked for.
//
// A box starts void.  Opening a side, adding a direction, a point or a
// non-void box makes it non-void; a box that was only opened holds nothing
// on the axes where it has no finite content, until points are added.
// Enlarge does not fill a void box (the gap is kept for what is added
// later).
//
// Get reports an open side as -Precision::Infinite() or
// +Precision::Infinite() (2e100), and an axis without content (void box)
// as the empty range [+Infinite, -Infinite].
//
// A component of a direction counts (and opens a side) when its magnitude
// exceeds Precision::Angular() times the direction's length.
#ifndef Bnd_Box_HeaderFile
#define Bnd_Box_HeaderFile

#include <Precision.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt.hxx>

class gp_Dir;
class gp_Trsf;

class Bnd_Box
{
public:
  DEFINE_STANDARD_ALLOC

  // A void box with no gap.
  Bnd_Box() noexcept { SetVoid(); }

  // The box holding nothing; the gap is reset to 0.
  void SetVoid() noexcept
  {
    myXmin = myYmin = myZmin = RealLast();
    myXmax = myYmax = myZmax = RealFirst();
    myGap                    = 0.0;
    myFlags                  = VoidMask;
  }

  // The whole space (every side open); the gap is kept.
  void SetWhole() noexcept { myFlags = WholeMask; }

  Standard_Boolean IsVoid() const noexcept { return (myFlags & VoidMask) != 0; }
  Standard_Boolean IsWhole() const noexcept { return (myFlags & WholeMask) == WholeMask; }

  // The box of the single point theP (gap reset to 0).
  void Set(const gp_Pnt& theP) noexcept
  {
    SetVoid();
    Add(theP);
  }

  // The box of theP and the half-line from theP along theD (gap reset to 0).
  Standard_EXPORT void Set(const gp_Pnt& theP, const gp_Dir& theD);

  // Grows the box to contain the block [theXmin, theXmax] x ... ; a block
  // with a minimum above its maximum holds nothing and changes nothing.
  void Update(const Standard_Real theXmin, const Standard_Real theYmin, const Standard_Real theZmin,
              const Standard_Real theXmax, const Standard_Real theYmax, const Standard_Real theZmax) noexcept
  {
    if (theXmin > theXmax || theYmin > theYmax || theZmin > theZmax)
      return;
    myFlags &= ~VoidMask;
    if (theXmin < myXmin) myXmin = theXmin;
    if (theYmin < myYmin) myYmin = theYmin;
    if (theZmin < myZmin) myZmin = theZmin;
    if (theXmax > myXmax) myXmax = theXmax;
    if (theYmax > myYmax) myYmax = theYmax;
    if (theZmax > myZmax) myZmax = theZmax;
  }

  // Grows the box to contain the point (theX, theY, theZ).
  void Update(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
  {
    Update(theX, theY, theZ, theX, theY, theZ);
  }

  Standard_Real GetGap() const noexcept { return myGap; }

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

  // The bounds widened by the gap (see the file comment for open sides and
  // empty axes).
  void Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theZmin, Standard_Real& theXmax,
           Standard_Real& theYmax, Standard_Real& theZmax) const noexcept
  {
    getAxis(myXmin, myXmax, XminMask, XmaxMask, theXmin, theXmax);
    getAxis(myYmin, myYmax, YminMask, YmaxMask, theYmin, theYmax);
    getAxis(myZmin, myZmax, ZminMask, ZmaxMask, theZmin, theZmax);
  }

  // Each makes one side unbounded (and the box non-void).
  void OpenXmin() noexcept { open(XminMask); }
  void OpenXmax() noexcept { open(XmaxMask); }
  void OpenYmin() noexcept { open(YminMask); }
  void OpenYmax() noexcept { open(YmaxMask); }
  void OpenZmin() noexcept { open(ZminMask); }
  void OpenZmax() noexcept { open(ZmaxMask); }

  Standard_Boolean IsOpenXmin() const noexcept { return (myFlags & XminMask) != 0; }
  Standard_Boolean IsOpenXmax() const noexcept { return (myFlags & XmaxMask) != 0; }
  Standard_Boolean IsOpenYmin() const noexcept { return (myFlags & YminMask) != 0; }
  Standard_Boolean IsOpenYmax() const noexcept { return (myFlags & YmaxMask) != 0; }
  Standard_Boolean IsOpenZmin() const noexcept { return (myFlags & ZminMask) != 0; }
  Standard_Boolean IsOpenZmax() const noexcept { return (myFlags & ZmaxMask) != 0; }

  // Grows the box to contain theP.
  void Add(const gp_Pnt& theP) noexcept { Update(theP.X(), theP.Y(), theP.Z()); }

  // Opens the sides that a half-line along theD reaches.
  Standard_EXPORT void Add(const gp_Dir& theD);

  // Grows the box to contain theOther: bounds, open sides and the larger
  // gap.  A void box adds nothing.
  Standard_EXPORT void Add(const Bnd_Box& theOther);

  // True when theP lies outside the box widened by its gap.  Every point is
  // out of a void box.
  Standard_Boolean IsOut(const gp_Pnt& theP) const noexcept
  {
    if (IsVoid())
      return Standard_True;
    return outOnAxis(theP.X(), myXmin, myXmax, XminMask, XmaxMask)
        || outOnAxis(theP.Y(), myYmin, myYmax, YminMask, YmaxMask)
        || outOnAxis(theP.Z(), myZmin, myZmax, ZminMask, ZmaxMask);
  }

  // True when the two boxes, each widened by its own gap, do not meet.  A
  // void box is out of every box.
  Standard_Boolean IsOut(const Bnd_Box& theOther) const noexcept
  {
    if (IsVoid() || theOther.IsVoid())
      return Standard_True;
    return apartOnAxis(theOther, myXmin, myXmax, theOther.myXmin, theOther.myXmax, XminMask, XmaxMask)
        || apartOnAxis(theOther, myYmin, myYmax, theOther.myYmin, theOther.myYmax, YminMask, YmaxMask)
        || apartOnAxis(theOther, myZmin, myZmax, theOther.myZmin, theOther.myZmax, ZminMask, ZmaxMask);
  }

  // The box of the image of this box by theT: it holds the images of all
  // the points of this box widened by its gap, and its own gap is the gap
  // scaled by |scale factor|.  Open sides follow the images of their
  // directions.
  Standard_EXPORT Bnd_Box Transformed(const gp_Trsf& theT) const;

  // The squared length of the diagonal of the widened box; 0 for a void
  // box.
  Standard_EXPORT Standard_Real SquareExtent() const;

private:
  enum
  {
    VoidMask  = 0x01,
    XminMask  = 0x02,
    XmaxMask  = 0x04,
    YminMask  = 0x08,
    YmaxMask  = 0x10,
    ZminMask  = 0x20,
    ZmaxMask  = 0x40,
    WholeMask = 0x7e
  };

  void open(const unsigned theMask) noexcept
  {
    myFlags |= theMask;
    myFlags &= ~VoidMask;
  }

  void getAxis(const Standard_Real theMin, const Standard_Real theMax, const unsigned theMinMask,
               const unsigned theMaxMask, Standard_Real& theLo, Standard_Real& theHi) const noexcept
  {
    const Standard_Boolean isEmpty = IsVoid() || theMin > theMax;
    if (myFlags & theMinMask)
      theLo = -Precision::Infinite();
    else
      theLo = isEmpty ? Precision::Infinite() : theMin - myGap;
    if (myFlags & theMaxMask)
      theHi = Precision::Infinite();
    else
      theHi = isEmpty ? -Precision::Infinite() : theMax + myGap;
  }

  Standard_Boolean outOnAxis(const Standard_Real theV, const Standard_Real theMin, const Standard_Real theMax,
                             const unsigned theMinMask, const unsigned theMaxMask) const noexcept
  {
    if (!(myFlags & theMinMask) && theV < theMin - myGap)
      return Standard_True;
    if (!(myFlags & theMaxMask) && theV > theMax + myGap)
      return Standard_True;
    return Standard_False;
  }

  Standard_Boolean apartOnAxis(const Bnd_Box& theOther, const Standard_Real theMin, const Standard_Real theMax,
                               const Standard_Real theOtherMin, const Standard_Real theOtherMax,
                               const unsigned theMinMask, const unsigned theMaxMask) const noexcept
  {
    // An axis on which either box has no content separates them, unless
    // that box is open on both sides there.
    if (!(myFlags & theMinMask) && !(theOther.myFlags & theMaxMask)
        && theMin - myGap > theOtherMax + theOther.myGap)
      return Standard_True;
    if (!(myFlags & theMaxMask) && !(theOther.myFlags & theMinMask)
        && theMax + myGap < theOtherMin - theOther.myGap)
      return Standard_True;
    if (theMin > theMax && !((myFlags & theMinMask) && (myFlags & theMaxMask)))
      return Standard_True;
    if (theOtherMin > theOtherMax && !((theOther.myFlags & theMinMask) && (theOther.myFlags & theMaxMask)))
      return Standard_True;
    return Standard_False;
  }

  Standard_Real myXmin, myYmin, myZmin;
  Standard_Real myXmax, myYmax, myZmax;
  Standard_Real myGap;
  unsigned      myFlags;
};

#endif
