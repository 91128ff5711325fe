// What a shape read from a file must be for meshing, measuring and the
// Boolean operations, measured from its geometry alone (BRep_Tool, TopExp,
// the projection of points on surfaces; none of the healing tools):
//
// - loops: the signed area of each wire of a face taken forward, in the
//   surface's parameter space, by Green's formula along the parameter
//   curves (each edge as its orientation runs it, a straight chord over the
//   gap between one edge's end and the next one's start).  The outer loop
//   (the one of largest area) runs counter-clockwise (positive area) and
//   encloses the others; holes run clockwise.  A loop whose chain jumps in
//   parameter space where its points coincide in space (a circle round a
//   cylinder without a seam, a missing pole) has no meaningful area: its
//   face counts among the faces with loops open in parameter space and is
//   not judged;
// - same parameter: on each face, the 3D curve and the parameter curve of
//   an edge at 100 parameters spread over the range, no further apart than
//   the edge's tolerance;
// - true distance: samples of each edge's 3D curve projected orthogonally
//   on the surfaces of its faces; an edge's tolerance is at most twice the
//   largest such distance plus 1e-5;
// - joints: consecutive edges of a wire (the last and the first included)
//   share one vertex; every edge but the degenerated ones has a 3D curve,
//   every use of an edge on a face a parameter curve, and an edge used
//   twice in one wire (a seam) two distinct parameter curves;
// - parameter gaps: at each joint of a wire, the end of one parameter curve
//   and the start of the next (moved by whole periods of a closed surface
//   to lie nearest it) joined by a straight chord in parameter space; every
//   point of the surface along that chord lies within the tolerance of the
//   vertex of the joint (the larger of the two vertices' where the joint is
//   not shared).  A chord onto a pole maps onto the vertex and is no gap;
// - tolerances: none below 1e-7; each vertex's covers its edges', each
//   edge's its faces'.
#ifndef IGESControl_ShapeCheck_HeaderFile
#define IGESControl_ShapeCheck_HeaderFile

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace IGESControlShapeCheck
{
// The criteria a shape may fail, one bit each.
enum Criterion : unsigned
{
  LoopOrientation   = 1u << 0, // an outer loop not positive, a hole the outer loop's way or outside it
  SameParameter     = 1u << 1, // 3D and parameter curve further apart than the tolerance
  TrueDistance      = 1u << 2, // a tolerance above 2 x the true distance + 1e-5
  Joints            = 1u << 3, // consecutive edges not sharing their vertex
  Curves3d          = 1u << 4, // an edge without 3D curve
  ParameterCurves   = 1u << 5, // an edge use on a face without parameter curve
  Seams             = 1u << 6, // an edge used twice in a wire without two parameter curves
  ToleranceFloor    = 1u << 7, // a tolerance below 1e-7
  ToleranceOrder    = 1u << 8, // a vertex below one of its edges, an edge below one of its faces
  Unmeasured        = 1u << 9, // a face whose geometry raised while being measured
  ParameterGaps     = 1u << 10 // consecutive parameter curves apart by more than the joint's tolerance
};

inline std::string Names(const unsigned theCriteria)
{
  static const char* const THE_NAMES[] = {"loop orientation", "same parameter", "true distance", "joints",
                                          "3D curves",        "parameter curves", "seams",       "tolerance floor",
                                          "tolerance order",  "unmeasured",       "parameter gaps"};
  std::string aText;
  for (unsigned i = 0; i < sizeof(THE_NAMES) / sizeof(THE_NAMES[0]); ++i)
    if (theCriteria & (1u << i))
      aText += (aText.empty() ? "" : ", ") + std::string(THE_NAMES[i]);
  return aText.empty() ? "none" : aText;
}

constexpr double THE_FLOOR         = 1.0e-7;
constexpr double THE_ABSOLUTE_TERM = 1.0e-5;

struct Figures
{
  int faces            = 0;
  int wires            = 0;
  int facesOpenLoops   = 0; // a loop open in parameter space: areas not judged
  int facesNoArea      = 0; // an edge without parameter curve: areas not judged
  int facesNegative    = 0; // outer loop of area <= 0
  int holesOuterWay    = 0; // holes of the outer loop's sign
  int holesOutside     = 0; // holes the outer loop does not enclose
  int joints           = 0;
  int sharedJoints     = 0;
  int edges            = 0; // distinct, degenerated ones aside
  int edgesWithCurve3d = 0;
  int degenerated      = 0;
  int uses             = 0; // (edge, face) with both curves
  int usesBeyond       = 0; // deviation above the edge's tolerance
  int usesWithoutPCurve = 0;
  int seamUses         = 0; // edges used twice in a wire
  int seamsOnePCurve   = 0; // of those, without two distinct parameter curves
  int edgesOverTolerant = 0; // tolerance > 2 x true distance + 1e-5
  int projectionsFailed = 0; // samples neither projected nor bounded by the parameter curve
  int belowFloor       = 0; // vertices, edges and faces below 1e-7
  int verticesBelowEdge = 0;
  int edgesBelowFace   = 0;
  int unmeasuredFaces  = 0;
  int jointsInParameterSpace = 0; // joints whose two parameter curves exist
  int parameterGaps    = 0; // of those, apart on the surface by more than the vertex's tolerance
  double worstGap        = 0.0; // the widest such gap ...
  double worstGapTolerance = 0.0; // ... and the tolerance it exceeds
  double maxDeviation    = 0.0; // same-parameter, over all uses
  double maxTolerance    = 0.0; // of the edges
  double minTolerance    = 0.0; // of vertices, edges and faces
  double maxTrueDistance = 0.0; // of the edges
  double worstTolerance  = 0.0; // the over-tolerant edge of largest tolerance ...
  double worstDistance   = 0.0; // ... and its true distance

  unsigned Failing() const
  {
    unsigned aSet = 0;
    if (facesNegative + holesOuterWay + holesOutside > 0)
      aSet |= LoopOrientation;
    if (usesBeyond > 0)
      aSet |= SameParameter;
    if (edgesOverTolerant > 0)
      aSet |= TrueDistance;
    if (sharedJoints != joints)
      aSet |= Joints;
    if (edgesWithCurve3d != edges)
      aSet |= Curves3d;
    if (usesWithoutPCurve > 0)
      aSet |= ParameterCurves;
    if (seamsOnePCurve > 0)
      aSet |= Seams;
    if (belowFloor > 0)
      aSet |= ToleranceFloor;
    if (verticesBelowEdge + edgesBelowFace > 0)
      aSet |= ToleranceOrder;
    if (unmeasuredFaces > 0)
      aSet |= Unmeasured;
    if (parameterGaps > 0)
      aSet |= ParameterGaps;
    return aSet;
  }

  std::string Line() const
  {
    char aText[896];
    std::snprintf(aText, sizeof(aText),
                  "faces %d (loops open in parameter space %d, without area %d), outer loops not positive %d,"
                  " holes the outer loop's way %d, holes outside %d; joints shared %d/%d; edges %d (3D curve %d,"
                  " degenerated %d); uses within tolerance %d/%d (max deviation %.3g), without parameter curve %d;"
                  " seams %d (one parameter curve %d); tolerance > 2 x true distance + 1e-5: %d edges (worst %.3g"
                  " for %.3g; max true distance %.3g; samples unprojected %d); tolerances below 1e-7 %d (min %.3g),"
                  " vertices below an edge %d, edges below a face %d; max edge tolerance %.3g; unmeasured faces %d;"
                  " parameter gaps %d/%d (widest %.3g for %.3g)",
                  faces, facesOpenLoops, facesNoArea, facesNegative, holesOuterWay, holesOutside, sharedJoints,
                  joints, edges, edgesWithCurve3d, degenerated, uses - usesBeyond, uses, maxDeviation,
                  usesWithoutPCurve, seamUses, seamsOnePCurve, edgesOverTolerant, worstTolerance, worstDistance,
                  maxTrueDistance, projectionsFailed, belowFloor, minTolerance, verticesBelowEdge, edgesBelowFace,
                  maxTolerance, unmeasuredFaces, parameterGaps, jointsInParameterSpace, worstGap, worstGapTolerance);
    return aText;
  }
};

// One wire of a face in parameter space: its signed area, the polygon of
// its samples (for the enclosure test) and whether it closes there.
struct Loop
{
  double                area     = 0.0;
  bool                  complete = true; // every edge has a parameter curve
  bool                  closed   = true; // no jump in parameter space at a joint
  std::vector<gp_Pnt2d> polygon;
};

namespace Detail
{
constexpr int THE_SPANS = 32; // Gauss spans per edge (3 points each), also the polygon's points

// The 3-point Gauss-Legendre rule on [-1, 1].
constexpr double THE_GAUSS_X[3] = {-0.774596669241483377, 0.0, 0.774596669241483377};
constexpr double THE_GAUSS_W[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};

inline double cross(const gp_Pnt2d& theR, const gp_Pnt2d& theP, const gp_Pnt2d& theQ)
{
  return (theP.X() - theR.X()) * (theQ.Y() - theR.Y()) - (theP.Y() - theR.Y()) * (theQ.X() - theR.X());
}

// Crossings of a ray from theP with the closed polygon: odd inside.
inline bool inside(const std::vector<gp_Pnt2d>& thePolygon, const gp_Pnt2d& theP)
{
  bool isIn = false;
  for (std::size_t i = 0, j = thePolygon.size() - 1; i < thePolygon.size(); j = i++)
  {
    const gp_Pnt2d& a = thePolygon[i];
    const gp_Pnt2d& b = thePolygon[j];
    if ((a.Y() > theP.Y()) != (b.Y() > theP.Y())
        && theP.X() < (b.X() - a.X()) * (theP.Y() - a.Y()) / (b.Y() - a.Y()) + a.X())
      isIn = !isIn;
  }
  return isIn;
}

// theLoop's polygon encloses most of theOther's points.
inline bool encloses(const Loop& theLoop, const Loop& theOther)
{
  if (theLoop.polygon.size() < 3 || theOther.polygon.empty())
    return false;
  std::size_t aNbIn = 0;
  for (const gp_Pnt2d& aP : theOther.polygon)
    if (inside(theLoop.polygon, aP))
      ++aNbIn;
  return 2 * aNbIn > theOther.polygon.size();
}
} // namespace Detail

// theWire of theFace (taken forward by the caller) in parameter space.  A
// joint is open in parameter space when its two ends lie apart by more than
// 1e-2 of theExtent there while the surface points coincide within the
// tolerances of the two edges, the ends differing by whole periods of a
// closed surface or the surface shrinking to a point there.
inline Loop MeasureLoop(const TopoDS_Face& theFace, const TopoDS_Wire& theWire, const double theExtent)
{
  Loop                       aLoop;
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  struct Piece
  {
    gp_Pnt2d start, end;
    double   tol;
  };
  std::vector<Piece> aPieces;
  Standard_Real      aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
  aS->Bounds(aU0, aU1, aV0, aV1);
  const double aPeriodU = aS->IsUPeriodic() ? aS->UPeriod() : (aS->IsUClosed() ? aU1 - aU0 : 0.0);
  const double aPeriodV = aS->IsVPeriodic() ? aS->VPeriod() : (aS->IsVClosed() ? aV1 - aV0 : 0.0);
  gp_Pnt2d           aRef;
  bool               hasRef = false;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    if (anIt.Value().ShapeType() != TopAbs_EDGE)
      continue;
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anIt.Value());
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
    if (aPC.IsNull())
    {
      aLoop.complete = false;
      continue;
    }
    // Run as the edge's orientation runs it.
    const bool   isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    const double a = isReversed ? aL : aF, b = isReversed ? aF : aL;
    const double h = (b - a) / Detail::THE_SPANS;
    if (!hasRef)
    {
      aRef   = aPC->Value(a);
      hasRef = true;
    }
    double anInt = 0.0; // of (u - u0) v' - (v - v0) u'
    for (int k = 0; k < Detail::THE_SPANS; ++k)
    {
      const double aMid = a + (k + 0.5) * h;
      for (int g = 0; g < 3; ++g)
      {
        gp_Pnt2d aP;
        gp_Vec2d aD;
        aPC->D1(aMid + 0.5 * h * Detail::THE_GAUSS_X[g], aP, aD);
        anInt += Detail::THE_GAUSS_W[g] * 0.5 * h * ((aP.X() - aRef.X()) * aD.Y() - (aP.Y() - aRef.Y()) * aD.X());
      }
      aLoop.polygon.push_back(aPC->Value(a + k * h));
    }
    aLoop.area += 0.5 * anInt;
    aPieces.push_back({aPC->Value(a), aPC->Value(b), BRep_Tool::Tolerance(anEdge)});
  }
  // The chords over the joints, the closing one included.
  for (std::size_t i = 0; i < aPieces.size(); ++i)
  {
    const Piece& aThis = aPieces[i];
    const Piece& aNext = aPieces[(i + 1) % aPieces.size()];
    aLoop.area += 0.5 * Detail::cross(aRef, aThis.end, aNext.start);
    const double aJump = aThis.end.Distance(aNext.start);
    const double aGap3d =
      aS->Value(aThis.end.X(), aThis.end.Y()).Distance(aS->Value(aNext.start.X(), aNext.start.Y()));
    if (aJump <= 1.0e-2 * theExtent || aGap3d > 2.0 * (aThis.tol + aNext.tol) + THE_FLOOR)
      continue;
    // A jump by whole periods of a closed surface, or onto a point where the
    // surface shrinks (a pole): elsewhere the chain only has a gap, which the
    // chord closes.
    const double aDU = aNext.start.X() - aThis.end.X(), aDV = aNext.start.Y() - aThis.end.Y();
    const double aKU = aPeriodU > 0.0 ? std::round(aDU / aPeriodU) : 0.0;
    const double aKV = aPeriodV > 0.0 ? std::round(aDV / aPeriodV) : 0.0;
    const bool   isByPeriods = (aKU != 0.0 || aKV != 0.0)
                          && std::hypot(aDU - aKU * aPeriodU, aDV - aKV * aPeriodV) <= 1.0e-2 * theExtent;
    if (isByPeriods || aGap3d <= 10.0 * THE_FLOOR)
      aLoop.closed = false;
  }
  return aLoop;
}

// The loops of theFace taken forward, in the order of its wires.
inline std::vector<Loop> MeasureLoops(const TopoDS_Face& theFace)
{
  const TopoDS_Face aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  double            aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
  BRepTools::UVBounds(aFace, aU0, aU1, aV0, aV1);
  const double aExtent =
    (std::isfinite(aU1 - aU0) && std::isfinite(aV1 - aV0)) ? std::max(aU1 - aU0, aV1 - aV0) : 1.0;
  std::vector<Loop> aLoops;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
      aLoops.push_back(MeasureLoop(aFace, TopoDS::Wire(aW.Value()), aExtent));
  return aLoops;
}

// The largest distance between the 3D curve of theEdge and the surface of
// theFace at the same parameter (the parameter curve's range mapped
// linearly on the 3D one) at theNbSamples parameters; negative when a curve
// is missing.
inline double Deviation(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const int theNbSamples = 100)
{
  Standard_Real              aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(theEdge, aF, aL);
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aPF, aPL);
  if (aC.IsNull() || aPC.IsNull())
    return -1.0;
  const Handle(Geom_Surface) aS   = BRep_Tool::Surface(theFace);
  double                     aMax = 0.0;
  for (int i = 0; i < theNbSamples; ++i)
  {
    const double   s   = double(i) / (theNbSamples - 1);
    const gp_Pnt2d aUV = aPC->Value(aPF + (aPL - aPF) * s);
    aMax               = std::max(aMax, aC->Value(aF + (aL - aF) * s).Distance(aS->Value(aUV.X(), aUV.Y())));
  }
  return aMax;
}

// The distance from theP to theS, refined from (theU, theV) by Gauss-Newton
// steps on |S(u, v) - P|^2 (each step halved until the distance drops),
// within the surface's bounds where it is not periodic.
inline double Refined(const Handle(Geom_Surface)& theS, const gp_Pnt& theP, double theU, double theV)
{
  Standard_Real aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
  theS->Bounds(aU0, aU1, aV0, aV1);
  const bool isUP = theS->IsUPeriodic(), isVP = theS->IsVPeriodic();
  const auto clamp = [](const double x, const double a, const double b, const bool isP) {
    return isP ? x : std::min(std::max(x, a), b);
  };
  gp_Pnt aS;
  gp_Vec aDU, aDV;
  theS->D1(theU, theV, aS, aDU, aDV);
  double aDist = aS.Distance(theP);
  for (int anIter = 0; anIter < 30 && aDist > 0.0; ++anIter)
  {
    const gp_Vec r(aS, theP);
    const double a = aDU.Dot(aDU), b = aDU.Dot(aDV), c = aDV.Dot(aDV);
    const double aDet = a * c - b * b;
    if (!(aDet > 1e-300))
      break;
    const double du = (c * r.Dot(aDU) - b * r.Dot(aDV)) / aDet;
    const double dv = (a * r.Dot(aDV) - b * r.Dot(aDU)) / aDet;
    bool         isBetter = false;
    for (double aStep = 1.0; aStep > 1e-4 && !isBetter; aStep *= 0.5)
    {
      const double u = clamp(theU + aStep * du, aU0, aU1, isUP), v = clamp(theV + aStep * dv, aV0, aV1, isVP);
      const double d = theS->Value(u, v).Distance(theP);
      if (d < aDist)
      {
        isBetter = true;
        theU     = u;
        theV     = v;
        aDist    = d;
      }
    }
    if (!isBetter)
      break;
    theS->D1(theU, theV, aS, aDU, aDV);
  }
  return aDist;
}

// The largest distance from samples of theEdge's 3D curve to the surface
// of theFace, each the nearest of the orthogonal projection on the surface
// over the face's parameter box (widened by a tenth) and of the point the
// parameter curve gives, both refined by Gauss-Newton steps; negative
// without 3D curve.  theNbFailed counts the samples with neither.
inline double CurveToSurfaceDistance(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                     GeomAPI_ProjectPointOnSurf& theProjector, int& theNbFailed,
                                     const int theNbSamples = 21)
{
  Standard_Real              aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const Handle(Geom_Curve)   aC = BRep_Tool::Curve(theEdge, aF, aL);
  if (aC.IsNull())
    return -1.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aPF, aPL);
  const Handle(Geom_Surface) aS  = BRep_Tool::Surface(theFace);
  double                     aMax = 0.0;
  for (int i = 0; i < theNbSamples; ++i)
  {
    const double s = double(i) / (theNbSamples - 1);
    const gp_Pnt aP = aC->Value(aF + (aL - aF) * s);
    double       aD = -1.0;
    if (!aPC.IsNull())
    {
      const gp_Pnt2d aUV = aPC->Value(aPF + (aPL - aPF) * s);
      aD                 = Refined(aS, aP, aUV.X(), aUV.Y());
    }
    theProjector.Perform(aP);
    if (theProjector.IsDone() && theProjector.NbPoints() > 0)
    {
      Standard_Real u = 0.0, v = 0.0;
      theProjector.LowerDistanceParameters(u, v);
      const double aProj = Refined(aS, aP, u, v);
      aD                 = aD < 0.0 ? aProj : std::min(aD, aProj);
    }
    if (aD < 0.0)
    {
      ++theNbFailed;
      continue;
    }
    aMax = std::max(aMax, aD);
  }
  return aMax;
}

// The widest distance from thePoint of points of theFace's surface along
// the chord in parameter space from the end of thePrev's parameter curve to
// the start of theNext's (both as the wire runs them), the start moved by
// the whole periods of a closed surface that bring it nearest the end;
// negative when a parameter curve is missing.
inline double ParameterGap(const TopoDS_Edge& thePrev, const TopoDS_Edge& theNext, const TopoDS_Face& theFace,
                           const gp_Pnt& thePoint)
{
  Standard_Real              aF1 = 0.0, aL1 = 0.0, aF2 = 0.0, aL2 = 0.0;
  const Handle(Geom2d_Curve) aPC1 = BRep_Tool::CurveOnSurface(thePrev, theFace, aF1, aL1);
  const Handle(Geom2d_Curve) aPC2 = BRep_Tool::CurveOnSurface(theNext, theFace, aF2, aL2);
  if (aPC1.IsNull() || aPC2.IsNull())
    return -1.0;
  const gp_Pnt2d             anEnd   = aPC1->Value(thePrev.Orientation() == TopAbs_REVERSED ? aF1 : aL1);
  const gp_Pnt2d             aStart0 = aPC2->Value(theNext.Orientation() == TopAbs_REVERSED ? aL2 : aF2);
  const Handle(Geom_Surface) aS      = BRep_Tool::Surface(theFace);
  Standard_Real              aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
  aS->Bounds(aU0, aU1, aV0, aV1);
  const double aPeriodU = aS->IsUPeriodic() ? aS->UPeriod() : (aS->IsUClosed() ? aU1 - aU0 : 0.0);
  const double aPeriodV = aS->IsVPeriodic() ? aS->VPeriod() : (aS->IsVClosed() ? aV1 - aV0 : 0.0);
  const double aDU = aPeriodU > 0.0 ? aPeriodU * std::round((anEnd.X() - aStart0.X()) / aPeriodU) : 0.0;
  const double aDV = aPeriodV > 0.0 ? aPeriodV * std::round((anEnd.Y() - aStart0.Y()) / aPeriodV) : 0.0;
  const gp_Pnt2d aStart(aStart0.X() + aDU, aStart0.Y() + aDV);
  constexpr int  THE_CHORD_SAMPLES = 8;
  double         aMax              = 0.0;
  for (int k = 0; k <= THE_CHORD_SAMPLES; ++k)
  {
    const double s = double(k) / THE_CHORD_SAMPLES;
    aMax = std::max(aMax, thePoint.Distance(aS->Value(anEnd.X() + s * (aStart.X() - anEnd.X()),
                                                      anEnd.Y() + s * (aStart.Y() - anEnd.Y()))));
  }
  return aMax;
}

// The figures of theShape; with theLog, a line for each face whose loops
// are judged wrong or open (its number, its surface's type and the areas
// of its loops).
inline Figures Measure(const TopoDS_Shape& theShape, std::ostream* theLog = nullptr)
{
  Figures aFig;
  if (theShape.IsNull())
    return aFig;
  TopTools_IndexedMapOfShape aFaces, anEdges, aVertices;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(theShape, TopAbs_VERTEX, aVertices);
  bool       hasMin = false;
  const auto floorOf = [&](const double theTol) {
    if (theTol < THE_FLOOR)
      ++aFig.belowFloor;
    aFig.minTolerance = hasMin ? std::min(aFig.minTolerance, theTol) : theTol;
    hasMin            = true;
  };

  // Per face: loops, joints, seams, same parameter.
  std::vector<double> aTrue(static_cast<std::size_t>(anEdges.Extent()) + 1, -1.0);
  std::vector<double> aFaceTol(static_cast<std::size_t>(anEdges.Extent()) + 1, 0.0); // largest of its faces
  for (int iF = 1; iF <= aFaces.Extent(); ++iF)
  {
    // Judged as taken forward: the chains of its wires run their way then.
    const TopoDS_Face aFace = TopoDS::Face(aFaces.FindKey(iF).Oriented(TopAbs_FORWARD));
    ++aFig.faces;
    floorOf(BRep_Tool::Tolerance(aFace));
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      double& aKept = aFaceTol[static_cast<std::size_t>(anEdges.FindIndex(anE.Current()))];
      aKept         = std::max(aKept, BRep_Tool::Tolerance(aFace));
    }
    try
    {
      for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
      {
        if (aW.Value().ShapeType() != TopAbs_WIRE)
          continue;
        ++aFig.wires;
        std::vector<TopoDS_Edge> aChain;
        for (TopoDS_Iterator anE(aW.Value()); anE.More(); anE.Next())
          if (anE.Value().ShapeType() == TopAbs_EDGE)
            aChain.push_back(TopoDS::Edge(anE.Value()));
        for (std::size_t i = 0; i < aChain.size(); ++i)
        {
          const TopoDS_Vertex anEnd  = TopExp::LastVertex(aChain[(i + aChain.size() - 1) % aChain.size()], true);
          const TopoDS_Vertex aStart = TopExp::FirstVertex(aChain[i], true);
          ++aFig.joints;
          if (!anEnd.IsNull() && anEnd.IsSame(aStart))
            ++aFig.sharedJoints;
          if (!anEnd.IsNull() && !aStart.IsNull())
          {
            const TopoDS_Edge& aPrev = aChain[(i + aChain.size() - 1) % aChain.size()];
            const double       aGap  = ParameterGap(aPrev, aChain[i], aFace, BRep_Tool::Pnt(anEnd));
            const double       aTol  = std::max(BRep_Tool::Tolerance(anEnd), BRep_Tool::Tolerance(aStart));
            if (aGap >= 0.0)
            {
              ++aFig.jointsInParameterSpace;
              // The rounding of the distances aside.
              if (aGap > aTol * (1.0 + 1.0e-9) + 1.0e-15)
              {
                ++aFig.parameterGaps;
                if (aGap > aFig.worstGap)
                {
                  aFig.worstGap          = aGap;
                  aFig.worstGapTolerance = aTol;
                }
                if (theLog != nullptr)
                  *theLog << "  face " << iF << " on " << BRep_Tool::Surface(aFace)->DynamicType()->Name()
                          << ": parameter gap " << aGap << " for the tolerance " << aTol << " at joint " << i
                          << " of a wire of " << aChain.size() << " edges\n";
              }
            }
          }
          bool isSeam = false;
          for (std::size_t j = i + 1; j < aChain.size() && !isSeam; ++j)
            isSeam = aChain[j].IsSame(aChain[i]);
          if (isSeam)
          {
            ++aFig.seamUses;
            if (!BRepTools::IsReallyClosed(aChain[i], aFace))
              ++aFig.seamsOnePCurve;
          }
        }
      }

      const std::vector<Loop> aLoops = MeasureLoops(aFace);
      bool                    isOpen = false, isComplete = true;
      std::size_t             anOuter = 0;
      for (std::size_t i = 0; i < aLoops.size(); ++i)
      {
        isOpen     = isOpen || !aLoops[i].closed;
        isComplete = isComplete && aLoops[i].complete;
        if (std::abs(aLoops[i].area) > std::abs(aLoops[anOuter].area))
          anOuter = i;
      }
      const int aNbWrong = aFig.facesNegative + aFig.holesOuterWay + aFig.holesOutside;
      if (!isComplete)
        ++aFig.facesNoArea;
      else if (isOpen)
        ++aFig.facesOpenLoops;
      else if (!aLoops.empty())
      {
        const double anOuterArea = aLoops[anOuter].area;
        if (!(anOuterArea > 0.0))
          ++aFig.facesNegative;
        for (std::size_t i = 0; i < aLoops.size(); ++i)
        {
          if (i == anOuter)
            continue;
          if (aLoops[i].area * anOuterArea > 0.0)
            ++aFig.holesOuterWay;
          if (!Detail::encloses(aLoops[anOuter], aLoops[i]))
            ++aFig.holesOutside;
        }
      }
      if (theLog != nullptr
          && (!isComplete || isOpen || aNbWrong != aFig.facesNegative + aFig.holesOuterWay + aFig.holesOutside))
      {
        *theLog << "  face " << iF << " on " << BRep_Tool::Surface(aFace)->DynamicType()->Name()
                << (isComplete ? (isOpen ? ", open in parameter space" : "") : ", without area") << ", loop areas";
        for (const Loop& aLoop : aLoops)
          *theLog << " " << aLoop.area << (aLoop.closed ? "" : " (open)");
        *theLog << "\n";
      }

      double aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
      BRepTools::UVBounds(aFace, aU0, aU1, aV0, aV1);
      const Handle(Geom_Surface) aS = BRep_Tool::Surface(aFace);
      // The face's box widened by a tenth, within the surface's bounds where
      // it is not periodic; without such a box the projector stays without
      // surface and projects nothing.
      GeomAPI_ProjectPointOnSurf aProj;
      if (std::isfinite(aU1 - aU0) && std::isfinite(aV1 - aV0) && aU1 > aU0 && aV1 > aV0)
      {
        Standard_Real aSU0 = 0.0, aSU1 = 0.0, aSV0 = 0.0, aSV1 = 0.0;
        aS->Bounds(aSU0, aSU1, aSV0, aSV1);
        const double aDU = 0.1 * (aU1 - aU0), aDV = 0.1 * (aV1 - aV0);
        const bool   isUP = aS->IsUPeriodic(), isVP = aS->IsVPeriodic();
        const double aPU0 = isUP ? aU0 - aDU : std::max(aSU0, aU0 - aDU);
        const double aPU1 = isUP ? aU1 + aDU : std::min(aSU1, aU1 + aDU);
        const double aPV0 = isVP ? aV0 - aDV : std::max(aSV0, aV0 - aDV);
        const double aPV1 = isVP ? aV1 + aDV : std::min(aSV1, aV1 + aDV);
        if (aPU0 < aPU1 && aPV0 < aPV1)
          aProj.Init(aS, aPU0, aPU1, aPV0, aPV1);
      }

      TopTools_IndexedMapOfShape aFaceEdges;
      TopExp::MapShapes(aFace, TopAbs_EDGE, aFaceEdges);
      for (int iE = 1; iE <= aFaceEdges.Extent(); ++iE)
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(aFaceEdges.FindKey(iE));
        if (BRep_Tool::Degenerated(anEdge))
          continue;
        // Both uses of a seam.
        const TopoDS_Edge aUses[2] = {TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)),
                                      TopoDS::Edge(anEdge.Oriented(TopAbs_REVERSED))};
        const int         aNbUses  = BRepTools::IsReallyClosed(anEdge, aFace) ? 2 : 1;
        const double      aTol     = BRep_Tool::Tolerance(anEdge);
        for (int k = 0; k < aNbUses; ++k)
        {
          Standard_Real aPF = 0.0, aPL = 0.0;
          if (BRep_Tool::CurveOnSurface(aUses[k], aFace, aPF, aPL).IsNull())
          {
            ++aFig.usesWithoutPCurve;
            continue;
          }
          const double aDev = Deviation(aUses[k], aFace);
          if (aDev < 0.0)
            continue;
          ++aFig.uses;
          if (aDev > aTol)
            ++aFig.usesBeyond;
          aFig.maxDeviation = std::max(aFig.maxDeviation, aDev);
        }
        const double aDist = CurveToSurfaceDistance(aUses[0], aFace, aProj, aFig.projectionsFailed);
        double&      aKept = aTrue[static_cast<std::size_t>(anEdges.FindIndex(anEdge))];
        aKept              = std::max(aKept, aDist);
      }
    }
    catch (const Standard_Failure& theFailure)
    {
      ++aFig.unmeasuredFaces;
      if (theLog != nullptr)
        *theLog << "  face " << iF << " raised " << theFailure.DynamicType()->Name() << " \""
                << (theFailure.GetMessageString() ? theFailure.GetMessageString() : "") << "\" while being measured\n";
    }
  }

  // Per edge: 3D curves, true distance, the order of tolerances.
  std::vector<double> anEdgeTol(static_cast<std::size_t>(aVertices.Extent()) + 1, 0.0); // largest of its edges
  int anOverByDecade[10] = {}; // over-tolerant edges by the decade of their tolerance, 1e-8 to 1e1
  for (int iE = 1; iE <= anEdges.Extent(); ++iE)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.FindKey(iE));
    const double       aTol   = BRep_Tool::Tolerance(anEdge);
    floorOf(aTol);
    if (aTol < aFaceTol[static_cast<std::size_t>(iE)])
      ++aFig.edgesBelowFace;
    for (TopExp_Explorer aV(anEdge, TopAbs_VERTEX); aV.More(); aV.Next())
    {
      double& aKept = anEdgeTol[static_cast<std::size_t>(aVertices.FindIndex(aV.Current()))];
      aKept         = std::max(aKept, aTol);
    }
    if (BRep_Tool::Degenerated(anEdge))
    {
      ++aFig.degenerated;
      continue;
    }
    ++aFig.edges;
    aFig.maxTolerance = std::max(aFig.maxTolerance, aTol);
    Standard_Real aF = 0.0, aL = 0.0;
    if (!BRep_Tool::Curve(anEdge, aF, aL).IsNull())
      ++aFig.edgesWithCurve3d;
    const double aDist = aTrue[static_cast<std::size_t>(iE)];
    if (aDist < 0.0)
      continue;
    aFig.maxTrueDistance = std::max(aFig.maxTrueDistance, aDist);
    if (aTol > 2.0 * aDist + THE_ABSOLUTE_TERM)
    {
      ++aFig.edgesOverTolerant;
      if (theLog != nullptr)
        ++anOverByDecade[std::min(9, std::max(0, int(std::floor(std::log10(aTol))) + 8))];
      if (aTol > aFig.worstTolerance)
      {
        aFig.worstTolerance = aTol;
        aFig.worstDistance  = aDist;
      }
    }
  }
  if (theLog != nullptr && aFig.edgesOverTolerant > 0)
  {
    *theLog << "  over-tolerant edges by tolerance:";
    for (int i = 0; i < 10; ++i)
      if (anOverByDecade[i] > 0)
        *theLog << " [1e" << i - 8 << ", 1e" << i - 7 << "): " << anOverByDecade[i];
    *theLog << "\n";
  }
  for (int iV = 1; iV <= aVertices.Extent(); ++iV)
  {
    const double aTol = BRep_Tool::Tolerance(TopoDS::Vertex(aVertices.FindKey(iV)));
    floorOf(aTol);
    if (aTol < anEdgeTol[static_cast<std::size_t>(iV)])
      ++aFig.verticesBelowEdge;
  }
  return aFig;
}
} // namespace IGESControlShapeCheck

#endif
