// An axis-aligned box of 3D space: [Xmin, Xmax] x [Ymin, Ymax] x
// [Zmin, Zmax] with a gap, some of its six sides possibly open.  See
// Bnd_BoxCore for void and whole boxes, open sides, the gap and how Get
// reports open sides and empty axes.
//
// A box starts void.  A box that was only opened holds nothing on the axes
// where it has no finite content, until points are added.
#ifndef Bnd_Box_HeaderFile
#define Bnd_Box_HeaderFile

#include <Bnd_BoxCore.hxx>
#include <gp_Pnt.hxx>

class gp_Dir;
class gp_Trsf;

class Bnd_Box : public Bnd_BoxCore<3>
{
public:
  DEFINE_STANDARD_ALLOC

  // A void box with no gap.
  Bnd_Box() noexcept {}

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
    update({theXmin, theYmin, theZmin}, {theXmax, theYmax, theZmax});
  }

  // Grows the box to contain the point (theX, theY, theZ).
  void Update(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
  {
    Update(theX, theY, theZ, theX, theY, theZ);
  }

  // The bounds widened by the gap.
  void Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theZmin, Standard_Real& theXmax,
           Standard_Real& theYmax, Standard_Real& theZmax) const noexcept
  {
    Standard_Real aLo[3], aHi[3];
    get(aLo, aHi);
    theXmin = aLo[0];
    theYmin = aLo[1];
    theZmin = aLo[2];
    theXmax = aHi[0];
    theYmax = aHi[1];
    theZmax = aHi[2];
  }

  // Each makes one side unbounded (and the box non-void).
  void OpenXmin() noexcept { open(MinMask(0)); }
  void OpenXmax() noexcept { open(MaxMask(0)); }
  void OpenYmin() noexcept { open(MinMask(1)); }
  void OpenYmax() noexcept { open(MaxMask(1)); }
  void OpenZmin() noexcept { open(MinMask(2)); }
  void OpenZmax() noexcept { open(MaxMask(2)); }

  Standard_Boolean IsOpenXmin() const noexcept { return isOpen(MinMask(0)); }
  Standard_Boolean IsOpenXmax() const noexcept { return isOpen(MaxMask(0)); }
  Standard_Boolean IsOpenYmin() const noexcept { return isOpen(MinMask(1)); }
  Standard_Boolean IsOpenYmax() const noexcept { return isOpen(MaxMask(1)); }
  Standard_Boolean IsOpenZmin() const noexcept { return isOpen(MinMask(2)); }
  Standard_Boolean IsOpenZmax() const noexcept { return isOpen(MaxMask(2)); }

  // Grows the box to contain theP.
  void Add(const gp_Pnt& theP) noexcept { Update(theP.X(), theP.Y(), theP.Z()); }

  // Opens the sides that a half-line along theD reaches.
  Standard_EXPORT void Add(const gp_Dir& theD);

  // Grows the box to contain theOther: bounds, open sides and the larger
  // gap.  A void box adds nothing.
  void Add(const Bnd_Box& theOther) noexcept { add(theOther); }

  // True when theP lies outside the box widened by its gap.  Every point is
  // out of a void box.
  Standard_Boolean IsOut(const gp_Pnt& theP) const noexcept { return isOut({theP.X(), theP.Y(), theP.Z()}); }

  // True when the two boxes, each widened by its own gap, do not meet.  A
  // void box is out of every box.
  Standard_Boolean IsOut(const Bnd_Box& theOther) const noexcept { return isOut(theOther); }

  // The box of the image of this box by theT: it holds the images of all
  // the points of this box widened by its gap, and its own gap is the gap
  // scaled by |scale factor|.  Open sides follow the images of their
  // directions.
  Standard_EXPORT Bnd_Box Transformed(const gp_Trsf& theT) const;
};

#endif
