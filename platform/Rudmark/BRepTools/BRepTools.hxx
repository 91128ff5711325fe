// Tools on shapes of the boundary representation.
//
//   UVBounds(F, ...)     the parameter bounds of a face: the box of the
//                        parameter curves of its edges, or the bounds of its
//                        surface for a face without edges (then infinite
//                        for an unbounded surface).  UVBounds(F, W, ...) and
//                        UVBounds(F, E, ...) bound one wire or one edge.
//   FaceBounds(F, ...)   the parameter bounds of all the face covers: the
//                        bounds UVBounds gives, with the pole sides that no
//                        edge stores.  A joint of a loop whose two curves
//                        meet at a pole of a surface closed in the other
//                        direction (its line there collapses to the point)
//                        without an edge along the pole is closed along it
//                        the way that leaves the face on the loop's left,
//                        beside the pole on the side the two curves come
//                        from (BRepTools_PoleChord: towards -u along a pole
//                        the face lies below in v, +u along one it lies
//                        above; -v after one in u, +v before), whether the
//                        pole is a bound of the surface or lies inside its
//                        range; at a bound where the curves do not tell, on
//                        the inner side; both ways where nothing tells (the
//                        face passes through an inner pole); its chord
//                        bounded; and when the loops go round the
//                        closed direction once, not cancelled by a loop the
//                        other way (a cap), the bounds reach the side of the
//                        surface they leave on their left, when it is
//                        finite.  A wire an edge of which has no parameter
//                        curve adds nothing.
//   Update(S)            our representations keep no derived data to be
//                        rebuilt after wires are added, so Update leaves the
//                        shape as it is (it is kept for the callers'
//                        sequences).
//   IsReallyClosed(E, F) E is a seam of F: it has a pair of parameter curves
//                        on F that are not the same curve.
//   Write(S, OS)         a text dump a person can read: first the shape
//                        tree, each distinct TShape numbered once in the
//                        order it is first met (a shared sub-shape shows its
//                        number again), then one line per number with its
//                        kind, tolerance, flags and geometry.  Locations
//                        other than the identity are numbered the same way
//                        and listed at the end.
//   Dump(S, OS)          the same as Write.
#ifndef BRepTools_HeaderFile
#define BRepTools_HeaderFile

#include <Standard_OStream.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

class BRepTools
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void UVBounds(const TopoDS_Face& theF, Standard_Real& theUMin, Standard_Real& theUMax,
                                       Standard_Real& theVMin, Standard_Real& theVMax);
  Standard_EXPORT static void FaceBounds(const TopoDS_Face& theF, Standard_Real& theUMin, Standard_Real& theUMax,
                                         Standard_Real& theVMin, Standard_Real& theVMax);
  Standard_EXPORT static void UVBounds(const TopoDS_Face& theF, const TopoDS_Wire& theW, Standard_Real& theUMin,
                                       Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax);
  Standard_EXPORT static void UVBounds(const TopoDS_Face& theF, const TopoDS_Edge& theE, Standard_Real& theUMin,
                                       Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax);
  Standard_EXPORT static void Update(const TopoDS_Shape& theS);
  Standard_EXPORT static Standard_Boolean IsReallyClosed(const TopoDS_Edge& theE, const TopoDS_Face& theF);
  Standard_EXPORT static void Write(const TopoDS_Shape& theS, Standard_OStream& theOS);
  Standard_EXPORT static void Dump(const TopoDS_Shape& theS, Standard_OStream& theOS);
};

#endif
