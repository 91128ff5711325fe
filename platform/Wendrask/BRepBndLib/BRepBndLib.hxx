// Boxes of shapes.
//
// Add(S, B, useTriangulation) enlarges B to hold every face, free edge
// (an edge in no face) and free vertex of S, each enlarged by its
// tolerance.  Shapes here carry no triangulation, so the flag changes
// nothing.  Boxes contain the shapes but need not be the smallest:
//   - an edge: the end points of a line; for other curves the points of a
//     sampling widened by the largest gap seen between the curve and the
//     chords of the sampling; an edge with an infinite end opens the box
//     along the curve's direction at that end (a line) or entirely;
//   - a face: its edges, and for a curved surface a sampling of the
//     surface over the face's parameter bounds (those of all the face
//     covers, pole sides no edge stores included: BRepTools::FaceBounds),
//     widened the same way; a
//     face without edges on an unbounded surface opens the box: along the
//     plane's two directions for a plane, entirely for other surfaces.
#ifndef BRepBndLib_HeaderFile
#define BRepBndLib_HeaderFile

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>

class BRepBndLib
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Add(const TopoDS_Shape& theS, Bnd_Box& theB,
                                  const Standard_Boolean theUseTriangulation = Standard_True);
};

#endif
