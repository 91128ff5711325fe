// Tools on the sub-shapes of shapes.
//
//   Vertices(E, V1, V2, cum)  the first vertex (stored forward) and the last
//                             vertex (stored reversed) of the edge along its
//                             curve; with cum true and a reversed edge they
//                             are exchanged and reversed.  A missing vertex
//                             is left null.
//   Vertices(W, V1, V2)       the first and last vertex of a wire, walking
//                             its edges in connection order; the same vertex
//                             for a closed wire.
//   FirstVertex, LastVertex   one end of an edge, as in Vertices.
//   MapShapes(S, T, M)        adds to M every sub-shape of kind T of S
//                             (S itself included), explorer order.
//   MapShapes(S, M)           adds S and all its sub-shapes, S first, then
//                             each sub-shape before its own sub-shapes.
#ifndef TopExp_HeaderFile
#define TopExp_HeaderFile

#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

class TopExp
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Vertices(const TopoDS_Edge& theE, TopoDS_Vertex& theV1, TopoDS_Vertex& theV2,
                                       const Standard_Boolean theCumOri = Standard_False);
  Standard_EXPORT static void Vertices(const TopoDS_Wire& theW, TopoDS_Vertex& theV1, TopoDS_Vertex& theV2);
  Standard_EXPORT static TopoDS_Vertex FirstVertex(const TopoDS_Edge&     theE,
                                                   const Standard_Boolean theCumOri = Standard_False);
  Standard_EXPORT static TopoDS_Vertex LastVertex(const TopoDS_Edge&     theE,
                                                  const Standard_Boolean theCumOri = Standard_False);
  Standard_EXPORT static void MapShapes(const TopoDS_Shape& theS, const TopAbs_ShapeEnum theT,
                                        TopTools_IndexedMapOfShape& theM);
  Standard_EXPORT static void MapShapes(const TopoDS_Shape& theS, TopTools_IndexedMapOfShape& theM);
};

#endif
