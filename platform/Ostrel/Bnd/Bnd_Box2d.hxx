// An axis-aligned rectangle of the plane: the 2D twin of Bnd_Box.
//
// A box is void, whole, or [Xmin, Xmax] x [Ymin, Ymax] with some of its four
// sides possibly open, and carries a gap: a margin around what was added,
// kept apart from the bounds.  Get, IsOut and SquareExtent read the bounds
// widened by the gap; Enlarge keeps the larger of the current gap and the
// one asked for, and does not fill a void box (the gap is kept for what is
// added later).  Opening a side, adding a direction, a point or a non-void
// box makes a box non-void; an axis with no finite content holds nothing
// unless both its sides are open.
//
// Get reports an open side as -Precision::Infinite() or
// +Precision::Infinite() (2e100), and an axis without content (void box)
// as the empty range [+Infinite, -Infinite].  A component of a direction
// counts when its magnitude exceeds Precision::Angular() times the
// direction's length.
#ifndef Bnd_Box2d_HeaderFile
#define Bnd_Box2d_HeaderFile

#include <Precision.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt2d.hxx>

class gp_Dir2d;
class gp_Trsf2d;

class Bnd_Box2d
{
public:
  DEFINE_STANDARD_ALLOC

  // A void box with no gap.
  Bnd_Box2d() noexcept { SetVoid(); }

  // The box holding nothing; the gap is reset to 0.
  void SetVoid() noexcept
  {
    myXmin = myYmin = RealLast();
    myXmax = myYmax = RealFirst();
    myGap           = 0.0;
    myFlags         = VoidMask;
  }

  // The whole plane (every side open); the gap is kept.
  void SetWhole() noexcept { myFlags = WholeMask; }

  Standard_Boolean IsVoid() const noexcept { return (myFlags & VoidMask) != 0; }
  Standard_Boolean IsWhole() const noexcept { return (myFlags & WholeMask) == WholeMask; }

  // The box of the single point theP (gap reset to 0).
  void Set(const gp_Pnt2d& theP) noexcept
  {
    SetVoid();
    Add(theP);
  }

  // The box of theP and the half-line from theP along theD (gap reset to 0).
  Standard_EXPORT void Set(const gp_Pnt2d& theP, const gp_Dir2d& theD);

  // Grows the box to contain [theXmin, theXmax] x [theYmin, theYmax]; a
  // block with a minimum above its maximum holds nothing and changes
  // nothing.
  void Update(const Standard_Real theXmin, const Standard_Real theYmin, const Standard_Real theXmax,
              const Standard_Real theYmax) noexcept
  {
    if (theXmin > theXmax || theYmin > theYmax)
      return;
    myFlags &= ~VoidMask;
    if (theXmin < myXmin) myXmin = theXmin;
    if (theYmin < myYmin) myYmin = theYmin;
    if (theXmax > myXmax) myXmax = theXmax;
    if (theYmax > myYmax) myYmax = theYmax;
  }

  // Grows the box to contain the point (theX, theY).
  void Update(const Standard_Real theX, const Standard_Real theY) noexcept { Update(theX, theY, theX, theY); }

  Standard_Real GetGap() const noexcept { return myGap; }

  // The gap becomes |theTol|.
  void SetGap(const Standard_Real theTol) noexcept { myGap = Abs(theTol); }

  // The gap becomes the larger of the current gap and |theTol|.
  void Enlarge(const Standard_Real theTol) noexcept
  {
    const Standard_Real aTol = Abs(theTol);
    if (aTol > myGap)
      myGap = aTol;
  }

  // The bounds widened by the gap.
  void Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theXmax,
           Standard_Real& theYmax) const noexcept
  {
    getAxis(myXmin, myXmax, XminMask, XmaxMask, theXmin, theXmax);
    getAxis(myYmin, myYmax, YminMask, YmaxMask, theYmin, theYmax);
  }

  // Each makes one side unbounded (and the box non-void).
  void OpenXmin() noexcept { open(XminMask); }
  void OpenXmax() noexcept { open(XmaxMask); }
  void OpenYmin() noexcept { open(YminMask); }
  void OpenYmax() noexcept { open(YmaxMask); }

  Standard_Boolean IsOpenXmin() const noexcept { return (myFlags & XminMask) != 0; }
  Standard_Boolean IsOpenXmax() const noexcept { return (myFlags & XmaxMask) != 0; }
  Standard_Boolean IsOpenYmin() const noexcept { return (myFlags & YminMask) != 0; }
  Standard_Boolean IsOpenYmax() const noexcept { return (myFlags & YmaxMask) != 0; }

  // Grows the box to contain theP.
  void Add(const gp_Pnt2d& theP) noexcept { Update(theP.X(), theP.Y()); }

  // Opens the sides that a half-line along theD reaches.
  Standard_EXPORT void Add(const gp_Dir2d& theD);

  // Grows the box to contain theOther (bounds, open sides, the larger gap).
  Standard_EXPORT void Add(const Bnd_Box2d& theOther);

  // True when theP lies outside the box widened by its gap.
  Standard_Boolean IsOut(const gp_Pnt2d& theP) const noexcept
  {
    if (IsVoid())
      return Standard_True;
    return outOnAxis(theP.X(), myXmin, myXmax, XminMask, XmaxMask)
        || outOnAxis(theP.Y(), myYmin, myYmax, YminMask, YmaxMask);
  }

  // True when the two boxes, each widened by its own gap, do not meet.
  Standard_Boolean IsOut(const Bnd_Box2d& theOther) const noexcept
  {
    if (IsVoid() || theOther.IsVoid())
      return Standard_True;
    return apartOnAxis(theOther, myXmin, myXmax, theOther.myXmin, theOther.myXmax, XminMask, XmaxMask)
        || apartOnAxis(theOther, myYmin, myYmax, theOther.myYmin, theOther.myYmax, YminMask, YmaxMask);
  }

  // The box of the image of this box (widened by its gap) by theT; its gap
  // is the gap scaled by |scale factor|.
  Standard_EXPORT Bnd_Box2d Transformed(const gp_Trsf2d& theT) const;

  // The squared length of the diagonal of the widened box; 0 when void.
  Standard_EXPORT Standard_Real SquareExtent() const;

  // Writes the state, bounds and gap to the standard output.
  Standard_EXPORT void Dump() const;

private:
  enum
  {
    VoidMask  = 0x01,
    XminMask  = 0x02,
    XmaxMask  = 0x04,
    YminMask  = 0x08,
    YmaxMask  = 0x10,
    WholeMask = 0x1e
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

  Standard_Boolean apartOnAxis(const Bnd_Box2d& theOther, const Standard_Real theMin, const Standard_Real theMax,
                               const Standard_Real theOtherMin, const Standard_Real theOtherMax,
                               const unsigned theMinMask, const unsigned theMaxMask) const noexcept
  {
    if (!(myFlags & theMinMask) && !(theOther.myFlags & theMaxMask)
        && theMin - myGap > theOtherMax + theOther.myGap)
      return Standard_True;
    if (!(myFlags & theMaxMask) && !(theOther.myFlags & theMinMask)
        && theMax + myGap < theOtherMin - theOther.myGap)
      return Standard_True;
    // An axis without content separates, unless open on both sides.
    if (theMin > theMax && !((myFlags & theMinMask) && (myFlags & theMaxMask)))
      return Standard_True;
    if (theOtherMin > theOtherMax && !((theOther.myFlags & theMinMask) && (theOther.myFlags & theMaxMask)))
      return Standard_True;
    return Standard_False;
  }

  Standard_Real myXmin, myYmin;
  Standard_Real myXmax, myYmax;
  Standard_Real myGap;
  unsigned      myFlags;
};

#endif
