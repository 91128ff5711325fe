#include <IGESControl_IGESBoundary.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <gp_Vec.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_TopoCurve.hxx>
#include <Interface_Static.hxx>
#include <Message_Msg.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <ShapeExtend.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <ShapeFix_Wire.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

IMPLEMENT_STANDARD_RTTI(IGESControl_IGESBoundary, IGESToBRep_IGESBoundary)

namespace
{
// The angle (radians) beyond which the tangent of a curve turns a corner.
constexpr Standard_Real THE_CORNER = 1.0e-6;

// The B-spline that carries the 3D curve of an edge (the basis of a trimmed
// one), null for another curve.
Handle(Geom_BSplineCurve) bsplineOf(const Handle(Geom_Curve)& theC)
{
  Handle(Geom_BSplineCurve) aBS = Handle(Geom_BSplineCurve)::DownCast(theC);
  if (aBS.IsNull() && !theC.IsNull() && theC->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
    aBS = Handle(Geom_BSplineCurve)::DownCast(Handle(Geom_TrimmedCurve)::DownCast(theC)->BasisCurve());
  return aBS;
}

// The knots of the non-periodic theC that bound its pieces over
// [theF, theL], in one pass over the knots: the knot at or below theF, the
// corners strictly inside (the knots of full multiplicity where the
// tangents of the spans on either side, the curve's derivatives at the
// knot from the left and from the right, turn by more than THE_CORNER),
// and the knot at or above theL.  Fewer than three knots: no corner.
std::vector<Standard_Integer> cornerBreaks(const Geom_BSplineCurve& theC, const Standard_Real theF,
                                           const Standard_Real theL)
{
  const TColStd_Array1OfReal&    aKnots = theC.Knots();
  const TColStd_Array1OfInteger& aMults = theC.Multiplicities();
  const Standard_Integer         p = theC.Degree(), i1 = theC.FirstUKnotIndex(), i2 = theC.LastUKnotIndex();
  // The spans (zero-based indices of the flat knots) the evaluation takes.
  const Standard_Integer        aLowSpan = p, aHighSpan = theC.KnotSequence().Length() - p - 2;
  std::vector<Standard_Integer> aBreaks{i1};
  // The zero-based flat index of the first copy of knot k.
  Standard_Integer aFlat = 0;
  // The last knot looked at, where the curve was and its tangent there
  // from before.
  struct
  {
    bool   isSet;
    gp_Pnt point;
    gp_Vec before;
  } aLast{false, gp_Pnt(), gp_Vec()};
  for (Standard_Integer k = aKnots.Lower(); k <= i2; aFlat += aMults(k), ++k)
  {
    const Standard_Real t = aKnots(k);
    if (k <= i1)
      continue;
    if (t <= theF)
    {
      aBreaks.front() = k;
      continue;
    }
    if (t >= theL || k == i2)
    {
      aBreaks.push_back(k);
      break;
    }
    const Standard_Integer aBefore = aFlat - 1, anAfter = aFlat + aMults(k) - 1;
    if (aMults(k) < p || aBefore < aLowSpan || anAfter > aHighSpan)
    {
      aLast.isSet = false;
      continue;
    }
    gp_Pnt aP;
    gp_Vec aD1, aD2;
    theC.D1OnSpan(t, aBefore, aP, aD1);
    theC.D1OnSpan(t, anAfter, aP, aD2);
    // A span of no length (a point given twice) has no tangent: the one
    // before it stands for it, and the corner is cut where the curve
    // leaves that point, not where it reaches it.
    if (aD1.Magnitude() <= gp::Resolution() && aLast.isSet && aLast.point.Distance(aP) <= gp::Resolution())
      aD1 = aLast.before;
    aLast = {true, aP, aD1};
    if (aD1.Magnitude() > gp::Resolution() && aD2.Magnitude() > gp::Resolution() && aD1.Angle(aD2) > THE_CORNER)
      aBreaks.push_back(k);
  }
  return aBreaks;
}

// The pieces of theC between its successive knots theBreaks, cut in one
// pass, the first starting at theF and the last ending at theL (those two
// segmented from their pieces alone).
std::vector<Handle(Geom_BSplineCurve)> piecesBetween(const Geom_BSplineCurve&             theC,
                                                     const std::vector<Standard_Integer>& theBreaks,
                                                     const Standard_Real theF, const Standard_Real theL)
{
  TColStd_Array1OfInteger aBreaks(1, static_cast<Standard_Integer>(theBreaks.size()));
  for (std::size_t i = 0; i < theBreaks.size(); ++i)
    aBreaks(static_cast<Standard_Integer>(i) + 1) = theBreaks[i];
  std::vector<Handle(Geom_BSplineCurve)> aPieces;
  aPieces.reserve(theBreaks.size() - 1);
  const Standard_Integer aDegree = theC.Degree();
  theC.SplitAtKnots(aBreaks, [&](const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults) {
    if (theWeights != nullptr)
      aPieces.push_back(
        new Geom_BSplineCurve(thePoles, *theWeights, theKnots, theMults, aDegree, Standard_False, Standard_False));
    else
      aPieces.push_back(new Geom_BSplineCurve(thePoles, theKnots, theMults, aDegree));
  });
  if (theF > aPieces.front()->FirstParameter())
    aPieces.front()->Segment(theF, aPieces.front()->LastParameter());
  if (theL < aPieces.back()->LastParameter())
    aPieces.back()->Segment(aPieces.back()->FirstParameter(), theL);
  return aPieces;
}

// theEdge cut at the corners of its B-spline into thePieces, in the wire's
// order and joined at new vertices; false (thePieces empty) when it has no
// corner or a piece cannot be made.
Standard_Boolean cutEdgeAtCorners(const TopoDS_Edge& theEdge, std::vector<TopoDS_Edge>& thePieces)
{
  thePieces.clear();
  Standard_Real             aF = 0.0, aL = 0.0;
  Handle(Geom_BSplineCurve) aBS = bsplineOf(BRep_Tool::Curve(theEdge, aF, aL));
  if (aBS.IsNull() || aBS->Continuity() >= GeomAbs_C1)
    return Standard_False;
  if (aBS->IsPeriodic())
  {
    if (aF < aBS->FirstParameter() || aL > aBS->LastParameter())
      return Standard_False;
    aBS = Handle(Geom_BSplineCurve)::DownCast(aBS->Copy());
    aBS->SetNotPeriodic();
  }
  const std::vector<Standard_Integer> aBreaks = cornerBreaks(*aBS, aF, aL);
  if (aBreaks.size() < 3)
    return Standard_False;
  const std::vector<Handle(Geom_BSplineCurve)> aCurves = piecesBetween(*aBS, aBreaks, aF, aL);
  const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  TopoDS_Vertex     aFrom, anEnd;
  TopExp::Vertices(aForward, aFrom, anEnd);
  const Standard_Real aTol = BRep_Tool::Tolerance(theEdge);
  const BRep_Builder  aB;
  for (std::size_t k = 0; k < aCurves.size(); ++k)
  {
    const Standard_Boolean isLast = k + 1 == aCurves.size();
    const Standard_Real    aFirst = k == 0 ? aF : aBS->Knot(aBreaks[k]);
    const Standard_Real    aLast  = isLast ? aL : aBS->Knot(aBreaks[k + 1]);
    TopoDS_Vertex          aTo    = anEnd;
    if (!isLast)
      aB.MakeVertex(aTo, aBS->Value(aLast), aTol);
    const BRepBuilderAPI_MakeEdge aMaker(aCurves[k], aFrom, aTo, aFirst, aLast);
    if (!aMaker.IsDone())
    {
      thePieces.clear();
      return Standard_False;
    }
    thePieces.push_back(aMaker.Edge());
    aFrom = aTo;
  }
  if (theEdge.Orientation() == TopAbs_REVERSED)
  {
    std::reverse(thePieces.begin(), thePieces.end());
    for (TopoDS_Edge& aPiece : thePieces)
      aPiece.Reverse();
  }
  return Standard_True;
}

// The edges of theWD whose 3D curves are B-splines below C1 cut at their
// corners, each piece its own B-spline; linear in the size of the curves.
// True when one is cut.
Standard_Boolean cutAtCorners(ShapeExtend_WireData& theWD)
{
  Standard_Boolean         isCut = Standard_False;
  std::vector<TopoDS_Edge> anEdges, aPieces;
  for (Standard_Integer i = 1; i <= theWD.NbEdges(); ++i)
  {
    if (cutEdgeAtCorners(theWD.Edge(i), aPieces))
    {
      anEdges.insert(anEdges.end(), aPieces.begin(), aPieces.end());
      isCut = Standard_True;
    }
    else
      anEdges.push_back(theWD.Edge(i));
  }
  if (isCut)
  {
    theWD.Clear();
    for (const TopoDS_Edge& anEdge : anEdges)
      theWD.Add(anEdge);
  }
  return isCut;
}

// Appends theNext to the wire data of theAnalyser within theMaxTol; an
// empty next piece is never joined.
Standard_Boolean connect(const Handle(ShapeAnalysis_Wire)& theAnalyser, const Handle(ShapeExtend_WireData)& theNext,
                         const Standard_Real theMaxTol)
{
  if (theNext.IsNull() || theNext->NbEdges() == 0)
    return Standard_False;
  Standard_Real    aGap = 0.0;
  Standard_Boolean isChainReversed = Standard_False, isNextReversed = Standard_False;
  return IGESToBRep::ConnectNextPiece(theAnalyser, theNext, theMaxTol, aGap, isChainReversed, isNextReversed);
}

Standard_Boolean isBSpline(const Handle(Standard_Transient)& theEntity)
{
  return !theEntity.IsNull() && theEntity->IsKind(STANDARD_TYPE(IGESGeom_BSplineCurve));
}

// An edge whose parameter curve the fitting leaves within this of its 3D
// curve is within the bound of every edge read (twice its curve's true
// distance to the surface, plus this term) whatever that distance is.
constexpr Standard_Real THE_NEAR_ENOUGH = 1.0e-5;
// What the projection of a 3D curve on the surface aims at, on the surface,
// and in how many pieces at most: a few pieces follow a boundary curve
// closely, and the projection is kept only where it is the nearer.
constexpr Standard_Real    THE_PROJECTION_AIM      = 1.0e-6;
constexpr Standard_Integer THE_PROJECTION_SEGMENTS = 16;
// Two curves of the two spaces run alike when they keep within this many
// times the file's precision (THE_NEAR_ENOUGH at least) at the same
// parameters: fitting one to the other then changes no parameter.
constexpr Standard_Real THE_ALIKE = 10.0;
// Margin over a sampled distance, for the points between the samples.
constexpr Standard_Real THE_MARGIN = 1.05;

// The tolerances of an edge's two vertices, to go back to.
struct VertexTolerances
{
  explicit VertexTolerances(const TopoDS_Edge& theEdge)
  {
    TopExp::Vertices(theEdge, myVertices[0], myVertices[1]);
    for (int i = 0; i < 2; ++i)
      myTols[i] = myVertices[i].IsNull() ? 0.0 : BRep_Tool::Tolerance(myVertices[i]);
  }
  void Restore() const
  {
    for (int i = 0; i < 2; ++i)
      if (!myVertices[i].IsNull())
        ShapeFix_ShapeTolerance().SetTolerance(myVertices[i], myTols[i], TopAbs_VERTEX);
  }
  TopoDS_Vertex myVertices[2];
  Standard_Real myTols[2] = {0.0, 0.0};
};

// theEdge, given by the file in both spaces, after the fitting of its
// parameter curve on theFace left it a tolerance above twice the distance
// of its 3D curve to the surface (as probed) plus THE_NEAR_ENOUGH: the
// pieces of the two spaces need not be the same pieces of the contour (cut
// elsewhere, run the other way), or the fitting fell short.  The projection
// of the 3D curve on the surface, which runs with it by construction and
// lies at its true distance, then replaces the file's parameter curve when
// it needs a smaller tolerance (moved by whole periods of a periodic
// surface to where the file's curve lies): the edge takes the larger of the
// tolerance it had before the fitting and what the projection needs, its
// vertices the tolerances they had before the fitting, raised to what the
// edge's curves need.  A seam is left as it is.
void projectIfNearer(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const Standard_Real theTolBefore,
                     const VertexTolerances& theVertices, ShapeFix_Edge& theFix)
{
  const Standard_Real aFitted = BRep_Tool::Tolerance(theEdge);
  if (!(aFitted > THE_NEAR_ENOUGH) || BRep_Tool::IsClosed(theEdge, theFace))
    return;
  Standard_Real              aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(theEdge, aF, aL);
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aPF, aPL);
  const Handle(Geom_Surface) aS  = BRep_Tool::Surface(theFace);
  if (aC.IsNull() || aPC.IsNull() || aS.IsNull()
      || !(aFitted > 2.0 * ShapeFix_Edge::ProbedDistance(aC, aF, aL, aPC, aPF, aPL, aS) + THE_NEAR_ENOUGH))
    return;
  Standard_Real              aDev = Precision::Infinite();
  const Handle(Geom2d_Curve) aProj =
    ShapeConstruct_ProjectCurveOnSurface::Perform(aC, aF, aL, aS, THE_PROJECTION_AIM, aDev, THE_PROJECTION_SEGMENTS);
  if (aProj.IsNull() || !(THE_MARGIN * aDev < aFitted))
    return;
  const gp_Pnt2d aFrom = aPC->Value(0.5 * (aPF + aPL)), aTo = aProj->Value(0.5 * (aF + aL));
  const Standard_Real aUP = aS->IsUPeriodic() ? aS->UPeriod() : 0.0, aVP = aS->IsVPeriodic() ? aS->VPeriod() : 0.0;
  const gp_Vec2d      aShift(aUP > 0.0 ? aUP * std::round((aFrom.X() - aTo.X()) / aUP) : 0.0,
                             aVP > 0.0 ? aVP * std::round((aFrom.Y() - aTo.Y()) / aVP) : 0.0);
  if (aShift.SquareMagnitude() > 0.0)
    aProj->Translate(aShift);
  const BRep_Builder aB;
  aB.UpdateEdge(theEdge, aProj, theFace, 0.0);
  aB.Range(theEdge, theFace, aF, aL);
  aB.SameRange(theEdge, Standard_True);
  aB.SameParameter(theEdge, Standard_True);
  ShapeFix_ShapeTolerance().SetTolerance(theEdge, std::max(theTolBefore, THE_MARGIN * aDev), TopAbs_EDGE);
  theVertices.Restore();
  theFix.FixVertexTolerance(theEdge);
}
// The parameter curve of theFrom on theFace put on theTo, turned round
// when it runs against it, and fitted to its 3D curve (the projection of
// the 3D curve taken instead where it is the nearer); false when theFrom
// has no parameter curve to give.
Standard_Boolean fitPCurve(const TopoDS_Edge& theTo, const TopoDS_Edge& theFrom, const TopoDS_Face& theFace,
                           const Standard_Real thePrec, ShapeFix_Edge& theFix)
{
  if (!IGESToBRep::TransferPCurve(theFrom, theTo, theFace))
    return Standard_False;
  theFix.FixReversed2d(theTo, theFace);
  const Standard_Real    aTolBefore = BRep_Tool::Tolerance(theTo);
  const VertexTolerances aVertices(theTo);
  if (Interface_Static::IVal("read.stdsameparameter.mode") != 0)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    BRep_Tool::Range(theTo, aFirst, aLast);
    BRep_Builder().SameParameter(theTo, Standard_False);
    theFix.FixSameParameter(theTo, std::min(thePrec, std::abs(aLast - aFirst) / 1000.0));
  }
  else
    theFix.FixSameParameter(theTo, 0.0);
  // A parameter curve the fix has just projected is not projected again.
  if (!theFix.Status(ShapeExtend_DONE4))
    projectIfNearer(theTo, theFace, aTolBefore, aVertices, theFix);
  return Standard_True;
}

// Whether theEdge3d's curve and theEdge2d's parameter curve on theFace run
// alike over the same range: at nine parameters across it the 3D point
// lies within theTol of the surface's point at the parameter curve's.
// Curves of the two spaces that need a new parameter to pair are left to
// the preferred space: fitting one to the other costs more than it gains.
Standard_Boolean runAlike(const TopoDS_Edge& theEdge3d, const TopoDS_Edge& theEdge2d, const TopoDS_Face& theFace,
                          const Standard_Real theTol)
{
  Standard_Real              aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(theEdge3d, aF, aL);
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge2d, theFace, aPF, aPL);
  const Handle(Geom_Surface) aS  = BRep_Tool::Surface(theFace);
  if (aC.IsNull() || aPC.IsNull() || aS.IsNull() || theEdge3d.Orientation() != theEdge2d.Orientation())
    return Standard_False;
  const Standard_Real aPTol = Precision::PConfusion() * (1.0 + std::max(std::abs(aF), std::abs(aL)));
  if (std::abs(aF - aPF) > aPTol || std::abs(aL - aPL) > aPTol)
    return Standard_False;
  for (int k = 1; k <= 9; ++k)
  {
    const Standard_Real t  = aF + (aL - aF) * k / 10.0;
    const gp_Pnt2d      uv = aPC->Value(t);
    if (!(aC->Value(t).Distance(aS->Value(uv.X(), uv.Y())) <= theTol))
      return Standard_False;
  }
  return Standard_True;
}

// Whether the 3D curve of every edge of the3d lies on theFace's surface
// within theTol: its projection there exists and keeps within theTol.  The
// projections are kept on the edges as their parameter curves on theFace,
// the edges' tolerances raised to what they need (a wire given up drops its
// edges with them), so that the healing does not make them a second time.
Standard_Boolean liesOn(const Handle(ShapeExtend_WireData)& the3d, const TopoDS_Face& theFace,
                        const Standard_Real theTol)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  if (aS.IsNull())
    return Standard_False;
  const BRep_Builder aB;
  ShapeFix_Edge      aFix;
  for (Standard_Integer i = 1; i <= the3d->NbEdges(); ++i)
  {
    const TopoDS_Edge        anEdge = the3d->Edge(i);
    Standard_Real            aF = 0.0, aL = 0.0, aDev = Precision::Infinite();
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF, aL);
    if (aC.IsNull())
      return Standard_False;
    Standard_Real aPF = 0.0, aPL = 0.0;
    if (!BRep_Tool::CurveOnSurface(anEdge, theFace, aPF, aPL).IsNull())
      continue;
    const Handle(Geom2d_Curve) aPC =
      ShapeConstruct_ProjectCurveOnSurface::Perform(aC, aF, aL, aS, THE_PROJECTION_AIM, aDev, THE_PROJECTION_SEGMENTS);
    if (aPC.IsNull() || !(aDev <= theTol))
      return Standard_False;
    aB.UpdateEdge(anEdge, aPC, theFace, 0.0);
    aB.Range(anEdge, theFace, aF, aL);
    if (THE_MARGIN * aDev > BRep_Tool::Tolerance(anEdge))
      aB.UpdateEdge(anEdge, THE_MARGIN * aDev);
    aFix.FixVertexTolerance(anEdge);
  }
  return Standard_True;
}

// Whether the parameter curve of an edge of the3d on theFace runs through a
// point where the surface shrinks in one direction (a pole, an apex, a
// collapsed side): the speed in one parameter vanishes beside the other's
// at one of 17 points along it.  Which way round such a point the curve
// goes in the parameter space is not told by the 3D curve.
Standard_Boolean runsThroughASingularPoint(const Handle(ShapeExtend_WireData)& the3d, const TopoDS_Face& theFace)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  if (aS.IsNull())
    return Standard_False;
  for (Standard_Integer i = 1; i <= the3d->NbEdges(); ++i)
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(the3d->Edge(i), theFace, aF, aL);
    if (aPC.IsNull())
      continue;
    constexpr int THE_SAMPLES = 16;
    for (int k = 0; k <= THE_SAMPLES; ++k)
    {
      const gp_Pnt2d aUV = aPC->Value(aF + (aL - aF) * k / THE_SAMPLES);
      gp_Pnt         aP;
      gp_Vec         aDU, aDV;
      aS->D1(aUV.X(), aUV.Y(), aP, aDU, aDV);
      const Standard_Real aU = aDU.Magnitude(), aV = aDV.Magnitude();
      if (std::min(aU, aV) <= 1.0e-9 * std::max(aU, aV))
        return Standard_True;
    }
  }
  return Standard_False;
}

// Whether the edges of theWire pair off, each running along another one
// the other way (within thePrec at a quarter, half and three quarters of
// its range): a loop that goes out and back along one curve.
Standard_Boolean runsBackAlongItself(const Handle(ShapeExtend_WireData)& theWire, const Standard_Real thePrec)
{
  const Standard_Integer aNb = theWire.IsNull() ? 0 : theWire->NbEdges();
  if (aNb < 2 || aNb % 2 != 0)
    return Standard_False;
  std::vector<std::array<gp_Pnt, 3>> aPoints(static_cast<std::size_t>(aNb));
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const TopoDS_Edge&       anEdge = theWire->Edge(i);
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF, aL);
    if (aC.IsNull())
      return Standard_False;
    if (anEdge.Orientation() == TopAbs_REVERSED)
      std::swap(aF, aL);
    for (int k = 0; k < 3; ++k)
      aPoints[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k)] = aC->Value(aF + (aL - aF) * (k + 1) / 4.0);
  }
  std::vector<char> isPaired(static_cast<std::size_t>(aNb), 0);
  for (std::size_t i = 0; i < aPoints.size(); ++i)
  {
    if (isPaired[i])
      continue;
    for (std::size_t j = i + 1; j < aPoints.size() && !isPaired[i]; ++j)
      if (!isPaired[j] && aPoints[i][0].Distance(aPoints[j][2]) <= thePrec
          && aPoints[i][1].Distance(aPoints[j][1]) <= thePrec && aPoints[i][2].Distance(aPoints[j][0]) <= thePrec)
        isPaired[i] = isPaired[j] = 1;
    if (!isPaired[i])
      return Standard_False;
  }
  return Standard_True;
}
} // namespace

IGESControl_IGESBoundary::IGESControl_IGESBoundary() = default;

IGESControl_IGESBoundary::IGESControl_IGESBoundary(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_IGESBoundary(theCS)
{}

Standard_Boolean IGESControl_IGESBoundary::JoinNextPiece(const Handle(ShapeAnalysis_Wire)&   theAnalyser,
                                                         const Handle(ShapeExtend_WireData)& theTarget,
                                                         const Handle(ShapeExtend_WireData)& thePiece,
                                                         const Standard_Boolean              theFixFirst,
                                                         const Standard_Real                 theMaxTol)
{
  theAnalyser->Load(theTarget);
  if (theFixFirst && !thePiece.IsNull())
  {
    ShapeFix_Wire aFix;
    aFix.Load(thePiece);
    aFix.ClosedWireMode() = Standard_False; // the piece is an open chain
    aFix.FixConnected(-1.0);
  }
  return connect(theAnalyser, thePiece, theMaxTol);
}

// One piece of a contour under translation: the arguments of Transfer, the
// piece's wire data in each form and their analysers, its curves unfolded,
// and the tools that translate and fix them.
struct IGESControl_IGESBoundary::Piece
{
  Piece(const IGESToBRep_CurveAndSurface& theTool, const TopoDS_Face& theFace, Standard_Boolean& theOkCurve,
        Standard_Boolean& theOkCurve3d, Standard_Boolean& theOkCurve2d, const Handle(IGESData_IGESEntity)& theCurve3d,
        const Handle(ShapeExtend_WireData)& theCurves3d, const Standard_Boolean theUseSa3d,
        const Standard_Boolean theToReverse3d, const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
        const Standard_Boolean theToReverse2d, Handle(ShapeExtend_WireData)& theLsewd)
      : myOk(theOkCurve),
        myOk3d(theOkCurve3d),
        myOk2d(theOkCurve2d),
        myCurve3d(theCurve3d),
        myCurves3d(theCurves3d),
        myUseSa3d(theUseSa3d),
        myToReverse3d(theToReverse3d),
        myCurves2d(theCurves2d),
        myToReverse2d(theToReverse2d),
        myWire(theLsewd = new ShapeExtend_WireData),
        myWire3d(new ShapeExtend_WireData),
        myWire2d(new ShapeExtend_WireData),
        myPrec(theTool.GetEpsGeom() * theTool.GetUnitFactor()),
        myMaxTol(theTool.GetMaxTol()),
        myAnalyser(new ShapeAnalysis_Wire(myWire, theFace, myPrec)),
        myAnalyser3d(new ShapeAnalysis_Wire(myWire3d, theFace, myPrec)),
        myAnalyser2d(new ShapeAnalysis_Wire(myWire2d, theFace, myPrec)),
        myTC(theTool)
  {
    UnfoldCurves(theCurve3d, theCurves3d, theUseSa3d, theCurves2d, mySeq3d, mySeq2d, myLen3d, myLen2d);
  }

  Standard_Boolean&                           myOk;
  Standard_Boolean&                           myOk3d;
  Standard_Boolean&                           myOk2d;
  const Handle(IGESData_IGESEntity)&          myCurve3d;
  const Handle(ShapeExtend_WireData)&         myCurves3d;
  const Standard_Boolean                      myUseSa3d;
  const Standard_Boolean                      myToReverse3d;
  const Handle(IGESData_HArray1OfIGESEntity)& myCurves2d;
  const Standard_Boolean                      myToReverse2d;
  // The piece as chosen, and its pure model-space and parameter-space forms.
  Handle(ShapeExtend_WireData)& myWire;
  Handle(ShapeExtend_WireData)  myWire3d;
  Handle(ShapeExtend_WireData)  myWire2d;
  const Standard_Real           myPrec;
  const Standard_Real           myMaxTol;
  // Each loaded with its wire data as first made, which a rebuilt piece
  // does not change.
  const Handle(ShapeAnalysis_Wire)     myAnalyser;
  const Handle(ShapeAnalysis_Wire)     myAnalyser3d;
  const Handle(ShapeAnalysis_Wire)     myAnalyser2d;
  Handle(TColStd_HSequenceOfTransient) mySeq3d;
  Handle(TColStd_HSequenceOfTransient) mySeq2d;
  Standard_Integer                     myLen3d = 0;
  Standard_Integer                     myLen2d = 0;
  IGESToBRep_TopoCurve                 myTC;
  ShapeFix_Edge                        myFix;
};

Standard_Boolean IGESControl_IGESBoundary::Transfer(
  Standard_Boolean& theOkCurve, Standard_Boolean& theOkCurve3d, Standard_Boolean& theOkCurve2d,
  const Handle(IGESData_IGESEntity)& theCurve3d, const Handle(ShapeExtend_WireData)& theCurves3d,
  const Standard_Boolean theUseSa3d, const Standard_Boolean theToReverse3d,
  const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d, const Standard_Boolean theToReverse2d,
  const Standard_Integer theNumber, Handle(ShapeExtend_WireData)& theLsewd)
{
  Piece aPiece(transferTool, face, theOkCurve, theOkCurve3d, theOkCurve2d, theCurve3d, theCurves3d, theUseSa3d,
               theToReverse3d, theCurves2d, theToReverse2d, theLsewd);
  if (aPiece.myLen3d == 0 && aPiece.myLen2d == 0)
  {
    // Nothing to translate: the contour then falls back in Check.
    theOkCurve = Standard_False;
    StoreFirstPiece(aPiece, theNumber);
    return Standard_False;
  }
  const Choice aChoice = ChooseRepresentations(aPiece.myLen3d, aPiece.myLen2d);
  if (aChoice.isTrans3d && !aChoice.isTrans2d)
    TransferModelSpaceOnly(aPiece);
  else if (aChoice.isTrans2d && !aChoice.isTrans3d)
    TransferOnly2d(aPiece.myTC, theCurves2d, theToReverse2d, aPiece.myWire2d, theLsewd);
  else if (aChoice.isTrans3d && aChoice.isTrans2d)
    TransferCurveByCurve(aPiece, aChoice);
  StoreOrJoin(aPiece, theNumber);
  return theOkCurve;
}

IGESControl_IGESBoundary::Choice IGESControl_IGESBoundary::ChooseRepresentations(
  const Standard_Integer theLen3d, const Standard_Integer theLen2d) const
{
  const Standard_Integer aSurfCurve = transferTool.GetSurfaceCurve();
  Choice                 aChoice;
  if ((aSurfCurve == -2 && theLen2d > 0) || theLen3d == 0)
    aChoice.isTrans3d = Standard_False;
  else if ((aSurfCurve == -3 && theLen3d > 0) || theLen2d == 0)
    aChoice.isTrans2d = Standard_False;
  if (!aChoice.isTrans3d || !aChoice.isTrans2d)
    return aChoice;
  if (aSurfCurve == 2)
    aChoice.isPrefer3d = Standard_False;
  else if (aSurfCurve == 3)
    aChoice.isPrefer2d = Standard_False;
  else if (curvePreference == 2)
    aChoice.isPrefer3d = Standard_False;
  else if (curvePreference == 3)
    aChoice.isPrefer2d = Standard_False;
  else
    aChoice.isPrefer3d = Standard_False;
  if (theLen3d != theLen2d)
  {
    aChoice.isTrans3d = aChoice.isPrefer3d;
    aChoice.isTrans2d = aChoice.isPrefer2d;
  }
  return aChoice;
}

TopoDS_Shape IGESControl_IGESBoundary::Transfer2d(Piece& thePiece, const Handle(Standard_Transient)& theCurve) const
{
  return thePiece.myTC.Transfer2dTopoCurve(Handle(IGESData_IGESEntity)::DownCast(theCurve), face, paramTransform,
                                           paramUnitFactor);
}

void IGESControl_IGESBoundary::TransferModelSpaceOnly(Piece& thePiece) const
{
  // A spline below the continuity asked for is cut at its corners only, not
  // where it merely changes speed (the joints of a rational circle), which
  // are no corners on the surface and would part the pieces' parameter
  // curves for nothing.
  IGESToBRep_TopoCurve aWhole(thePiece.myTC);
  aWhole.SetContinuity(0);
  TransferOnly3d(aWhole, thePiece.myCurve3d, thePiece.myCurves3d, thePiece.myUseSa3d, thePiece.myToReverse3d,
                 thePiece.myWire3d, thePiece.myWire);
  if (!thePiece.myUseSa3d && thePiece.myTC.GetContinuity() > 0 && cutAtCorners(*thePiece.myWire))
  {
    thePiece.myWire3d->Clear();
    thePiece.myWire3d->Add(thePiece.myWire);
  }
  // Model-space curves that run back along themselves bound nothing: the
  // parameter-space curves, when the file gives them, bound the face.
  if (thePiece.myLen2d > 0 && !thePiece.myCurves2d.IsNull() && runsBackAlongItself(thePiece.myWire, thePiece.myPrec))
  {
    thePiece.myWire->Clear();
    thePiece.myWire3d->Clear();
    TransferOnly2d(thePiece.myTC, thePiece.myCurves2d, thePiece.myToReverse2d, thePiece.myWire2d, thePiece.myWire);
  }
}

void IGESControl_IGESBoundary::TransferCurveByCurve(Piece& thePiece, const Choice& theChoice) const
{
  for (Standard_Integer i = 1; i <= thePiece.myLen3d; ++i)
    if (!TransferCurvePair(thePiece, theChoice, i))
      break;
}

Standard_Boolean IGESControl_IGESBoundary::TransferCurvePair(Piece& thePiece, const Choice& theChoice,
                                                             const Standard_Integer theIndex) const
{
  Standard_Boolean             isOk3 = Standard_True, isOk2 = Standard_True, isBad3 = Standard_False,
                   isBad2 = Standard_False;
  Handle(ShapeExtend_WireData) aW3 = ModelSpacePart(thePiece, theIndex, isOk3, isBad3);
  const Handle(ShapeExtend_WireData) aW2 = ParameterSpacePart(thePiece, theIndex, isOk2, isBad2);
  const Standard_Boolean isFitted =
    isOk3 && isOk2 && !isBad3 && !isBad2 && FitWholeSpline(thePiece, theIndex, aW3, aW2);
  if (thePiece.myOk3d)
    thePiece.myOk3d = connect(thePiece.myAnalyser3d, aW3, thePiece.myMaxTol);
  if (isOk2 && thePiece.myOk2d)
    thePiece.myOk2d = connect(thePiece.myAnalyser2d, aW2, thePiece.myMaxTol);

  const Standard_Boolean isBSplinePair = !thePiece.myUseSa3d && isBSpline(thePiece.mySeq3d->Value(theIndex))
                                      && isBSpline(thePiece.mySeq2d->Value(theIndex));
  if (isOk3 && isOk2
      && ((isBSplinePair && aW3->NbEdges() != aW2->NbEdges())
          || (!isBSplinePair && (aW3->NbEdges() != 1 || aW2->NbEdges() != 1)) || isBad3 || isBad2))
    KeepPreferredPart(thePiece, theChoice, aW3, isOk3, isOk2);

  Handle(ShapeExtend_WireData) aW;
  if (isOk3 && !isOk2)
    aW = aW3;
  else if (isOk2 && !isOk3)
    aW = aW2;
  else if (isOk3 && isOk2)
    aW = PutParameterCurves(thePiece, theChoice, isFitted, aW3, aW2);

  // Both parts failed: nothing to join, the piece is rebuilt.
  if (aW.IsNull())
    thePiece.myOk = Standard_False;
  else if (thePiece.myOk)
    thePiece.myOk = connect(thePiece.myAnalyser, aW, thePiece.myMaxTol);
  if (thePiece.myOk)
    return Standard_True;
  // The joint failed: the piece becomes one whole fixed wire, which holds
  // every curve, so the translation of its curves ends here.
  RebuildWhole(thePiece);
  return Standard_False;
}

Handle(ShapeExtend_WireData) IGESControl_IGESBoundary::ModelSpacePart(Piece& thePiece, const Standard_Integer theIndex,
                                                                      Standard_Boolean& theIsOk,
                                                                      Standard_Boolean& theIsBad) const
{
  const Handle(ShapeExtend_WireData) aW3 = new ShapeExtend_WireData;
  thePiece.myTC.SetBadCase(Standard_False);
  if (thePiece.myUseSa3d)
    aW3->Add(thePiece.myCurves3d->Edge(theIndex));
  else
  {
    const TopoDS_Shape aShape =
      thePiece.myTC.TransferTopoCurve(Handle(IGESData_IGESEntity)::DownCast(thePiece.mySeq3d->Value(theIndex)));
    if (aShape.IsNull())
      theIsOk = Standard_False;
    else
    {
      aW3->Add(aShape);
      if (thePiece.myToReverse3d)
        ReverseCurves3d(aW3);
    }
  }
  theIsBad = thePiece.myTC.BadCase();
  return aW3;
}

Handle(ShapeExtend_WireData) IGESControl_IGESBoundary::ParameterSpacePart(Piece&                 thePiece,
                                                                          const Standard_Integer theIndex,
                                                                          Standard_Boolean&      theIsOk,
                                                                          Standard_Boolean&      theIsBad) const
{
  const Handle(ShapeExtend_WireData) aW2 = new ShapeExtend_WireData;
  thePiece.myTC.SetBadCase(Standard_False);
  const TopoDS_Shape aShape = Transfer2d(thePiece, thePiece.mySeq2d->Value(theIndex));
  theIsBad                  = thePiece.myTC.BadCase();
  if (aShape.IsNull())
    theIsOk = Standard_False;
  else
  {
    aW2->Add(aShape);
    if (thePiece.myToReverse2d)
      ReverseCurves2d(aW2, face);
  }
  return aW2;
}

Standard_Boolean IGESControl_IGESBoundary::FitWholeSpline(Piece& thePiece, const Standard_Integer theIndex,
                                                          Handle(ShapeExtend_WireData)&       theW3,
                                                          const Handle(ShapeExtend_WireData)& theW2) const
{
  // A model-space spline cut at its corners (below the continuity asked
  // for) against one whole parameter curve: the corners are not corners on
  // the surface, the pieces of the two spaces do not pair, and the
  // preferred space alone would make the curve.  The model-space curve is
  // made whole instead and, when the two run alike over the same range
  // (within ten times the file's precision), the parameter curve fitted to
  // it: the file's curve stays the edge's 3D curve, with the file's
  // parameter curve where it lies on it.  Not where the file or the setting
  // prefers the parameter curves; given up when the two do not agree within
  // the maximal tolerance.
  const Standard_Integer aSurfCurve          = transferTool.GetSurfaceCurve();
  const Standard_Boolean isModelSpaceAllowed = aSurfCurve != 2 && (aSurfCurve == 3 || curvePreference != 2);
  if (thePiece.myUseSa3d || !isModelSpaceAllowed || thePiece.myTC.GetContinuity() <= 0 || theW3->NbEdges() <= 1
      || theW2->NbEdges() != 1)
    return Standard_False;
  const Handle(ShapeExtend_WireData) aWhole =
    TransferWhole(thePiece.myTC, thePiece.mySeq3d->Value(theIndex), Standard_True, thePiece.myToReverse3d);
  if (aWhole.IsNull()
      || !runAlike(aWhole->Edge(1), theW2->Edge(1), face, THE_ALIKE * std::max(thePiece.myPrec, THE_NEAR_ENOUGH))
      || !fitPCurve(aWhole->Edge(1), theW2->Edge(1), face, thePiece.myPrec, thePiece.myFix)
      || BRep_Tool::Tolerance(aWhole->Edge(1)) > thePiece.myMaxTol)
    return Standard_False;
  theW3 = aWhole;
  return Standard_True;
}

void IGESControl_IGESBoundary::KeepPreferredPart(const Piece& thePiece, const Choice& theChoice,
                                                 const Handle(ShapeExtend_WireData)& theW3, Standard_Boolean& theIsOk3,
                                                 Standard_Boolean& theIsOk2) const
{
  theIsOk3 = theChoice.isPrefer3d;
  theIsOk2 = theChoice.isPrefer2d;
  // The model-space part, though preferred, is given up for the parameter
  // curves where it does not lie on the surface (no parameter curve could
  // be projected for it within the maximal tolerance), or where its curves
  // run through a pole or a collapsed side of the surface: the parameter
  // curves say which way round it the boundary goes.
  if (theIsOk3 && !theIsOk2 && !thePiece.myUseSa3d
      && (!liesOn(theW3, face, thePiece.myMaxTol) || runsThroughASingularPoint(theW3, face)))
  {
    theIsOk3 = Standard_False;
    theIsOk2 = Standard_True;
  }
}

Handle(ShapeExtend_WireData) IGESControl_IGESBoundary::PutParameterCurves(
  Piece& thePiece, const Choice& theChoice, const Standard_Boolean theIsFitted,
  const Handle(ShapeExtend_WireData)& theW3, const Handle(ShapeExtend_WireData)& theW2) const
{
  const ShapeBuild_Edge  aSBE;
  const Standard_Integer aNb = std::min(theW3->NbEdges(), theW2->NbEdges());
  for (Standard_Integer j = 1; j <= aNb; ++j)
  {
    const TopoDS_Edge e3 = theW3->Edge(j);
    if (!theIsFitted && !fitPCurve(e3, theW2->Edge(j), face, thePiece.myPrec, thePiece.myFix))
      continue;
    if (BRep_Tool::Tolerance(e3) <= thePiece.myMaxTol)
      continue;
    ShapeFix_ShapeTolerance().SetTolerance(e3, Precision::Confusion(), TopAbs_SHAPE);
    for (Standard_Integer k = 1; k <= j; ++k)
      aSBE.RemovePCurve(theW3->Edge(k), face);
    // The model-space part, though preferred, is given up where it does not
    // lie on the surface.
    if (!theChoice.isPrefer3d || (!thePiece.myUseSa3d && !liesOn(theW3, face, thePiece.myMaxTol)))
      return theW2;
    break;
  }
  return theW3;
}

void IGESControl_IGESBoundary::RebuildWhole(Piece& thePiece) const
{
  const Handle(ShapeExtend_WireData) aAll3d = new ShapeExtend_WireData;
  if (thePiece.myUseSa3d)
    for (Standard_Integer k = 1; k <= thePiece.myLen3d; ++k)
      aAll3d->Add(thePiece.myCurves3d->Edge(k));
  else
  {
    for (Standard_Integer k = 1; k <= thePiece.myLen3d; ++k)
      aAll3d->Add(thePiece.myTC.TransferTopoCurve(Handle(IGESData_IGESEntity)::DownCast(thePiece.mySeq3d->Value(k))));
    if (thePiece.myToReverse3d)
      ReverseCurves3d(aAll3d);
  }
  const Handle(ShapeExtend_WireData) aAll2d = new ShapeExtend_WireData;
  for (Standard_Integer k = 1; k <= thePiece.myLen2d; ++k)
    aAll2d->Add(Transfer2d(thePiece, thePiece.mySeq2d->Value(k)));
  if (thePiece.myToReverse2d)
    ReverseCurves2d(aAll2d, face);

  ShapeFix_Wire aSfw3(aAll3d->Wire(), face, thePiece.myPrec);
  aSfw3.Perform();
  const TopoDS_Wire aW3Fixed = aSfw3.Wire();
  ShapeFix_Wire     aSfw2(aAll2d->Wire(), face, thePiece.myPrec);
  aSfw2.Perform();
  const TopoDS_Wire aW2Fixed = aSfw2.Wire();

  const ShapeAnalysis_ShapeTolerance aSAST;
  const Standard_Real                aTol3 = aSAST.Tolerance(aW3Fixed, 1, TopAbs_SHAPE);
  const Standard_Real                aTol2 = aSAST.Tolerance(aW2Fixed, 1, TopAbs_SHAPE);
  thePiece.myWire3d                        = new ShapeExtend_WireData(aW3Fixed);
  thePiece.myWire2d                        = new ShapeExtend_WireData(aW2Fixed);

  // The wire of smaller tolerance (the 2D one on a tie); a wire that kept no
  // edge is never preferred to one that did.
  Standard_Boolean isTake3d = aTol2 > aTol3;
  if (thePiece.myWire3d->NbEdges() == 0)
    isTake3d = Standard_False;
  else if (thePiece.myWire2d->NbEdges() == 0)
    isTake3d = Standard_True;
  thePiece.myWire->Clear();
  thePiece.myWire->Add(isTake3d ? aW3Fixed : aW2Fixed);
  thePiece.myOk = thePiece.myOk3d = thePiece.myOk2d = Standard_True;
}

void IGESControl_IGESBoundary::StoreFirstPiece(const Piece& thePiece, const Standard_Integer theNumber)
{
  if (theNumber > 1 && !resultWireData.IsNull())
    return;
  resultWireData   = thePiece.myWire;
  resultWireData3d = thePiece.myWire3d;
  resultWireData2d = thePiece.myWire2d;
}

void IGESControl_IGESBoundary::StoreOrJoin(Piece& thePiece, const Standard_Integer theNumber)
{
  if (theNumber <= 1 || resultWireData.IsNull())
  {
    StoreFirstPiece(thePiece, theNumber);
    return;
  }
  if (thePiece.myOk)
    thePiece.myOk = JoinNextPiece(thePiece.myAnalyser, resultWireData, thePiece.myWire,
                                  thePiece.myLen3d > 1 || thePiece.myLen2d > 1, thePiece.myMaxTol);
  if (thePiece.myOk3d)
    thePiece.myOk3d = JoinNextPiece(thePiece.myAnalyser3d, resultWireData3d, thePiece.myWire3d, thePiece.myLen3d > 1,
                                    thePiece.myMaxTol);
  if (thePiece.myOk2d)
    thePiece.myOk2d = JoinNextPiece(thePiece.myAnalyser2d, resultWireData2d, thePiece.myWire2d, thePiece.myLen2d > 1,
                                    thePiece.myMaxTol);
}

void IGESControl_IGESBoundary::Check(const Standard_Boolean theResult, const Standard_Boolean theCheckClosure,
                                     const Standard_Boolean theOkCurve3d, const Standard_Boolean theOkCurve2d)
{
  if (resultWireData.IsNull())
    return; // no piece was transferred
  Standard_Boolean    isResult = theResult, isOk3d = theOkCurve3d, isOk2d = theOkCurve2d;
  const Standard_Real aMaxTol  = transferTool.GetMaxTol();

  if (isResult && theCheckClosure)
  {
    const Handle(ShapeAnalysis_Wire) aSaw = new ShapeAnalysis_Wire;
    aSaw->Load(resultWireData);
    aSaw->SetPrecision(aMaxTol);
    aSaw->CheckConnected(1, 0.0);
    if (ShapeExtend::DecodeStatus(aSaw->LastCheckStatus(), ShapeExtend_FAIL))
    {
      aSaw->Load(resultWireData3d);
      aSaw->CheckConnected(1, 0.0);
      if (ShapeExtend::DecodeStatus(aSaw->LastCheckStatus(), ShapeExtend_FAIL))
        isOk3d = Standard_False;
      else
        isOk2d = Standard_False;
      isResult = Standard_False;
    }
  }

  if (!isResult)
  {
    resultWireData->Clear();
    const auto fallBack = [&](const Handle(ShapeExtend_WireData)& theAlternative, const Standard_Integer theKind) {
      Message_Msg aMsg("IGES_1070");
      aMsg.Arg(theKind);
      transferTool.SendWarning(boundaryEntity, aMsg);
      resultWireData = theAlternative;
    };
    if (isOk3d && !resultWireData3d.IsNull() && resultWireData3d->NbEdges() > 0)
      fallBack(resultWireData3d, 3);
    else if (isOk2d && !resultWireData2d.IsNull() && resultWireData2d->NbEdges() > 0)
      fallBack(resultWireData2d, 2);
  }
}
