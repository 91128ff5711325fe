// The common engine of prisms and revolutions: a vertex sweeps an edge,
// an edge a face, a wire a shell (one face per edge, the faces of two
// edges sharing the edge swept by their common vertex).  Other shapes are
// not swept (not done).
//
// Each face lies on the swept surface of its edge's curve and is bounded
// by the edge, the edge at the end of the sweep (the edge itself for a
// sweep that closes up, which is then a seam of the face) and the edges
// swept by its two vertices (one seam edge for a closed edge).  A vertex
// on the sweep's axis sweeps a degenerated edge.  The faces made from a
// reversed edge of a wire are reversed, so the shell is consistently
// oriented.  The swept shape is built from the given one without copying
// it: its edges gain parameter curves on the new faces.
// Shape() of a maker that is not done raises StdFail_NotDone
// "BRepPrimAPI_MakeSweep::Shape".
#ifndef BRepPrimAPI_MakeSweep_HeaderFile
#define BRepPrimAPI_MakeSweep_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include <vector>

class BRepPrimAPI_MakeSweep
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT virtual ~BRepPrimAPI_MakeSweep();

  Standard_Boolean IsDone() const noexcept { return myIsDone; }
  Standard_EXPORT const TopoDS_Shape& Shape() const;
  // The shape swept (the start of the sweep) and the shape at its end.
  const TopoDS_Shape& FirstShape() const noexcept { return myFirst; }
  const TopoDS_Shape& LastShape() const noexcept { return myLast; }

protected:
  BRepPrimAPI_MakeSweep() : myIsDone(Standard_False) {}

  // Sweeps theS; the derived constructor calls it once its data are set.
  Standard_EXPORT void Build(const TopoDS_Shape& theS);

  // The edge swept by a vertex at theP, from theV to theEnd, over the sweep
  // parameter; a degenerated edge when theP does not move.
  virtual TopoDS_Edge SweptEdge(const TopoDS_Vertex& theV, const TopoDS_Vertex& theEnd) const = 0;
  // The surface swept by a curve (in its placed position).
  virtual Handle(Geom_Surface) SweptSurface(const Handle(Geom_Curve)& theC) const = 0;
  // True when the curve's parameter is the surface's U (a prism), false
  // when it is V (a revolution).
  virtual Standard_Boolean ProfileAlongU() const = 0;
  // The sweep's parameter range and the placement at its end.
  virtual Standard_Real SweepLength() const = 0;
  virtual gp_Trsf       EndPlacement() const = 0;
  // The sweep comes back to its start (a full revolution).
  virtual Standard_Boolean ClosesUp() const { return Standard_False; }

private:
  TopoDS_Vertex endVertex(const TopoDS_Vertex& theV);
  TopoDS_Edge   sweptEdge(const TopoDS_Vertex& theV);
  TopoDS_Edge   endEdge(const TopoDS_Edge& theE);
  TopoDS_Face   sweptFace(const TopoDS_Edge& theE);

  TopoDS_Shape               myShape, myFirst, myLast;
  TopTools_IndexedMapOfShape myVertices, myEdges;
  std::vector<TopoDS_Vertex> myEndVertices;
  std::vector<TopoDS_Edge>   mySweptEdges, myEndEdges;
  Standard_Boolean           myIsDone;
};

#endif
