// Small shapes built in the healing tests: vertices of the plane z = 0,
// line edges between them, edges given by a line of a face's parameter
// plane only, a face on a plane, the check that every joint
// of a wire shares its vertex, and the closed shell of the unit cube;
// straight segments as B-splines of degree 1; a shell, solid or compound
// holding one shape.
#ifndef MendoraTestShapes_HeaderFile
#define MendoraTestShapes_HeaderFile

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <array>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace MendoraTestShapes
{
// The segment from theP to theQ over [0, 1], as a B-spline of degree 1.
template <class Curve, class Poles, class Point>
Standard_Handle<Curve> segmentOf(const Point& theP, const Point& theQ)
{
  Poles                   aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = theP, aPoles(2) = theQ, aKnots(1) = 0.0, aKnots(2) = 1.0, aMults(1) = aMults(2) = 2;
  return new Curve(aPoles, aKnots, aMults, 1);
}
inline Handle(Geom_Curve) segment(const gp_Pnt& theP, const gp_Pnt& theQ)
{
  return segmentOf<Geom_BSplineCurve, TColgp_Array1OfPnt>(theP, theQ);
}
inline Handle(Geom2d_Curve) segment(const gp_Pnt2d& theP, const gp_Pnt2d& theQ)
{
  return segmentOf<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(theP, theQ);
}

// The shell holding theFace, the solid holding theShell, the compound
// holding theShape.
inline TopoDS_Shell shellOf(const TopoDS_Face& theFace)
{
  TopoDS_Shell aShell;
  BRep_Builder().MakeShell(aShell);
  BRep_Builder().Add(aShell, theFace);
  return aShell;
}
inline TopoDS_Solid solidOf(const TopoDS_Shell& theShell)
{
  TopoDS_Solid aSolid;
  BRep_Builder().MakeSolid(aSolid);
  BRep_Builder().Add(aSolid, theShell);
  return aSolid;
}
inline TopoDS_Compound compoundOf(const TopoDS_Shape& theShape)
{
  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  BRep_Builder().Add(aCompound, theShape);
  return aCompound;
}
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

// An edge on theSurface along a line of its parameter plane from theP over
// theDir (its 3D curve is built by nobody here; the fixer reads the
// parameter curves only), between the two vertices.
inline TopoDS_Edge uvEdge(const TopoDS_Face& theFace, const gp_Pnt2d& theP, const gp_Dir2d& theDir,
                          const double theLength, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  BRep_Builder aB;
  TopoDS_Edge  anEdge;
  aB.MakeEdge(anEdge);
  aB.UpdateEdge(anEdge, new Geom2d_Line(theP, theDir), theFace, 1.0e-7);
  aB.Range(anEdge, theFace, 0.0, theLength);
  aB.Add(anEdge, theV1.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, theV2.Oriented(TopAbs_REVERSED));
  return anEdge;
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

// The unit square of the plane z = 0 (u = x, v = y), one wire through
// (0,0) (1,0) (1,1) (0,1) with the parameter curves of its edges, run
// backwards when theClockwise; its first edge runs along y = 0 (from
// (0,0) to (1,0), or back when clockwise).
inline TopoDS_Face unitSquare(const bool theClockwise = false)
{
  const TopoDS_Vertex aV[4] = {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
  TopoDS_Face         aFace = planeFace();
  BRep_Builder        aB;
  TopoDS_Wire         aW;
  aB.MakeWire(aW);
  for (int i = 0; i < 4; ++i)
  {
    const int         a = theClockwise ? (4 - i) % 4 : i, b = theClockwise ? 3 - i : (i + 1) % 4;
    const TopoDS_Edge anE = edge(aV[a], aV[b]);
    const gp_Pnt      aP = BRep_Tool::Pnt(aV[a]), aQ = BRep_Tool::Pnt(aV[b]);
    aB.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(aP.X(), aP.Y()), gp_Dir2d(aQ.X() - aP.X(), aQ.Y() - aP.Y())), aFace,
                  1.0e-7);
    aB.Add(aW, anE);
  }
  aB.Add(aFace, aW);
  return aFace;
}

// The first edge of theFace's first wire.
inline TopoDS_Edge firstEdge(const TopoDS_Face& theFace)
{
  return TopoDS::Edge(TopoDS_Iterator(TopoDS_Iterator(theFace).Value()).Value());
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
// The shell of the unit cube [0, 1]^3, marked closed: six faces on planes
// whose normals point out of the cube, each bounded by one wire running
// counter-clockwise seen from outside (so counter-clockwise in the plane's
// parameters), twelve line edges each shared by two faces and used once
// each way, with their parameter curves.  myFaces[i] is the i-th face of
// the shell, in the order x = 0, x = 1, y = 0, y = 1, z = 0, z = 1.
struct CubeShell
{
  TopoDS_Vertex             myV[8]; // corner i at (i & 1, i >> 1 & 1, i >> 2 & 1)
  std::vector<TopoDS_Face>  myFaces;
  TopoDS_Shell              myShell;
  explicit CubeShell(const int theLeftOut = -1)
  {
    BRep_Builder aB;
    const auto   corner = [](const int i) { return gp_Pnt(i & 1, (i >> 1) & 1, (i >> 2) & 1); };
    for (int i = 0; i < 8; ++i)
      aB.MakeVertex(myV[i], corner(i), 1.0e-7);
    // The corners of each face counter-clockwise round its outward normal.
    const std::array<std::array<int, 4>, 6> aLoops = {{{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                                       {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}}};
    const std::array<gp_Dir, 6> aNormals = {gp_Dir(-1, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, -1, 0),
                                            gp_Dir(0, 1, 0),  gp_Dir(0, 0, -1), gp_Dir(0, 0, 1)};
    std::vector<std::pair<std::pair<int, int>, TopoDS_Edge>> anEdges;
    const auto edgeOf = [&](const int a, const int b) {
      const std::pair<int, int> aKey(std::min(a, b), std::max(a, b));
      for (const auto& anItem : anEdges)
        if (anItem.first == aKey)
          return anItem.second;
      anEdges.emplace_back(aKey, edge(myV[aKey.first], myV[aKey.second]));
      return anEdges.back().second;
    };
    aB.MakeShell(myShell);
    for (int f = 0; f < 6; ++f)
    {
      const std::array<int, 4>& aL = aLoops[static_cast<std::size_t>(f)];
      const gp_Pnt              aO = corner(aL[0]);
      const gp_Ax3 aFrame(aO, aNormals[static_cast<std::size_t>(f)], gp_Dir(gp_Vec(aO, corner(aL[1]))));
      TopoDS_Face  aFace;
      aB.MakeFace(aFace, new Geom_Plane(aFrame), 1.0e-7);
      const auto uv = [&](const int i) {
        const gp_Vec aD(aO, corner(i));
        return gp_Pnt2d(aD.Dot(gp_Vec(aFrame.XDirection())), aD.Dot(gp_Vec(aFrame.YDirection())));
      };
      TopoDS_Wire aW;
      aB.MakeWire(aW);
      for (int k = 0; k < 4; ++k)
      {
        const int a = aL[static_cast<std::size_t>(k)], b = aL[static_cast<std::size_t>((k + 1) % 4)];
        const TopoDS_Edge anE = edgeOf(a, b);
        // The edge runs from its lower corner to its upper one, by length.
        const gp_Pnt2d aP = uv(std::min(a, b)), aQ = uv(std::max(a, b));
        aB.UpdateEdge(anE, new Geom2d_Line(aP, gp_Dir2d(aQ.X() - aP.X(), aQ.Y() - aP.Y())), aFace, 1.0e-7);
        aB.Add(aW, a < b ? TopoDS_Shape(anE) : anE.Reversed());
      }
      aB.Add(aFace, aW);
      myFaces.push_back(aFace);
      if (f != theLeftOut)
        aB.Add(myShell, aFace);
    }
    myShell.Closed(Standard_True);
  }
};
} // namespace MendoraTestShapes

#endif
