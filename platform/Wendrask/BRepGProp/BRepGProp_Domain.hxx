// How the loops of a face bound its part of the surface, read from what
// they do in the parameter plane: the one reading that the areas of faces
// and the checks of their loops share.
//
// Each loop of the face, taken forward, is given by the whole periods it
// goes round a closed surface (its turn in u and in v, none for a loop that
// closes in the parameter plane) and its signed area there: for a loop that
// closes, its area; for one that goes round u, the line integral of -v du
// along it, round v of u dv (the closing step by periods left out).  Then:
//
// - Plain: no loop goes round; the face is what its loops enclose (an outer
//   loop counterclockwise, holes clockwise);
// - LessHoles: no loop goes round, every loop runs clockwise and none lies
//   within another, on a surface without a boundary of its own (each
//   direction closed, or both its sides collapsed to a point within the
//   tolerance): the surface less those holes;
// - Band: loops go round and their turns add up to none.  Where they go
//   round one direction only and their areas add up to less than nothing,
//   the face lies beyond them on both sides: across the seam of a surface
//   closed in the other direction too (a torus less a band), or up to both
//   sides of the surface there, which must then collapse to points (a
//   sphere less a band);
// - Cap: loops go round one direction and their turns add up to one; the
//   face reaches on to the side of the surface they leave on their left
//   (round +u the side v = V1, round -u v = V0, round +v u = U0, round -v
//   u = U1), which must collapse to a point (a pole);
// - Unbounded: any other face whose loops go round (left open round the
//   surface): a side it would need is no point, or the turns add up to
//   more than one.
//
// Sides() are the sides of the surface that close the face with its loops,
// one bit each: 1 << 0 for u = U0, 1 << 1 for u = U1, 1 << 2 for v = V0,
// 1 << 3 for v = V1 (both sides of a closed direction for its seam).  The
// tolerance is twice the largest tolerance of the face's vertices (at least
// the confusion precision), measured only where a side's size is asked.  The nesting test (most points of one
// polygon within another, by the crossings of a ray) reads the polygons of
// the loops only when every loop runs clockwise and none goes round.
#ifndef BRepGProp_Domain_HeaderFile
#define BRepGProp_Domain_HeaderFile

#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

class BRepGProp_Domain
{
public:
  DEFINE_STANDARD_ALLOC

  enum Kind
  {
    Plain,
    LessHoles,
    Band,
    Cap,
    Unbounded
  };

  struct Loop
  {
    int                          TurnU   = 0;
    int                          TurnV   = 0;
    double                       Area    = 0.0;
    const std::vector<gp_Pnt2d>* Polygon = nullptr; // in the parameter plane, developed
  };

  // Reads the loops of theFace (on theS, its surface as the loops' curves
  // see it).
  Standard_EXPORT BRepGProp_Domain(const TopoDS_Face& theFace, const Handle(Geom_Surface)& theS,
                                   const std::vector<Loop>& theLoops);

  Kind     What() const noexcept { return myKind; }
  unsigned Sides() const noexcept { return mySides; }
  // The turns the loops that go round add up to, in the direction they go
  // round (u first).
  int TurnU() const noexcept { return myTurnU; }
  int TurnV() const noexcept { return myTurnV; }
  // For an unbounded face, the size of a side it needs that is no point
  // (infinite when the turns add up to more than one); 0 otherwise.
  double SideSize() const noexcept { return mySideSize; }

  // The period of theS along u (theIsU) or v: its period where it is
  // periodic, the span of its bounds where it is only closed; 0 otherwise.
  Standard_EXPORT static double Period(const Geom_Surface& theS, const bool theIsU);

  // The size of a side of theS (0: u = U0, 1: u = U1, 2: v = V0, 3: v = V1):
  // the largest distance from its first point of 17 points along it;
  // infinite where the side is not at a finite bound.
  Standard_EXPORT static double SideSize(const Geom_Surface& theS, const int theSide);

  // Whether thePolygon encloses most of the points of theOther.
  Standard_EXPORT static bool Encloses(const std::vector<gp_Pnt2d>& thePolygon, const std::vector<gp_Pnt2d>& theOther);

private:
  Kind     myKind     = Plain;
  unsigned mySides    = 0;
  int      myTurnU    = 0;
  int      myTurnV    = 0;
  double   mySideSize = 0.0;
};

#endif
