#include <BRepTools_WireExplorer.hxx>

#include <BRep_Tool.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
// Parameter distances closer than this count as equal.
const double THE_UV_TIE = 1.0e-9;

struct Use
{
  TopoDS_Edge   Edge;
  TopoDS_Vertex Start, End; // in the sense of the use
  gp_Pnt2d      UVStart, UVEnd;
  bool          HasUV;
  bool          Visited;
};

bool sameVertex(const TopoDS_Vertex& theA, const TopoDS_Vertex& theB)
{
  return !theA.IsNull() && !theB.IsNull() && theA.IsSame(theB);
}
} // namespace

void BRepTools_WireExplorer::Init(const TopoDS_Wire& theW)
{
  Init(theW, TopoDS_Face());
}

void BRepTools_WireExplorer::Init(const TopoDS_Wire& theW, const TopoDS_Face& theF)
{
  Clear();
  std::vector<Use> aUses;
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
        aUse.UVStart          = aPC->Value(isReversed ? aLast : aFirst);
        aUse.UVEnd            = aPC->Value(isReversed ? aFirst : aLast);
        aUse.HasUV            = true;
      }
    }
    aUses.push_back(aUse);
  }
  const std::size_t aNb = aUses.size();
  if (aNb == 0)
    return;

  const auto pickStart = [&]() -> std::size_t {
    std::size_t aFirstFree = aNb;
    for (std::size_t i = 0; i < aNb; ++i)
    {
      if (aUses[i].Visited)
        continue;
      if (aFirstFree == aNb)
        aFirstFree = i;
      bool isEnd = false;
      for (std::size_t j = 0; j < aNb && !isEnd; ++j)
        isEnd = j != i && sameVertex(aUses[j].End, aUses[i].Start);
      if (!isEnd)
        return i;
    }
    return aFirstFree;
  };

  std::size_t aCurrent = pickStart();
  while (aCurrent < aNb)
  {
    aUses[aCurrent].Visited = true;
    myOrder.push_back(aUses[aCurrent].Edge);
    const Use&  aCur  = aUses[aCurrent];
    std::size_t aBest      = aNb;
    double      aBestDist  = 0.0;
    bool        aBestIsTwin = false;
    for (std::size_t j = 0; j < aNb; ++j)
    {
      const Use& aCand = aUses[j];
      if (aCand.Visited || !sameVertex(aCand.Start, aCur.End))
        continue;
      // Nearest in the face's parameters first; among equals, not the
      // current edge used in the other sense.
      const double aDist   = (aCur.HasUV && aCand.HasUV) ? aCur.UVEnd.Distance(aCand.UVStart) : 0.0;
      const bool   anIsTwin = aCand.Edge.IsSame(aCur.Edge);
      const bool   isBetter = aBest == aNb || aDist < aBestDist - THE_UV_TIE
                         || (aDist <= aBestDist + THE_UV_TIE && aBestIsTwin && !anIsTwin);
      if (isBetter)
      {
        aBest       = j;
        aBestDist   = aDist;
        aBestIsTwin = anIsTwin;
      }
    }
    aCurrent = aBest < aNb ? aBest : pickStart();
  }
}

const TopoDS_Edge& BRepTools_WireExplorer::Current() const
{
  if (!More())
    Standard_NoSuchObject::Raise("BRepTools_WireExplorer::Current");
  return myOrder[myIndex];
}

TopoDS_Vertex BRepTools_WireExplorer::CurrentVertex() const
{
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(Current(), aV1, aV2, Standard_True);
  return aV1;
}
