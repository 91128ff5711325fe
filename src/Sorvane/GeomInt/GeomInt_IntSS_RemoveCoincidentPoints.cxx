#include <GeomInt_IntSS_RemoveCoincidentPoints.hxx>

#include <cfloat>
#include <cmath>
#include <vector>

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
      if (aPnts[k].Value().Distance(aPnts[i].Value()) > DBL_MIN)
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

  Handle(IntSurf_LineOn2S) aLine = new IntSurf_LineOn2S();
  for (const IntSurf_PntOn2S& aP : aPnts)
    aLine->Add(aP);
  Handle(IntPatch_WLine) aResult = new IntPatch_WLine(aLine, Standard_False);
  for (const IntPatch_Point& aV : aVtx)
    aResult->AddVertex(aV);
  return aResult;
}
