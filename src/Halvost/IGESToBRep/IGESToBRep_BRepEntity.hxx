// Turns the boundary-represented solid entities (manifold solids 186,
// shells 514, faces 510 and their loops 508, edge lists 504 and vertex
// lists 502) into solids, shells, faces, wires, edges and vertices.
//
// Vertex and edge lists are translated whole on first use and keep one
// result per position, so every loop that names a position gets the same
// kernel edge and vertices.  Every position of an edge list gets its
// result: an entry whose curve gives no edge is null, and an entry whose
// vertices are missing (a null list, or an index outside it) keeps the
// edge of its curve with the curve's own vertices.  The first entry that
// gives an edge of a curve also binds that edge to the curve entity, so
// that a model-space composite curve with the same curve as a member takes
// the same edge (IGESToBRep_TopoCurve).  A null vertex list
// gives warning "IGES_1156" and a null vertex.  Loops, faces, shells and
// solids are translated once each; their stored results, null included,
// are given again.  A loop whose first members are skipped takes the
// boundary tool's wire data from the first member actually passed to it.
#ifndef IGESToBRep_BRepEntity_HeaderFile
#define IGESToBRep_BRepEntity_HeaderFile

#include <IGESToBRep_CurveAndSurface.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf2d.hxx>

#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_VertexList.hxx>

class IGESToBRep_BRepEntity : public IGESToBRep_CurveAndSurface
{
public:
  DEFINE_STANDARD_ALLOC

  // The base's defaults with the transfer mode off.
  Standard_EXPORT IGESToBRep_BRepEntity();
  Standard_EXPORT explicit IGESToBRep_BRepEntity(const IGESToBRep_CurveAndSurface& theCS);
  Standard_EXPORT IGESToBRep_BRepEntity(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                        const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                        const Standard_Boolean theModeApprox, const Standard_Boolean theOptimized);

  Standard_EXPORT TopoDS_Shape TransferBRepEntity(const Handle(IGESData_IGESEntity)& theStart);

  Standard_EXPORT TopoDS_Vertex TransferVertex(const Handle(IGESSolid_VertexList)& theList,
                                               const Standard_Integer              theIndex);
  Standard_EXPORT TopoDS_Shape  TransferEdge(const Handle(IGESSolid_EdgeList)& theList, const Standard_Integer theIndex);
  Standard_EXPORT TopoDS_Shape  TransferLoop(const Handle(IGESSolid_Loop)& theLoop, const TopoDS_Face& theFace,
                                             const gp_Trsf2d& theTrans, const Standard_Real theUFact);
  Standard_EXPORT TopoDS_Shape  TransferFace(const Handle(IGESSolid_Face)& theFace);
  Standard_EXPORT TopoDS_Shape  TransferShell(const Handle(IGESSolid_Shell)& theShell);
  Standard_EXPORT TopoDS_Shape  TransferManifoldSolid(const Handle(IGESSolid_ManifoldSolid)& theSolid);

private:
  Handle(TCollection_HAsciiString) label(const Handle(IGESData_IGESEntity)& theEnt) const;
  // The stored result; when null, fail or warning "IGES_1156" (theWhat,
  // the entity's label).
  TopoDS_Shape storedResult(const Handle(IGESData_IGESEntity)& theStart, const Standard_CString theWhat,
                            const Standard_Boolean theIsFail);
  void         translateEdges(const Handle(IGESSolid_EdgeList)& theList);
};

#endif
