// Vertices where an intersection line (walking or restriction) crosses the
// restriction arcs of one surface's domain.
//
// For each arc the polygon of the arc, sampled near the line, is
// intersected in the parameter plane of that surface with the polygon of
// the line (for a periodic surface also shifted by whole periods).  Each
// crossing is refined on the surfaces; a stretch where the line runs along
// the arc gives its two ends, or its middle when it is short.  A crossing
// becomes a new vertex on that arc with the transitions of line and arc,
// or gives the arc to an existing vertex within tolerance.  At the end a
// walking line gets the periods of its surfaces and both kinds recompute
// the parameters of their vertices.
//
// Any other line kind raises Standard_DomainError (empty message) before
// anything is changed.  Crossings that cannot be refined or located on the
// line are dropped silently.
#ifndef IntPatch_RstInt_HeaderFile
#define IntPatch_RstInt_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <IntPatch_Line.hxx>

class IntPatch_RstInt
{
public:
  DEFINE_STANDARD_ALLOC

  // theSurf is the surface whose domain theDomain gives the arcs, theOther
  // the other surface of the line; theOnFirst tells whether theSurf is the
  // line's first surface.  theTol and theAdded go to the walking line's
  // ComputeVertexParameters.
  Standard_EXPORT static void PutVertexOnLine(const Handle(IntPatch_Line)&       theLine,
                                              const Handle(Adaptor3d_HSurface)&  theSurf,
                                              const Handle(Adaptor3d_TopolTool)& theDomain,
                                              const Handle(Adaptor3d_HSurface)&  theOther,
                                              const Standard_Boolean theOnFirst, const Standard_Real theTol,
                                              const Standard_Boolean theAdded);
};

#endif
