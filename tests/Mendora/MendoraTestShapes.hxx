// Small shapes built in the healing tests: vertices of the plane z = 0,
// line edges between them, a face on a plane, and the check that every
// joint of a wire shares its vertex.
#ifndef MendoraTestShapes_HeaderFile
#define MendoraTestShapes_HeaderFile

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

namespace MendoraTestShapes
{
inline TopoDS_Vertex vertex(const Standard_Real theX, const Standard_Real theY, const Standard_Real theTol = 1.0e-7)
{
  TopoDS_Vertex aV;
  BRep_Builder().MakeVertex(aV, gp_Pnt(theX, theY, 0.0), theTol);
  return aV;
}

// The straight edge from theV1 to theV2, parameterised by length from 0.
inline TopoDS_Edge edge(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  const gp_Pnt aP1 = BRep_Tool::Pnt(theV1), aP2 = BRep_Tool::Pnt(theV2);
  return BRepBuilderAPI_MakeEdge(new Geom_Line(aP1, gp_Dir(gp_Vec(aP1, aP2))), theV1, theV2, 0.0, aP1.Distance(aP2))
    .Edge();
}

inline TopoDS_Face planeFace(const Handle(Geom_Plane)& thePlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)))
{
  TopoDS_Face aF;
  BRep_Builder().MakeFace(aF, thePlane, 1.0e-7);
  return aF;
}

// Every joint of the wire data, the last-to-first one included, checked by
// the wire analyser: OK means the two edges share the vertex.
inline void expectClosedChain(const Handle(ShapeExtend_WireData)& theData)
{
  Handle(ShapeAnalysis_Wire) anAnalyser = new ShapeAnalysis_Wire();
  anAnalyser->Load(theData);
  anAnalyser->SetPrecision(1.0e-7);
  for (Standard_Integer i = 1; i <= theData->NbEdges(); ++i)
  {
    EXPECT_FALSE(anAnalyser->CheckConnected(i)) << "joint " << i;
    EXPECT_TRUE(anAnalyser->LastCheckStatus(ShapeExtend_OK)) << "joint " << i;
  }
}

// A wire of two edges through three vertices, with chosen tolerances:
// vertices 1e-3, 2e-3, 6e-3; edges 1e-7 (as made) raised to 4e-3 and 1e-7.
struct TwoEdgeWire
{
  TopoDS_Vertex myV[3];
  TopoDS_Edge   myE[2];
  TopoDS_Wire   myWire;
  TwoEdgeWire()
  {
    myV[0] = vertex(0, 0, 1.0e-3);
    myV[1] = vertex(1, 0, 2.0e-3);
    myV[2] = vertex(1, 1, 6.0e-3);
    myE[0] = edge(myV[0], myV[1]);
    myE[1] = edge(myV[1], myV[2]);
    BRep_Builder aB;
    aB.UpdateEdge(myE[0], 4.0e-3);
    aB.MakeWire(myWire);
    aB.Add(myWire, myE[0]);
    aB.Add(myWire, myE[1]);
  }
};
} // namespace MendoraTestShapes

#endif
