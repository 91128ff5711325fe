// Split of a walking line at the periodic bounds of its surfaces, before
// it is approximated.  The points are grouped into runs that lie on a
// periodic bound (within the resolution of 1e-7) or off it; the runs on a
// bound are dropped, each other run gets end points placed on the domain
// bound on the side of each neighbouring run (the seam point taken on the
// run's own side of the seam, or the line prolonged to the bound and
// projected on the other surface, kept within Crit), and the runs are then
// cut by the parts of the line constructor into new walking lines
// appended to NewLines.  False (NewLines unchanged) when the line has no
// point, the constructor no part, or the points form a single run.
#ifndef GeomInt_IntSS_SplitWLine_HeaderFile
#define GeomInt_IntSS_SplitWLine_HeaderFile

#include <GeomAdaptor_HSurface.hxx>
#include <GeomInt_LineConstructor.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_WLine.hxx>
#include <gp_Pnt2d.hxx>

class GeomInt_IntSS_SplitWLine
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Boolean Perform(const Handle(IntPatch_WLine)& theWLine,
                                                  const Handle(GeomAdaptor_HSurface)& theSurface1,
                                                  const Handle(GeomAdaptor_HSurface)& theSurface2,
                                                  const Standard_Real theCrit,
                                                  const GeomInt_LineConstructor& theLConstructor,
                                                  IntPatch_SequenceOfLine& theNewLines);

  // x moved by whole periods into [lower, upper] (from below first);
  // theOffset is what was added.  theP must be positive.
  Standard_EXPORT static Standard_Real FoldIntoPeriod(Standard_Real theX, const Standard_Real theLower,
                                                      const Standard_Real theUpper, const Standard_Real theP,
                                                      Standard_Real& theOffset);

  // Whether x lies within theRes of theLower (theIsFirst true) or else of
  // theUpper (theIsFirst false).
  Standard_EXPORT static Standard_Boolean IsNearBound(const Standard_Real theX, const Standard_Real theLower,
                                                      const Standard_Real theUpper, const Standard_Real theRes,
                                                      Standard_Boolean& theIsFirst);

  // The point where the half-line from theB in the direction from theA to
  // theB leaves the rectangle, edges tried in the order U = umin, V = vmin,
  // U = umax, V = vmax.  theA and theB must differ.
  Standard_EXPORT static Standard_Boolean ProlongToBound(const gp_Pnt2d& theA, const gp_Pnt2d& theB,
                                                         const Standard_Real theUmin, const Standard_Real theUmax,
                                                         const Standard_Real theVmin, const Standard_Real theVmax,
                                                         gp_Pnt2d& theN);
};

#endif
