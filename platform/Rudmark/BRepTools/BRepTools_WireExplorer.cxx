/*
 * Init does all the work: it gathers the edge uses of the wire with their end vertices and, given
 * a face, their end parameters, indexes them by start vertex, then chains them one by one into
 * myOrder. The other methods only step through that finished list, so edges added to the wire
 * later are not visited until Init runs again.
 */
#include <BRepTools_WireExplorer.hxx>

#include <BRep_Tool.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
// Parameter distances closer than this count as equal.
const double THE_UV_TIE = 1.0e-9;

// One occurrence of an edge in the wire. UVStart and UVEnd are set only when HasUV is true.
struct Use
{
  TopoDS_Edge   Edge;
  TopoDS_Vertex Start, End; // in the sense of the use
  gp_Pnt2d      UVStart, UVEnd;
  bool          HasUV;
  bool          Visited;
};
} // namespace

void BRepTools_WireExplorer::Init(const TopoDS_Wire& theW)
{
  // With a null face no use has parameters, so all distances count as 0 and only the twin rule and
  // the wire's own order decide between candidates.
  Init(theW, TopoDS_Face());
}

void BRepTools_WireExplorer::Init(const TopoDS_Wire& theW, const TopoDS_Face& theF)
{
  Clear();
  myOrder.reserve(static_cast<std::size_t>(theW.NbChildren()));
  std::vector<Use> aUses;
  aUses.reserve(static_cast<std::size_t>(theW.NbChildren()));
  for (TopoDS_Iterator anIt(theW); anIt.More(); anIt.Next())
  {
    if (anIt.Value().ShapeType() != TopAbs_EDGE)
      continue;
    Use aUse;
    aUse.Edge = TopoDS::Edge(anIt.Value());
    TopExp::Vertices(aUse.Edge, aUse.Start, aUse.End, Standard_True);
    aUse.HasUV   = false;
    aUse.Visited = false;
    if (!theF.IsNull())
    {
      Standard_Real              aFirst = 0.0, aLast = 0.0;
      const Handle(Geom2d_Curve) aPC    = BRep_Tool::CurveOnSurface(aUse.Edge, theF, aFirst, aLast);
      if (!aPC.IsNull())
      {
        const bool isReversed = aUse.Edge.Orientation() == TopAbs_REVERSED;
        // The range follows the curve, not the use: with a range of 0 to 5, a reversed use starts
        // at 5 and ends at 0.
        aUse.UVStart          = aPC->Value(isReversed ? aLast : aFirst);
        aUse.UVEnd            = aPC->Value(isReversed ? aFirst : aLast);
        aUse.HasUV            = true;
      }
    }
    aUses.push_back(std::move(aUse));
  }
  const std::size_t aNb = aUses.size();
  if (aNb == 0)
    return;

  // The uses starting at each vertex, and how many uses end there.
  TopTools_IndexedMapOfShape              aVertices(static_cast<Standard_Integer>(2 * aNb + 1));
  std::vector<std::vector<std::size_t>>   aStartingAt;
  std::vector<int>                        aNbEnding;
  const auto vertexIndex = [&](const TopoDS_Vertex& theV) -> std::size_t {
    // The map numbers from 1, so 0 is free to mean a missing vertex; such an end is never joined
    // to anything.
    if (theV.IsNull())
      return 0;
    const std::size_t anIndex = static_cast<std::size_t>(aVertices.Add(theV));
    if (aStartingAt.size() <= anIndex)
    {
      aStartingAt.resize(anIndex + 1);
      aNbEnding.resize(anIndex + 1, 0);
    }
    return anIndex;
  };
  std::vector<std::size_t> aStartIndex(aNb), anEndIndex(aNb);
  for (std::size_t i = 0; i < aNb; ++i)
  {
    aStartIndex[i] = vertexIndex(aUses[i].Start);
    anEndIndex[i]  = vertexIndex(aUses[i].End);
    if (aStartIndex[i] != 0)
      aStartingAt[aStartIndex[i]].push_back(i);
    if (anEndIndex[i] != 0)
      aNbEnding[anEndIndex[i]]++;
  }

  // A use whose start ends no other use (the start of an open piece), else
  // the first use left.
  std::size_t aFirstFree = 0;
  const auto  pickStart  = [&]() -> std::size_t {
    while (aFirstFree < aNb && aUses[aFirstFree].Visited)
      ++aFirstFree;
    for (std::size_t i = aFirstFree; i < aNb; ++i)
    {
      if (aUses[i].Visited)
        continue;
      const std::size_t aV    = aStartIndex[i];
      // A closed edge ends at its own start, and that end must not count against it: a lone circle
      // gives 1 - 1 = 0 and may start a piece.
      const int         aEnds = aV == 0 ? 0 : aNbEnding[aV] - (anEndIndex[i] == aV ? 1 : 0);
      if (aEnds == 0)
        return i;
    }
    // No free start is left, so the first unvisited use is taken; once all are visited this is
    // aNb, which ends the walk.
    return aFirstFree;
  };

  std::size_t aCurrent = pickStart();
  while (aCurrent < aNb)
  {
    // Marked before the search below, or a closed edge would be chosen as its own successor.
    aUses[aCurrent].Visited = true;
    myOrder.push_back(aUses[aCurrent].Edge);
    const Use&  aCur        = aUses[aCurrent];
    std::size_t aBest       = aNb;
    double      aBestDist   = 0.0;
    bool        aBestIsTwin = false;
    if (anEndIndex[aCurrent] != 0)
      for (const std::size_t j : aStartingAt[anEndIndex[aCurrent]])
      {
        const Use& aCand = aUses[j];
        if (aCand.Visited)
          continue;
        // Nearest in the face's parameters first; among equals, not the
        // current edge used in the other sense.
        const double aDist    = (aCur.HasUV && aCand.HasUV) ? aCur.UVEnd.Distance(aCand.UVStart) : 0.0;
        const bool   anIsTwin = aCand.Edge.IsSame(aCur.Edge);
        // At equal distance a different edge displaces the twin, otherwise the earlier candidate
        // stays. A twin at 0.5 gives way to another edge at 0.5, but a twin at 0.2 beats another
        // edge at 0.5.
        const bool   isBetter = aBest == aNb || aDist < aBestDist - THE_UV_TIE
                           || (aDist <= aBestDist + THE_UV_TIE && aBestIsTwin && !anIsTwin);
        if (isBetter)
        {
          aBest       = j;
          aBestDist   = aDist;
          aBestIsTwin = anIsTwin;
        }
      }
    // When nothing continues from here the piece is finished, and the next one begins.
    aCurrent = aBest < aNb ? aBest : pickStart();
  }
}

const TopoDS_Edge& BRepTools_WireExplorer::Current() const
{
  if (!More())
    Standard_NoSuchObject::Raise("BRepTools_WireExplorer::Current");
  // The reference points into myOrder and lasts only until the next Init or Clear.
  return myOrder[myIndex];
}

TopoDS_Vertex BRepTools_WireExplorer::CurrentVertex() const
{
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(Current(), aV1, aV2, Standard_True);
  return aV1;
}
