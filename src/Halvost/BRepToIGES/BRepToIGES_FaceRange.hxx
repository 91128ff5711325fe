// The parameter range over which the surface of a face is written, and
// whether the face is that whole surface less its loops.
//
// The range starts as the box of the face's parameter curves, each
// curve's least and greatest coordinates found between its samples (not
// only at them: a curve can turn sharply between two close knots).  A
// face does not always lie within that box: on a surface closed in v, a
// face whose loops are all holes is the rest of the surface round them; a
// cap bounded by one circle round a closed u runs on past the circle to
// the pole where its surface collapses; a band between two circles of a
// torus may be the part round the other way.
// Each side of the box that stops short of the surface's extent (its
// bound, or one period in a periodic direction) is looked at from the
// loops: along a line of constant u (or v) through the loops, the nearest
// crossing to that side tells, from the way the loop runs there (the face
// on its left), whether the face goes on past it.  A side the face goes on
// past is moved to the surface's bound, or the range made one period from
// the box's start in a periodic direction; an infinite bound stays at the
// box.  In a direction that is not periodic the range stays within the
// surface's bounds (ClampToSurface), where parameter curves run a little
// past them.
//
// The face is taken forward (its region in the parameter plane does not
// depend on its orientation).  An edge without parameter curve on the face
// leaves the box as it is.
#ifndef BRepToIGES_FaceRange_HeaderFile
#define BRepToIGES_FaceRange_HeaderFile

#include <Standard.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>

class BRepToIGES_FaceRange
{
public:
  DEFINE_STANDARD_ALLOC

  // An empty range (every bound 0), the face null.
  BRepToIGES_FaceRange() = default;

  Standard_EXPORT explicit BRepToIGES_FaceRange(const TopoDS_Face& theFace);

  // Brings theRange (U0, U1, V0, V1) within theSurface's own bounds in each
  // direction that is not periodic, where it runs across one: a face's
  // parameter curves may run a little past them (an exporter's rounding,
  // within tolerance), and the surface is never written past its bounds.
  // A range wholly past a bound (a turn away on a revolution of an arc) is
  // left as it is.
  Standard_EXPORT static void ClampToSurface(const Handle(Geom_Surface)& theSurface, Standard_Real theRange[4]);

  // The face the range is of (as given).
  const TopoDS_Face& Face() const noexcept { return myFace; }

  // U0, U1, V0, V1.
  const Standard_Real* Bounds() const noexcept { return myBounds; }
  Standard_Real        U0() const noexcept { return myBounds[0]; }
  Standard_Real        U1() const noexcept { return myBounds[1]; }
  Standard_Real        V0() const noexcept { return myBounds[2]; }
  Standard_Real        V1() const noexcept { return myBounds[3]; }

  // The box of the face's parameter curves (U0, U1, V0, V1), as they are.
  const Standard_Real* Box() const noexcept { return myBox; }

  // Whether the box lies within the range, and the range spans a period
  // at most in a periodic direction: the loops as they are lie in the
  // parameter rectangle of the surface as written.
  Standard_Boolean IsBoxWithin() const noexcept { return myIsBoxWithin; }

  // Whether the face is the whole surface over the range less its loops:
  // every loop closed in the parameter plane (none goes round a closed
  // direction) and the face goes on past every side of their box that
  // stops short of the surface; and every side of the range is one of a
  // surface without a boundary of its own there (closed, or collapsed to a
  // point).  Such a face has no outer boundary: each loop is a hole.
  Standard_Boolean IsHolesOnly() const noexcept { return myIsHolesOnly; }

private:
  TopoDS_Face      myFace;
  Standard_Real    myBounds[4]   = {0.0, 0.0, 0.0, 0.0};
  Standard_Real    myBox[4]      = {0.0, 0.0, 0.0, 0.0};
  Standard_Boolean myIsHolesOnly = Standard_False;
  Standard_Boolean myIsBoxWithin = Standard_False;
};

#endif
