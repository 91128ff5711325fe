// Measures of the loops of faces, read from the shape's curves directly
// (BRep_Tool, TopExp), none of the healing tools:
//   - the signed area a wire encloses in the parameter space of its face
//     taken forward, by Green's formula: half the integral of u dv - v du
//     along each edge's parameter curve, in the edge's direction, by
//     Gauss-Legendre quadrature on many pieces of its range (the order of
//     the edges does not matter);
//   - for each face the loop of largest area (the outer one) and whether it
//     runs counter-clockwise and every other loop clockwise;
//   - the closing joints (last edge to first) that do not share a vertex;
//   - for a loop round a closed direction, how far it runs in u (the moves
//     of its parameter curves as its edges run them) and its mean v;
//   - whether a shell uses each of its edges once in each direction;
// and a fixture, the closed shell of a cube, one face of which may be given
// turned (see cube).
#ifndef MendoraLoopMeasures_HeaderFile
#define MendoraLoopMeasures_HeaderFile

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeExtend_WireData.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <limits>
#include <algorithm>
#include <map>
#include <vector>

namespace MendoraLoopMeasures
{
// Half the integral of u dv - v du along theWire on theFace taken forward;
// NaN when an edge has no parameter curve.
inline double loopArea(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const int thePieces = 64)
{
  static const double aX[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
  static const double aW[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
  const TopoDS_Face   aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  double              aSum = 0.0;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anIt.Value());
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    if (aPC.IsNull())
      return std::numeric_limits<double>::quiet_NaN();
    double anEdgeSum = 0.0;
    const double aH = (aL - aF) / thePieces;
    for (int k = 0; k < thePieces; ++k)
    {
      const double aMid = aF + (k + 0.5) * aH;
      for (int g = 0; g < 8; ++g)
      {
        const double t = aMid + (g < 4 ? -aX[g] : aX[g - 4]) * 0.5 * aH;
        gp_Pnt2d     aP;
        gp_Vec2d     aD;
        aPC->D1(t, aP, aD);
        anEdgeSum += aW[g % 4] * 0.5 * aH * 0.5 * (aP.X() * aD.Y() - aP.Y() * aD.X());
      }
    }
    aSum += anEdge.Orientation() == TopAbs_REVERSED ? -anEdgeSum : anEdgeSum;
  }
  return aSum;
}

struct FaceLoops
{
  std::vector<double> areas; // in the face's order of wires
  int                 outer = -1; // the loop of largest area
  // The outer loop counter-clockwise, the others clockwise.
  bool Oriented() const
  {
    if (outer < 0)
      return false;
    for (std::size_t i = 0; i < areas.size(); ++i)
      if (!(static_cast<int>(i) == outer ? areas[i] > 0.0 : areas[i] < 0.0))
        return false;
    return true;
  }
};

inline FaceLoops faceLoops(const TopoDS_Face& theFace)
{
  FaceLoops aLoops;
  for (TopoDS_Iterator aW(TopoDS::Face(theFace.Oriented(TopAbs_FORWARD))); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
    {
      aLoops.areas.push_back(loopArea(TopoDS::Wire(aW.Value()), theFace));
      const int i = static_cast<int>(aLoops.areas.size()) - 1;
      if (aLoops.outer < 0 || std::abs(aLoops.areas[i]) > std::abs(aLoops.areas[aLoops.outer]))
        aLoops.outer = i;
    }
  return aLoops;
}

// How far theWire runs in u on theFace taken forward (the moves of its
// parameter curves, each as its edge runs it) and its mean v over a few
// points of each; complete is false when an edge has no parameter curve.
struct Travel
{
  double u = 0.0, meanV = 0.0;
  bool   complete = true;
};

inline Travel travelInU(const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
{
  const TopoDS_Face aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  Travel            aTravel;
  int               aNb = 0;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anIt.Value());
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
    if (aPC.IsNull())
    {
      aTravel.complete = false;
      return aTravel;
    }
    const double aMove = aPC->Value(aL).X() - aPC->Value(aF).X();
    aTravel.u += anEdge.Orientation() == TopAbs_REVERSED ? -aMove : aMove;
    for (int k = 0; k <= 8; ++k, ++aNb)
      aTravel.meanV += aPC->Value(aF + (aL - aF) * k / 8.0).Y();
  }
  if (aNb > 0)
    aTravel.meanV /= aNb;
  return aTravel;
}

// The faces (each once) whose loops are not oriented as the kernel expects.
inline int nbMisorientedFaces(const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape aFaces;
  for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next())
    aFaces.Add(aF.Current());
  int aNb = 0;
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    const FaceLoops aLoops = faceLoops(TopoDS::Face(aFaces.FindKey(i)));
    if (!aLoops.areas.empty() && !aLoops.Oriented())
      ++aNb;
  }
  return aNb;
}

// The wires of faces whose last edge ends on another vertex than the one
// their first edge starts at.
inline int nbUnsharedClosingJoints(const TopoDS_Shape& theShape)
{
  int aNb = 0;
  for (TopExp_Explorer aW(theShape, TopAbs_WIRE); aW.More(); aW.Next())
  {
    std::vector<TopoDS_Edge> anEdges;
    for (TopoDS_Iterator anE(aW.Current()); anE.More(); anE.Next())
      anEdges.push_back(TopoDS::Edge(anE.Value()));
    if (anEdges.empty())
      continue;
    const TopoDS_Vertex anEnd   = TopExp::LastVertex(anEdges.back(), Standard_True);
    const TopoDS_Vertex aStart  = TopExp::FirstVertex(anEdges.front(), Standard_True);
    if (anEnd.IsNull() || !anEnd.IsSame(aStart))
      ++aNb;
  }
  return aNb;
}

// Each edge of the shell (degenerated ones aside) used once forward and
// once reversed by its faces.
inline bool usesEachEdgeOnceEachWay(const TopoDS_Shape& theShell)
{
  TopTools_IndexedMapOfShape anEdges;
  std::map<int, std::pair<int, int>> aUses;
  for (TopExp_Explorer aF(theShell, TopAbs_FACE); aF.More(); aF.Next())
    for (TopExp_Explorer anE(aF.Current(), TopAbs_EDGE); anE.More(); anE.Next())
    {
      if (BRep_Tool::Degenerated(TopoDS::Edge(anE.Current())))
        continue;
      const int i = anEdges.Add(anE.Current());
      (anE.Current().Orientation() == TopAbs_FORWARD ? aUses[i].first : aUses[i].second) += 1;
    }
  for (const auto& anItem : aUses)
    if (anItem.second.first != 1 || anItem.second.second != 1)
      return false;
  return !aUses.empty();
}
// The closed shell of the cube [0, 1]^3: twelve shared line edges, six
// faces on planes whose normals point outwards, each loop counter-clockwise
// seen from outside.  The face on the plane z = 1 (theTurned) is given the
// other way: its wire reversed (clockwise in its plane) and the face
// reversed in the shell, so that each edge keeps its orientation as seen
// from the shell.
inline TopoDS_Shell cube(const bool theTurned)
{
  const gp_Pnt aCorner[8] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0),
                             gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), gp_Pnt(1, 1, 1), gp_Pnt(0, 1, 1)};
  TopoDS_Vertex aV[8];
  BRep_Builder  aB;
  for (int i = 0; i < 8; ++i)
    aB.MakeVertex(aV[i], aCorner[i], 1.0e-7);
  std::map<std::pair<int, int>, TopoDS_Edge> anEdges;
  const auto edgeFrom = [&](const int theI, const int theJ) {
    const std::pair<int, int> aKey(std::min(theI, theJ), std::max(theI, theJ));
    if (anEdges.count(aKey) == 0)
    {
      const gp_Pnt& aP1 = aCorner[aKey.first];
      const gp_Pnt& aP2 = aCorner[aKey.second];
      anEdges[aKey]     = BRepBuilderAPI_MakeEdge(new Geom_Line(aP1, gp_Dir(gp_Vec(aP1, aP2))), aV[aKey.first],
                                              aV[aKey.second], 0.0, aP1.Distance(aP2))
                        .Edge();
    }
    return TopoDS::Edge(theI < theJ ? anEdges[aKey] : anEdges[aKey].Reversed());
  };
  // Corners counter-clockwise seen from outside, with the outward normal
  // and a first axis along the first side.
  struct Side
  {
    int    c[4];
    gp_Dir n, x;
  };
  const Side aSides[6] = {{{0, 3, 2, 1}, gp_Dir(0, 0, -1), gp_Dir(0, 1, 0)}, {{4, 5, 6, 7}, gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)},
                          {{0, 1, 5, 4}, gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)}, {{1, 2, 6, 5}, gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)},
                          {{2, 3, 7, 6}, gp_Dir(0, 1, 0), gp_Dir(-1, 0, 0)}, {{3, 0, 4, 7}, gp_Dir(-1, 0, 0), gp_Dir(0, -1, 0)}};
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  for (int k = 0; k < 6; ++k)
  {
    const Side&                  aS = aSides[k];
    Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
    for (int i = 0; i < 4; ++i)
      aData->Add(edgeFrom(aS.c[i], aS.c[(i + 1) % 4]));
    TopoDS_Face aFace;
    aB.MakeFace(aFace, new Geom_Plane(gp_Ax3(aCorner[aS.c[0]], aS.n, aS.x)), 1.0e-7);
    const bool  isTurned = theTurned && k == 1;
    if (isTurned)
      aData->Reverse(aFace);
    aB.Add(aFace, aData->Wire());
    aB.Add(aShell, isTurned ? aFace.Reversed() : aFace);
  }
  return aShell;
}
} // namespace MendoraLoopMeasures

#endif
