/*
 * Turns a walked polyline and a loose set of vertices into a finished line whose vertices sit on
 * curve points, and answers quick box rejections about it. ComputeVertexParameters drives the
 * work: it completes and thins the vertices, cleans the curve, places the vertices, marks the ends
 * and merges repeated crossings, each step relying on the one before. Curve indices and vertex
 * line parameters are two views of one numbering, so code that inserts or removes a curve point
 * must also shift the vertices. The curve is held by handle, so these edits are seen by its other
 * holders.
 */
#include <IntPatch_WLine.hxx>

#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

IMPLEMENT_STANDARD_RTTI(IntPatch_WLine, IntPatch_PointLine)

namespace
{
// theQ moved by whole periods until it lies within 0.8 period of theRef on
// its side: the result of adding (or subtracting) the period while the gap
// exceeds 0.8 period, reached in one step.
Standard_Real nearPeriodic(const Standard_Real theQ, const Standard_Real theRef, const Standard_Real theT)
{
  // A zero, negative or NaN period leaves the parameter as it is; zero is the mark of a
  // non-periodic parameter.
  if (!(theT > 0.0))
    return theQ;
  // The limit is 0.8 and not 0.5 of a period, so a gap of, say, 0.7 period is kept rather than
  // folded to the other side.
  const Standard_Real aLimit = 0.8 * theT;
  // With period 10, theQ = 1 and theRef = 25, the gap is 24 and the limit 8; ceil(16 / 10) = 2
  // periods are added, giving 21 and a gap of 4.
  if (theRef - theQ > aLimit)
    return theQ + std::ceil((theRef - theQ - aLimit) / theT) * theT;
  if (theQ - theRef > aLimit)
    return theQ - std::ceil((theQ - theRef - aLimit) / theT) * theT;
  return theQ;
}

Standard_Boolean sameUV(const Standard_Real theU1, const Standard_Real theV1, const Standard_Real theU2,
                        const Standard_Real theV2)
{
  // The comparison takes no account of periods: the same place written one period apart counts as
  // different.
  const Standard_Real aTol = Precision::Parametric(Precision::Confusion());
  return std::abs(theU1 - theU2) <= aTol && std::abs(theV1 - theV2) <= aTol;
}

// The same on-boundary flags and, on each surface bounded, the same arc and
// the same arc parameter.
Standard_Boolean sameArcData(const IntPatch_Point& theA, const IntPatch_Point& theB)
{
  for (const Standard_Boolean anOn : {Standard_True, Standard_False})
  {
    if (IntPatch_LineVertices::IsOn(theA, anOn) != IntPatch_LineVertices::IsOn(theB, anOn))
      return Standard_False;
    // Arc parameters are compared exactly, without a tolerance, so nearly equal positions on one
    // arc are still different data.
    if (IntPatch_LineVertices::IsOn(theA, anOn)
        && (IntPatch_LineVertices::Arc(theA, anOn) != IntPatch_LineVertices::Arc(theB, anOn)
            || IntPatch_LineVertices::ArcParameter(theA, anOn) != IntPatch_LineVertices::ArcParameter(theB, anOn)))
      return Standard_False;
  }
  return Standard_True;
}

void fillBox2d(Bnd_Box2d& theBox, const IntSurf_LineOn2S& theCurve, const Standard_Boolean theOnFirst)
{
  theBox.SetVoid();
  for (Standard_Integer i = 1; i <= theCurve.NbPoints(); ++i)
  {
    Standard_Real u, v;
    if (theOnFirst)
      theCurve.Value(i).ParametersOnS1(u, v);
    else
      theCurve.Value(i).ParametersOnS2(u, v);
    theBox.Update(u, v);
  }
  Standard_Real x0, y0, x1, y1;
  theBox.Get(x0, y0, x1, y1);
  // The margin is one percent of the larger extent on every side. Points spanning 0 to 2 in u and
  // 0 to 1 in v get 0.02 all round.
  theBox.Enlarge(0.01 * std::max(x1 - x0, y1 - y0));
}
} // namespace

IntPatch_WLine::IntPatch_WLine(const Handle(IntSurf_LineOn2S)& Line, const Standard_Boolean Tang,
                               const IntSurf_TypeTrans Trans1, const IntSurf_TypeTrans Trans2)
    : base_type(Tang, Trans1, Trans2), myCurve(Line)
{
  myKind = IntPatch_KindWalking;
  resetBoxes();
}

IntPatch_WLine::IntPatch_WLine(const Handle(IntSurf_LineOn2S)& Line, const Standard_Boolean Tang,
                               const IntSurf_Situation Situ1, const IntSurf_Situation Situ2)
    : base_type(Tang, Situ1, Situ2), myCurve(Line)
{
  myKind = IntPatch_KindWalking;
  resetBoxes();
}

IntPatch_WLine::IntPatch_WLine(const Handle(IntSurf_LineOn2S)& Line, const Standard_Boolean Tang)
    : base_type(Tang), myCurve(Line)
{
  myKind = IntPatch_KindWalking;
  resetBoxes();
}

// A whole box stands for "not computed yet": the IsOut queries fill a box only while it is whole.
// Any edit of the curve made in this class must end with this call, or the queries go on answering
// from the old points. Edits made directly through the shared curve handle do not trigger it.
void IntPatch_WLine::resetBoxes() noexcept
{
  myBox1.SetWhole();
  myBox2.SetWhole();
  myBox3d.SetWhole();
}

void IntPatch_WLine::SetPoint(const Standard_Integer I, const IntPatch_Point& V)
{
  myCurve->Value(I, V.PointOn2S());
  resetBoxes();
}

void IntPatch_WLine::RemoveVertex(const Standard_Integer I)
{
  if (I < 1 || I > myVtx.Count())
    Standard_OutOfRange::Raise("Cannot delete not existing vertex");
  myVtx.Remove(I);
}

Standard_Boolean IntPatch_WLine::IsOutSurf1Box(const gp_Pnt2d& P)
{
  if (myBox1.IsWhole())
    fillBox2d(myBox1, *myCurve, Standard_True);
  return myBox1.IsOut(P);
}

Standard_Boolean IntPatch_WLine::IsOutSurf2Box(const gp_Pnt2d& P)
{
  if (myBox2.IsWhole())
    fillBox2d(myBox2, *myCurve, Standard_False);
  return myBox2.IsOut(P);
}

Standard_Boolean IntPatch_WLine::IsOutBox(const gp_Pnt& P)
{
  if (myBox3d.IsWhole())
  {
    // The box must become void before points are added, since adding to a whole box would leave it
    // whole.
    myBox3d.SetVoid();
    for (Standard_Integer i = 1; i <= myCurve->NbPoints(); ++i)
      myBox3d.Add(myCurve->Value(i).Value());
    Standard_Real x0, y0, z0, x1, y1, z1;
    myBox3d.Get(x0, y0, z0, x1, y1, z1);
    myBox3d.Enlarge(0.01 * std::max({x1 - x0, y1 - y0, z1 - z0}));
  }
  return myBox3d.IsOut(P);
}

// Shifts the four surface parameters of theQ to the period nearest in use at theRef, so that a
// point entering the polyline causes no jump of a period between neighbours. The 3D point is not
// touched.
void IntPatch_WLine::adjust(IntSurf_PntOn2S& theQ, const IntSurf_PntOn2S& theRef) const
{
  Standard_Real q[4], r[4];
  theQ.Parameters(q[0], q[1], q[2], q[3]);
  theRef.Parameters(r[0], r[1], r[2], r[3]);
  for (int i = 0; i < 4; ++i)
    q[i] = nearPeriodic(q[i], r[i], myPeriods[i]);
  theQ.SetValue(q[0], q[1], q[2], q[3]);
}

// Removes curve point theIndex; the vertices at or beyond it move down.
void IntPatch_WLine::removeCurvePoint(const Standard_Integer theIndex)
{
  // A vertex on the removed point falls back to its predecessor. After removing point 4, vertices
  // at 4 and 5 stand at 3 and 4, while one at 3 stays.
  myCurve->RemovePoint(theIndex);
  for (Standard_Integer v = 1; v <= myVtx.Count(); ++v)
  {
    IntPatch_Point& aV = myVtx.ChangeValue(v);
    if (aV.LineParameter() >= theIndex)
      aV.SetLineParameter(aV.LineParameter() - 1.0);
  }
}

// Removes every curve point within confusion of its predecessor, from point
// theFrom on, while the curve keeps more than two points.
void IntPatch_WLine::removeCoincidentPoints(const Standard_Integer theFrom)
{
  const Standard_Real aSqTol = Precision::SquareConfusion();
  // theFrom must be at least 2, because point j - 1 is read. After a removal j stays put, so the
  // next point is compared with the same surviving predecessor and a whole cluster collapses onto
  // its first point. Two coincident points may remain when they are the only ones left.
  for (Standard_Integer j = theFrom; j <= myCurve->NbPoints() && myCurve->NbPoints() > 2;)
  {
    if (myCurve->Value(j - 1).Value().SquareDistance(myCurve->Value(j).Value()) < aSqTol)
      removeCurvePoint(j);
    else
      ++j;
  }
}

// Close vertices at different parameters share their arcs: a vertex off an
// arc that another vertex lies on gets a copy carrying that arc.
void IntPatch_WLine::completeArcData()
{
  for (Standard_Boolean aFlag = Standard_True; aFlag;)
  {
    aFlag                    = Standard_False;
    const Standard_Integer n = myVtx.Count();
    for (Standard_Integer i = 1; i <= n && !aFlag; ++i)
    {
      for (Standard_Integer j = 1; j <= n && !aFlag; ++j)
      {
        if (i == j)
          continue;
        // Copies, not references: the tolerances and the list change below, while the tests for
        // both surfaces must use the values read here.
        const IntPatch_Point aVi = myVtx.Value(i);
        const IntPatch_Point aVj = myVtx.Value(j);
        // Vertices already at one line parameter are left alone.
        if (aVi.LineParameter() == aVj.LineParameter())
          continue;
        const Standard_Real d  = aVi.Point3d().Distance(aVj.Point3d());
        const Standard_Real ti = aVi.PointTolerance();
        const Standard_Real tj = aVj.PointTolerance();
        Standard_Real       ui1, vi1, ui2, vi2, uj1, vj1, uj2, vj2;
        aVi.SurfaceParameters(ui1, vi1, ui2, vi2);
        aVj.SurfaceParameters(uj1, vj1, uj2, vj2);
        // Being close in space or having equal parameters on just one of the surfaces is enough to
        // make a pair.
        if (!(std::max(ti, tj) > d || sameUV(ui1, vi1, uj1, vj1) || sameUV(ui2, vi2, uj2, vj2)))
          continue;
        // Each tolerance grows until it reaches the other vertex together with that vertex's own
        // tolerance, with one percent of the distance to spare. For ti = 0.1, tj = 0.2 and d = 0.1
        // the results are 0.301 and 0.201. Both use the old values, so the order of the two lines
        // does not matter.
        const Standard_Real aNewTi = std::max(ti, tj + 1.01 * d);
        const Standard_Real aNewTj = std::max(tj, ti + 1.01 * d);
        for (const Standard_Boolean anOn : {Standard_True, Standard_False})
        {
          if (!IntPatch_LineVertices::IsOn(aVi, anOn)
              || (IntPatch_LineVertices::IsOn(aVj, anOn)
                  && IntPatch_LineVertices::Arc(aVj, anOn) == IntPatch_LineVertices::Arc(aVi, anOn)))
            continue;
          if (aFlag)
          {
            // The first surface's part of this pair has just added a
            // vertex: the pass goes on with the next pair.
            aFlag = Standard_False;
            continue;
          }
          // The copy keeps the position and line parameter of vertex j and takes only the arc data
          // from vertex i.
          IntPatch_Point aP = aVj;
          IntPatch_LineVertices::CopyArc(aP, aVi, anOn);
          Standard_Boolean aKnown = Standard_False;
          // Without this search for equal arc data the same copy could be added on pass after
          // pass, and the outer loop would not end.
          for (Standard_Integer k = 1; k <= n && !aKnown; ++k)
            aKnown = sameArcData(myVtx.Value(k), aP);
          if (aKnown)
            continue;
          myVtx.ChangeValue(i).SetPointTolerance(aNewTi);
          myVtx.ChangeValue(j).SetPointTolerance(aNewTj);
          aP.SetPointTolerance(aNewTj);
          myVtx.Append(aP);
          aFlag = Standard_True;
        }
      }
    }
  }
}

// Puts every vertex on a curve point, inserting the vertex's point where no
// curve point near its parameter lies within its tolerance.  The curve
// comes without coincident neighbours; a vertex put on a curve point clears
// those the insertions since the last clearing made (only a changed curve
// can have any).
void IntPatch_WLine::placeVertices(const Standard_Boolean theFlag)
{
  const Standard_Integer n       = myVtx.Count();
  Standard_Boolean       isClean = Standard_True;
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    IntPatch_Point&        aV = myVtx.ChangeValue(i);
    const gp_Pnt           aP = aV.Point3d();
    const Standard_Real    t  = aV.PointTolerance();
    // Read afresh for each vertex, because earlier vertices may have inserted or removed curve
    // points.
    const Standard_Integer m  = myCurve->NbPoints();
    Standard_Real          p  = (theFlag && n == 2 && i == 2) ? Standard_Real(m) : aV.LineParameter();
    // Parameters far off the curve behave as one just beyond its reach.
    p                         = p > m + 2.0 ? m + 2.0 : (p >= 0.0 ? p : 0.0);
    const Standard_Integer k  = Standard_Integer(p);
    if (k < 1)
    {
      IntSurf_PntOn2S aQ = aV.PointOn2S();
      adjust(aQ, myCurve->Value(1));
      isClean = Standard_False;
      // Point 1 takes over the vertex's own point when it is close enough; otherwise the vertex's
      // point becomes a new point 1 and the old one moves to 2.
      if (aP.Distance(myCurve->Value(1).Value()) <= t)
        myCurve->Value(1, aQ);
      else
      {
        myCurve->InsertBefore(1, aQ);
        for (Standard_Integer v = 2; v <= n; ++v)
        {
          IntPatch_Point& aW = myVtx.ChangeValue(v);
          if (aW.LineParameter() > 1.0)
            aW.SetLineParameter(aW.LineParameter() + 1.0);
        }
      }
      aV.SetLineParameter(1.0);
      continue;
    }
    Standard_Boolean aMatched = Standard_False;
    // There is no break, so the last match wins, which is the lowest index. With k = 5 and points
    // 5 and 4 both within tolerance, the vertex ends at 4. The curve point stays unchanged; only
    // the vertex takes its index and the matching period.
    for (const Standard_Integer c : {k + 1, k, k - 1})
    {
      if (c < 1 || c > m || aP.Distance(myCurve->Value(c).Value()) > t)
        continue;
      IntSurf_PntOn2S aQ = aV.PointOn2S();
      adjust(aQ, myCurve->Value(c));
      Standard_Real u1, v1, u2, v2;
      aQ.Parameters(u1, v1, u2, v2);
      aV.SetLineParameter(c);
      aV.SetSurfaceParameters(u1, v1, u2, v2);
      aMatched = Standard_True;
    }
    if (aMatched)
    {
      // Runs after aV has its index, so that the shifting in removeCurvePoint corrects this vertex
      // along with the others.
      if (!isClean)
        removeCoincidentPoints(2);
      isClean = Standard_True;
      continue;
    }
    isClean            = Standard_False;
    IntSurf_PntOn2S aQ = aV.PointOn2S();
    if (k >= m)
    {
      adjust(aQ, myCurve->Value(m));
      myCurve->Add(aQ);
    }
    else
    {
      // Aligned with the point that will follow the inserted one.
      adjust(aQ, myCurve->Value(k + 1));
      myCurve->InsertBefore(k + 1, aQ);
    }
    // Beyond the end of the curve the point is the new last one.
    aV.SetLineParameter(std::min(k, m) + 1);
    for (Standard_Integer v = 1; v <= n; ++v)
    {
      IntPatch_Point& aW = myVtx.ChangeValue(v);
      if (v != i && aW.LineParameter() > k)
        aW.SetLineParameter(aW.LineParameter() + 1.0);
    }
  }
}

// Marks the vertices at curve points 1 and m, making them when missing.
void IntPatch_WLine::markEnds(const Standard_Real theTol)
{
  const Standard_Integer m         = myCurve->NbPoints();
  Standard_Boolean       aHasFirst = Standard_False, aHasLast = Standard_False;
  for (Standard_Integer i = 1; i <= myVtx.Count(); ++i)
  {
    // The exact comparison works because placement has given the vertices whole-number parameters.
    if (myVtx.Parameter(i) == 1.0)
    {
      myVtx.SetFirst(i);
      aHasFirst = Standard_True;
    }
    if (myVtx.Parameter(i) == Standard_Real(m))
    {
      myVtx.SetLast(i);
      aHasLast = Standard_True;
    }
  }
  // The start comes first: prepending a vertex shifts the index of the last one, whereas appending
  // at the end shifts nothing.
  for (const Standard_Boolean anAtStart : {Standard_True, Standard_False})
  {
    if (anAtStart ? aHasFirst : aHasLast)
      continue;
    const IntSurf_PntOn2S& aC = myCurve->Value(anAtStart ? 1 : m);
    IntPatch_Point         aF;
    Standard_Boolean       aFound = Standard_False;
    for (Standard_Integer i = 1; i <= myVtx.Count() && !aFound; ++i)
    {
      // A vertex elsewhere on the line can lie at the same place in space, as on a closed line,
      // where the start vertex also serves the end. Its copy keeps its arc data and tolerance but
      // takes its surface and line parameters from the curve point at this end.
      if (myVtx.Value(i).Point3d().Distance(aC.Value()) <= Precision::Confusion())
      {
        aF     = myVtx.Value(i);
        aFound = Standard_True;
      }
    }
    if (!aFound)
      aF.SetValue(aC.Value(), theTol, Standard_False);
    Standard_Real u1, v1, u2, v2;
    aC.Parameters(u1, v1, u2, v2);
    aF.SetSurfaceParameters(u1, v1, u2, v2);
    aF.SetLineParameter(anAtStart ? 1.0 : Standard_Real(m));
    if (anAtStart)
    {
      // The last vertex found above moves with the list.
      myVtx.Prepend(aF);
      if (aHasLast)
        myVtx.SetLast(myVtx.LastIndex() + 1);
      myVtx.SetFirst(1);
    }
    else
    {
      myVtx.Append(aF);
      myVtx.SetLast(myVtx.Count());
    }
  }
}

void IntPatch_WLine::ComputeVertexParameters(const Standard_Real Tol, const Standard_Boolean Flag)
{
  // A local copy, because the first duplicate removal receives its address; markEnds then uses
  // whatever value it holds.
  Standard_Real aTol = Tol;
  // Completing arc data appends copies of vertices, so it has to come before the duplicate
  // removals.
  completeArcData();
  myVtx.RemoveArcDuplicates(Standard_True, 0.0, -1.0, Standard_False, &aTol);
  myVtx.RemoveArcDuplicates(Standard_False, 0.0, -1.0, Standard_False);
  myVtx.SortByParameter(Standard_False);
  // placeVertices expects a curve without coincident neighbours. The vertices are already attached
  // to indices here and are shifted with each removal.
  removeCoincidentPoints(2);
  placeVertices(Flag);
  myVtx.RemoveSameParameterDuplicates(Standard_False);
  myVtx.RemoveFreeNeighbours();
  markEnds(aTol);

  // Neighbouring vertices on the same arc of one surface only, crossing it
  // the same way, are one crossing: the inner one goes.
  const Standard_Real m = myCurve->NbPoints();
  for (const Standard_Boolean anOn : {Standard_True, Standard_False})
  {
    // Each removal changes the list under aVi, aVj and both indices, so the loops stop and the
    // search starts again from the first pair.
    for (Standard_Boolean aRemoved = Standard_True; aRemoved;)
    {
      aRemoved = Standard_False;
      for (Standard_Integer i = 1; i <= myVtx.Count() && !aRemoved; ++i)
      {
        for (Standard_Integer j = 1; j <= myVtx.Count() && !aRemoved; ++j)
        {
          const IntPatch_Point& aVi = myVtx.Value(i);
          const IntPatch_Point& aVj = myVtx.Value(j);
          if (i == j || !IntPatch_LineVertices::IsOnlyOn(aVi, anOn) || !IntPatch_LineVertices::IsOnlyOn(aVj, anOn))
            continue;
          const Standard_Real pi = aVi.LineParameter(), pj = aVj.LineParameter();
          // Only vertex j is removed, and never at an end. With vertices at 1 and 2 on one arc,
          // the pair i at 1, j at 2 drops the one at 2; the reverse pair is skipped because pj is
          // 1. Adjacent means exactly one curve point apart.
          if ((pi != pj + 1.0 && pi != pj - 1.0) || pj == 1.0 || pj == m
              || IntPatch_LineVertices::Arc(aVi, anOn) != IntPatch_LineVertices::Arc(aVj, anOn))
            continue;
          // Vertices with different transition types, such as one entering and one leaving, are
          // separate crossings and both stay.
          const IntSurf_Transition& aTi = anOn ? aVi.LineTransitionOnS1() : aVi.LineTransitionOnS2();
          const IntSurf_Transition& aTj = anOn ? aVj.LineTransitionOnS1() : aVj.LineTransitionOnS2();
          if (aTi.TransitionType() != aTj.TransitionType())
            continue;
          myVtx.RemoveShifting(j);
          aRemoved = Standard_True;
        }
      }
    }
  }
  // The marks follow their vertices through the final ordering.
  myVtx.SortByParameter(Standard_True);
  // Points may have been inserted, replaced or removed above, so the stored boxes no longer
  // describe the curve.
  resetBoxes();
}

void IntPatch_WLine::Dump() const
{
  std::cout << " ----------- D u m p    I n t P a t c h  _  W L i n e  --------------" << std::endl;
  std::printf("Num    [X  Y  Z]     [U1  V1]   [U2  V2]\n");
  const Standard_Integer m = myCurve->NbPoints();
  for (Standard_Integer i = 1; i <= m; ++i)
  {
    const IntSurf_PntOn2S& aP = myCurve->Value(i);
    Standard_Real          u1, v1, u2, v2;
    aP.Parameters(u1, v1, u2, v2);
    std::printf("%4d  [%+10.20f %+10.20f %+10.20f]  [%+10.20f %+10.20f]  [%+10.20f %+10.20f]\n", i, aP.Value().X(),
                aP.Value().Y(), aP.Value().Z(), u1, v1, u2, v2);
  }
  // The table goes through printf and the rest through std::cout; flushing here keeps the table
  // ahead of the vertices.
  std::fflush(stdout);
  for (Standard_Integer i = 1; i <= myVtx.Count(); ++i)
  {
    const IntPatch_Point& aV = myVtx.Value(i);
    aV.Dump();
    const Standard_Integer k = Standard_Integer(aV.LineParameter());
    // Before the line is finished a vertex may have a parameter off the curve; it is then printed
    // without a curve point. A fractional parameter shows the point at its integer part.
    if (k >= 1 && k <= m)
    {
      const gp_Pnt& aC = myCurve->Value(k).Value();
      std::cout << "----> IntSurf_PntOn2S : " << aV.LineParameter() << "  Pnt (" << aC.X() << "," << aC.Y() << ","
                << aC.Z() << ")" << std::endl;
    }
  }
  std::cout << "\n----------------------------------------------------------" << std::endl;
}
