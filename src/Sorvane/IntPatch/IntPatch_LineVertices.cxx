/*
 * Puts the vertex list of a line in order and thins out vertices that describe the same point,
 * using the boundary arcs they lie on. The removals share one scheme: a pass stops at its first
 * removal and the scan starts again, until a pass removes nothing. Of the vertices' marks, sorting
 * carries them only on request and the arc duplicate removal shifts them; the other two removals
 * leave them as they are. The neighbour removal compares adjacent entries only, so equal
 * parameters must already stand together, as they do after sorting. The pair decision changes no
 * list and leaves the removal to its caller.
 */
#include <IntPatch_LineVertices.hxx>

#include <cmath>

void IntPatch_LineVertices::SortByParameter(const Standard_Boolean theCarryMarks)
{
  const Standard_Integer n = mySeq.Length();
  for (Standard_Boolean anExchanged = Standard_True; anExchanged;)
  {
    anExchanged = Standard_False;
    for (Standard_Integer i = 2; i <= n; ++i)
    {
      // Only a strictly greater predecessor is exchanged, so equal parameters never swap back and
      // forth and the passes come to an end.
      if (!(Parameter(i - 1) > Parameter(i)))
        continue;
      mySeq.Exchange(i - 1, i);
      anExchanged = Standard_True;
      if (!theCarryMarks)
        continue;
      // Each set mark is corrected at every exchange. With parameters 3, 1, 2 and the first mark
      // on 1, the exchanges give 1, 3, 2 and then 1, 2, 3, and the mark goes to 2 and then 3,
      // still on the vertex with parameter 3.
      for (Standard_Integer* aMark : {myHasFirst ? &myFirst : nullptr, myHasLast ? &myLast : nullptr})
      {
        if (aMark == nullptr)
          continue;
        if (*aMark == i)
          *aMark = i - 1;
        else if (*aMark == i - 1)
          *aMark = i;
      }
    }
  }
}

void IntPatch_LineVertices::CopyArc(IntPatch_Point& P, const IntPatch_Point& From, const Standard_Boolean OnFirst)
{
  if (OnFirst)
    P.SetArc(Standard_True, From.GetArcOnS1(), From.ArcParameterOnS1(), From.LineTransitionOnS1(),
             From.ArcTransitionOnS1());
  else
    P.SetArc(Standard_False, From.GetArcOnS2(), From.ArcParameterOnS2(), From.LineTransitionOnS2(),
             From.ArcTransitionOnS2());
}

void IntPatch_LineVertices::RemoveArcDuplicates(const Standard_Boolean OnFirst, const Standard_Real theLineTol,
                                                const Standard_Real theArcTol, const Standard_Boolean theKeepVertex,
                                                Standard_Real* theTol)
{
  // A removal renumbers the vertices behind it and invalidates the references held by the loops,
  // hence the fresh pass after each one.
  for (Standard_Boolean aRemoved = Standard_True; aRemoved;)
  {
    aRemoved = Standard_False;
    for (Standard_Integer i = 1; i <= Count() && !aRemoved; ++i)
    {
      const IntPatch_Point& aVi = Value(i);
      // The tolerance is taken before the boundary test, so a vertex on no boundary, or on both,
      // raises it too.
      if (theTol != nullptr && aVi.PointTolerance() > *theTol)
        *theTol = aVi.PointTolerance();
      if (!IsOnlyOn(aVi, OnFirst))
        continue;
      for (Standard_Integer j = 1; j <= Count(); ++j)
      {
        const IntPatch_Point& aVj = Value(j);
        // The boundary test must come before the arc reads, since an arc is read only where the
        // point is on that boundary. The limits are inclusive: with a line tolerance of 0.5,
        // parameters 2.0 and 2.5 still match.
        if (j == i || !IsOnlyOn(aVj, OnFirst)
            || (theLineTol >= 0.0 && !(std::abs(aVj.LineParameter() - aVi.LineParameter()) <= theLineTol))
            || (theArcTol >= 0.0 && !(std::abs(ArcParameter(aVj, OnFirst) - ArcParameter(aVi, OnFirst)) <= theArcTol))
            || Arc(aVj, OnFirst) != Arc(aVi, OnFirst))
          continue;
        const Standard_Boolean aViIsVertex = OnFirst ? aVi.HasVertexOnS1() : aVi.HasVertexOnS2();
        // With vertices 1 to 4 and a last mark of 4, removing vertex 2 brings the mark to 3.
        RemoveShifting(theKeepVertex && !aViIsVertex ? i : j);
        aRemoved = Standard_True;
        break;
      }
    }
  }
}

namespace
{
// On the same arc of one surface, with the same arc parameter when asked.
Standard_Boolean sameArcData(const IntPatch_Point& theA, const IntPatch_Point& theB, const Standard_Boolean theOnFirst,
                             const Standard_Boolean theWithArcParam)
{
  return IntPatch_LineVertices::OnSameArc(theA, theB, theOnFirst)
      && (!theWithArcParam
          || IntPatch_LineVertices::ArcParameter(theA, theOnFirst)
                 == IntPatch_LineVertices::ArcParameter(theB, theOnFirst));
}
} // namespace

void IntPatch_LineVertices::RemoveSameParameterDuplicates(const Standard_Boolean theWithArcParam)
{
  for (Standard_Boolean aRemoved = Standard_True; aRemoved;)
  {
    aRemoved                 = Standard_False;
    const Standard_Integer n = Count();
    for (Standard_Integer i = 1; i <= n && !aRemoved; ++i)
    {
      for (Standard_Integer j = 1; j <= n && !aRemoved; ++j)
      {
        const IntPatch_Point& aVi = Value(i);
        const IntPatch_Point& aVj = Value(j);
        // The match is exact, with no tolerance; vertices that differ by rounding are both kept.
        if (j == i || aVj.LineParameter() != aVi.LineParameter())
          continue;
        Standard_Integer aDrop = 0;
        Standard_Boolean anAlone = Standard_False;
        for (const Standard_Boolean anOn : {Standard_True, Standard_False})
        {
          const Standard_Boolean anOther = !anOn;
          if (!IsOn(aVi, anOn) || !IsOn(aVj, anOn))
            continue;
          if (theWithArcParam && Arc(aVi, anOn) != Arc(aVj, anOn))
          {
            // The break also skips the second surface, so differing arcs on the surface judged
            // first settle the pair.
            anAlone = Standard_True;
            break;
          }
          if (sameArcData(aVi, aVj, anOn, theWithArcParam))
          {
            if (IsOn(aVj, anOther))
            {
              // With both vertices on one arc of the first surface and only Vj on the second, Vi
              // goes. When both lie on the same arcs of both surfaces Vi goes as well, so the
              // later of the two survives. On different arcs of the other surface both stay.
              if (!IsOn(aVi, anOther) || sameArcData(aVi, aVj, anOther, theWithArcParam))
                aDrop = i;
            }
            else if (IsOn(aVi, anOther))
              aDrop = j;
          }
          // A verdict from the first surface must not be overwritten by the second.
          if (aDrop != 0)
            break;
        }
        if (anAlone || aDrop == 0)
          continue;
        Remove(aDrop);
        aRemoved = Standard_True;
      }
    }
  }
}

void IntPatch_LineVertices::RemoveFreeNeighbours()
{
  for (Standard_Boolean aRemoved = Standard_True; aRemoved;)
  {
    aRemoved = Standard_False;
    for (Standard_Integer i = 2; i <= Count() && !aRemoved; ++i)
    {
      if (Parameter(i - 1) != Parameter(i))
        continue;
      const IntPatch_Point& aB = Value(i);
      const IntPatch_Point& anA = Value(i - 1);
      // When both neighbours are free the second goes, so a run of three free vertices at one
      // parameter shrinks to its first.
      if (!aB.IsOnBoundS1() && !aB.IsOnBoundS2())
      {
        Remove(i);
        aRemoved = Standard_True;
      }
      else if (!anA.IsOnBoundS1() && !anA.IsOnBoundS2())
      {
        Remove(i - 1);
        aRemoved = Standard_True;
      }
    }
  }
}

namespace
{
IntPatch_LineVertices::Decision decideOn(const IntPatch_Point& theA, const IntPatch_Point& theB,
                                         const Standard_Boolean theOn, const Standard_Boolean theUseVertex)
{
  using V                  = IntPatch_LineVertices;
  const Standard_Boolean o = !theOn;
  if (V::IsOn(theA, theOn) && V::IsOn(theB, theOn))
  {
    // Different arcs on the judged surface mean distinct crossings, so neither vertex can stand in
    // for the other.
    if (V::Arc(theA, theOn) != V::Arc(theB, theOn))
      return V::Keep;
    if (V::IsOn(theA, o) && V::IsOn(theB, o))
    {
      if (V::Arc(theA, o) != V::Arc(theB, o))
        return V::Keep;
      if (!theUseVertex)
        return V::RemoveSecond;
      return (o ? theA.HasVertexOnS1() : theA.HasVertexOnS2()) ? V::RemoveSecond : V::RemoveFirst;
    }
    if (V::IsOn(theA, o))
      return V::RemoveSecond;
    if (V::IsOn(theB, o))
      return V::RemoveFirst;
    return V::Keep;
  }
  // Reached when at most one vertex is on the judged surface. A pair with one vertex on each
  // surface's boundary fails this test and is kept, and so are two vertices on no boundary.
  if (!V::IsOn(theA, o) && !V::IsOn(theB, o))
  {
    if (V::IsOn(theA, theOn) && !V::IsOn(theB, theOn))
      return V::RemoveSecond;
    if (V::IsOn(theB, theOn) && !V::IsOn(theA, theOn))
      return V::RemoveFirst;
  }
  return V::Keep;
}
} // namespace

IntPatch_LineVertices::Decision IntPatch_LineVertices::DecideClosePair(const IntPatch_Point& A, const IntPatch_Point& B,
                                                                     const Standard_Boolean theUseVertex)
{
  const Decision aD = decideOn(A, B, Standard_True, theUseVertex);
  // Keep from the first surface is only provisional: two vertices on one arc of the second
  // surface, with A alone also on the first, get their RemoveSecond here.
  return aD != Keep ? aD : decideOn(A, B, Standard_False, theUseVertex);
}
