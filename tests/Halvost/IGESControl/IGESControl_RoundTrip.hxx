// Two shapes compared from their geometry alone, as a shape written to
// IGES and read back must compare with the shape it was written from:
//
// - samples: points of the faces' surfaces inside their loops (a grid over
//   each face's parameter box, kept where the loops' polygons enclose it by
//   the even-odd rule) and points along every edge's 3D curve, each with
//   the tolerance of its element;
// - distances: a face sample's distance to the other shape is the smallest
//   over its faces of the distance to the face, which is the orthogonal
//   projection's on the surface where its parameters fall inside the face's
//   loops and the distance to the face's edges elsewhere; an edge sample's
//   is the distance to the nearest edge of the other shape.  A sample is
//   beyond when the distance exceeds its tolerance plus the one of the
//   element it lands on (and the floor of 1e-7);
// - counts: faces, distinct edges (degenerated ones aside), vertices, and
//   the uses of edges in the faces' wires (a seam twice), which a file of
//   trimmed surfaces keeps where it cannot keep shared edges.
#ifndef IGESControl_RoundTrip_HeaderFile
#define IGESControl_RoundTrip_HeaderFile

#include "IGESControl_ShapeCheck.hxx"

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace IGESControlRoundTrip
{
constexpr double THE_FLOOR = 1.0e-7;

struct Counts
{
  int faces = 0, edges = 0, vertices = 0, uses = 0;

  bool operator==(const Counts& theOther) const
  {
    return faces == theOther.faces && edges == theOther.edges && vertices == theOther.vertices
        && uses == theOther.uses;
  }

  std::string Line() const
  {
    char aText[128];
    std::snprintf(aText, sizeof(aText), "%d faces, %d edges, %d vertices, %d edge uses", faces, edges, vertices,
                  uses);
    return aText;
  }
};

inline Counts Count(const TopoDS_Shape& theShape)
{
  Counts aCounts;
  if (theShape.IsNull())
    return aCounts;
  TopTools_IndexedMapOfShape aFaces, anEdges, aVertices;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(theShape, TopAbs_VERTEX, aVertices);
  aCounts.faces    = aFaces.Extent();
  aCounts.vertices = aVertices.Extent();
  for (int i = 1; i <= anEdges.Extent(); ++i)
    if (!BRep_Tool::Degenerated(TopoDS::Edge(anEdges.FindKey(i))))
      ++aCounts.edges;
  for (int i = 1; i <= aFaces.Extent(); ++i)
    for (TopExp_Explorer anE(aFaces.FindKey(i), TopAbs_EDGE); anE.More(); anE.Next())
      if (!BRep_Tool::Degenerated(TopoDS::Edge(anE.Current())))
        ++aCounts.uses;
  return aCounts;
}

// The faces marked natural whose loops are not their surface's bounds: the
// loops enclose another area in parameter space than the surface's
// rectangle (1e-6 of it apart), or the surface is unbounded while the face
// has wires.  Faces whose loops do not close in parameter space are not
// judged.
inline int FalselyNatural(const TopoDS_Shape& theShape)
{
  int aNb = 0;
  if (theShape.IsNull())
    return aNb;
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    const TopoDS_Face aFace = TopoDS::Face(aFaces.FindKey(i).Oriented(TopAbs_FORWARD));
    if (!BRep_Tool::NaturalRestriction(aFace))
      continue;
    try
    {
      const std::vector<IGESControlShapeCheck::Loop> aLoops = IGESControlShapeCheck::MeasureLoops(aFace);
      if (aLoops.empty())
        continue;
      double aU0, aU1, aV0, aV1;
      BRep_Tool::Surface(aFace)->Bounds(aU0, aU1, aV0, aV1);
      const double aRect = (aU1 - aU0) * (aV1 - aV0);
      if (!std::isfinite(aRect))
      {
        ++aNb;
        continue;
      }
      double anArea = 0.0;
      bool   isJudged = true;
      for (const IGESControlShapeCheck::Loop& aLoop : aLoops)
      {
        isJudged = isJudged && aLoop.closed && aLoop.complete;
        anArea += aLoop.area;
      }
      if (isJudged && std::abs(std::abs(anArea) - aRect) > 1.0e-6 * aRect)
        ++aNb;
    }
    catch (const Standard_Failure&)
    {
    }
  }
  return aNb;
}

struct Comparison
{
  int    samples     = 0;
  int    beyond      = 0;   // samples further than the two tolerances
  double worst       = 0.0; // the largest excess distance - tolerance ...
  double worstDist   = 0.0; // ... its distance
  double worstTol    = 0.0; // ... and the tolerance it exceeds
  double maxDistance = 0.0;
  int    unclassified = 0; // samples landing on faces whose loops do not close in parameter space

  std::string Line() const
  {
    char aText[256];
    std::snprintf(aText, sizeof(aText), "%d samples, %d beyond tolerance (worst %.3g for %.3g), max distance %.3g",
                  samples, beyond, worstDist, worstTol, maxDistance);
    return aText;
  }
};

namespace Detail
{
// The distance from theP to theBox, 0 inside or for an open box.
inline double boxDistance(const Bnd_Box& theBox, const gp_Pnt& theP)
{
  if (theBox.IsVoid())
    return std::numeric_limits<double>::infinity();
  if (theBox.IsOpenXmin() || theBox.IsOpenXmax() || theBox.IsOpenYmin() || theBox.IsOpenYmax()
      || theBox.IsOpenZmin() || theBox.IsOpenZmax())
    return 0.0;
  double aX0, aY0, aZ0, aX1, aY1, aZ1;
  theBox.Get(aX0, aY0, aZ0, aX1, aY1, aZ1);
  const double dx = std::max({aX0 - theP.X(), 0.0, theP.X() - aX1});
  const double dy = std::max({aY0 - theP.Y(), 0.0, theP.Y() - aY1});
  const double dz = std::max({aZ0 - theP.Z(), 0.0, theP.Z() - aZ1});
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Even-odd over the edges of the loops' polygons, each polygon closed.
inline bool inside(const std::vector<IGESControlShapeCheck::Loop>& theLoops, const gp_Pnt2d& theUV)
{
  bool isIn = false;
  for (const IGESControlShapeCheck::Loop& aLoop : theLoops)
  {
    const std::vector<gp_Pnt2d>& aPoly = aLoop.polygon;
    if (aPoly.size() < 3)
      continue;
    for (std::size_t i = 0, j = aPoly.size() - 1; i < aPoly.size(); j = i++)
    {
      const gp_Pnt2d& a = aPoly[i];
      const gp_Pnt2d& b = aPoly[j];
      if ((a.Y() > theUV.Y()) != (b.Y() > theUV.Y())
          && theUV.X() < (b.X() - a.X()) * (theUV.Y() - a.Y()) / (b.Y() - a.Y()) + a.X())
        isIn = !isIn;
    }
  }
  return isIn;
}

// The surface's periods (0 where it is not closed).
inline void periods(const Handle(Geom_Surface)& theS, double& thePU, double& thePV)
{
  double aU0, aU1, aV0, aV1;
  theS->Bounds(aU0, aU1, aV0, aV1);
  thePU = theS->IsUPeriodic() ? theS->UPeriod() : (theS->IsUClosed() ? aU1 - aU0 : 0.0);
  thePV = theS->IsVPeriodic() ? theS->VPeriod() : (theS->IsVClosed() ? aV1 - aV0 : 0.0);
}

// The distance from theP to the 3D curve of theEdge over its range.
inline double edgeDistance(const TopoDS_Edge& theEdge, const gp_Pnt& theP)
{
  double                   aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  if (aC.IsNull())
    return std::numeric_limits<double>::infinity();
  double aBest = std::min(theP.Distance(aC->Value(aF)), theP.Distance(aC->Value(aL)));
  try
  {
    GeomAPI_ProjectPointOnCurve aProj(theP, aC, aF, aL);
    if (aProj.NbPoints() > 0)
      aBest = std::min(aBest, aProj.LowerDistance());
  }
  catch (const Standard_Failure&)
  {
  }
  return aBest;
}
} // namespace Detail

// A shape prepared for the distances of points to it.
class Target
{
public:
  explicit Target(const TopoDS_Shape& theShape)
  {
    if (theShape.IsNull())
      return;
    TopTools_IndexedMapOfShape aFaces, anEdges;
    TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent(); ++i)
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.FindKey(i));
      if (BRep_Tool::Degenerated(anEdge))
        continue;
      Element anElement;
      anElement.edge = anEdge;
      anElement.tol  = BRep_Tool::Tolerance(anEdge);
      try
      {
        BRepBndLib::Add(anEdge, anElement.box, Standard_False);
      }
      catch (const Standard_Failure&)
      {
        anElement.box.OpenXmin(); // judged everywhere
        anElement.box.OpenXmax();
      }
      myEdges.push_back(anElement);
    }
    for (int i = 1; i <= aFaces.Extent(); ++i)
    {
      Element anElement;
      anElement.face = TopoDS::Face(aFaces.FindKey(i).Oriented(TopAbs_FORWARD));
      anElement.tol  = BRep_Tool::Tolerance(anElement.face);
      try
      {
        BRepBndLib::Add(anElement.face, anElement.box, Standard_False);
        anElement.loops = IGESControlShapeCheck::MeasureLoops(anElement.face);
        for (const IGESControlShapeCheck::Loop& aLoop : anElement.loops)
          anElement.classified = anElement.classified && aLoop.closed && aLoop.complete;
        BRepTools::UVBounds(anElement.face, anElement.u0, anElement.u1, anElement.v0, anElement.v1);
      }
      catch (const Standard_Failure&)
      {
        continue;
      }
      for (TopExp_Explorer anE(anElement.face, TopAbs_EDGE); anE.More(); anE.Next())
        if (!BRep_Tool::Degenerated(TopoDS::Edge(anE.Current())))
          anElement.bounds.push_back(TopoDS::Edge(anE.Current()));
      myFaces.push_back(anElement);
    }
  }

  // The distance from theP to the nearest face, with the tolerance of what
  // it lands on; infinite without face.
  double ToFaces(const gp_Pnt& theP, double& theTol, bool& isUnclassified) const
  {
    double aBest   = std::numeric_limits<double>::infinity();
    theTol         = 0.0;
    isUnclassified = false;
    for (const std::size_t i : byBox(myFaces, theP))
    {
      const Element& aFace = myFaces[i];
      if (Detail::boxDistance(aFace.box, theP) >= aBest)
        break;
      double     aTol = aFace.tol;
      bool       isUncl = false;
      const double aDist = faceDistance(aFace, theP, aTol, isUncl);
      if (aDist < aBest)
      {
        aBest          = aDist;
        theTol         = aTol;
        isUnclassified = isUncl;
      }
    }
    return aBest;
  }

  // The distance from theP to the nearest edge, with its tolerance.
  double ToEdges(const gp_Pnt& theP, double& theTol) const
  {
    double aBest = std::numeric_limits<double>::infinity();
    theTol       = 0.0;
    for (const std::size_t i : byBox(myEdges, theP))
    {
      const Element& anEdge = myEdges[i];
      if (Detail::boxDistance(anEdge.box, theP) >= aBest)
        break;
      const double aDist = Detail::edgeDistance(anEdge.edge, theP);
      if (aDist < aBest)
      {
        aBest  = aDist;
        theTol = anEdge.tol;
      }
    }
    return aBest;
  }

private:
  struct Element
  {
    TopoDS_Face                                face;
    TopoDS_Edge                                edge;
    double                                     tol = 0.0;
    Bnd_Box                                    box;
    std::vector<IGESControlShapeCheck::Loop>   loops;
    std::vector<TopoDS_Edge>                   bounds;
    bool                                       classified = true;
    double                                     u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  };

  static std::vector<std::size_t> byBox(const std::vector<Element>& theElements, const gp_Pnt& theP)
  {
    std::vector<std::pair<double, std::size_t>> anOrder;
    anOrder.reserve(theElements.size());
    for (std::size_t i = 0; i < theElements.size(); ++i)
      anOrder.emplace_back(Detail::boxDistance(theElements[i].box, theP), i);
    std::sort(anOrder.begin(), anOrder.end());
    std::vector<std::size_t> anIndices;
    anIndices.reserve(anOrder.size());
    for (const auto& anEntry : anOrder)
      anIndices.push_back(anEntry.second);
    return anIndices;
  }

  // The projection on the surface where it falls inside the loops (or the
  // loops cannot classify it), the distance to the face's edges elsewhere.
  static double faceDistance(const Element& theFace, const gp_Pnt& theP, double& theTol, bool& isUnclassified)
  {
    const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace.face);
    double                     aBest = std::numeric_limits<double>::infinity();
    try
    {
      if (std::isfinite(theFace.u1 - theFace.u0) && std::isfinite(theFace.v1 - theFace.v0))
      {
        double aSU0, aSU1, aSV0, aSV1;
        aS->Bounds(aSU0, aSU1, aSV0, aSV1);
        const double aDU = 0.1 * (theFace.u1 - theFace.u0) + 1e-9, aDV = 0.1 * (theFace.v1 - theFace.v0) + 1e-9;
        const bool   isUP = aS->IsUPeriodic(), isVP = aS->IsVPeriodic();
        GeomAPI_ProjectPointOnSurf aProj;
        aProj.Init(aS, isUP ? theFace.u0 - aDU : std::max(aSU0, theFace.u0 - aDU),
                   isUP ? theFace.u1 + aDU : std::min(aSU1, theFace.u1 + aDU),
                   isVP ? theFace.v0 - aDV : std::max(aSV0, theFace.v0 - aDV),
                   isVP ? theFace.v1 + aDV : std::min(aSV1, theFace.v1 + aDV));
        aProj.Perform(theP);
        if (aProj.IsDone() && aProj.NbPoints() > 0)
        {
          double u = 0.0, v = 0.0;
          aProj.LowerDistanceParameters(u, v);
          bool isIn = theFace.loops.empty();
          if (!theFace.classified)
          {
            isIn           = true;
            isUnclassified = true;
          }
          double aPU = 0.0, aPV = 0.0;
          Detail::periods(aS, aPU, aPV);
          for (int k = -1; k <= 1 && !isIn; ++k)
            for (int l = -1; l <= 1 && !isIn; ++l)
              if ((k == 0 || aPU > 0.0) && (l == 0 || aPV > 0.0))
                isIn = Detail::inside(theFace.loops, gp_Pnt2d(u + k * aPU, v + l * aPV));
          if (isIn)
            aBest = aProj.LowerDistance();
        }
      }
      else
        aBest = 0.0; // an unbounded face: not judged
    }
    catch (const Standard_Failure&)
    {
    }
    // Off the loops' polygons (or not projected): the boundary is nearest.
    for (const TopoDS_Edge& anEdge : theFace.bounds)
    {
      const double aDist = Detail::edgeDistance(anEdge, theP);
      if (aDist < aBest)
      {
        aBest  = aDist;
        theTol = std::max(theTol, BRep_Tool::Tolerance(anEdge));
      }
    }
    return aBest;
  }

  std::vector<Element> myFaces, myEdges;
};

struct Sample
{
  gp_Pnt point;
  double tol    = 0.0;
  bool   onEdge = false;
};

// Points inside the faces' loops (theGrid x theGrid over each face's
// parameter box) and along the edges (theAlong inner points each).
inline std::vector<Sample> Samples(const TopoDS_Shape& theShape, const int theGrid = 6, const int theAlong = 5)
{
  std::vector<Sample> aSamples;
  if (theShape.IsNull())
    return aSamples;
  TopTools_IndexedMapOfShape aFaces, anEdges;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    const TopoDS_Face aFace = TopoDS::Face(aFaces.FindKey(i).Oriented(TopAbs_FORWARD));
    try
    {
      const std::vector<IGESControlShapeCheck::Loop> aLoops = IGESControlShapeCheck::MeasureLoops(aFace);
      bool                                           isClassified = !aLoops.empty();
      for (const IGESControlShapeCheck::Loop& aLoop : aLoops)
        isClassified = isClassified && aLoop.closed && aLoop.complete;
      if (!isClassified)
        continue;
      double u0, u1, v0, v1;
      BRepTools::UVBounds(aFace, u0, u1, v0, v1);
      if (!std::isfinite(u1 - u0) || !std::isfinite(v1 - v0))
        continue;
      const Handle(Geom_Surface) aS = BRep_Tool::Surface(aFace);
      for (int a = 0; a < theGrid; ++a)
        for (int b = 0; b < theGrid; ++b)
        {
          const gp_Pnt2d aUV(u0 + (u1 - u0) * (a + 0.5) / theGrid, v0 + (v1 - v0) * (b + 0.5) / theGrid);
          if (Detail::inside(aLoops, aUV))
            aSamples.push_back({aS->Value(aUV.X(), aUV.Y()), BRep_Tool::Tolerance(aFace), false});
        }
    }
    catch (const Standard_Failure&)
    {
    }
  }
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.FindKey(i));
    double             aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Degenerated(anEdge) ? nullptr : BRep_Tool::Curve(anEdge, aF, aL);
    if (aC.IsNull())
      continue;
    for (int k = 1; k <= theAlong; ++k)
      aSamples.push_back({aC->Value(aF + (aL - aF) * k / (theAlong + 1)), BRep_Tool::Tolerance(anEdge), true});
  }
  return aSamples;
}

// theFrom's samples measured against theTo: face samples on its faces,
// edge samples on its edges.
inline Comparison Compare(const TopoDS_Shape& theFrom, const TopoDS_Shape& theTo)
{
  Comparison   aResult;
  const Target aTarget(theTo);
  for (const Sample& aSample : Samples(theFrom))
  {
    double       aTol   = 0.0;
    bool         isUncl = false;
    const double aDist  = aSample.onEdge ? aTarget.ToEdges(aSample.point, aTol)
                                         : aTarget.ToFaces(aSample.point, aTol, isUncl);
    ++aResult.samples;
    if (isUncl)
      ++aResult.unclassified;
    const double anAllowed = aSample.tol + aTol + THE_FLOOR;
    aResult.maxDistance    = std::max(aResult.maxDistance, aDist);
    if (!(aDist <= anAllowed))
    {
      ++aResult.beyond;
      if (!(aDist - anAllowed <= aResult.worst))
      {
        aResult.worst     = aDist - anAllowed;
        aResult.worstDist = aDist;
        aResult.worstTol  = anAllowed;
      }
    }
  }
  return aResult;
}
} // namespace IGESControlRoundTrip

#endif
