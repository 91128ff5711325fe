// Purge of a walking line before it is turned into curves: every point
// whose 3D point equals one of the five points before it (on the line as
// it shrinks, up to the last point) is removed, and the vertices are
// re-indexed onto the remaining points.  The result is a new walking line
// sharing nothing with the given one but copies of its points and
// vertices; null when fewer than two points remain.
#ifndef GeomInt_IntSS_RemoveCoincidentPoints_HeaderFile
#define GeomInt_IntSS_RemoveCoincidentPoints_HeaderFile

#include <IntPatch_WLine.hxx>

class GeomInt_IntSS_RemoveCoincidentPoints
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Handle(IntPatch_WLine) Perform(const Handle(IntPatch_WLine)& theWL);
};

#endif
