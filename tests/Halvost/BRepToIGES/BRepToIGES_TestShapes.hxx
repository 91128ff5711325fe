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
#include <Geom_Line.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Check.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <gp_Pln.hxx>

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
} // namespace BRepToIGESTest

#endif
