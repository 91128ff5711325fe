/*
 * Holds an analytic curve with the vertices found on it and puts those vertices in order. They are
 * appended unchecked, so ComputeVertexParameters has to run after the last AddVertex to take them
 * all into account. It works on the list in place, in passes that build on each other: copies are
 * added before the sort, and the later passes take the first and last entries as the ends of the
 * line. Vertices may be marked by index, so a pass that removes or prepends one also moves the
 * marks.
 */
#include <IntPatch_ALine.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IntPatch_ALine, IntPatch_Line)

namespace
{
const Standard_Real THE_PARTOL = 1e-5;

// Gives theTo the boundary data of theFrom on one surface (the domain vertex
// too when theFrom has one there).
void giveBoundary(IntPatch_Point& theTo, const IntPatch_Point& theFrom, const Standard_Boolean theOn)
{
  if (theOn ? theFrom.HasVertexOnS1() : theFrom.HasVertexOnS2())
    theTo.SetVertex(theOn, theOn ? theFrom.GetVertexOnS1() : theFrom.GetVertexOnS2());
  IntPatch_LineVertices::CopyArc(theTo, theFrom, theOn);
}
} // namespace

// The three constructors differ only in what the base receives besides the tangency flag:
// transitions, situations or neither.
IntPatch_ALine::IntPatch_ALine(const IntAna_Curve& C, const Standard_Boolean Tang, const IntSurf_TypeTrans Trans1,
                               const IntSurf_TypeTrans Trans2)
    : base_type(Tang, Trans1, Trans2), myCurve(C)
{
  myKind = IntPatch_KindAnalytic;
}

IntPatch_ALine::IntPatch_ALine(const IntAna_Curve& C, const Standard_Boolean Tang, const IntSurf_Situation Situ1,
                               const IntSurf_Situation Situ2)
    : base_type(Tang, Situ1, Situ2), myCurve(C)
{
  myKind = IntPatch_KindAnalytic;
}

IntPatch_ALine::IntPatch_ALine(const IntAna_Curve& C, const Standard_Boolean Tang)
    : base_type(Tang), myCurve(C)
{
  myKind = IntPatch_KindAnalytic;
}

void IntPatch_ALine::AddVertex(const IntPatch_Point& P)
{
  myVtx.Append(P);
}

const IntAna_Curve& IntPatch_ALine::Curve() const
{
  return myCurve;
}

// The bound is returned unchanged even when it is open; a caller that must not evaluate there has
// to step inwards itself.
Standard_Real IntPatch_ALine::StartParameter(Standard_Boolean& Included) const
{
  Standard_Real u1, u2;
  myCurve.Domain(u1, u2);
  Included = !myCurve.IsFirstOpen();
  return u1;
}

Standard_Real IntPatch_ALine::EndParameter(Standard_Boolean& Included) const
{
  Standard_Real u1, u2;
  myCurve.Domain(u1, u2);
  Included = !myCurve.IsLastOpen();
  return u2;
}

void IntPatch_ALine::ComputeVertexParameters(const Standard_Real Tol)
{
  using V = IntPatch_LineVertices;
  Standard_Boolean    aFirstIn, aLastIn;
  const Standard_Real first = StartParameter(aFirstIn);
  const Standard_Real last  = EndParameter(aLastIn);

  // Copies a turn away where the curve passes through the vertex again.
  const Standard_Integer n0 = myVtx.Count();
  // Stopping at n0 keeps the appended copies from being copied in turn, so a vertex gains at most
  // one copy each way. On a domain from 0 to 12.5, a vertex at 7 is tried at about 0.72, while
  // 13.28 lies outside and the curve is not evaluated there.
  for (Standard_Integer i = 1; i <= n0; ++i)
  {
    const IntPatch_Point aV  = myVtx.Value(i);
    const Standard_Real  par = aV.LineParameter();
    for (const Standard_Boolean aDown : {Standard_True, Standard_False})
    {
      const Standard_Real q = aDown ? par - M_PI - M_PI : par + M_PI + M_PI;
      if ((aDown ? q < first : q > last) || !(PointAtParameter(q).Distance(aV.Point3d()) < Tol))
        continue;
      IntPatch_Point aCopy = aV;
      aCopy.SetLineParameter(q);
      myVtx.Append(aCopy);
    }
  }
  // The passes below read vertex 1 without asking whether it exists.
  if (myVtx.Count() == 0)
    return;
  myVtx.SortByParameter(Standard_True);

  // Duplicates on one arc of one surface only.
  myVtx.RemoveArcDuplicates(Standard_True, THE_PARTOL, THE_PARTOL, Standard_False);
  myVtx.RemoveArcDuplicates(Standard_False, THE_PARTOL, THE_PARTOL, Standard_False);

  // Close pairs: the vertex with less boundary data goes.
  for (Standard_Boolean aRemoved = Standard_True; aRemoved;)
  {
    // A removal shifts the indices and ends both loops, so the search starts again; it stops after
    // a pass that removes nothing.
    aRemoved = Standard_False;
    for (Standard_Integer i = 2; i <= myVtx.Count() && !aRemoved; ++i)
    {
      for (Standard_Integer j = 1; j < i && !aRemoved; ++j)
      {
        const IntPatch_Point& anA = myVtx.Value(j);
        const IntPatch_Point& aB  = myVtx.Value(i);
        if (!(std::abs(anA.LineParameter() - aB.LineParameter()) < THE_PARTOL))
          continue;
        const V::Decision aD = V::DecideClosePair(anA, aB, Standard_False);
        if (aD == V::Keep)
          continue;
        // The second argument is the survivor's index after the removal: with j = 2 and i = 5,
        // dropping 5 leaves the survivor at 2, but dropping 2 moves it from 5 to 4.
        if (aD == V::RemoveSecond)
          myVtx.RemoveMovingMarks(i, j);
        else
          myVtx.RemoveMovingMarks(j, i - 1);
        aRemoved = Standard_True;
      }
    }
  }

  // A curve open at both ends that closes on itself gets the missing end.
  if (!aFirstIn && !aLastIn)
  {
    const IntPatch_Point& aV1 = myVtx.Value(1);
    const IntPatch_Point& aVN = myVtx.Value(myVtx.Count());
    // The comparisons are exact, so only a vertex standing precisely on one bound is repeated at
    // the other. Adding it at that end of the list keeps the parameter order.
    if (aV1.LineParameter() == first && aVN.LineParameter() != last)
    {
      if (PointAtParameter(last).Distance(aV1.Point3d()) <= Tol)
      {
        IntPatch_Point aCopy = aV1;
        aCopy.SetLineParameter(last);
        myVtx.Append(aCopy);
      }
    }
    else if (aVN.LineParameter() == last && aV1.LineParameter() != first)
    {
      if (PointAtParameter(first).Distance(aVN.Point3d()) <= Tol)
      {
        IntPatch_Point aCopy = aVN;
        aCopy.SetLineParameter(first);
        myVtx.Prepend(aCopy);
        // The marked vertices move one place on.
        myVtx.ShiftMarks(1);
      }
    }
  }

  // Free end vertices go.  A mark beyond the removed vertex moves down with
  // its vertex; a mark on it passes to the new end vertex.
  for (const Standard_Boolean anAtStart : {Standard_True, Standard_False})
  {
    // The count is read anew for each end, as the first turn may have removed a vertex. Each end
    // loses at most one, and the last remaining vertex is kept.
    const Standard_Integer n = myVtx.Count();
    if (n <= 1)
      continue;
    const IntPatch_Point& anEnd = myVtx.Value(anAtStart ? 1 : n);
    if (anEnd.IsOnBoundS1() || anEnd.IsOnBoundS2())
      continue;
    if (anAtStart)
      myVtx.RemoveMovingMarks(1, 1);
    else
      myVtx.RemoveMovingMarks(n, n - 1);
  }

  // Close neighbours share their boundary data and take one place.
  for (Standard_Boolean aChanged = Standard_True; aChanged;)
  {
    aChanged = Standard_False;
    for (Standard_Integer i = 2; i <= myVtx.Count(); ++i)
    {
      IntPatch_Point& anA = myVtx.ChangeValue(i);
      IntPatch_Point& aB  = myVtx.ChangeValue(i - 1);
      if (!(std::abs(anA.LineParameter() - aB.LineParameter()) < THE_PARTOL))
        continue;
      for (const Standard_Boolean anOn : {Standard_True, Standard_False})
      {
        if (V::IsOn(anA, anOn) && !V::IsOn(aB, anOn))
          V::CopyArc(aB, anA, anOn);
        else if (V::IsOn(aB, anOn) && !V::IsOn(anA, anOn))
          V::CopyArc(anA, aB, anOn);
        const Standard_Boolean aVA = anOn ? anA.HasVertexOnS1() : anA.HasVertexOnS2();
        const Standard_Boolean aVB = anOn ? aB.HasVertexOnS1() : aB.HasVertexOnS2();
        // The side with a domain vertex prevails: its arc is copied along with the vertex, even
        // over an arc the other already had.
        if (aVA && !aVB)
          giveBoundary(aB, anA, anOn);
        else if (aVB && !aVA)
          giveBoundary(anA, aB, anOn);
      }
      if (aB.Point3d().SquareDistance(anA.Point3d()) > 1e-12)
      {
        // The copy keeps the earlier vertex's own boundary data, which is given back once its
        // point and parameters have been overwritten.
        const IntPatch_Point aC = aB;
        aB.SetLineParameter(anA.LineParameter());
        aB.SetValue(anA.Point3d(), anA.PointTolerance(), anA.IsTangentPoint());
        Standard_Real u1, v1, u2, v2;
        anA.SurfaceParameters(u1, v1, u2, v2);
        aB.SetSurfaceParameters(u1, v1, u2, v2);
        for (const Standard_Boolean anOn : {Standard_True, Standard_False})
        {
          if (V::IsOn(aC, anOn))
            giveBoundary(aB, aC, anOn);
        }
        // Moving a vertex can leave the one before it out of step, so another pass follows. With
        // distinct points at parameters 0, 4e-6 and 8e-6, the first pass gives 4e-6, 8e-6, 8e-6
        // and the second brings all three to 8e-6. No vertex is removed here.
        aChanged = Standard_True;
      }
    }
  }
}
