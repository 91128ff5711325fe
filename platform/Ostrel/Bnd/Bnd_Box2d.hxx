// An axis-aligned rectangle of the plane, the 2D twin of Bnd_Box:
// [Xmin, Xmax] x [Ymin, Ymax] with a gap, some of its four sides possibly
// open.  See Bnd_BoxCore for void and whole boxes, open sides, the gap and
// how Get reports open sides and empty axes.
#ifndef Bnd_Box2d_HeaderFile
#define Bnd_Box2d_HeaderFile

#include <Bnd_BoxCore.hxx>
#include <gp_Pnt2d.hxx>

class gp_Dir2d;
class gp_Trsf2d;

class Bnd_Box2d : public Bnd_BoxCore<2>
{
public:
  DEFINE_STANDARD_ALLOC

  // A void box with no gap.
  Bnd_Box2d() noexcept {}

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
    update({theXmin, theYmin}, {theXmax, theYmax});
  }

  // Grows the box to contain the point (theX, theY).
  void Update(const Standard_Real theX, const Standard_Real theY) noexcept { Update(theX, theY, theX, theY); }

  // The bounds widened by the gap.
  void Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theXmax,
           Standard_Real& theYmax) const noexcept
  {
    Standard_Real aLo[2], aHi[2];
    get(aLo, aHi);
    theXmin = aLo[0];
    theYmin = aLo[1];
    theXmax = aHi[0];
    theYmax = aHi[1];
  }

  // Each makes one side unbounded (and the box non-void).
  void OpenXmin() noexcept { open(MinMask(0)); }
  void OpenXmax() noexcept { open(MaxMask(0)); }
  void OpenYmin() noexcept { open(MinMask(1)); }
  void OpenYmax() noexcept { open(MaxMask(1)); }

  Standard_Boolean IsOpenXmin() const noexcept { return isOpen(MinMask(0)); }
  Standard_Boolean IsOpenXmax() const noexcept { return isOpen(MaxMask(0)); }
  Standard_Boolean IsOpenYmin() const noexcept { return isOpen(MinMask(1)); }
  Standard_Boolean IsOpenYmax() const noexcept { return isOpen(MaxMask(1)); }

  // Grows the box to contain theP.
  void Add(const gp_Pnt2d& theP) noexcept { Update(theP.X(), theP.Y()); }

  // Opens the sides that a half-line along theD reaches.
  Standard_EXPORT void Add(const gp_Dir2d& theD);

  // Grows the box to contain theOther (bounds, open sides, the larger gap).
  void Add(const Bnd_Box2d& theOther) noexcept { add(theOther); }

  // True when theP lies outside the box widened by its gap.
  Standard_Boolean IsOut(const gp_Pnt2d& theP) const noexcept { return isOut({theP.X(), theP.Y()}); }

  // True when the two boxes, each widened by its own gap, do not meet.
  Standard_Boolean IsOut(const Bnd_Box2d& theOther) const noexcept { return isOut(theOther); }

  // The box of the image of this box (widened by its gap) by theT; its gap
  // is the gap scaled by |scale factor|.
  Standard_EXPORT Bnd_Box2d Transformed(const gp_Trsf2d& theT) const;

  // Writes the state, bounds and gap to the standard output.
  Standard_EXPORT void Dump() const;
};

#endif
