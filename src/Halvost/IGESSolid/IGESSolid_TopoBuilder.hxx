// Builds the boundary-representation entities of one manifold solid step
// by step: its vertices and model-space edges, then its shells, faces, loops
// and loop members, and at the end one vertex list, one edge list, the
// loops, faces, shells and the solid, as entities for the caller to add to a
// model.  Every loop member names the edge list (an edge) or the vertex list
// (a vertex) and a position in it, every edge the vertex list.
//
// A complete build: Clear (or a new builder); AddVertex for each vertex;
// AddEdge for each edge; per shell MakeShell, per face MakeFace, per loop
// MakeLoop, per member MakeEdge, AddCurveUV for each of its parameter-space
// curves and EndEdge; SetOuter for the outer loop, AddInner for the others;
// EndFace; SetMainShell for the outer shell, AddVoidShell for a void; then
// EndSolid.  EndSimpleShell ends a shell built without a solid.
//
// Misuse raises Standard_DomainError "IGESSolid_TopoBuilder : <operation>":
// an edge on a null curve or on a vertex that does not exist, a member on
// an edge (type 1: a vertex) that does not exist, a parameter-space curve
// that is null or outside a member, a face on a null surface, and an end
// without its open loop, face or shell, or with an empty one (no member, no
// loop, no face), EndSolid without SetMainShell since the last Clear.
// Ending the lists without a vertex raises Standard_DimensionMismatch
// "IGESSolid_VertexList : Init", without an edge Standard_DimensionError
// "IGESSolid_EdgeList : Init".  A call refused by Standard_DomainError
// changes nothing.
#ifndef IGESSolid_TopoBuilder_HeaderFile
#define IGESSolid_TopoBuilder_HeaderFile

#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_VertexList.hxx>
#include <TColStd_SequenceOfInteger.hxx>
#include <TColStd_SequenceOfTransient.hxx>
#include <TColgp_SequenceOfXYZ.hxx>

class IGESSolid_TopoBuilder
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESSolid_TopoBuilder();

  // Starts a new build: new empty solid, current shell, edge list and
  // vertex list, no vertex, edge, face or loop; the entities of the
  // previous build stay valid.  The main shell must be set again.
  Standard_EXPORT void Clear();

  Standard_EXPORT void AddVertex(const gp_XYZ& theVal);
  Standard_Integer     NbVertices() const noexcept { return myPoints.Length(); }
  // Vertex theNum (1 to NbVertices, else Standard_OutOfRange).
  Standard_EXPORT const gp_XYZ& Vertex(const Standard_Integer theNum) const;

  // An edge on theCurve from vertex theVStart to vertex theVEnd.
  Standard_EXPORT void AddEdge(const Handle(IGESData_IGESEntity)& theCurve,
                               const Standard_Integer             theVStart,
                               const Standard_Integer             theVEnd);
  Standard_Integer     NbEdges() const noexcept { return myEdgeCurves.Length(); }
  // Edge theNum; outside 1 to NbEdges the outputs are left as they were.
  Standard_EXPORT void Edge(const Standard_Integer       theNum,
                            Handle(IGESData_IGESEntity)& theCurve,
                            Standard_Integer&            theVStart,
                            Standard_Integer&            theVEnd) const;

  Standard_EXPORT void MakeShell();
  // A new face on theSurface, without loops and without outer loop.
  Standard_EXPORT void MakeFace(const Handle(IGESData_IGESEntity)& theSurface);
  Standard_EXPORT void MakeLoop();
  // A new member of the current loop: the edge theEdge (theEdgeType 1: the
  // vertex theEdge) used along its curve when theOrientation is not 0.  A
  // member still open is ended first.
  Standard_EXPORT void
  MakeEdge(const Standard_Integer theEdgeType, const Standard_Integer theEdge, const Standard_Integer theOrientation);
  // A parameter-space curve of the open member.
  Standard_EXPORT void AddCurveUV(const Handle(IGESData_IGESEntity)& theCurve, const Standard_Integer theIso);
  Standard_EXPORT void EndEdge();
  // Ends the current loop as the outer loop of the face, which becomes its
  // first loop.
  Standard_EXPORT void SetOuter();
  // Ends the current loop as an inner loop of the face.
  Standard_EXPORT void AddInner();
  // Ends the current face and adds it to the shell with theOrientation.
  Standard_EXPORT void EndFace(const Standard_Integer theOrientation);
  // Ends the current shell, then the lists (a shell without a solid).
  Standard_EXPORT void EndSimpleShell();
  // Ends the current shell as the outer shell of the solid.
  Standard_EXPORT void SetMainShell(const Standard_Integer theOrientation);
  // Ends the current shell as a void of the solid.
  Standard_EXPORT void AddVoidShell(const Standard_Integer theOrientation);
  // Ends the lists, then the solid.
  Standard_EXPORT void EndSolid();

  const Handle(IGESSolid_VertexList)& VertexList() const noexcept { return myVertexList; }
  const Handle(IGESSolid_EdgeList)&   EdgeList() const noexcept { return myEdgeList; }
  // The current shell: the finished one after EndSimpleShell, null after
  // SetMainShell or AddVoidShell.
  const Handle(IGESSolid_Shell)&         Shell() const noexcept { return myShell; }
  const Handle(IGESSolid_ManifoldSolid)& Solid() const noexcept { return mySolid; }

protected:
  // Initialise the vertex list and the edge list with what was added.
  Standard_EXPORT void EndLists();
  // Initialises the current loop with its members (theOperation names the
  // caller in a refusal).
  Standard_EXPORT void EndLoop(const Standard_CString theOperation);
  // Initialises the current shell with its faces.
  Standard_EXPORT void EndShell(const Standard_CString theOperation);

private:
  // Empties the members of the current loop.
  void clearMembers();

  // Solid.
  Handle(IGESSolid_ManifoldSolid) mySolid;
  Handle(IGESSolid_Shell)         myMainShell;
  Standard_Integer                myMainFlag;
  Standard_Boolean                myHasMainShell; // since the last Clear
  TColStd_SequenceOfTransient     myVoidShells;
  TColStd_SequenceOfInteger       myVoidFlags;
  // Current shell.
  Handle(IGESSolid_Shell)     myShell;
  TColStd_SequenceOfTransient myFaces;
  TColStd_SequenceOfInteger   myFaceFlags;
  // Current face.
  Handle(IGESSolid_Face)      myFace;
  Handle(IGESData_IGESEntity) mySurface;
  Standard_Integer            myOuter;
  TColStd_SequenceOfTransient myLoops; // the loops ended, the outer one first
  // Current loop and its members.
  Handle(IGESSolid_Loop)      myLoop;
  TColStd_SequenceOfInteger   myEdgeTypes;
  TColStd_SequenceOfInteger   myEdgeNums;
  TColStd_SequenceOfInteger   myEdgeFlags;
  TColStd_SequenceOfTransient myMemberCurves; // per member its curve list, null without curve
  TColStd_SequenceOfTransient myMemberIsos;   // per member its flag list, null without curve
  Standard_Boolean            myMemberOpen;
  TColStd_SequenceOfTransient myCurves; // of the open member
  TColStd_SequenceOfInteger   myIsos;   // of the open member
  // Lists.
  Handle(IGESSolid_EdgeList)   myEdgeList;
  TColStd_SequenceOfTransient  myEdgeCurves;
  TColStd_SequenceOfInteger    myStartVertices;
  TColStd_SequenceOfInteger    myEndVertices;
  Handle(IGESSolid_VertexList) myVertexList;
  TColgp_SequenceOfXYZ         myPoints;
};

#endif
