/*
 * Presents the parameter box of a surface as a small topology and as a grid of sample points.
 * Initialize on a surface clears the earlier state and stores the bounds; the boundary lines are
 * built from them later, by the first arc query. Initialize on an arc separately fills the vertex
 * list that the vertex iteration walks. SamplePnts alternates between measuring a direction
 * through deflection and subdividing it, and both it and deflection get their points from
 * evaluate. These three share myGrid, the last grid evaluated, from which points at equal
 * parameters are copied, so it must never outlive the surface it was computed on.
 */
#include <Adaptor3d_TopolTool.hxx>

#include <Adaptor3d_HSurfaceTool.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

IMPLEMENT_STANDARD_RTTI(Adaptor3d_TopolTool, MMgt_TShared)

namespace
{
// The cap holds for each direction, so a grid of samples has at most 50 x 50 = 2500 points.
constexpr Standard_Integer THE_MAX_SAMPLES = 50;
// Sampling needs finite ends to step between, so bounds are cut here. A finite bound beyond it is
// cut too: 3.e5 becomes 1.e5.
constexpr Standard_Real    THE_FAR         = 1.e5;

Standard_Real clamped(const Standard_Real theX)
{
  return theX < -THE_FAR ? -THE_FAR : (theX > THE_FAR ? THE_FAR : theX);
}

// theX brought into [theFirst - theTol, theFirst - theTol + thePeriod).
Standard_Real inPeriod(const Standard_Real theX, const Standard_Real theFirst, const Standard_Real thePeriod,
                       const Standard_Real theTol)
{
  // Starting the period theTol early keeps a parameter just below theFirst where it is. With
  // theFirst = 0, period 2 pi and theTol = 0.001, -0.0005 stays -0.0005 instead of jumping to the
  // far end of the period.
  const Standard_Real aStart = theFirst - theTol;
  // floor rounds towards minus infinity, so parameters below the start are raised as well. With
  // the same numbers, 7 gives floor(1.11) = 1 and becomes 0.717, while -1 gives floor(-0.16) = -1
  // and becomes 5.283.
  return theX - std::floor((theX - aStart) / thePeriod) * thePeriod;
}
} // namespace

// myHasArcs starts true with an empty list, so makeArcs does nothing and the arc iteration is
// empty until a surface is given.
Adaptor3d_TopolTool::Adaptor3d_TopolTool()
    : myArcIndex(0), myHasArcs(Standard_True), myArcBounds{}, myVertexIndex(0), myUniform(Standard_True), mySampledKey{},
      myIsSampled(Standard_False), myHasPnts(Standard_False)
{
}

// The virtual call in the body runs this class's Initialize even when a derived object is being
// built, as C++ dispatches within constructors. A derived class that overrides it must do its own
// part in its own constructor.
Adaptor3d_TopolTool::Adaptor3d_TopolTool(const Handle(Adaptor3d_HSurface)& theS)
    : myArcIndex(0), myHasArcs(Standard_True), myArcBounds{}, myVertexIndex(0), myUniform(Standard_True), mySampledKey{},
      myIsSampled(Standard_False), myHasPnts(Standard_False)
{
  Initialize(theS);
}

void Adaptor3d_TopolTool::Initialize(const Handle(Adaptor3d_HSurface)& theS)
{
  mySurface = theS;
  myArcs.clear();
  myArcOri.clear();
  myVertices.clear();
  myUPars.clear();
  myVPars.clear();
  myUBounds.clear();
  myVBounds.clear();
  // The key that SamplePnts compares holds its arguments and the box but not the surface. Without
  // this reset, a second surface with the same bounds would keep the samples of the first.
  myIsSampled = Standard_False;
  myHasPnts   = Standard_False;
  // evaluate recognises known points by their parameters alone, so a grid left from the former
  // surface would supply that surface's points.
  myGrid      = Grid();
  myArcIndex = myVertexIndex = 0;
  // For a null surface this stays true, which leaves the arc list empty and keeps makeArcs away
  // from bounds that were not set.
  myHasArcs                  = Standard_True;
  if (theS.IsNull())
    return;
  // The arcs are made when first asked for (most users sample the domain
  // only), on the bounds of now.
  myArcBounds[0] = theS->FirstUParameter();
  myArcBounds[1] = theS->LastUParameter();
  myArcBounds[2] = theS->FirstVParameter();
  myArcBounds[3] = theS->LastVParameter();
  myHasArcs      = Standard_False;
}

// Builds the sides from the bounds saved by Initialize, whereas Classify reads the surface's
// bounds at each call. If the surface is changed in place, the arcs follow after a new Initialize.
void Adaptor3d_TopolTool::makeArcs()
{
  if (myHasArcs)
    return;
  myHasArcs              = Standard_True;
  const Standard_Real U1 = myArcBounds[0], U2 = myArcBounds[1];
  const Standard_Real V1 = myArcBounds[2], V2 = myArcBounds[3];
  const Standard_Boolean isUFinite = !Precision::IsInfinite(U1) && !Precision::IsInfinite(U2);
  const Standard_Boolean isVFinite = !Precision::IsInfinite(V1) && !Precision::IsInfinite(V2);
  // Curve and orientation are pushed together so that both lists share one index, which
  // Orientation relies on.
  auto addArc = [&](const gp_Pnt2d& theO, const gp_Dir2d& theD, const Standard_Real F, const Standard_Real L,
                    const TopAbs_Orientation theOri) {
    myArcs.push_back(new Geom2dAdaptor_HCurve(new Geom2d_Line(theO, theD), F, L));
    myArcOri.push_back(theOri);
  };
  // A side exists when its constant parameter is finite and the side has a
  // finite length along the other direction.
  if (!Precision::IsInfinite(V1) && isUFinite)
    addArc(gp_Pnt2d(0.0, V1), gp_Dir2d(1.0, 0.0), U1, U2, TopAbs_FORWARD);
  // The line starts at ordinate 0 with a unit direction, so its own parameter is V itself:
  // parameter 3 is the point (U2, 3). On a box with U in [0, 2 pi] and V from 0 to infinity, this
  // side is left out for its infinite length, and V = 0 is the single arc.
  if (!Precision::IsInfinite(U2) && isVFinite)
    addArc(gp_Pnt2d(U2, 0.0), gp_Dir2d(0.0, 1.0), V1, V2, TopAbs_FORWARD);
  if (!Precision::IsInfinite(V2) && isUFinite)
    addArc(gp_Pnt2d(0.0, V2), gp_Dir2d(1.0, 0.0), U1, U2, TopAbs_REVERSED);
  if (!Precision::IsInfinite(U1) && isVFinite)
    addArc(gp_Pnt2d(U1, 0.0), gp_Dir2d(0.0, 1.0), V1, V2, TopAbs_REVERSED);
}

// Replaces the vertices and leaves the surface, the arcs and the arc iteration alone, so it can be
// called for each arc inside an arc loop. An infinite end gives no vertex, and a null arc gives an
// empty iteration.
void Adaptor3d_TopolTool::Initialize(const Handle(Adaptor2d_HCurve2d)& theArc)
{
  myVertices.clear();
  myVertexIndex = 0;
  if (theArc.IsNull())
    return;
  const Standard_Real aF = theArc->FirstParameter(), aL = theArc->LastParameter();
  const Standard_Real aTol = Precision::PConfusion();
  if (!Precision::IsInfinite(aF))
    myVertices.push_back(new Adaptor3d_HVertex(theArc->Value(aF), TopAbs_FORWARD, aTol));
  if (!Precision::IsInfinite(aL))
    myVertices.push_back(new Adaptor3d_HVertex(theArc->Value(aL), TopAbs_REVERSED, aTol));
}

void Adaptor3d_TopolTool::Init()
{
  makeArcs();
  myArcIndex = 0;
}

// Builds the arcs itself, so a loop started right after Initialize without Init still begins at
// the first arc.
Standard_Boolean Adaptor3d_TopolTool::More()
{
  makeArcs();
  return myArcIndex < myArcs.size();
}

Handle(Adaptor2d_HCurve2d) Adaptor3d_TopolTool::Value()
{
  makeArcs();
  if (myArcIndex >= myArcs.size())
    Standard_OutOfRange::Raise("Adaptor3d_TopolTool::Value: no current arc");
  return myArcs[myArcIndex];
}

// The index may pass the end: More then answers false and Value raises.
void Adaptor3d_TopolTool::Next()
{
  ++myArcIndex;
}

Standard_Address Adaptor3d_TopolTool::Edge() const
{
  return nullptr;
}

void Adaptor3d_TopolTool::InitVertexIterator()
{
  myVertexIndex = 0;
}

Standard_Boolean Adaptor3d_TopolTool::MoreVertex()
{
  return myVertexIndex < myVertices.size();
}

Handle(Adaptor3d_HVertex) Adaptor3d_TopolTool::Vertex()
{
  if (myVertexIndex >= myVertices.size())
    Standard_OutOfRange::Raise("Adaptor3d_TopolTool::Vertex: no current vertex");
  return myVertices[myVertexIndex];
}

void Adaptor3d_TopolTool::NextVertex()
{
  ++myVertexIndex;
}

// Brings the point into the base period if asked, then compares it with the box as the surface
// reports it now.
TopAbs_State Adaptor3d_TopolTool::Classify(const gp_Pnt2d& P, const Standard_Real Tol,
                                           const Standard_Boolean theAdjustPeriodic)
{
  if (mySurface.IsNull())
    return TopAbs_UNKNOWN;
  const Standard_Real U1 = mySurface->FirstUParameter(), U2 = mySurface->LastUParameter();
  const Standard_Real V1 = mySurface->FirstVParameter(), V2 = mySurface->LastVParameter();
  Standard_Real       u = P.X(), v = P.Y();
  if (theAdjustPeriodic)
  {
    // The period has to start at a finite bound. On a box trimmed to [0, pi] of a 2 pi period, u =
    // -0.5 becomes 5.78 and is then found outside.
    if (mySurface->IsUPeriodic() && !Precision::IsInfinite(U1))
      u = inPeriod(u, U1, mySurface->UPeriod(), Tol);
    if (mySurface->IsVPeriodic() && !Precision::IsInfinite(V1))
      v = inPeriod(v, V1, mySurface->VPeriod(), Tol);
  }
  // Points beyond the widened box are dismissed first, so the next test need not check that a
  // point near one side also lies within the others. On the unit box with Tol = 0.01, (0.5, 1.02)
  // is out, while (-0.005, 0.5) passes on and is found on the side.
  if (u < U1 - Tol || u > U2 + Tol || v < V1 - Tol || v > V2 + Tol)
    return TopAbs_OUT;
  if (u <= U1 + Tol || u >= U2 - Tol || v <= V1 + Tol || v >= V2 - Tol)
    return TopAbs_ON;
  return TopAbs_IN;
}

Standard_Boolean Adaptor3d_TopolTool::IsThePointOn(const gp_Pnt2d& P, const Standard_Real Tol,
                                                   const Standard_Boolean theAdjustPeriodic)
{
  return Classify(P, Tol, theAdjustPeriodic) == TopAbs_ON;
}

// Arcs are compared as handles, not by geometry: an equal line built elsewhere is not recognised
// and gets the FORWARD answer, as does an arc of another domain.
TopAbs_Orientation Adaptor3d_TopolTool::Orientation(const Handle(Adaptor2d_HCurve2d)& theArc)
{
  makeArcs();
  for (size_t i = 0; i < myArcs.size(); ++i)
    if (myArcs[i] == theArc)
      return myArcOri[i];
  return TopAbs_FORWARD;
}

TopAbs_Orientation Adaptor3d_TopolTool::Orientation(const Handle(Adaptor3d_HVertex)& theV)
{
  return theV->Orientation();
}

Standard_Boolean Adaptor3d_TopolTool::Identical(const Handle(Adaptor3d_HVertex)& theV1,
                                                const Handle(Adaptor3d_HVertex)& theV2)
{
  return !theV1.IsNull() && theV1->IsSame(theV2);
}

Standard_Boolean Adaptor3d_TopolTool::Has3d() const
{
  return Standard_False;
}

Standard_Real Adaptor3d_TopolTool::Tol3d(const Handle(Adaptor2d_HCurve2d)&) const
{
  return Precision::Confusion();
}

Standard_Real Adaptor3d_TopolTool::Tol3d(const Handle(Adaptor3d_HVertex)&) const
{
  return Precision::Confusion();
}

// The vertex holds a point in (U, V), which the surface maps to space, so a surface must have been
// set.
gp_Pnt Adaptor3d_TopolTool::Pnt(const Handle(Adaptor3d_HVertex)& theV) const
{
  const gp_Pnt2d aP = theV->Value();
  return mySurface->Value(aP.X(), aP.Y());
}

// ---------------------------------------------------------------------------
// Sampling

Standard_Boolean Adaptor3d_TopolTool::bySpans() const
{
  // Bezier surfaces count as uniform: having a single polynomial piece, they have no inner knots
  // to respect.
  return mySurface->GetType() == GeomAbs_BSplineSurface;
}

void Adaptor3d_TopolTool::spanBounds(const Standard_Boolean theU, std::vector<Standard_Real>& theBounds) const
{
  theBounds.clear();
  if (mySurface.IsNull())
    return;
  if (bySpans())
  {
    // N intervals have N + 1 bounds, hence the array's size.
    const Standard_Integer aNbI = theU ? mySurface->NbUIntervals(GeomAbs_CN) : mySurface->NbVIntervals(GeomAbs_CN);
    TColStd_Array1OfReal   aT(1, aNbI + 1);
    if (theU)
      mySurface->UIntervals(aT, GeomAbs_CN);
    else
      mySurface->VIntervals(aT, GeomAbs_CN);
    for (Standard_Integer i = 1; i <= aNbI + 1; ++i)
      theBounds.push_back(clamped(aT(i)));
  }
  else
  {
    // Two bounds make one span, so sampleParams handles uniform sampling as the case of a single
    // span.
    theBounds.push_back(clamped(theU ? mySurface->FirstUParameter() : mySurface->FirstVParameter()));
    theBounds.push_back(clamped(theU ? mySurface->LastUParameter() : mySurface->LastVParameter()));
  }
}

// Reads myUBounds or myVBounds, which must hold at least two values; SamplePnts fills them before
// the first call.
void Adaptor3d_TopolTool::sampleParams(const Standard_Boolean theU, const Standard_Integer theNb,
                                       std::vector<Standard_Real>& theP) const
{
  theP.clear();
  const std::vector<Standard_Real>& aBounds  = theU ? myUBounds : myVBounds;
  const Standard_Integer            aNbSpans = static_cast<Standard_Integer>(aBounds.size()) - 1;
  // Pieces per span, at least one, so that the total reaches theNb - 1.
  const Standard_Integer aPieces = std::max(1, (theNb - 1 + aNbSpans - 1) / aNbSpans);
  // The first bound is added once here and the pieces count from 1, so a knot shared by two spans
  // is not sampled twice.
  theP.push_back(aBounds[0]);
  for (Standard_Integer s = 0; s < aNbSpans; ++s)
    for (Standard_Integer k = 1; k <= aPieces; ++k)
      theP.push_back(aBounds[s] + (aBounds[s + 1] - aBounds[s]) * k / aPieces);
}

// Splits the parameters into runs that evaluate can treat patch by patch. Surfaces not sampled by
// spans get one run, {0, size}.
void Adaptor3d_TopolTool::spanStarts(const Standard_Boolean theU, const std::vector<Standard_Real>& theP,
                                     std::vector<size_t>& theStarts) const
{
  theStarts.assign(1, 0);
  if (bySpans())
  {
    // A parameter on an inner knot opens the next span, as the patch cache
    // counts it.
    const std::vector<Standard_Real>& aBounds = theU ? myUBounds : myVBounds;
    // Bound 0 opens the first run already, and the loop stops short of the last bound so that the
    // final parameter stays in the last span. Bounds {0, 1, 2} with parameters {0, 0.5, 1, 1.5, 2}
    // give the starts {0, 2, 5}.
    size_t                            aKnot   = 1;
    for (size_t k = 1; k < theP.size(); ++k)
    {
      Standard_Boolean isNew = Standard_False;
      // One step may pass several knots when samples are sparse; they are all consumed and a
      // single start is recorded.
      for (; aKnot + 1 < aBounds.size() && theP[k] >= aBounds[aKnot]; ++aKnot)
        isNew = Standard_True;
      if (isNew)
        theStarts.push_back(k);
    }
  }
  theStarts.push_back(theP.size());
}

// Evaluates the grid with one direction subdivided and compares each new middle point with the
// middle of the chord between its neighbours. theLine receives the subdivided parameters. With
// fewer than two samples along there is no chord, and the answer is 0.
Standard_Real Adaptor3d_TopolTool::deflection(const Standard_Boolean theU, std::vector<Standard_Real>& theLine)
{
  const std::vector<Standard_Real>& aAlong  = theU ? myUPars : myVPars;
  const std::vector<Standard_Real>& aAcross = theU ? myVPars : myUPars;
  theLine.clear();
  if (aAlong.size() < 2 || aAcross.empty())
    return 0.0;
  // The parameters of the subdivision along: the current ones at the even
  // places, bit for bit, and the middles of the steps between them, so that
  // the grid measured is the grid sampled once the direction is subdivided.
  const size_t aNbLine = 2 * aAlong.size() - 1;
  // Doubling the pieces turns d * k / n into d * 2k / 2n, which floating point computes to the
  // same bits. The old parameters therefore reappear exactly, as the equality test in evaluate
  // requires.
  sampleParams(theU, static_cast<Standard_Integer>(aNbLine), theLine);
  // When the spans do not yield exactly one middle per step, the line is built directly from the
  // current parameters.
  if (theLine.size() != aNbLine)
  {
    theLine.resize(aNbLine);
    for (size_t i = 0; i < aAlong.size(); ++i)
    {
      theLine[2 * i] = aAlong[i];
      if (i + 1 < aAlong.size())
        theLine[2 * i + 1] = 0.5 * (aAlong[i] + aAlong[i + 1]);
    }
  }
  Grid aGrid;
  aGrid.U = theU ? theLine : aAcross;
  aGrid.V = theU ? aAcross : theLine;
  evaluate(aGrid);
  // aGrid.Pnts holds U first: the chord of along i at across c from the
  // point (2 i, c) to (2 i + 2, c), its middle (2 i + 1, c), at
  // 2 i * aStepAlong + c * aStepAcross, taken in the order of memory.
  // The largest distance from a chord's middle to the point between: the
  // square root of the largest square (the root rises with its argument),
  // those whose squares leave the normal range taken one by one as their
  // modulus does.
  const size_t  aNbU        = aGrid.U.size();
  // With 9 parameters in U, the next point along U is 1 place further and the next along V is 9
  // places further.
  const size_t  aStepAlong  = theU ? 1 : aNbU;
  const size_t  aStepAcross = theU ? aNbU : 1;
  Standard_Real aMax2 = 0.0, aMax = 0.0;
  const auto    aMeasure = [&](const gp_Pnt* theP) {
    const gp_XYZ        aD  = theP[aStepAlong].XYZ() - (theP[0].XYZ() + theP[2 * aStepAlong].XYZ()) * 0.5;
    const Standard_Real aD2 = aD.SquareModulus();
    // A distance of 1.e-200 has a square that underflows to 0, so it goes to the second branch
    // instead of being lost. An exact zero enters neither branch and leaves the maximum as it is.
    if (aD2 >= DBL_MIN && aD2 <= DBL_MAX)
      aMax2 = std::max(aMax2, aD2);
    else if (aD.X() != 0.0 || aD.Y() != 0.0 || aD.Z() != 0.0)
      aMax = std::max(aMax, aD.Modulus());
  };
  const gp_Pnt* aPnts = aGrid.Pnts.data();
  // Both loop orders measure the same chords; each keeps its inner loop on neighbouring places of
  // a row.
  if (theU)
    for (size_t c = 0; c < aAcross.size(); ++c)
      for (size_t i = 0; i + 1 < aAlong.size(); ++i)
        aMeasure(aPnts + 2 * i * aStepAlong + c * aStepAcross);
  else
    for (size_t i = 0; i + 1 < aAlong.size(); ++i)
      for (size_t c = 0; c < aAcross.size(); ++c)
        aMeasure(aPnts + 2 * i * aStepAlong + c * aStepAcross);
  aMax = std::max(aMax, std::sqrt(aMax2));
  // The swap must follow evaluate, which reads the former myGrid. From here on the measured points
  // are available to the next measure or to the final samples.
  myGrid.U.swap(aGrid.U);
  myGrid.V.swap(aGrid.V);
  myGrid.Pnts.swap(aGrid.Pnts);
  return aMax;
}

// Fills theGrid.Pnts in three stages: copy the points known from myGrid, offer the rest to
// evaluateGrid, then ask the surface for them one by one. Going from a 9 x 5 grid to a 9 x 9 one
// that contains it, 45 points are copied and 36 evaluated.
void Adaptor3d_TopolTool::evaluate(Grid& theGrid) const
{
  const size_t aNbU = theGrid.U.size(), aNbV = theGrid.V.size();
  theGrid.Pnts.resize(aNbU * aNbV);
  // A point of the grid evaluated last is taken from it: its parameters are
  // the same bits, so is its point.
  std::vector<size_t> aOldU(aNbU), aOldV(aNbV);
  const size_t        aNone  = std::numeric_limits<size_t>::max();
  // The binary search needs increasing parameters. The match is exact equality, with no tolerance,
  // because a nearby parameter would bring a slightly different point.
  const auto          aIndex = [aNone](const std::vector<Standard_Real>& theOld, const Standard_Real theX) {
    const auto anIt = std::lower_bound(theOld.begin(), theOld.end(), theX);
    return anIt != theOld.end() && *anIt == theX ? static_cast<size_t>(anIt - theOld.begin()) : aNone;
  };
  for (size_t i = 0; i < aNbU; ++i)
    aOldU[i] = aIndex(myGrid.U, theGrid.U[i]);
  for (size_t j = 0; j < aNbV; ++j)
    aOldV[j] = aIndex(myGrid.V, theGrid.V[j]);
  const size_t      aOldNbU = myGrid.U.size();
  // Flags are char because the rows are reached through plain pointers, which the packed
  // std::vector<bool> cannot give.
  std::vector<char> aToDo(aNbU * aNbV, 1);
  size_t            aNbToDo = aToDo.size();
  for (size_t j = 0; j < aNbV; ++j)
  {
    // A row with a new V has no known point, whatever its U parameters.
    if (aOldV[j] == aNone)
      continue;
    const gp_Pnt* anOld = &myGrid.Pnts[aOldV[j] * aOldNbU];
    gp_Pnt*       aNew  = &theGrid.Pnts[j * aNbU];
    char*         aRow  = &aToDo[j * aNbU];
    for (size_t i = 0; i < aNbU; ++i)
      if (aOldU[i] != aNone)
      {
        aNew[i] = anOld[aOldU[i]];
        aRow[i] = 0;
        --aNbToDo;
      }
  }
  // Every point known already: nothing to evaluate.
  if (aNbToDo == 0)
    return;
  // The known points are already in place, so an evaluator that answers false must have left the
  // array untouched.
  if (evaluateGrid(theGrid.U, theGrid.V, aToDo, theGrid.Pnts))
    return;
  // Patch by patch, so that a B-spline builds its patch cache once for each.
  std::vector<size_t> aUStarts, aVStarts;
  spanStarts(Standard_True, theGrid.U, aUStarts);
  spanStarts(Standard_False, theGrid.V, aVStarts);
  for (size_t s = 0; s + 1 < aVStarts.size(); ++s)
    for (size_t t = 0; t + 1 < aUStarts.size(); ++t)
      for (size_t j = aVStarts[s]; j < aVStarts[s + 1]; ++j)
        for (size_t i = aUStarts[t]; i < aUStarts[t + 1]; ++i)
          if (aToDo[j * aNbU + i])
            theGrid.Pnts[j * aNbU + i] = mySurface->Value(theGrid.U[i], theGrid.V[j]);
}

Standard_Boolean Adaptor3d_TopolTool::evaluateGrid(const std::vector<Standard_Real>&, const std::vector<Standard_Real>&,
                                                   const std::vector<char>&, Standard_Vector<gp_Pnt>&) const
{
  return Standard_False;
}

// Makes the default parameters without evaluating points; SamplePoint then asks the surface for
// each one. Without a surface the lists are left as they are.
void Adaptor3d_TopolTool::ComputeSamplePoints()
{
  if (mySurface.IsNull())
    return;
  const Standard_Integer aNU =
    std::min(THE_MAX_SAMPLES, std::max(5, Adaptor3d_HSurfaceTool::NbSamplesU(mySurface)));
  const Standard_Integer aNV =
    std::min(THE_MAX_SAMPLES, std::max(5, Adaptor3d_HSurfaceTool::NbSamplesV(mySurface)));
  myUniform                  = Standard_True;
  // Forgetting the key makes a later SamplePnts rebuild its samples even with its former
  // arguments, since the parameter lists are overwritten here.
  myIsSampled                = Standard_False;
  myHasPnts                  = Standard_False;
  myGrid                     = Grid();
  const Standard_Real aU1 = clamped(mySurface->FirstUParameter()), aU2 = clamped(mySurface->LastUParameter());
  const Standard_Real aV1 = clamped(mySurface->FirstVParameter()), aV2 = clamped(mySurface->LastVParameter());
  myUPars.resize(aNU);
  myVPars.resize(aNV);
  // Dividing by the count less one includes both bounds: 5 samples on [0, 1] fall at 0, 0.25, 0.5,
  // 0.75 and 1.
  for (Standard_Integer i = 0; i < aNU; ++i)
    myUPars[i] = aU1 + (aU2 - aU1) * i / (aNU - 1);
  for (Standard_Integer j = 0; j < aNV; ++j)
    myVPars[j] = aV1 + (aV2 - aV1) * j / (aNV - 1);
}

void Adaptor3d_TopolTool::SamplePnts(const Standard_Real theDefl, const Standard_Integer theNUmin,
                                     const Standard_Integer theNVmin)
{
  if (mySurface.IsNull())
    return;
  // The samples depend on nothing but the arguments and the box: the same
  // ones again keep those already made.
  const Standard_Real aKey[THE_NB_KEYS] = {theDefl,
                                           static_cast<Standard_Real>(theNUmin),
                                           static_cast<Standard_Real>(theNVmin),
                                           mySurface->FirstUParameter(),
                                           mySurface->LastUParameter(),
                                           mySurface->FirstVParameter(),
                                           mySurface->LastVParameter()};
  if (myIsSampled && std::equal(aKey, aKey + THE_NB_KEYS, mySampledKey))
    return;
  // Cleared first and set again at the very end, so that an exception raised during evaluation
  // does not leave half-made samples marked as valid.
  myIsSampled          = Standard_False;
  myHasPnts            = Standard_False;
  myGrid               = Grid();
  myUniform            = !bySpans();
  // The span bounds must be taken before any sampling, since sampleParams and spanStarts both read
  // them.
  spanBounds(Standard_True, myUBounds);
  spanBounds(Standard_False, myVBounds);
  // Two samples are the least that form a step, which deflection needs to measure anything.
  Standard_Integer aNU = std::min(THE_MAX_SAMPLES, std::max(2, theNUmin));
  Standard_Integer aNV = std::min(THE_MAX_SAMPLES, std::max(2, theNVmin));
  const GeomAbs_SurfaceType aType = mySurface->GetType();
  if (aType == GeomAbs_BSplineSurface || aType == GeomAbs_BezierSurface)
  {
    // A cubic direction thus starts from at least 4 samples.
    aNU = std::min(THE_MAX_SAMPLES, std::max(aNU, mySurface->UDegree() + 1));
    aNV = std::min(THE_MAX_SAMPLES, std::max(aNV, mySurface->VDegree() + 1));
  }
  // Span-wise subdivision may overshoot the cap: evenly chosen ones are
  // kept at once, so that the other direction is measured on the samples
  // that stay.
  std::vector<Standard_Real> aKept;
  const auto aSample = [&](const Standard_Boolean theU, const Standard_Integer theNb,
                           std::vector<Standard_Real>& thePars) {
    sampleParams(theU, theNb, thePars);
    if (static_cast<Standard_Integer>(thePars.size()) <= THE_MAX_SAMPLES)
      return;
    aKept.resize(THE_MAX_SAMPLES);
    const size_t aLast = thePars.size() - 1;
    // The first and last parameters are kept, and since more than 50 are spread over 49 steps, no
    // index repeats. Of 61 parameters, i = 0, 1 and 49 take the indices 0, 1 and 60.
    for (Standard_Integer i = 0; i < THE_MAX_SAMPLES; ++i)
      aKept[i] = thePars[(aLast * i) / (THE_MAX_SAMPLES - 1)];
    thePars.swap(aKept);
  };
  aSample(Standard_True, aNU, myUPars);
  aSample(Standard_False, aNV, myVPars);
  std::vector<Standard_Real> aLine;
  // A direction measured within theDefl stays so until the samples change:
  // its measure again on the same samples is not made (it is the same).
  Standard_Boolean isUFlat = Standard_False, isVFlat = Standard_False;
  // Measures one direction and refines it when it goes beyond theDefl.
  const auto aRefine = [&](const Standard_Boolean theU, Standard_Integer& theNb, std::vector<Standard_Real>& thePars,
                           Standard_Boolean& theFlat, Standard_Boolean& theOtherFlat) -> Standard_Boolean {
    // A direction at the cap is not measured, because it could not be refined further.
    if (static_cast<Standard_Integer>(thePars.size()) >= THE_MAX_SAMPLES || theFlat)
      return Standard_False;
    if (deflection(theU, aLine) <= theDefl)
    {
      theFlat = Standard_True;
      return Standard_False;
    }
    // One new sample per step keeps the old ones: 5 becomes 9, then 17, then 33. The next step is
    // cut from 65 to 50, where a uniform direction gets new positions and few of its points can be
    // reused.
    theNb = std::min(THE_MAX_SAMPLES, 2 * static_cast<Standard_Integer>(thePars.size()) - 1);
    aSample(theU, theNb, thePars);
    // The other direction was found flat along the former lines of the grid; the lines just added
    // may bend more, so it has to be measured again.
    theOtherFlat = Standard_False;
    return Standard_True;
  };
  // Six passes are enough to reach the cap from the smallest start: 2, 3, 5, 9, 17, 33, 50.
  for (Standard_Integer anIter = 0; anIter < 6; ++anIter)
  {
    Standard_Boolean isRefined = aRefine(Standard_True, aNU, myUPars, isUFlat, isVFlat);
    // The call stands left of the || so that V is measured even when U has just been refined; the
    // other way round it would be skipped.
    isRefined                  = aRefine(Standard_False, aNV, myVPars, isVFlat, isUFlat) || isRefined;
    if (!isRefined)
      break;
  }
  // The points of the samples, most of them measured already.
  Grid aSamples;
  aSamples.U = myUPars;
  aSamples.V = myVPars;
  // If the last measure found its direction flat, its grid contains all these samples and nothing
  // is evaluated: samples of 9 x 9 all lie in a measured grid of 9 x 17.
  evaluate(aSamples);
  myGrid    = std::move(aSamples);
  myHasPnts = Standard_True;
  std::copy(aKey, aKey + THE_NB_KEYS, mySampledKey);
  myIsSampled = Standard_True;
}

// Without a surface there is nothing to compute, and the count is 0.
Standard_Integer Adaptor3d_TopolTool::NbSamplesU()
{
  if (myUPars.empty())
    ComputeSamplePoints();
  return static_cast<Standard_Integer>(myUPars.size());
}

Standard_Integer Adaptor3d_TopolTool::NbSamplesV()
{
  if (myVPars.empty())
    ComputeSamplePoints();
  return static_cast<Standard_Integer>(myVPars.size());
}

Standard_Integer Adaptor3d_TopolTool::NbSamples()
{
  return NbSamplesU() * NbSamplesV();
}

void Adaptor3d_TopolTool::SamplePoint(const Standard_Integer theIndex, gp_Pnt2d& theP2d, gp_Pnt& theP3d)
{
  // The counts come first because they may create the default samples that the lines below index.
  const Standard_Integer aNU = NbSamplesU(), aNV = NbSamplesV();
  if (theIndex < 1 || theIndex > aNU * aNV)
    Standard_OutOfRange::Raise("Adaptor3d_TopolTool::SamplePoint");
  // The index starts at 1 and runs through U first: with 5 samples in U, index 8 gives i = 7 % 5 =
  // 2 and j = 7 / 5 = 1.
  const Standard_Integer i = (theIndex - 1) % aNU, j = (theIndex - 1) / aNU;
  theP2d.SetCoord(myUPars[i], myVPars[j]);
  theP3d = myHasPnts ? myGrid.Pnts[static_cast<size_t>(theIndex - 1)] : mySurface->Value(myUPars[i], myVPars[j]);
}

Standard_Boolean Adaptor3d_TopolTool::IsUniformSampling() const
{
  return myUniform;
}

// Copies what has been sampled so far and does not start a sampling: before one, nothing is
// written. A longer array keeps its remaining values.
void Adaptor3d_TopolTool::UParameters(TColStd_Array1OfReal& theArray) const
{
  if (theArray.Length() < static_cast<Standard_Integer>(myUPars.size()))
    Standard_OutOfRange::Raise("Adaptor3d_TopolTool::UParameters: array too short");
  for (size_t i = 0; i < myUPars.size(); ++i)
    theArray(theArray.Lower() + static_cast<Standard_Integer>(i)) = myUPars[i];
}

void Adaptor3d_TopolTool::VParameters(TColStd_Array1OfReal& theArray) const
{
  if (theArray.Length() < static_cast<Standard_Integer>(myVPars.size()))
    Standard_OutOfRange::Raise("Adaptor3d_TopolTool::VParameters: array too short");
  for (size_t i = 0; i < myVPars.size(); ++i)
    theArray(theArray.Lower() + static_cast<Standard_Integer>(i)) = myVPars[i];
}

// One infinite bound out of the four is enough; without a surface the answer is false.
Standard_Boolean Adaptor3d_TopolTool::DomainIsInfinite()
{
  if (mySurface.IsNull())
    return Standard_False;
  return Precision::IsInfinite(mySurface->FirstUParameter()) || Precision::IsInfinite(mySurface->LastUParameter())
         || Precision::IsInfinite(mySurface->FirstVParameter())
         || Precision::IsInfinite(mySurface->LastVParameter());
}
