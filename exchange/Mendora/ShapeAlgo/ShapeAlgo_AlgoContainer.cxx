/*
 * Splits B-spline curves, joins and matches wires, converts or smooths surfaces and finds a face's
 * outer wire. The curve methods share one splitting template, and HomoWires goes through edgesOf,
 * breaksOf and cutWire. The surface methods work on copies or new surfaces, and treat V by
 * exchanging U and V around a helper that knows U alone. The container keeps nothing between
 * calls, but ConnectNextWire changes the analyser's chain in place, and C0FaceToC1 adds parameter
 * curves to the edges of the face it is given.
 */
#include <ShapeAlgo_AlgoContainer.hxx>


#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <vector>

IMPLEMENT_STANDARD_RTTI(ShapeAlgo_AlgoContainer, MMgt_TShared)

namespace
{
// ---- curves

// The pieces of theC between its knots of multiplicity at least theMinMult
// (and its ends), in order, all cut in one pass over the curve.
// HCurve and HSeq are handle types (of a B-spline curve, of a sequence).
template <class HCurve, class HSeq>
Standard_Boolean splitAtKnots(const HCurve& theC, const Standard_Integer theMinMult, HSeq& thePieces)
{
  using Curve = typename HCurve::element_type;
  using Seq   = typename HSeq::element_type;
  using Item  = typename Seq::value_type;
  using Poles = typename Curve::Array1OfPnt;
  if (theC.IsNull())
    return Standard_False;
  // A sequence passed in is kept and appended to, so the pieces of several curves can be gathered
  // in one.
  if (thePieces.IsNull())
    thePieces = new Seq();
  HCurve aC = theC;
  // SetNotPeriodic changes the curve itself, hence the copy: the caller's curve must stay
  // periodic.
  if (aC->IsPeriodic())
  {
    aC = HCurve::DownCast(theC->Copy());
    aC->SetNotPeriodic();
  }
  // The curve's range runs between these two knots, which need not be the first and last of the
  // knot array when the ends are not clamped.
  const Standard_Integer i1 = aC->FirstUKnotIndex(), i2 = aC->LastUKnotIndex();
  Standard_Integer       aNb = 2;
  for (Standard_Integer i = i1 + 1; i < i2; ++i)
    if (aC->Multiplicity(i) >= theMinMult)
      ++aNb;
  // No interior knot qualifies. The single piece is still a separate object: a fresh copy, or the
  // one already made for a periodic curve, so changing a piece never changes theC.
  if (aNb == 2)
  {
    thePieces->Append(Item(aC == theC ? HCurve::DownCast(theC->Copy()) : aC));
    return Standard_True;
  }
  // The array has a fixed size, so the first loop counts and the second fills; both must use the
  // same test. With degree 3, theMinMult 3 and multiplicities 4, 3, 1, 4, the breaks are knots 1,
  // 2 and 4, which gives two pieces.
  TColStd_Array1OfInteger aBreaks(1, aNb);
  Standard_Integer        k = 1;
  aBreaks(k++)              = i1;
  for (Standard_Integer i = i1 + 1; i < i2; ++i)
    if (aC->Multiplicity(i) >= theMinMult)
      aBreaks(k++) = i;
  aBreaks(k)           = i2;
  const Standard_Integer aDegree = aC->Degree();
  aC->SplitAtKnots(aBreaks, [&](const Poles& thePoles, const TColStd_Array1OfReal* theWeights,
                                const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults) {
    // A null weight array means a polynomial piece, which is built without weights so that it does
    // not become rational.
    if (theWeights != nullptr)
      thePieces->Append(Item(new Curve(thePoles, *theWeights, theKnots, theMults, aDegree, Standard_False,
                                       Standard_False)));
    else
      thePieces->Append(Item(new Curve(thePoles, theKnots, theMults, aDegree)));
  });
  return Standard_True;
}

template <class HSeq, class HCurve, class Seq>
void approxDegree1(const HCurve& theC, Seq& theSeq)
{
  if (theC.IsNull())
    return;
  // A curve of another degree goes in as the same handle, not as a copy.
  if (theC->Degree() != 1)
  {
    theSeq.Append(theC);
    return;
  }
  HSeq aPieces;
  // At degree 1 every interior knot has multiplicity 1 or more, so each linear span becomes a
  // piece: a clamped polyline of 5 poles with simple interior knots gives 4 segments.
  splitAtKnots(theC, 1, aPieces);
  for (Standard_Integer i = 1; i <= aPieces->Length(); ++i)
    theSeq.Append(aPieces->Value(i));
}

// ---- wires

TopoDS_Vertex startOf(const Handle(ShapeExtend_WireData)& theData)
{
  // Standard_True takes the edge's orientation into account, so this is the vertex where the walk
  // begins even on a reversed edge. The wire data must hold at least one edge, here and in endOf.
  return TopExp::FirstVertex(theData->Edge(1), Standard_True);
}
TopoDS_Vertex endOf(const Handle(ShapeExtend_WireData)& theData)
{
  return TopExp::LastVertex(theData->Edge(theData->NbEdges()), Standard_True);
}
Standard_Real gap(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  // A missing vertex counts as infinitely far, so such an end loses against any measurable one.
  if (theV1.IsNull() || theV2.IsNull())
    return Precision::Infinite();
  // A shared vertex is an exact joint, with no distance to compute.
  if (theV1.IsSame(theV2))
    return 0.0;
  return BRep_Tool::Pnt(theV1).Distance(BRep_Tool::Pnt(theV2));
}

// Edges come in the order the wire stores them, with their orientation in it; nothing is sorted.
// The fractions computed by breaksOf therefore follow the walk only if the wire is stored head to
// tail.
std::vector<TopoDS_Edge> edgesOf(const TopoDS_Wire& theWire)
{
  std::vector<TopoDS_Edge> anEdges;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    if (anIt.Value().ShapeType() == TopAbs_EDGE)
      anEdges.push_back(TopoDS::Edge(anIt.Value()));
  return anEdges;
}

// A point of theEdge at parameter t: on its 3D curve, or on theFace's
// surface along its parameter curve; false when it has neither.
Standard_Boolean pointOn(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const Standard_Integer theI,
                         const Standard_Integer theNb, gp_Pnt& theP)
{
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  if (!aC.IsNull())
  {
    // Sample theI of theNb, spread evenly over the parameter range: on a range 2 to 6 with theNb
    // 16, sample 1 lies at 2.25. The edge's orientation plays no part.
    theP = aC->Value(aF + (aL - aF) * theI / theNb);
    return Standard_True;
  }
  if (theFace.IsNull())
    return Standard_False;
  // This call overwrites aF and aL with the range of the parameter curve, which the sample must
  // use.
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aF, aL);
  if (aPC.IsNull())
    return Standard_False;
  const gp_Pnt2d aUV = aPC->Value(aF + (aL - aF) * theI / theNb);
  theP               = BRep_Tool::Surface(theFace)->Value(aUV.X(), aUV.Y());
  return Standard_True;
}

// The weight of each edge in a walk: its parameter span or its length.
Standard_Real edgeWeight(const TopoDS_Edge& theEdge, const Standard_Boolean theByParameter)
{
  Standard_Real aF = 0.0, aL = 0.0;
  BRep_Tool::Range(theEdge, aF, aL);
  if (theByParameter)
    return aL - aF;
  // The length is the sum of 32 chords, exact for a line and slightly short for a curve.
  const Standard_Integer aNb = 32;
  Standard_Real          aLength = 0.0;
  gp_Pnt                 aPrev, aP;
  // The results of pointOn are not tested and no face is given, so the edge must have a 3D curve.
  // HomoWires checks this before it calls breaksOf.
  pointOn(theEdge, TopoDS_Face(), 0, aNb, aPrev);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    pointOn(theEdge, TopoDS_Face(), i, aNb, aP);
    aLength += aPrev.Distance(aP);
    aPrev = aP;
  }
  return aLength;
}

// The fractions of the walk at which the edges of a wire end: 0, ..., 1.
std::vector<Standard_Real> breaksOf(const std::vector<TopoDS_Edge>& theEdges, const Standard_Boolean theByParameter)
{
  // Weights are summed, then divided by the total: edges of weight 1 and 3 give 0, 1, 4 and then
  // 0, 0.25, 1. The result has one entry more than there are edges, and edge k covers entries k to
  // k + 1.
  std::vector<Standard_Real> aCum{0.0};
  for (const TopoDS_Edge& anEdge : theEdges)
    aCum.push_back(aCum.back() + edgeWeight(anEdge, theByParameter));
  const Standard_Real aTotal = aCum.back();
  // A walk of no weight at all would divide by zero; its breaks are set to 0 instead.
  for (Standard_Real& aC : aCum)
    aC = aTotal > 0.0 ? aC / aTotal : 0.0;
  // The end is set to 1 exactly, whatever the total was or the rounding left.
  aCum.back() = 1.0;
  return aCum;
}

// theEdges cut at the fractions theCuts (sorted) that fall inside them.
TopoDS_Wire cutWire(const std::vector<TopoDS_Edge>& theEdges, const std::vector<Standard_Real>& theOwn,
                    const std::vector<Standard_Real>& theCuts)
{
  // A cut this close to an end of the edge is taken as that end, which avoids tiny edges where
  // both wires break at the same fraction. It also means that an edge with a cut inside has c1 -
  // c0 above zero, so the division below is defined.
  const Standard_Real aEps = 1.0e-9;
  BRep_Builder        aB;
  TopoDS_Wire         aWire;
  aB.MakeWire(aWire);
  for (std::size_t k = 0; k < theEdges.size(); ++k)
  {
    const TopoDS_Edge&         anEdge = theEdges[k];
    const Standard_Real        c0 = theOwn[k], c1 = theOwn[k + 1];
    std::vector<Standard_Real> anInside;
    // The cut is turned from a fraction of the whole walk into a fraction of this edge: a cut at
    // 0.4 in an edge covering 0.25 to 0.75 becomes 0.3.
    for (const Standard_Real aCut : theCuts)
      if (aCut > c0 + aEps && aCut < c1 - aEps)
        anInside.push_back((aCut - c0) / (c1 - c0));
    if (anInside.empty())
    {
      // An edge without cuts is added as it is and stays shared with the given wire.
      aB.Add(aWire, anEdge);
      continue;
    }
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC       = BRep_Tool::Curve(anEdge, aF, aL);
    const Standard_Boolean   aReverse = anEdge.Orientation() == TopAbs_REVERSED;
    // Walk parameters and vertices in the wire's direction.
    std::vector<Standard_Real> aParams{aReverse ? aL : aF};
    // A reversed edge is walked from aL down to aF. On a range 0 to 10, the fraction 0.25 gives
    // parameter 7.5 when reversed and 2.5 otherwise.
    for (const Standard_Real s : anInside)
      aParams.push_back(aReverse ? aL - s * (aL - aF) : aF + s * (aL - aF));
    aParams.push_back(aReverse ? aF : aL);
    // The outer vertices are those of the edge itself, so the pieces stay connected to the
    // neighbouring edges.
    std::vector<TopoDS_Vertex> aVertices{TopExp::FirstVertex(anEdge, Standard_True)};
    for (std::size_t j = 1; j + 1 < aParams.size(); ++j)
    {
      TopoDS_Vertex aV;
      // One vertex is made per cut and used by the pieces on both sides of it, which joins them
      // topologically. It takes the edge's tolerance.
      aB.MakeVertex(aV, aC->Value(aParams[j]), BRep_Tool::Tolerance(anEdge));
      aVertices.push_back(aV);
    }
    aVertices.push_back(TopExp::LastVertex(anEdge, Standard_True));
    for (std::size_t j = 0; j + 1 < aParams.size(); ++j)
    {
      TopoDS_Vertex aV1 = aVertices[j], aV2 = aVertices[j + 1];
      Standard_Real t1 = aParams[j], t2 = aParams[j + 1];
      // An edge is built along increasing parameter, so the ends of a reversed piece are swapped
      // here and the finished piece is reversed again when added. In the example of 7.5, the wire
      // receives 7.5 to 10 first, then 0 to 7.5, both reversed.
      if (aReverse)
      {
        std::swap(aV1, aV2);
        std::swap(t1, t2);
      }
      TopoDS_Edge aPiece = BRepLib_MakeEdge(aC, TopoDS::Vertex(aV1.Oriented(TopAbs_FORWARD)),
                                            TopoDS::Vertex(aV2.Oriented(TopAbs_FORWARD)), t1, t2)
                             .Edge();
      aB.Add(aWire, aReverse ? aPiece.Reversed() : aPiece);
    }
  }
  return aWire;
}

// ---- surfaces

// theS made periodic in U, or null when it is not closed and clamped in U.
Handle(Geom_BSplineSurface) periodicInU(const Handle(Geom_BSplineSurface)& theS)
{
  // Null stands for nothing to convert, which includes a surface that is already periodic.
  if (theS->IsUPeriodic() || !theS->IsUClosed())
    return Handle(Geom_BSplineSurface)();
  const Standard_Integer         p      = theS->UDegree();
  const TColStd_Array1OfInteger& aMults = theS->UMultiplicities();
  // The last row of poles repeats the first on a closed clamped surface, so it is left out of the
  // periodic one.
  const Standard_Integer         aNbU = theS->NbUPoles() - 1, aNbV = theS->NbVPoles();
  // Full multiplicity at both ends is what makes the first and last rows lie on the closing line;
  // without it the last row could not simply be dropped.
  if (aMults(aMults.Lower()) != p + 1 || aMults(aMults.Upper()) != p + 1 || aNbU < 2)
    return Handle(Geom_BSplineSurface)();
  const TColgp_Array2OfPnt&   aPoles   = theS->Poles();
  const TColStd_Array2OfReal* aWeights = theS->Weights();
  TColgp_Array2OfPnt          aNewPoles(1, aNbU, 1, aNbV);
  TColStd_Array2OfReal        aNewWeights(1, aNbU, 1, aNbV);
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      aNewPoles(i, j)   = aPoles(aPoles.LowerRow() + i - 1, aPoles.LowerCol() + j - 1);
      // The weights are filled with 1 for a polynomial surface, but they are passed on only when
      // the given surface has some.
      aNewWeights(i, j) = aWeights == nullptr ? 1.0 : (*aWeights)(aWeights->LowerRow() + i - 1, aWeights->LowerCol() + j - 1);
    }
  TColStd_Array1OfInteger aNewMults(aMults);
  // Each end loses one multiplicity to match the dropped row. At degree 3, multiplicities 4, 1, 4
  // carry 5 poles; the periodic 3, 1, 3 carry 4, since the two ends are then the same knot.
  aNewMults(aNewMults.Lower()) = p;
  aNewMults(aNewMults.Upper()) = p;
  try
  {
    if (aWeights != nullptr)
      return new Geom_BSplineSurface(aNewPoles, aNewWeights, theS->UKnots(), theS->VKnots(), aNewMults,
                                     theS->VMultiplicities(), p, theS->VDegree(), Standard_True, theS->IsVPeriodic());
    return new Geom_BSplineSurface(aNewPoles, theS->UKnots(), theS->VKnots(), aNewMults, theS->VMultiplicities(), p,
                                   theS->VDegree(), Standard_True, theS->IsVPeriodic());
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    // A refusal by the constructor means that the surface cannot be made periodic this way. The
    // clause for memory has to stand before this one, because Standard_OutOfMemory is itself a
    // Standard_Failure.
    return Handle(Geom_BSplineSurface)();
  }
}

// Lowers every interior knot of theS of multiplicity at least the degree to
// degree - 1 in U (in V after ExchangeUV); false when one cannot be.
Standard_Boolean smoothU(Geom_BSplineSurface& theS, const Standard_Real theTol, Standard_Boolean& theChanged)
{
  const Standard_Integer p = theS.UDegree();
  // Goes from the last interior knot down: at degree 1 the target multiplicity is 0, the knot
  // disappears and the indices above it shift, while those still to visit do not.
  for (Standard_Integer i = theS.NbUKnots() - 1; i >= 2; --i)
    if (theS.UMultiplicity(i) >= p)
    {
      // On a refusal, knots treated earlier stay lowered, so the caller must drop the surface;
      // C0FaceToC1 works on a copy for this reason.
      if (!theS.RemoveUKnot(i, p - 1, theTol))
        return Standard_False;
      theChanged = Standard_True;
    }
  return Standard_True;
}
} // namespace

// A curve is only C0 at a knot whose multiplicity reaches the degree, for instance 3 at degree 3,
// so these are the knots to cut at. The 1 for a null curve just avoids reading its degree;
// splitAtKnots then returns false.
Standard_Boolean ShapeAlgo_AlgoContainer::SplitC0BSpline(const Handle(Geom_BSplineCurve)&         theCurve,
                                                         Handle(TColGeom_HSequenceOfBoundedCurve)& thePieces) const
{
  return splitAtKnots(theCurve, theCurve.IsNull() ? 1 : theCurve->Degree(), thePieces);
}

Standard_Boolean ShapeAlgo_AlgoContainer::SplitC0BSpline(const Handle(Geom2d_BSplineCurve)&         theCurve,
                                                         Handle(TColGeom2d_HSequenceOfBoundedCurve)& thePieces) const
{
  return splitAtKnots(theCurve, theCurve.IsNull() ? 1 : theCurve->Degree(), thePieces);
}

void ShapeAlgo_AlgoContainer::ApproxBSplineCurve(const Handle(Geom_BSplineCurve)& theCurve,
                                                 TColGeom_SequenceOfCurve&        theSeq) const
{
  approxDegree1<Handle(TColGeom_HSequenceOfBoundedCurve)>(theCurve, theSeq);
}

void ShapeAlgo_AlgoContainer::ApproxBSplineCurve(const Handle(Geom2d_BSplineCurve)& theCurve,
                                                 TColGeom2d_SequenceOfCurve&        theSeq) const
{
  approxDegree1<Handle(TColGeom2d_HSequenceOfBoundedCurve)>(theCurve, theSeq);
}

Standard_Boolean ShapeAlgo_AlgoContainer::ConnectNextWire(const Handle(ShapeAnalysis_Wire)&   theAnalyser,
                                                          const Handle(ShapeExtend_WireData)& theNext,
                                                          const Standard_Real theMaxTol, Standard_Real& theGap,
                                                          Standard_Boolean& theChainReversed,
                                                          Standard_Boolean& theNextReversed) const
{
  // The outputs are set before any test, so a refused call leaves an infinite gap and no reversal.
  theGap           = Precision::Infinite();
  theChainReversed = theNextReversed = Standard_False;
  if (theAnalyser.IsNull() || !theAnalyser->IsLoaded() || theNext.IsNull() || theNext->NbEdges() == 0)
    return Standard_False;
  const Handle(ShapeExtend_WireData)& aChain = theAnalyser->WireData();
  // An empty chain has no end to measure from and takes the piece as it is.
  if (aChain->NbEdges() == 0)
  {
    theGap = 0.0;
    aChain->Add(theNext);
    return Standard_True;
  }
  // The four ways, in order of preference: (chain reversed, next reversed).
  const TopoDS_Vertex aCS = startOf(aChain), aCE = endOf(aChain), aNS = startOf(theNext), aNE = endOf(theNext);
  const Standard_Real aGaps[4] = {gap(aCE, aNS), gap(aCE, aNE), gap(aCS, aNS), gap(aCS, aNE)};
  Standard_Integer    aBest    = 0;
  // The strict comparison keeps the earlier way on a tie: gaps 0.2, 0.05, 0.05, 0.3 choose index
  // 1, which reverses the piece and leaves the chain alone.
  for (Standard_Integer k = 1; k < 4; ++k)
    if (aGaps[k] < aGaps[aBest])
      aBest = k;
  // The best gap is reported even when it exceeds theMaxTol. The chain has not been touched yet,
  // so a refusal leaves it as it was.
  theGap = aGaps[aBest];
  if (!(theGap <= theMaxTol))
    return Standard_False;
  // Indices 2 and 3 measure from the chain's start, which must become its end before anything can
  // be appended; 1 and 3 arrive at the end of the piece, which must be turned round.
  theChainReversed = aBest >= 2;
  theNextReversed  = aBest == 1 || aBest == 3;
  if (theChainReversed)
    aChain->Reverse();
  // Taken before the piece is added: it is the index of the piece's first edge, the one to be
  // joined to the edge before it.
  const Standard_Integer aJoint = aChain->NbEdges() + 1;
  if (!theNextReversed)
    aChain->Add(theNext);
  else
    for (Standard_Integer i = theNext->NbEdges(); i >= 1; --i)
      aChain->Add(TopoDS::Edge(theNext->Edge(i).Reversed()));
  // The piece starts at the chain's end vertex.
  ShapeFix_Wire aFix;
  aFix.Load(aChain);
  // The chain may still be open, so its last edge is not to be treated as a neighbour of its
  // first.
  aFix.ClosedWireMode() = Standard_False;
  aFix.FixConnected(aJoint, theMaxTol);
  return Standard_True;
}

// Tries U, then V on the result, so a surface closed both ways becomes periodic in both. Null is
// returned for a surface that is not a B-spline and also when neither direction changed, so a
// caller must not read null as a failure alone.
Handle(Geom_BSplineSurface) ShapeAlgo_AlgoContainer::ConvertToPeriodic(const Handle(Geom_Surface)& theSurface) const
{
  const Handle(Geom_BSplineSurface) aGiven = Handle(Geom_BSplineSurface)::DownCast(theSurface);
  if (aGiven.IsNull())
    return aGiven;
  Standard_Boolean            aChanged = Standard_False;
  Handle(Geom_BSplineSurface) aS       = aGiven;
  if (Handle(Geom_BSplineSurface) aU = periodicInU(aS))
  {
    aS       = aU;
    aChanged = Standard_True;
  }
  // ExchangeUV works in place and aS may still be the caller's surface, hence the copy. If V
  // cannot be converted, the exchanged copy is dropped and aS keeps its directions.
  Handle(Geom_BSplineSurface) anExchanged = Handle(Geom_BSplineSurface)::DownCast(aS->Copy());
  anExchanged->ExchangeUV();
  if (Handle(Geom_BSplineSurface) aV = periodicInU(anExchanged))
  {
    aV->ExchangeUV();
    aS       = aV;
    aChanged = Standard_True;
  }
  return aChanged ? aS : Handle(Geom_BSplineSurface)();
}

Handle(Geom_BSplineSurface) ShapeAlgo_AlgoContainer::ConvertSurfaceToBSpline(const Handle(Geom_Surface)& theSurface,
                                                                             const Standard_Real theU1,
                                                                             const Standard_Real theU2,
                                                                             const Standard_Real theV1,
                                                                             const Standard_Real theV2) const
{
  // The negated comparisons also refuse a bound that is not a number.
  if (theSurface.IsNull() || !(theU1 < theU2) || !(theV1 < theV2) || Precision::IsInfinite(theU1)
      || Precision::IsInfinite(theU2) || Precision::IsInfinite(theV1) || Precision::IsInfinite(theV2))
    return Handle(Geom_BSplineSurface)();
  Handle(Geom_Surface) aS = theSurface;
  // Trims may be nested, so they are peeled off until the basis surface is reached; the bounds
  // given to this method do the trimming instead.
  while (Handle(Geom_RectangularTrimmedSurface) aT = Handle(Geom_RectangularTrimmedSurface)::DownCast(aS))
    aS = aT->BasisSurface();
  try
  {
    Handle(Geom_BSplineSurface) aResult;
    // Segment below cuts the surface in place, so a B-spline is copied first.
    if (Handle(Geom_BSplineSurface) aB = Handle(Geom_BSplineSurface)::DownCast(aS))
      aResult = Handle(Geom_BSplineSurface)::DownCast(aB->Copy());
    else if (Handle(Geom_BezierSurface) aBz = Handle(Geom_BezierSurface)::DownCast(aS))
    {
      const TColgp_Array2OfPnt& aPoles = aBz->Poles();
      // A Bezier patch is a B-spline with one span from 0 to 1 and end multiplicities of degree +
      // 1: the poles and weights carry over unchanged.
      TColStd_Array1OfReal      aKnots(1, 2);
      aKnots(1) = 0.0;
      aKnots(2) = 1.0;
      TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 2);
      aUMults.Init(aBz->UDegree() + 1);
      aVMults.Init(aBz->VDegree() + 1);
      if (const TColStd_Array2OfReal* aW = aBz->Weights())
        aResult = new Geom_BSplineSurface(aPoles, *aW, aKnots, aKnots, aUMults, aVMults, aBz->UDegree(),
                                          aBz->VDegree());
      else
        aResult = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aUMults, aVMults, aBz->UDegree(), aBz->VDegree());
    }
    else if (Handle(Geom_Plane)::DownCast(aS))
    {
      // A plane is linear in its parameters: bilinear over the bounds.
      TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
      aPoles(1, 1) = aS->Value(theU1, theV1);
      aPoles(2, 1) = aS->Value(theU2, theV1);
      aPoles(1, 2) = aS->Value(theU1, theV2);
      aPoles(2, 2) = aS->Value(theU2, theV2);
      TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, 2);
      TColStd_Array1OfInteger aMults(1, 2);
      aUKnots(1) = theU1;
      aUKnots(2) = theU2;
      aVKnots(1) = theV1;
      aVKnots(2) = theV2;
      aMults.Init(2);
      // Already limited to the bounds by its knots, the plane needs no Segment. Multiplicity 2 at
      // degree 1 clamps it to its four corners.
      return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aMults, aMults, 1, 1);
    }
    else
      return aResult;
    // Reached by the B-spline and Bezier cases; surfaces of other kinds have already returned
    // null.
    aResult->Segment(theU1, theU2, theV1, theV2);
    return aResult;
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    return Handle(Geom_BSplineSurface)();
  }
}

// Rebuilds the face on a surface whose C0 knots have been lowered within theTol in both
// directions. The given face itself comes back when its surface is not a B-spline, when a knot
// cannot be lowered, or when there was nothing to lower, so a caller can compare the two to see
// whether anything changed.
TopoDS_Shape ShapeAlgo_AlgoContainer::C0FaceToC1(const TopoDS_Face& theFace, const Standard_Real theTol) const
{
  if (theFace.IsNull())
    return theFace;
  TopLoc_Location                   aL;
  const Handle(Geom_BSplineSurface) aGiven = Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(theFace, aL));
  if (aGiven.IsNull())
    return theFace;
  Handle(Geom_BSplineSurface) aS = Handle(Geom_BSplineSurface)::DownCast(aGiven->Copy());
  Standard_Boolean            aChanged = Standard_False;
  Standard_Boolean            anOk     = smoothU(*aS, theTol, aChanged);
  if (anOk)
  {
    // The second exchange restores U and V. The parameter curves of the edges are reused on the
    // new surface, so its parameters must keep their meaning.
    aS->ExchangeUV();
    anOk = smoothU(*aS, theTol, aChanged);
    aS->ExchangeUV();
  }
  if (!anOk || !aChanged)
    return theFace;

  BRep_Builder aB;
  TopoDS_Face  aFace;
  aB.MakeFace(aFace, aS, theFace.Location() * aL, BRep_Tool::Tolerance(theFace));
  aB.NaturalRestriction(aFace, BRep_Tool::NaturalRestriction(theFace));
  TopTools_MapOfShape aDone;
  for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge anEdge = TopoDS::Edge(anExp.Current());
    // A seam edge is met twice in the face, once per orientation, but both its parameter curves
    // are set in one go.
    if (!aDone.Add(anEdge))
      continue;
    Standard_Real              aF = 0.0, aLast = 0.0;
    // The forward orientation selects the first curve of a seam, and the reversed one below the
    // second, whichever way the explorer met the edge.
    const TopoDS_Edge          aForward = TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD));
    const Handle(Geom2d_Curve) aPC      = BRep_Tool::CurveOnSurface(aForward, theFace, aF, aLast);
    if (aPC.IsNull())
      continue;
    const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
    if (BRep_Tool::IsClosed(anEdge, theFace))
    {
      Standard_Real aF2 = 0.0, aL2 = 0.0;
      // The edge is shared with theFace, so the given shape's edge gains the curves for the new
      // surface beside those it had.
      aB.UpdateEdge(anEdge, aPC,
                    BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Oriented(TopAbs_REVERSED)), theFace, aF2, aL2),
                    aFace, aTol);
    }
    else
      aB.UpdateEdge(anEdge, aPC, aFace, aTol);
    // The new curve keeps the parameter range it had on the old surface.
    aB.Range(anEdge, aFace, aF, aLast);
  }
  for (TopoDS_Iterator anIt(theFace); anIt.More(); anIt.Next())
    aB.Add(aFace, anIt.Value());
  aFace.Orientation(theFace.Orientation());
  return aFace;
}

// Cuts each wire at the other's breaks, so that both end up with the same number of edges, edge k
// of one facing edge k of the other. Two equal edges against three give breaks 0, 1/2, 1 and 0,
// 1/3, 2/3, 1, and so four edges on each side. The outputs are set only when the answer is true.
Standard_Boolean ShapeAlgo_AlgoContainer::HomoWires(const TopoDS_Wire& theWire1, const TopoDS_Wire& theWire2,
                                                    TopoDS_Wire& theOut1, TopoDS_Wire& theOut2,
                                                    const Standard_Boolean theByParameter) const
{
  if (theWire1.IsNull() || theWire2.IsNull())
    return Standard_False;
  const std::vector<TopoDS_Edge> anEdges1 = edgesOf(theWire1), anEdges2 = edgesOf(theWire2);
  if (anEdges1.empty() || anEdges2.empty())
    return Standard_False;
  // Equal counts are taken as matching already, and the wires are returned as they are, even if
  // their breaks lie at different fractions.
  if (anEdges1.size() == anEdges2.size())
  {
    theOut1 = theWire1;
    theOut2 = theWire2;
    return Standard_True;
  }
  // The measuring and the cutting both need 3D curves, so an edge without one, such as a
  // degenerated edge, refuses the whole pair.
  for (const std::vector<TopoDS_Edge>* anEdges : {&anEdges1, &anEdges2})
    for (const TopoDS_Edge& anEdge : *anEdges)
    {
      Standard_Real aF = 0.0, aL = 0.0;
      if (BRep_Tool::Curve(anEdge, aF, aL).IsNull())
        return Standard_False;
    }
  // Both lists are computed before either wire is cut, so each is cut at the other's original
  // breaks.
  const std::vector<Standard_Real> aBreaks1 = breaksOf(anEdges1, theByParameter);
  const std::vector<Standard_Real> aBreaks2 = breaksOf(anEdges2, theByParameter);
  theOut1                                   = cutWire(anEdges1, aBreaks1, aBreaks2);
  theOut2                                   = cutWire(anEdges2, aBreaks2, aBreaks1);
  return Standard_True;
}

// Takes as outer the wire whose sampled points fill the box with the longest diagonal. Size alone
// decides; the orientation of the wires is not looked at.
TopoDS_Wire ShapeAlgo_AlgoContainer::OuterWire(const TopoDS_Face& theFace) const
{
  TopoDS_Wire   aBest;
  // Below any real size, so even a wire that gives no point, of size 0, is returned when there is
  // no larger one.
  Standard_Real aBestSize = -1.0;
  if (theFace.IsNull())
    return aBest;
  for (TopoDS_Iterator anIt(theFace); anIt.More(); anIt.Next())
  {
    if (anIt.Value().ShapeType() != TopAbs_WIRE)
      continue;
    const TopoDS_Wire aWire = TopoDS::Wire(anIt.Value());
    // The box starts inside out, so the first point sets both corners; if it is still inside out
    // afterwards, no point was found.
    gp_XYZ            aMin(Precision::Infinite(), Precision::Infinite(), Precision::Infinite());
    gp_XYZ            aMax = -aMin;
    const Standard_Integer aNb = 16;
    for (const TopoDS_Edge& anEdge : edgesOf(aWire))
      for (Standard_Integer i = 0; i <= aNb; ++i)
      {
        gp_Pnt aP;
        // An edge with neither kind of curve fails at the first sample, so the rest of its samples
        // are skipped.
        if (!pointOn(anEdge, theFace, i, aNb, aP))
          break;
        for (Standard_Integer c = 1; c <= 3; ++c)
        {
          aMin.SetCoord(c, std::min(aMin.Coord(c), aP.Coord(c)));
          aMax.SetCoord(c, std::max(aMax.Coord(c), aP.Coord(c)));
        }
      }
    const Standard_Real aSize = aMax.X() >= aMin.X() ? (aMax - aMin).Modulus() : 0.0;
    // The strict comparison keeps the first of several wires of equal size.
    if (aSize > aBestSize)
    {
      aBest     = aWire;
      aBestSize = aSize;
    }
  }
  return aBest;
}
