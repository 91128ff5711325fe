// The way a loop runs along a pole of its face's surface.
//
// A surface closed in one direction (u, or v) has poles where its line
// along that direction collapses to a point: at a bound of the other
// direction, or inside its range (a surface of revolution whose profile
// crosses the axis).  A loop that meets a pole crosses it by a chord along
// the pole's line, which no 3D curve tells the run of: the face lies on the
// loop's left (the left of a run towards +u is +v, of a run towards +v is
// -u), and beside the pole on the side of the line its curves come from.
//
// Run(alongU, period, flat, from, to, before, after, run): the run along
// the closed direction (u when alongU, else v) of the chord from `from` to
// `to` on the pole's line (through `from`), `before` and `after` points of
// the loop's curves on either side of the chord (the middles of the uses
// it joins, or the curve on either side of a passage over the pole).  Both
// must lie further than `flat` off the line and on one side of it; the
// chord then runs the way that leaves that side on its left, by less than
// a period, a whole period where its ends coincide but for periods.  False,
// `run` unchanged, where the two points do not tell one side (on the line,
// or on either side of it: the face passes through the pole).
#ifndef BRepTools_PoleChord_HeaderFile
#define BRepTools_PoleChord_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>
#include <gp_Pnt2d.hxx>

class BRepTools_PoleChord
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Boolean Run(const Standard_Boolean theAlongU, const Standard_Real thePeriod,
                                              const Standard_Real theFlat, const gp_Pnt2d& theFrom,
                                              const gp_Pnt2d& theTo, const gp_Pnt2d& theBefore,
                                              const gp_Pnt2d& theAfter, Standard_Real& theRun);
};

#endif
