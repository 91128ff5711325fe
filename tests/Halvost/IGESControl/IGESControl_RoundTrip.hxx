// Two shapes compared from their geometry alone, as a shape written to
// IGES and read back must compare with the shape it was written from:
//
// - samples: points of every face's surface inside the face (a grid over
//   the face's parameter box, finer until a few points fall inside, kept
//   where the face's domain holds them) and points along every edge's 3D
//   curve, each with the tolerance of its element.  A face's domain is read
//   as the areas read it (BRepGProp_Domain): what its loops enclose, the
//   surface less its holes, or a band or a cap whose loops go round a closed
//   surface, told by the crossings of a ray along the direction the loops do
//   not go round with the loops' developed polygons and their copies a
//   period apart.  A face whose domain cannot be read (a loop without
//   parameter curves, an unbounded face) or that no grid point falls in is
//   counted unsampled, not left out silently;
// - distances: a face sample's distance to the other shape is the smallest
//   over its faces of the distance to the face, which is the orthogonal
//   projection's on the surface where its parameters fall inside the face's
//   domain and the distance to the face's edges elsewhere; an edge sample's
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
#include <BRepGProp_Domain.hxx>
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
  int    unclassified = 0; // samples landing on faces whose domain cannot be read
  int    unsampled    = 0; // faces of the shape measured that gave no sample

  // Every sample within tolerance, and every face sampled.
  bool Agrees() const { return beyond == 0 && unsampled == 0; }

  std::string Line() const
  {
    char aText[256];
    std::snprintf(aText, sizeof(aText),
                  "%d samples, %d beyond tolerance (worst %.3g for %.3g), max distance %.3g, %d faces unsampled",
                  samples, beyond, worstDist, worstTol, maxDistance, unsampled);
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

// The domain of a face in its parameter plane, read as the areas read it.
class FaceDomain
{
public:
  // False where it cannot be read: a loop lacks parameter curves or goes
  // round more than once, or the face is unbounded.
  bool Build(const TopoDS_Face& theFace)
  {
    myS = BRep_Tool::Surface(theFace);
    if (myS.IsNull())
      return false;
    myLoops = IGESControlShapeCheck::MeasureLoops(theFace);
    double aSU0, aSU1, aSV0, aSV1;
    myS->Bounds(aSU0, aSU1, aSV0, aSV1);
    if (myLoops.empty())
    {
      myMode = Natural;
      u0 = aSU0, u1 = aSU1, v0 = aSV0, v1 = aSV1;
      return finite();
    }
    std::vector<BRepGProp_Domain::Loop> aLoops;
    bool                                isRoundU = false, isRoundV = false;
    for (const IGESControlShapeCheck::Loop& aLoop : myLoops)
    {
      if (!aLoop.complete || !aLoop.simple)
        return false;
      BRepGProp_Domain::Loop aRead;
      aRead.TurnU   = aLoop.turnU;
      aRead.TurnV   = aLoop.turnV;
      aRead.Area    = aLoop.closed ? aLoop.area : aLoop.roundArea;
      aRead.Polygon = &aLoop.polygon;
      aLoops.push_back(aRead);
      isRoundU = isRoundU || aLoop.turnU != 0;
      isRoundV = isRoundV || aLoop.turnV != 0;
    }
    myPU = BRepGProp_Domain::Period(*myS, true);
    myPV = BRepGProp_Domain::Period(*myS, false);
    const BRepGProp_Domain aDomain(theFace, myS, aLoops);
    switch (aDomain.What())
    {
      case BRepGProp_Domain::Plain:
        myMode = EvenOdd;
        break;
      case BRepGProp_Domain::LessHoles:
        myMode = EvenOdd;
        isFlipped = true;
        break;
      case BRepGProp_Domain::Band:
      case BRepGProp_Domain::Cap:
        if (isRoundU == isRoundV)
          return false;
        // Round u the ray runs towards +v: a point below a loop crosses it;
        // the face reaching v = V1 is the other side.  Round v likewise
        // towards +u, the face reaching u = U1 the other side.
        myMode    = isRoundU ? RoundU : RoundV;
        isFlipped = (aDomain.Sides() & (isRoundU ? (1u << 3) : (1u << 1))) != 0;
        break;
      default:
        return false;
    }
    // The face covers the surface beyond its loops' box but where it lies
    // within them.
    if (aDomain.What() == BRepGProp_Domain::Plain || aDomain.What() == BRepGProp_Domain::Cap)
      BRepTools::FaceBounds(theFace, u0, u1, v0, v1);
    else
      u0 = aSU0, u1 = aSU1, v0 = aSV0, v1 = aSV1;
    return finite();
  }

  // Whether theUV (anywhere in the plane: whole periods are taken off)
  // lies inside.
  bool Inside(const gp_Pnt2d& theUV) const
  {
    if (myMode == Natural)
      return theUV.X() >= u0 && theUV.X() <= u1 && theUV.Y() >= v0 && theUV.Y() <= v1;
    const bool   isAlongV = myMode != RoundV;
    const double aPer     = isAlongV ? myPV : myPU; // along the ray
    bool         isIn     = false;
    for (int j = aPer > 0.0 ? -2 : 0; j <= (aPer > 0.0 ? 2 : 0) && !isIn; ++j)
      isIn = isOdd(isAlongV ? theUV.X() : theUV.X() + j * aPer, isAlongV ? theUV.Y() + j * aPer : theUV.Y());
    return isIn != isFlipped;
  }

  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0; // the parameter box the face covers

private:
  enum Mode
  {
    Natural,
    EvenOdd,
    RoundU,
    RoundV
  };

  bool finite() const { return std::isfinite(u1 - u0) && std::isfinite(v1 - v0); }

  // Whether the ray from (theU, theV) towards +v (+u round v) crosses the
  // loops' polygons, each copied a period apart across the ray, an odd
  // number of times.
  bool isOdd(const double theU, const double theV) const
  {
    const bool   isAlongV = myMode != RoundV;
    const double x = isAlongV ? theU : theV, y = isAlongV ? theV : theU;
    const double aPer = isAlongV ? myPU : myPV; // across the ray
    int          aNb  = 0;
    const auto   aCross = [&](const gp_Pnt2d& theA, const gp_Pnt2d& theB, const double theX) {
      const double ax = isAlongV ? theA.X() : theA.Y(), bx = isAlongV ? theB.X() : theB.Y();
      if ((ax <= theX) == (bx <= theX))
        return 0;
      const double ay = isAlongV ? theA.Y() : theA.X(), by = isAlongV ? theB.Y() : theB.X();
      return ay + (theX - ax) / (bx - ax) * (by - ay) > y ? 1 : 0;
    };
    for (const IGESControlShapeCheck::Loop& aLoop : myLoops)
    {
      const std::vector<gp_Pnt2d>& aPoly = aLoop.polygon;
      if (aPoly.size() < 2)
        continue;
      double aMin = std::numeric_limits<double>::infinity(), aMax = -aMin;
      for (const gp_Pnt2d& aP : aPoly)
      {
        aMin = std::min(aMin, isAlongV ? aP.X() : aP.Y());
        aMax = std::max(aMax, isAlongV ? aP.X() : aP.Y());
      }
      int k0 = 0, k1 = 0;
      if (aPer > 0.0)
      {
        k0 = static_cast<int>(std::floor((x - aMax) / aPer)) - 1;
        k1 = static_cast<int>(std::ceil((x - aMin) / aPer)) + 1;
      }
      for (int k = k0; k <= k1; ++k)
      {
        const double xs = x - k * aPer; // the point moved instead of the polygon
        for (std::size_t i = 0; i + 1 < aPoly.size(); ++i)
          aNb += aCross(aPoly[i], aPoly[i + 1], xs);
        if (aLoop.closed) // a loop round the surface ends where its next copy starts
          aNb += aCross(aPoly.back(), aPoly.front(), xs);
      }
    }
    return (aNb & 1) != 0;
  }

  Handle(Geom_Surface)                     myS;
  std::vector<IGESControlShapeCheck::Loop> myLoops;
  Mode                                     myMode    = Natural;
  bool                                     isFlipped = false;
  double                                   myPU = 0.0, myPV = 0.0;
};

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
        anElement.classified = anElement.domain.Build(anElement.face);
        if (!anElement.classified)
        {
          anElement.domain.u0 = anElement.domain.u1 = anElement.domain.v0 = anElement.domain.v1 = 0.0;
          BRepTools::UVBounds(anElement.face, anElement.domain.u0, anElement.domain.u1, anElement.domain.v0,
                              anElement.domain.v1);
        }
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
    Detail::FaceDomain                         domain;
    std::vector<TopoDS_Edge>                   bounds;
    bool                                       classified = false;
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
    const Handle(Geom_Surface) aS    = BRep_Tool::Surface(theFace.face);
    const Detail::FaceDomain&  aD    = theFace.domain;
    double                     aBest = std::numeric_limits<double>::infinity();
    try
    {
      if (std::isfinite(aD.u1 - aD.u0) && std::isfinite(aD.v1 - aD.v0))
      {
        double aSU0, aSU1, aSV0, aSV1;
        aS->Bounds(aSU0, aSU1, aSV0, aSV1);
        const double aDU = 0.1 * (aD.u1 - aD.u0) + 1e-9, aDV = 0.1 * (aD.v1 - aD.v0) + 1e-9;
        const bool   isUP = aS->IsUPeriodic(), isVP = aS->IsVPeriodic();
        GeomAPI_ProjectPointOnSurf aProj;
        aProj.Init(aS, isUP ? aD.u0 - aDU : std::max(aSU0, aD.u0 - aDU), isUP ? aD.u1 + aDU : std::min(aSU1, aD.u1 + aDU),
                   isVP ? aD.v0 - aDV : std::max(aSV0, aD.v0 - aDV), isVP ? aD.v1 + aDV : std::min(aSV1, aD.v1 + aDV));
        aProj.Perform(theP);
        // The nearest foot inside the domain (every foot where it cannot
        // be read).
        for (int k = 1; aProj.IsDone() && k <= aProj.NbPoints(); ++k)
        {
          double u = 0.0, v = 0.0;
          aProj.Parameters(k, u, v);
          if (aProj.Distance(k) < aBest && (!theFace.classified || aD.Inside(gp_Pnt2d(u, v))))
            aBest = aProj.Distance(k);
        }
        isUnclassified = !theFace.classified && std::isfinite(aBest);
      }
      else
      {
        aBest          = 0.0; // an unbounded face: not judged
        isUnclassified = true;
      }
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

// Points inside every face (theGrid x theGrid over its parameter box, the
// grid four then sixteen times finer where fewer than THE_FEWEST points
// fall inside, at most theGrid x theGrid kept, spread over those found) and
// along the edges (theAlong inner points each).  theUnsampled counts the
// faces that give none.
constexpr int THE_FEWEST = 4;

inline std::vector<Sample> Samples(const TopoDS_Shape& theShape, int& theUnsampled, const int theGrid = 6,
                                   const int theAlong = 5)
{
  std::vector<Sample> aSamples;
  theUnsampled = 0;
  if (theShape.IsNull())
    return aSamples;
  TopTools_IndexedMapOfShape aFaces, anEdges;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    const TopoDS_Face aFace = TopoDS::Face(aFaces.FindKey(i).Oriented(TopAbs_FORWARD));
    std::vector<gp_Pnt2d> anIn;
    try
    {
      Detail::FaceDomain aDomain;
      if (aDomain.Build(aFace))
        for (const int aGrid : {theGrid, 4 * theGrid, 16 * theGrid})
        {
          anIn.clear();
          for (int a = 0; a < aGrid; ++a)
            for (int b = 0; b < aGrid; ++b)
            {
              const gp_Pnt2d aUV(aDomain.u0 + (aDomain.u1 - aDomain.u0) * (a + 0.5) / aGrid,
                                 aDomain.v0 + (aDomain.v1 - aDomain.v0) * (b + 0.5) / aGrid);
              if (aDomain.Inside(aUV))
                anIn.push_back(aUV);
            }
          if (anIn.size() >= static_cast<std::size_t>(THE_FEWEST))
            break;
        }
      const Handle(Geom_Surface) aS     = BRep_Tool::Surface(aFace);
      const std::size_t          aKept  = std::min(anIn.size(), static_cast<std::size_t>(theGrid * theGrid));
      for (std::size_t k = 0; k < aKept; ++k)
      {
        const gp_Pnt2d& aUV = anIn[k * anIn.size() / aKept];
        aSamples.push_back({aS->Value(aUV.X(), aUV.Y()), BRep_Tool::Tolerance(aFace), false});
      }
    }
    catch (const Standard_Failure&)
    {
      anIn.clear();
    }
    if (anIn.empty())
      ++theUnsampled;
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
  for (const Sample& aSample : Samples(theFrom, aResult.unsampled))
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
