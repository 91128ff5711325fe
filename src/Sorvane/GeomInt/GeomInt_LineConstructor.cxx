/*
 * Turns one intersection line into a flat list of parameter bounds, stored two by two in seqp.
 * Perform empties the list, picks a treatment by the kind of line and marks the result done. Load
 * has to come first, because the tests read the domains and surfaces it stores. Analytic and conic
 * stretches are judged by one 3D point converted to (u, v) on both surfaces, while walking lines
 * use the (u, v) kept in their points. Restriction lines mostly follow the crossing codes of their
 * vertices, with an inside/outside state carried along for each surface.
 */
#include <GeomInt_LineConstructor.hxx>

#include <ElCLib.hxx>
#include <GeomInt.hxx>
#include <GeomInt_IntSS_Quadrics.hxx>
#include <GeomInt_LineTool.hxx>
#include <GeomInt_SequenceOfParameterAndOrientation.hxx>
#include <IntPatch_ALine.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Serves both as the tolerance of the domain classifiers and as the distance within which two
// vertices of a restriction line count as one.
const Standard_Real THE_CLASS_TOL   = 35.0 * Precision::PConfusion();
const Standard_Real THE_PERIOD      = 2.0 * M_PI;
// Wider than the classification tolerance: it decides when a circle's vertex counts as lying at
// the seam, and which cuts give way to one at a quarter turn.
const Standard_Real THE_CIRCLE_NEAR = 1000.0 * Precision::PConfusion();
const char* const   THE_PARAM_ERROR = "GeomInt_LineConstructor::Parameters";

// Brings U (and V on a torus) into the adaptor's range by whole turns.
void wrapIntoPeriod(const GeomAdaptor_HSurface& theS, Standard_Real& theU, Standard_Real& theV)
{
  // The classifiers compare plain (u, v) values, so a point one turn away from the adaptor's range
  // would be reported outside although it is the same point on the surface. Other surface types
  // pass through unchanged.
  const GeomAbs_SurfaceType aType = theS.GetType();
  Standard_Real             aNew = 0.0, anOffset = 0.0;
  if (aType == GeomAbs_Cylinder || aType == GeomAbs_Cone || aType == GeomAbs_Sphere || aType == GeomAbs_Torus)
  {
    GeomInt::AdjustPeriodic(theU, theS.FirstUParameter(), theS.LastUParameter(), THE_PERIOD, aNew, anOffset, 0.0);
    theU = aNew;
  }
  if (aType == GeomAbs_Torus)
  {
    GeomInt::AdjustPeriodic(theV, theS.FirstVParameter(), theS.LastVParameter(), THE_PERIOD, aNew, anOffset, 0.0);
    theV = aNew;
  }
}

// The point of a conic line at parameter theT.
gp_Pnt conicPoint(const IntPatch_GLine& theL, const Standard_Real theT)
{
  // The parameter must be the one ElCLib uses for that conic, since the vertex parameters and the
  // bounds of the parts are fed in directly. Any other kind raises instead of returning a point.
  switch (theL.Kind())
  {
    case IntPatch_KindLine: return ElCLib::Value(theT, theL.AsLine());
    case IntPatch_KindCircle: return ElCLib::Value(theT, theL.AsCircle());
    case IntPatch_KindEllipse: return ElCLib::Value(theT, theL.AsEllipse());
    case IntPatch_KindParabola: return ElCLib::Value(theT, theL.AsParabola());
    case IntPatch_KindHyperbola: return ElCLib::Value(theT, theL.AsHyperbola());
    default: Standard_ConstructionError::Raise(THE_PARAM_ERROR);
  }
}

// Orientation code of a line crossing a domain boundary: entering,
// leaving, or no information.
TopAbs_Orientation crossing(const IntSurf_Transition& theTrans)
{
  // Callers ask for this code when the vertex lies on a bound of the surface concerned; elsewhere
  // they use TopAbs_INTERNAL themselves. Tangent or undecided transitions also end up as
  // TopAbs_INTERNAL, which changes no state later.
  switch (theTrans.TransitionType())
  {
    case IntSurf_In: return TopAbs_FORWARD;
    case IntSurf_Out: return TopAbs_REVERSED;
    default: return TopAbs_INTERNAL;
  }
}

// A new code merged into a record's code.
TopAbs_Orientation merged(const TopAbs_Orientation theOld, const TopAbs_Orientation theNew)
{
  // TopAbs_INTERNAL acts as the neutral value: it never overrides a real crossing. Entering merged
  // with leaving gives TopAbs_INTERNAL, so such a vertex no longer switches the state on that
  // surface.
  if (theNew == TopAbs_INTERNAL)
    return theOld;
  if (theOld == TopAbs_INTERNAL)
    return theNew;
  return theOld == theNew ? theOld : TopAbs_INTERNAL;
}

// Folds theX into [0, theT].
Standard_Real foldIntoPeriod(Standard_Real theX, const Standard_Real theT)
{
  // With theT = 6.283, -7 gets two periods added and becomes 5.566, and 14 loses two and becomes
  // 1.434. Both ends are allowed results: theT itself stays theT, and -theT becomes theT rather
  // than 0.
  if (theX < 0.0)
    theX += (1.0 - std::trunc(theX / theT)) * theT;
  if (theX < 0.0 || theX > theT)
    theX -= std::trunc(theX / theT) * theT;
  return theX;
}
} // namespace

Standard_Boolean GeomInt_LineConstructor::isInside(Standard_Real theU1, Standard_Real theV1, Standard_Real theU2,
                                                   Standard_Real theV2, const Standard_Real theTol)
{
  // The parameters are by-value copies, so wrapping them here does not disturb the caller's
  // numbers. A point on a domain's border passes, because anything but TopAbs_OUT is accepted, and
  // both domains must accept.
  wrapIntoPeriod(*myHS1, theU1, theV1);
  wrapIntoPeriod(*myHS2, theU2, theV2);
  return myDom1->Classify(gp_Pnt2d(theU1, theV1), theTol) != TopAbs_OUT
      && myDom2->Classify(gp_Pnt2d(theU2, theV2), theTol) != TopAbs_OUT;
}

Standard_Boolean GeomInt_LineConstructor::keepIfInside(Standard_Real theU1, Standard_Real theV1, Standard_Real theU2,
                                                       Standard_Real theV2, const Standard_Real theFirst,
                                                       const Standard_Real theLast, const Standard_Real theTol)
{
  if (!isInside(theU1, theV1, theU2, theV2, theTol))
    return Standard_False;
  seqp.Append(theFirst);
  seqp.Append(theLast);
  return Standard_True;
}

Standard_Boolean GeomInt_LineConstructor::keepIfInside(const gp_Pnt& theP, const Standard_Real theFirst,
                                                       const Standard_Real theLast, const Standard_Real theTol)
{
  Standard_Real aU1 = 0.0, aV1 = 0.0, aU2 = 0.0, aV2 = 0.0;
  // Both pairs of parameters are computed from the same 3D point, so the two domain tests speak of
  // one location on the line.
  GeomInt_IntSS_Quadrics::ParametersOnQuadrics(*myHS1, *myHS2, theP, aU1, aV1, aU2, aV2, THE_PARAM_ERROR);
  return keepIfInside(aU1, aV1, aU2, aV2, theFirst, theLast, theTol);
}

void GeomInt_LineConstructor::Perform(const Handle(IntPatch_Line)& L)
{
  // Clearing the flag before any work means that an exception raised on the way leaves the object
  // not done, and a partly filled list cannot be read through NbParts or Part.
  seqp.Clear();
  done = Standard_False;
  const IntPatch_LineKind aKind = L->Kind();
  switch (aKind)
  {
    case IntPatch_KindAnalytic:
    {
      IntPatch_ALine&        aL  = *Handle(IntPatch_ALine)::DownCast(L);
      const Standard_Integer aNb = aL.VertexCount();
      // The middle of the stretch stands for all of it, which assumes that the line crosses a
      // domain border only at its vertices. Two vertices with equal parameters form an empty
      // stretch and are skipped.
      auto                   aTest = [&](const Standard_Real theF, const Standard_Real theL) {
        if (theF != theL)
          keepIfInside(aL.PointAtParameter(0.5 * (theF + theL)), theF, theL, THE_CLASS_TOL);
      };
      if (aNb < 2)
      {
        // Without two vertices to cut at, the whole curve is one stretch.
        const Standard_Real aF = GeomInt_LineTool::FirstParameter(L), aLst = GeomInt_LineTool::LastParameter(L);
        if (aF < aLst)
          aTest(aF, aLst);
      }
      // Vertices are taken in stored order without sorting, so the parts follow the order in which
      // the line holds them.
      for (Standard_Integer i = 1; i < aNb; ++i)
        aTest(aL.VertexAt(i).LineParameter(), aL.VertexAt(i + 1).LineParameter());
      break;
    }
    case IntPatch_KindWalking: treatWalking(L); break;
    // Returns directly because treatRestriction sets the done flag itself on each of its exits.
    case IntPatch_KindRestriction: treatRestriction(L); return;
    case IntPatch_KindCircle:
    case IntPatch_KindEllipse: TreatCircle(L, THE_CLASS_TOL); break;
    default:
    {
      const IntPatch_GLine&  aL      = *Handle(IntPatch_GLine)::DownCast(L);
      const Standard_Integer aNb     = aL.VertexCount();
      Standard_Boolean       isTested = Standard_False;
      for (Standard_Integer i = 1; i < aNb; ++i)
      {
        const Standard_Real aF = aL.VertexAt(i).LineParameter(), aLst = aL.VertexAt(i + 1).LineParameter();
        if (std::abs(aF - aLst) > Precision::PConfusion())
        {
          // Set before the inside test, not after it: a line whose stretches were tested and all
          // rejected must yield no part, whereas the fallback below is meant for a line that
          // offered nothing long enough to test.
          isTested = Standard_True;
          keepIfInside(conicPoint(aL, 0.5 * (aF + aLst)), aF, aLst, THE_CLASS_TOL);
        }
      }
      if (!isTested)
      {
        seqp.Append(GeomInt_LineTool::FirstParameter(L));
        seqp.Append(GeomInt_LineTool::LastParameter(L));
      }
      break;
    }
  }
  done = Standard_True;
}

Standard_Boolean GeomInt_LineConstructor::isWalkingStretchInside(const Handle(IntPatch_Line)& theL,
                                                                 const Standard_Real theFirst,
                                                                 const Standard_Real theLast)
{
  const IntPatch_WLine& aL = *Handle(IntPatch_WLine)::DownCast(theL);
  Standard_Real         aU1 = 0.0, aV1 = 0.0, aU2 = 0.0, aV2 = 0.0;
  if (theLast != theFirst + 1.0)
  {
    // Parameters are point numbers, so the middle is truncated to a stored point: for the stretch
    // 3 to 8, 5.5 gives point 5. Between neighbours such as 4 and 5 this would merely pick point 4
    // again, which is why that case is handled apart.
    aL.PointAt(Standard_Integer(0.5 * (theFirst + theLast))).Parameters(aU1, aV1, aU2, aV2);
    return isInside(aU1, aV1, aU2, aV2, THE_CLASS_TOL);
  }
  // Two neighbouring points: both must be inside.
  for (const Standard_Real aPrm : {theFirst, theLast})
  {
    aL.PointAt(Standard_Integer(aPrm)).Parameters(aU1, aV1, aU2, aV2);
    if (!isInside(aU1, aV1, aU2, aV2, THE_CLASS_TOL))
      return Standard_False;
  }
  return Standard_True;
}

void GeomInt_LineConstructor::treatWalking(const Handle(IntPatch_Line)& theL)
{
  const IntPatch_WLine&  aL    = *Handle(IntPatch_WLine)::DownCast(theL);
  const Standard_Integer aNbV  = aL.VertexCount();
  auto                   aTest = [&](const Standard_Real theF, const Standard_Real theLst) {
    // Equal bounds arise when two vertices share a point of the line; they are dropped so that no
    // part of zero length is stored.
    if (theF != theLst && isWalkingStretchInside(theL, theF, theLst))
    {
      seqp.Append(theF);
      seqp.Append(theLst);
    }
  };
  if (aNbV < 2)
  {
    // Without two vertices to cut at, the whole line is one stretch.
    if (aL.PointCount() >= 2)
      aTest(1.0, Standard_Real(aL.PointCount()));
  }
  for (Standard_Integer i = 1; i < aNbV; ++i)
    aTest(aL.VertexAt(i).LineParameter(), aL.VertexAt(i + 1).LineParameter());

  // More than two entries means at least two parts, the least for which joining can change
  // anything.
  if (seqp.Length() > 2)
  {
    const GeomAbs_SurfaceType aT1 = myHS1->GetType(), aT2 = myHS2->GetType();
    auto isSwept = [](const GeomAbs_SurfaceType theT) {
      return theT == GeomAbs_SurfaceOfRevolution || theT == GeomAbs_SurfaceOfExtrusion;
    };
    if ((aT1 == GeomAbs_Plane && isSwept(aT2)) || (aT2 == GeomAbs_Plane && isSwept(aT1)))
      joinTouchingParts();
  }
}

void GeomInt_LineConstructor::joinTouchingParts()
{
  // Part j continues part j - 1 when it starts at the point where that one
  // ends (same integer part of the bounds).
  TColStd_SequenceOfReal aJoined;
  for (Standard_Integer i = 1; i + 1 <= seqp.Length(); i += 2)
  {
    // Works on whole pairs, and extends the last joined part in place, so a chain collapses into
    // one. Parts (1, 5), (5, 9), (12, 20) become (1, 9), (12, 20): the second replaces the end 5
    // by 9, the third starts afresh.
    const Standard_Real aF = seqp.Value(i), aL = seqp.Value(i + 1);
    if (!aJoined.IsEmpty())
    {
      const Standard_Real aPrevL = aJoined.Last();
      if (aF == aPrevL || std::trunc(aF) == std::trunc(aPrevL))
      {
        aJoined.SetValue(aJoined.Length(), aL);
        continue;
      }
    }
    aJoined.Append(aF);
    aJoined.Append(aL);
  }
  seqp = aJoined;
}

void GeomInt_LineConstructor::treatRestriction(const Handle(IntPatch_Line)& theL)
{
  const IntPatch_RLine&  aL   = *Handle(IntPatch_RLine)::DownCast(theL);
  const Standard_Integer aNbV = aL.VertexCount();
  const Standard_Real    aFirstP = GeomInt_LineTool::FirstParameter(theL);
  const Standard_Real    aLastP  = GeomInt_LineTool::LastParameter(theL);
  auto                   append  = [this](const Standard_Real theA, const Standard_Real theB) {
    seqp.Append(theA);
    seqp.Append(theB);
  };
  // With no vertex there is no crossing to follow, so the full range is one part, without a domain
  // test.
  if (aNbV == 0)
  {
    append(aFirstP, aLastP);
    done = Standard_True;
    return;
  }

  // Vertex records sorted by parameter, close ones merged.
  GeomInt_SequenceOfParameterAndOrientation aSeq;
  for (Standard_Integer i = 1; i <= aNbV; ++i)
  {
    const IntPatch_Point&    aV   = aL.VertexAt(i);
    const Standard_Real      aPrm = aV.LineParameter();
    // The two surfaces are coded separately, since a vertex may be on the border of one domain and
    // within the other.
    const TopAbs_Orientation aO1  = aV.IsOnBoundS1() ? crossing(aV.LineTransitionOnS1()) : TopAbs_INTERNAL;
    const TopAbs_Orientation aO2  = aV.IsOnBoundS2() ? crossing(aV.LineTransitionOnS2()) : TopAbs_INTERNAL;
    Standard_Boolean         isPlaced = Standard_False;
    for (Standard_Integer j = 1; j <= aSeq.Length() && !isPlaced; ++j)
    {
      GeomInt_ParameterAndOrientation& aRec = aSeq.ChangeValue(j);
      // A vertex close to an existing record only adds its codes; the record keeps the parameter
      // of the vertex that created it. Otherwise the vertex goes before the first record clearly
      // beyond it, which keeps the sequence ascending for the walk below.
      if (std::abs(aPrm - aRec.Parameter()) <= THE_CLASS_TOL)
      {
        aRec.SetOrientation1(merged(aRec.Orientation1(), aO1));
        aRec.SetOrientation2(merged(aRec.Orientation2(), aO2));
        isPlaced = Standard_True;
      }
      else if (aRec.Parameter() - THE_CLASS_TOL > aPrm)
      {
        aSeq.InsertBefore(j, GeomInt_ParameterAndOrientation(aPrm, aO1, aO2));
        isPlaced = Standard_True;
      }
    }
    if (!isPlaced)
      aSeq.Append(GeomInt_ParameterAndOrientation(aPrm, aO1, aO2));
  }

  // Starting state on each surface: from the first informative record, or
  // from the first vertex off that surface's arcs.
  Standard_Boolean isKnown = Standard_False;
  Standard_Boolean isIn[2] = {Standard_True, Standard_True};
  for (int s = 0; s < 2; ++s)
  {
    Standard_Boolean isFound = Standard_False;
    for (Standard_Integer j = 1; j <= aSeq.Length() && !isFound; ++j)
    {
      const TopAbs_Orientation anO = s == 0 ? aSeq.Value(j).Orientation1() : aSeq.Value(j).Orientation2();
      if (anO != TopAbs_INTERNAL)
      {
        isFound = isKnown = Standard_True;
        // The first real crossing tells what came before it: a line that enters there was outside,
        // a line that leaves there was inside.
        isIn[s]           = anO != TopAbs_FORWARD;
      }
    }
    if (isFound)
      continue;
    for (Standard_Integer i = 1; i <= aNbV; ++i)
    {
      const IntPatch_Point& aV = aL.VertexAt(i);
      if (s == 0 ? aV.IsOnBoundS1() : aV.IsOnBoundS2())
        continue;
      Standard_Real aU = 0.0, aW = 0.0;
      if (s == 0)
        aV.UVOnS1(aU, aW);
      else
        aV.UVOnS2(aU, aW);
      // No crossing was recorded on this surface, so the line stays on one side of its border and
      // one vertex off the border settles which. If that vertex is outside, the whole line is, and
      // the result is done with no part.
      if ((s == 0 ? myDom1 : myDom2)->Classify(gp_Pnt2d(aU, aW), THE_CLASS_TOL) == TopAbs_OUT)
      {
        done = Standard_True;
        return;
      }
      break;
    }
    // Reached when the vertex tested is not outside, or when every vertex lies on the border; the
    // line then counts as inside this domain.
    isIn[s] = Standard_True;
  }

  // Neither surface has a crossing and neither test found the line outside, so nothing cuts it.
  if (!isKnown)
  {
    append(aFirstP, aLastP);
    done = Standard_True;
    return;
  }

  // Start of the current stretch inside both domains; it has a meaning only while both states are
  // true. For a range 0 to 10 with the line always inside the second domain, entering the first at
  // 2 and leaving it at 7, the start becomes 2, then (2, 7) is stored and no tail remains.
  Standard_Real aStart = aFirstP;
  for (Standard_Integer j = 1; j <= aSeq.Length(); ++j)
  {
    const GeomInt_ParameterAndOrientation& aRec = aSeq.Value(j);
    const TopAbs_Orientation               aO[2] = {aRec.Orientation1(), aRec.Orientation2()};
    const Standard_Real                    aPrm  = aRec.Parameter();
    if (isIn[0] && isIn[1])
    {
      for (int s = 0; s < 2; ++s)
        if (aO[s] == TopAbs_REVERSED)
          isIn[s] = Standard_False;
      if (!isIn[0] || !isIn[1])
      {
        // Vertices may lie beyond the line's range, so the stretch is clipped to it, and one that
        // becomes empty is not stored.
        const Standard_Real aA = std::max(aStart, aFirstP), aB = std::min(aPrm, aLastP);
        if (aB > aA)
          append(aA, aB);
        if (aPrm > aLastP)
          break;
      }
    }
    else
    {
      // One record can close one domain and open the other, so both states are updated before
      // checking whether a common stretch begins.
      for (int s = 0; s < 2; ++s)
      {
        if (isIn[s] && aO[s] == TopAbs_REVERSED)
          isIn[s] = Standard_False;
        else if (!isIn[s] && aO[s] == TopAbs_FORWARD)
          isIn[s] = Standard_True;
      }
      if (isIn[0] && isIn[1])
        aStart = aPrm;
    }
  }
  // Still inside both domains after the last record: the stretch runs on to the end of the range.
  if (isIn[0] && isIn[1])
  {
    const Standard_Real aA = std::max(aStart, aFirstP);
    if (aLastP > aA)
      append(aA, aLastP);
  }
  done = Standard_True;
}

void GeomInt_LineConstructor::TreatCircle(const Handle(IntPatch_Line)& L, const Standard_Real Tol)
{
  const IntPatch_GLine& aL = *Handle(IntPatch_GLine)::DownCast(L);
  const Standard_Real   aRadius =
      aL.Kind() == IntPatch_KindCircle ? aL.AsCircle().Radius() : aL.AsEllipse().MajorRadius();
  // Leaves the list empty, yet Perform still reports done, so a conic smaller than the tolerance
  // counts as a valid result with zero parts.
  if (Tol > aRadius)
    return;

  // The cuts: 0, 2 pi and every vertex folded into [0, 2 pi], each with a
  // keep flag.
  struct Cut
  {
    Standard_Real prm  = -99.0;
    bool          keep = true;
  };
  const Standard_Integer aNbV = aL.VertexCount();
  std::vector<Cut>       aCuts(aNbV + 2);
  aCuts[0].prm = 0.0;
  aCuts[1].prm = THE_PERIOD;
  for (Standard_Integer i = 1; i <= aNbV; ++i)
    aCuts[i + 1].prm = foldIntoPeriod(aL.VertexAt(i).LineParameter(), THE_PERIOD);
  std::sort(aCuts.begin(), aCuts.end(), [](const Cut& theA, const Cut& theB) { return theA.prm < theB.prm; });
  auto compact = [&aCuts]() {
    aCuts.erase(std::remove_if(aCuts.begin(), aCuts.end(), [](const Cut& theC) { return !theC.keep; }),
                aCuts.end());
  };

  if (myHS1->GetType() == GeomAbs_Cylinder && myHS2->GetType() == GeomAbs_Cylinder)
  {
    // Between two cylinders, a cut exactly at a quarter or three quarters of a turn wins over its
    // near neighbours, which would otherwise leave tiny parts beside it. The comparison is exact
    // on purpose of the match: without such a cut, nothing is dropped here.
    for (const Standard_Real aQ : {0.5 * M_PI, 1.5 * M_PI})
    {
      const auto anExact = std::find_if(aCuts.begin(), aCuts.end(), [aQ](const Cut& theC) { return theC.prm == aQ; });
      if (anExact == aCuts.end())
        continue;
      for (auto anIt = aCuts.begin(); anIt != aCuts.end(); ++anIt)
        if (anIt != anExact && std::abs(anIt->prm - aQ) < THE_CIRCLE_NEAR)
          anIt->keep = false;
    }
    // Erasing waits until both angles are handled, because anExact and the loop iterators point
    // into the vector.
    compact();
  }

  for (size_t i = 0; i + 1 < aCuts.size(); ++i)
    if (aCuts[i + 1].prm - aCuts[i].prm < Precision::PConfusion())
      aCuts[i + 1].keep = false;
  compact();

  // Without a vertex at the seam, the parts run from the first vertex to the
  // same vertex one turn later.
  Standard_Boolean hasSeamVertex = Standard_False;
  for (Standard_Integer i = 1; i <= aNbV && !hasSeamVertex; ++i)
  {
    const Standard_Real aPrm = aL.VertexAt(i).LineParameter();
    hasSeamVertex = std::abs(aPrm) < THE_CIRCLE_NEAR || std::abs(aPrm - THE_PERIOD) < THE_CIRCLE_NEAR;
  }
  if (aCuts.size() > 2 && !hasSeamVertex)
  {
    // Removes the artificial cut at 0. Cuts 0, 1, 4, 6.283 become 1, 4, 7.283, so the stretch
    // through the seam stays whole as (4, 7.283). Bounds past 2 pi are therefore normal in the
    // result, and users of Part must accept them.
    aCuts.back().prm = aCuts[1].prm + THE_PERIOD;
    for (size_t i = 0; i + 1 < aCuts.size(); ++i)
      aCuts[i].prm = aCuts[i + 1].prm;
    aCuts.pop_back();
  }

  for (size_t i = 0; i + 1 < aCuts.size(); ++i)
  {
    const Standard_Real aT1 = aCuts[i].prm, aT2 = aCuts[i + 1].prm;
    // A conic without vertices arrives here with the cuts 0 and 2 pi, and is kept or dropped as a
    // whole by its point at pi.
    keepIfInside(conicPoint(aL, 0.5 * (aT1 + aT2)), aT1, aT2, Tol);
  }
}
