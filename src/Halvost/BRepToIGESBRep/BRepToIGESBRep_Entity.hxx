// Translation of shapes into the boundary-represented solid entities: a
// solid becomes a manifold solid (186), a shell a shell (514), a face a
// face (510) on the entity of its surface (the solid surfaces 190 to 198
// for elementary surfaces unless "write.convertsurface.mode" is on), a
// wire a loop (508) whose members point into the translator's one vertex
// list (502) and one edge list (504).
//
// Vertices and edges are kept in indexed maps (orientation ignored), each
// written once however many faces use it; the two lists are filled from
// the maps at the end of every TransferShape, so they grow over the
// translator's life and every loop made stays valid.  Faces, shells and
// solids are translated again each time they are met.
//
// A loop member goes without its parameter curve where the reader's
// projection of the 3D curve makes it again: on a B-spline surface one
// that outweighs the 3D curve or runs along a side of the surface, on a
// surface of revolution of a B-spline one projected again within the
// edge's tolerance in the same branch of the parameter space.  An
// edge-list entry whose curve is a straight piece of a polynomial B-spline
// of degree 1 is written as a line (110).  In a compound, a free wire's or
// free edge's use of an edge already in the edge list, run the way of its
// curve, takes that entry's curve entity.
//
// A face's surface is written over the range the face needs
// (BRepToIGES_FaceRange); a face that is its closed surface less holes has
// no outer loop, every wire an inner loop.
//
// Orientations: an edge-list entry runs along the edge's own curve; a loop
// member's flag is 1 for an edge used forward; the face is written from the
// forward face and the shell's flag is 1 for a forward face; the solid's
// flag is 1 for a forward shell.  What no parent holds carries its own
// way: a face entity faces the way of its surface, so a reversed face that
// no shell holds (the shape given, or a face of a compound) is written in
// an open shell of its own that uses it reversed; a reversed shell that no
// solid holds (the shape given, a shell of a compound, or a shell of a
// solid written as its shells) has every face flag turned.
//
// What has no IGES form here is left out, with a message on the shape: a
// lone vertex, edge or wire is written in faces mode; a loop without member
// (" no Vertex associated to the Wire") is no loop of its face; a shell
// without any face entity gives null with the fail " no Face associated to
// the Shell" and is no shell of its solid.  A solid without shells (" no
// Result ") gives its entity uninitialised.  A face that cannot be written
// gives null and a fail on the face, is no face of its shell and leaves
// nothing of it in the two lists: one without surface entity ("the basic
// surface is a null entity"), or one whose translation the kernels fail
// (BRepToIGES_BREntity::TransferOrFail); the other faces are written, and
// the messenger is told of it.  A shell that lost faces so is written in
// the open form (514, form 2), with the warning "<n> face(s) not written:
// the shell is written open" on it and to the messenger; a solid with such
// a shell is no solid: its shells are written alone (the one shell, or a
// group of them), with the warning "a shell not written whole: the solid
// is written as its shells" on it.
#ifndef BRepToIGESBRep_Entity_HeaderFile
#define BRepToIGESBRep_Entity_HeaderFile

#include <BRepToIGES_BREntity.hxx>
#include <BRepToIGES_FaceRange.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_VertexList.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

class BRepToIGESBRep_Entity : public BRepToIGES_BREntity
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT BRepToIGESBRep_Entity();
  Standard_EXPORT ~BRepToIGESBRep_Entity() override;

  // Empties the maps of vertices and edges; the two list entities stay.
  Standard_EXPORT void Clear();

  Standard_EXPORT Handle(IGESData_IGESEntity) TransferShape(const TopoDS_Shape& theStart) override;

  Standard_EXPORT void             TransferVertexList();
  Standard_EXPORT Standard_Integer IndexVertex(const TopoDS_Vertex& theVertex) const;
  Standard_EXPORT Standard_Integer AddVertex(const TopoDS_Vertex& theVertex);
  Standard_EXPORT void             TransferEdgeList();
  Standard_EXPORT Standard_Integer IndexEdge(const TopoDS_Edge& theEdge) const;
  Standard_EXPORT Standard_Integer AddEdge(const TopoDS_Edge& theEdge, const Handle(IGESData_IGESEntity)& theCurve);

  // The edge's 3D curve entity, along its own curve.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferEdge(const TopoDS_Edge& theEdge);
  // The edge's parameter curve entity on theFace; the edge is recorded
  // with its 3D curve unless degenerated.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferEdge(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                           const Standard_Real theLength);
  // Null for a wire that gives no member.
  Standard_EXPORT Handle(IGESSolid_Loop) TransferWire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                                      const Standard_Real theLength);
  Standard_EXPORT Handle(IGESSolid_Face)          TransferFace(const TopoDS_Face& theFace);
  Standard_EXPORT Handle(IGESSolid_Shell)         TransferShell(const TopoDS_Shell& theShell);
  // The manifold solid; null when one of its shells is written open (the
  // solid is then written as its shells, the one or a group of them, which
  // the translation of a shape takes in its place).
  Standard_EXPORT Handle(IGESSolid_ManifoldSolid) TransferSolid(const TopoDS_Solid& theSolid);
  Standard_EXPORT Handle(IGESData_IGESEntity)     TransferCompSolid(const TopoDS_CompSolid& theCompSolid);
  Standard_EXPORT Handle(IGESData_IGESEntity)     TransferCompound(const TopoDS_Compound& theCompound);

private:
  // The manifold solid of theSolid, or its shells alone (the one, or a
  // group of them) when one of them is written open.
  Handle(IGESData_IGESEntity) transferSolid(const TopoDS_Solid& theSolid);
  // The entity of a face that no shell holds: its face entity, in an open
  // shell of one face used reversed when the face is reversed.
  Handle(IGESData_IGESEntity) transferFreeFace(const TopoDS_Face& theFace);
  // The entity of a shell that no solid holds: the faces' flags are those
  // of the shell's uses of its faces.
  Handle(IGESSolid_Shell) transferFreeShell(const TopoDS_Shell& theShell);
  // TransferFace past the progress step and the face met again.
  Handle(IGESSolid_Face) transferFace(const TopoDS_Face& theFace);
  // Gives theEntity, the shell written for theShell less theNbLost faces
  // not written, the open form, with the warning on theShell.
  void writeOpen(const TopoDS_Shell& theShell, const Handle(IGESSolid_Shell)& theEntity,
                 const Standard_Integer theNbLost);

  TopTools_IndexedMapOfShape               myVertices;
  TopTools_IndexedMapOfShape               myEdges;
  std::vector<Handle(IGESData_IGESEntity)> myCurves;
  Handle(IGESSolid_EdgeList)               myEdgeList;
  Handle(IGESSolid_VertexList)             myVertexList;
  BRepToIGES_FaceRange                     myRange;                 // of the face being written
  Standard_Real                            myGeneratrixShift = 0.0; // of its surface as written (BRepToIGES_BRWire)
};

#endif
