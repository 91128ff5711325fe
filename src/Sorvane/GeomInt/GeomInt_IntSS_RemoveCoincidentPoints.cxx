#include <GeomInt_IntSS_RemoveCoincidentPoints.hxx>

#include <NCollection_IncAllocator.hxx>

#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
// Whether two points are more than the smallest normal double apart.  A
// square distance of a normal size already says so (its root is far above
// that bound); only a smaller one needs the distance itself, which scales
// differences too small to square.
Standard_Boolean isApart(const gp_Pnt& theP, const gp_Pnt& theQ)
{
  if (theP.SquareDistance(theQ) >= DBL_MIN)
    return Standard_True;
  return theP.Distance(theQ) > DBL_MIN;
}
} // namespace

Handle(IntPatch_WLine) GeomInt_IntSS_RemoveCoincidentPoints::Perform(const Handle(IntPatch_WLine)& theWL)
{
  std::vector<IntSurf_PntOn2S> aPnts;
  aPnts.reserve(theWL->PointCount());
  for (Standard_Integer i = 1; i <= theWL->PointCount(); ++i)
    aPnts.push_back(theWL->PointAt(i));
  std::vector<IntPatch_Point> aVtx;
  for (Standard_Integer i = 1; i <= theWL->VertexCount(); ++i)
    aVtx.push_back(theWL->VertexAt(i));

  // Indices from 0 here; a vertex on point k (from 1) or after it moves
  // down one point when point k goes.
  for (size_t i = 0; i < aPnts.size(); ++i)
  {
    size_t aEnd = std::min(i + 5, aPnts.size() - 1);
    for (size_t k = i + 1; k <= aEnd;)
    {
      if (isApart(aPnts[k].Value(), aPnts[i].Value()))
      {
        ++k;
        continue;
      }
      for (IntPatch_Point& aV : aVtx)
        if (std::trunc(aV.LineParameter()) >= Standard_Real(k + 1))
          aV.SetLineParameter(aV.LineParameter() - 1.0);
      aPnts.erase(aPnts.begin() + k);
      --aEnd;
    }
  }
  if (aPnts.size() < 2)
    return Handle(IntPatch_WLine)();

  // The points from an arena of the line's own (see IntWalk_PWalking).
  Handle(IntSurf_LineOn2S) aLine = new IntSurf_LineOn2S(new NCollection_IncAllocator());
  for (const IntSurf_PntOn2S& aP : aPnts)
    aLine->Add(aP);
  Handle(IntPatch_WLine) aResult = new IntPatch_WLine(aLine, Standard_False);
  for (const IntPatch_Point& aV : aVtx)
    aResult->AddVertex(aV);
  return aResult;
}
