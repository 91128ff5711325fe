// Shapes built in memory for the shape translation tests, and the texts of
// the messages a translator recorded on a shape.
#ifndef BRepToIGES_TestShapes_HeaderFile
#define BRepToIGES_TestShapes_HeaderFile

#include "../GeomToIGES/GeomToIGES_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepToIGES_BREntity.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Surface.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Check.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <string>
#include <vector>

namespace BRepToIGESTest
{
using GeomToIGESTest::model;

inline Handle(IGESData_IGESModel) inchModel()
{
  return model(1);
}

// The closed polygon through thePoints as a wire of line edges, in order.
inline TopoDS_Wire polygon(const std::vector<gp_Pnt>& thePoints)
{
  BRep_Builder               aBuilder;
  std::vector<TopoDS_Vertex> aVertices(thePoints.size());
  for (std::size_t i = 0; i < thePoints.size(); ++i)
    aBuilder.MakeVertex(aVertices[i], thePoints[i], 1e-7);
  TopoDS_Wire aWire;
  aBuilder.MakeWire(aWire);
  for (std::size_t i = 0; i < thePoints.size(); ++i)
  {
    const std::size_t j    = (i + 1) % thePoints.size();
    const double      aLen = thePoints[i].Distance(thePoints[j]);
    Handle(Geom_Line) aLine = new Geom_Line(thePoints[i], gp_Dir(gp_Vec(thePoints[i], thePoints[j])));
    aBuilder.Add(aWire, BRepBuilderAPI_MakeEdge(aLine, aVertices[i], aVertices[j], 0.0, aLen).Edge());
  }
  return aWire;
}

// The box [0, a] x [0, b] x [0, h]: four side faces on extrusions of the
// bottom edges, a bottom and a top face on planes, sharing 12 edges and 8
// vertices.
inline TopoDS_Solid box(const double theA, const double theB, const double theH)
{
  const TopoDS_Wire     aBottom = polygon({gp_Pnt(0, 0, 0), gp_Pnt(theA, 0, 0), gp_Pnt(theA, theB, 0), gp_Pnt(0, theB, 0)});
  BRepPrimAPI_MakePrism aPrism(aBottom, gp_Vec(0, 0, theH));
  BRep_Builder          aBuilder;
  TopoDS_Shell          aShell;
  aBuilder.MakeShell(aShell);
  for (TopExp_Explorer anExp(aPrism.Shape(), TopAbs_FACE); anExp.More(); anExp.Next())
    aBuilder.Add(aShell, anExp.Current());
  aBuilder.Add(aShell, BRepLib_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)), aBottom, Standard_True).Face());
  aBuilder.Add(aShell, BRepLib_MakeFace(gp_Pln(gp_Pnt(0, 0, theH), gp_Dir(0, 0, 1)),
                                        TopoDS::Wire(aPrism.LastShape()), Standard_True)
                         .Face());
  TopoDS_Solid aSolid;
  aBuilder.MakeSolid(aSolid);
  aBuilder.Add(aSolid, aShell);
  return aSolid;
}

// The warnings (or fails) recorded on theShape.
inline std::vector<std::string> messages(const BRepToIGES_BREntity& theTool, const TopoDS_Shape& theShape,
                                         const bool theFails = false)
{
  std::vector<std::string>      aTexts;
  const Handle(Interface_Check) aCheck = theTool.GetTransferProcess()->Check(new TransferBRep_ShapeMapper(theShape));
  if (aCheck.IsNull())
    return aTexts;
  const int aNb = theFails ? aCheck->NbFails() : aCheck->NbWarnings();
  for (int i = 1; i <= aNb; ++i)
    aTexts.emplace_back(theFails ? aCheck->CFail(i, Standard_False) : aCheck->CWarning(i, Standard_False));
  return aTexts;
}
// A point of a face's parameter plane with the vertex made at its image.
struct Corner
{
  double        u, v;
  TopoDS_Vertex vertex;
};

inline Corner corner(const Handle(Geom_Surface)& theSurface, const double theU, const double theV)
{
  Corner aCorner{theU, theV, TopoDS_Vertex()};
  BRep_Builder().MakeVertex(aCorner.vertex, theSurface->Value(theU, theV), 1.0e-7);
  return aCorner;
}

// The edge of theFace from theFrom to theTo, two corners on the same iso
// of its surface (the same u, or the same v), run that way: the iso curve
// for 3D curve and the line of the parameter plane for parameter curve.
inline TopoDS_Edge isoEdge(const TopoDS_Face& theFace, const Corner& theFrom, const Corner& theTo)
{
  BRep_Builder                aB;
  TopLoc_Location             aLoc;
  const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface(theFace, aLoc);
  const bool                  isU      = theFrom.u == theTo.u; // along v at constant u
  const double aFrom = isU ? theFrom.v : theFrom.u, aTo = isU ? theTo.v : theTo.u;
  const bool   isBack = aTo < aFrom;
  TopoDS_Edge  anEdge;
  aB.MakeEdge(anEdge, isU ? aSurface->UIso(theFrom.u) : aSurface->VIso(theFrom.v), 1.0e-7);
  aB.Add(anEdge, (isBack ? theTo : theFrom).vertex.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, (isBack ? theFrom : theTo).vertex.Oriented(TopAbs_REVERSED));
  aB.Range(anEdge, std::min(aFrom, aTo), std::max(aFrom, aTo));
  const Handle(Geom2d_Line) aLine = isU ? new Geom2d_Line(gp_Pnt2d(theFrom.u, 0.0), gp_Dir2d(0.0, 1.0))
                                        : new Geom2d_Line(gp_Pnt2d(0.0, theFrom.v), gp_Dir2d(1.0, 0.0));
  aB.UpdateEdge(anEdge, aLine, theFace, 1.0e-7);
  aB.Range(anEdge, theFace, std::min(aFrom, aTo), std::max(aFrom, aTo));
  return isBack ? TopoDS::Edge(anEdge.Reversed()) : anEdge;
}

// The wire of theFace through theCorners in order (back to the first),
// each side along an iso.
inline TopoDS_Wire isoLoop(const TopoDS_Face& theFace, const std::vector<Corner>& theCorners)
{
  BRep_Builder aB;
  TopoDS_Wire  aWire;
  aB.MakeWire(aWire);
  for (std::size_t i = 0; i < theCorners.size(); ++i)
    aB.Add(aWire, isoEdge(theFace, theCorners[i], theCorners[(i + 1) % theCorners.size()]));
  return aWire;
}

// A hole of theFace: the rectangle [theU0, theU1] x [theV0, theV1] of its
// parameter plane, run clockwise.
inline TopoDS_Wire rectangleHole(const TopoDS_Face& theFace, const double theU0, const double theU1,
                                 const double theV0, const double theV1)
{
  const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theFace);
  return isoLoop(theFace, {corner(aS, theU0, theV0), corner(aS, theU0, theV1), corner(aS, theU1, theV1),
                           corner(aS, theU1, theV0)});
}
} // namespace BRepToIGESTest

#endif
