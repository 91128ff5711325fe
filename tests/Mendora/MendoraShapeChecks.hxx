// What a boundary representation needs to be usable, measured on every face
// of a shape: each wire a chain whose consecutive edges (the last and the
// first included) share one vertex, each edge with a 3D curve, and on each
// face the 3D curve and the parameter curve of an edge at the same
// parameter no further apart than the edge's tolerance, on samples spread
// over the edge's range.  The measures read the shape's curves directly
// (BRep_Tool, TopExp), none of the healing tools.
#ifndef MendoraShapeChecks_HeaderFile
#define MendoraShapeChecks_HeaderFile

#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace MendoraShapeChecks
{
struct Figures
{
  int    faces            = 0;
  int    wires            = 0;
  int    connectedWires   = 0; // every joint shared
  int    joints           = 0;
  int    sharedJoints     = 0;
  int    edges            = 0; // distinct, degenerated ones aside
  int    edgesWithCurve3d = 0;
  int    degenerated      = 0;
  int    uses             = 0; // (edge, face) pairs with both curves
  int    usesWithin       = 0; // of those, within the edge's tolerance
  int    usesWithoutPCurve = 0;
  double maxDeviation     = 0.0;
  double maxRatio         = 0.0; // of a deviation to its edge's tolerance
  double maxTolerance     = 0.0; // of the edges

  bool Valid() const
  {
    return sharedJoints == joints && edgesWithCurve3d == edges && usesWithin == uses && usesWithoutPCurve == 0;
  }

  std::string Line() const
  {
    char aText[320];
    std::snprintf(aText, sizeof(aText),
                  "faces %d, wires %d (connected %d), joints shared %d/%d, edges with 3D curve %d/%d"
                  " (degenerated %d), curve pairs within tolerance %d/%d, edge uses without parameter curve %d,"
                  " max deviation %.3g (max deviation/tolerance %.3g, max edge tolerance %.3g)",
                  faces, wires, connectedWires, sharedJoints, joints, edgesWithCurve3d, edges, degenerated,
                  usesWithin, uses, usesWithoutPCurve, maxDeviation, maxRatio, maxTolerance);
    return aText;
  }
};

// The largest distance between the 3D curve of theEdge and theFace's
// surface along the edge's parameter curve on it, at theNbSamples
// parameters spread over the 3D range; negative when one is missing.
inline double deviation(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const int theNbSamples)
{
  Standard_Real            aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const Handle(Geom_Curve) aC  = BRep_Tool::Curve(theEdge, aF, aL);
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aPF, aPL);
  if (aC.IsNull() || aPC.IsNull())
    return -1.0;
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  double                     aMax = 0.0;
  for (int i = 0; i < theNbSamples; ++i)
  {
    const double   t   = aF + (aL - aF) * i / (theNbSamples - 1);
    const gp_Pnt2d aUV = aPC->Value(t);
    aMax               = std::max(aMax, aC->Value(t).Distance(aS->Value(aUV.X(), aUV.Y())));
  }
  return aMax;
}

inline Figures Measure(const TopoDS_Shape& theShape, const int theNbSamples = 100)
{
  Figures                    aFig;
  TopTools_IndexedMapOfShape anEdges;
  for (TopExp_Explorer aFExp(theShape, TopAbs_FACE); aFExp.More(); aFExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(aFExp.Current());
    ++aFig.faces;
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    {
      if (aW.Value().ShapeType() != TopAbs_WIRE)
        continue;
      ++aFig.wires;
      std::vector<TopoDS_Edge> aChain;
      for (TopoDS_Iterator anE(aW.Value()); anE.More(); anE.Next())
        aChain.push_back(TopoDS::Edge(anE.Value()));
      bool isConnected = true;
      for (std::size_t i = 0; i < aChain.size(); ++i)
      {
        const TopoDS_Edge&  aPrev  = aChain[(i + aChain.size() - 1) % aChain.size()];
        const TopoDS_Vertex anEnd  = TopExp::LastVertex(aPrev, Standard_True);
        const TopoDS_Vertex aStart = TopExp::FirstVertex(aChain[i], Standard_True);
        ++aFig.joints;
        if (!anEnd.IsNull() && anEnd.IsSame(aStart))
          ++aFig.sharedJoints;
        else
          isConnected = false;
      }
      if (isConnected)
        ++aFig.connectedWires;
    }
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Current());
      anEdges.Add(anEdge);
      if (BRep_Tool::Degenerated(anEdge))
        continue;
      const double aDev = deviation(anEdge, aFace, theNbSamples);
      Standard_Real aPF = 0.0, aPL = 0.0;
      if (BRep_Tool::CurveOnSurface(anEdge, aFace, aPF, aPL).IsNull())
      {
        ++aFig.usesWithoutPCurve;
        continue;
      }
      if (aDev < 0.0)
        continue;
      const double aTol = BRep_Tool::Tolerance(anEdge);
      ++aFig.uses;
      if (aDev <= aTol)
        ++aFig.usesWithin;
      aFig.maxDeviation = std::max(aFig.maxDeviation, aDev);
      if (aTol > 0.0)
        aFig.maxRatio = std::max(aFig.maxRatio, aDev / aTol);
    }
  }
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.FindKey(i));
    if (BRep_Tool::Degenerated(anEdge))
    {
      ++aFig.degenerated;
      continue;
    }
    ++aFig.edges;
    aFig.maxTolerance = std::max(aFig.maxTolerance, BRep_Tool::Tolerance(anEdge));
    Standard_Real aF = 0.0, aL = 0.0;
    if (!BRep_Tool::Curve(anEdge, aF, aL).IsNull())
      ++aFig.edgesWithCurve3d;
  }
  return aFig;
}
} // namespace MendoraShapeChecks

#endif
