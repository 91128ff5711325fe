/*
 * Builds restriction lines, gives access to their optional sampled curve and derives parameter
 * ranges from their vertices. Reading or replacing a point needs a curve set beforehand, while the
 * ranges and the vertex clean-up work on the vertices alone.
 */
#include <IntPatch_RLine.hxx>

#include <limits>

IMPLEMENT_STANDARD_RTTI(IntPatch_RLine, IntPatch_PointLine)

IntPatch_RLine::IntPatch_RLine(const Standard_Boolean Tang, const IntSurf_TypeTrans Trans1,
                               const IntSurf_TypeTrans Trans2)
    : base_type(Tang, Trans1, Trans2)
{
  myKind = IntPatch_KindRestriction;
}

IntPatch_RLine::IntPatch_RLine(const Standard_Boolean Tang, const IntSurf_Situation Situ1,
                               const IntSurf_Situation Situ2)
    : base_type(Tang, Situ1, Situ2)
{
  myKind = IntPatch_KindRestriction;
}

IntPatch_RLine::IntPatch_RLine(const Standard_Boolean Tang) : base_type(Tang)
{
  myKind = IntPatch_KindRestriction;
}

Standard_Integer IntPatch_RLine::PointCount() const
{
  if (myCurve.IsNull())
    Standard_DomainError::Raise("");
  return myCurve->NbPoints();
}

const IntSurf_PntOn2S& IntPatch_RLine::PointAt(const Standard_Integer Index) const
{
  if (myCurve.IsNull())
    Standard_DomainError::Raise("");
  return myCurve->Value(Index);
}

void IntPatch_RLine::SetPoint(const Standard_Integer I, const IntPatch_Point& V)
{
  if (myCurve.IsNull())
    Standard_DomainError::Raise("");
  // Overwrites an existing point; the curve is held by handle, so other holders of it see the
  // change.
  myCurve->Value(I, V.PointOn2S());
}

void IntPatch_RLine::paramRange(const Standard_Boolean theOn, Standard_Real& theFirst, Standard_Real& theLast) const
{
  if (!theOn)
  {
    theFirst = theLast = 0.0;
    return;
  }
  theFirst = std::numeric_limits<Standard_Real>::max();
  theLast  = -theFirst;
  // Both tests run for each vertex because the first one must replace both starting values.
  // Vertices at 2, 5 and 3 give (2, 5), so no prior sorting is needed.
  for (Standard_Integer i = 1; i <= myVtx.Count(); ++i)
  {
    const Standard_Real aPar = myVtx.Parameter(i);
    if (aPar < theFirst)
      theFirst = aPar;
    if (aPar > theLast)
      theLast = aPar;
  }
}

void IntPatch_RLine::ParamOnS1(Standard_Real& First, Standard_Real& Last) const
{
  paramRange(myOnS1, First, Last);
}

void IntPatch_RLine::ParamOnS2(Standard_Real& First, Standard_Real& Last) const
{
  paramRange(myOnS2, First, Last);
}

void IntPatch_RLine::ComputeVertexParameters(const Standard_Real)
{
  myVtx.RemoveArcDuplicates(Standard_True, 0.0, 0.0, Standard_False);
  myVtx.RemoveArcDuplicates(Standard_False, 0.0, 0.0, Standard_False);
  myVtx.SortByParameter(Standard_False);
  myVtx.RemoveSameParameterDuplicates(Standard_True);
  myVtx.RemoveFreeNeighbours();
  myVtx.SortByParameter(Standard_False);
  // The first and last marks are indices, so they are set only after the removals and the final
  // sort have settled the vertex positions and count.
  myVtx.SetFirst(1);
  myVtx.SetLast(myVtx.Count());
}
