/*
 * Puts the edges of a wire into a connected order and makes neighbouring edges share their
 * vertices. Both steps work on the edge list in myData: FixReorder chains the edges by their
 * nearest ends, turning some round, and FixConnected then replaces the start vertex of an edge by
 * the end vertex of the one before. Perform runs them in that order, because connecting is only
 * meaningful between true neighbours. FixReorder and FixConnected over the whole wire reset their
 * counters when they start.
 */
#include <ShapeFix_Wire.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <vector>

IMPLEMENT_STANDARD_RTTI(ShapeFix_Wire, MMgt_TShared)

namespace
{
// The vertex where the edge starts (or ends) in the direction of the wire.
TopoDS_Vertex startOf(const TopoDS_Edge& theEdge)
{
  // The flag makes the edge's orientation count, so a reversed edge starts at its last stored
  // vertex.
  return TopExp::FirstVertex(theEdge, Standard_True);
}
TopoDS_Vertex endOf(const TopoDS_Edge& theEdge)
{
  return TopExp::LastVertex(theEdge, Standard_True);
}
Standard_Real gap(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  // An infinite gap keeps an edge without a vertex from being chosen within a finite precision.
  if (theV1.IsNull() || theV2.IsNull())
    return Precision::Infinite();
  return BRep_Tool::Pnt(theV1).Distance(BRep_Tool::Pnt(theV2));
}
} // namespace

ShapeFix_Wire::ShapeFix_Wire() : myData(new ShapeExtend_WireData()), myPrecision(Precision::Confusion()) {}

ShapeFix_Wire::ShapeFix_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec)
    : myData(new ShapeExtend_WireData(theWire)), myFace(theFace), myPrecision(thePrec)
{
}

void ShapeFix_Wire::Load(const TopoDS_Wire& theWire)
{
  myData = new ShapeExtend_WireData(theWire);
}

void ShapeFix_Wire::Load(const Handle(ShapeExtend_WireData)& theData)
{
  // A null handle is replaced by an empty list, so the methods can use myData without a test.
  myData = theData.IsNull() ? Handle(ShapeExtend_WireData)(new ShapeExtend_WireData()) : theData;
}

Standard_Boolean ShapeFix_Wire::FixReorder()
{
  myNbReordered = 0;
  const Standard_Integer aNb = myData->NbEdges();
  if (aNb < 2)
    return Standard_False;
  std::vector<TopoDS_Edge> aLeft;
  for (Standard_Integer i = 2; i <= aNb; ++i)
    aLeft.push_back(myData->Edge(i));
  std::vector<TopoDS_Edge> aChain{myData->Edge(1)};
  while (!aLeft.empty())
  {
    const TopoDS_Vertex anEnd = endOf(aChain.back());
    std::size_t         aBest = aLeft.size();
    Standard_Boolean    aBestReversed = Standard_False;
    // The search begins at the precision, so an edge farther away is not chained.
    Standard_Real       aBestGap = myPrecision;
    for (std::size_t k = 0; k < aLeft.size(); ++k)
    {
      const TopoDS_Vertex aStart = startOf(aLeft[k]);
      const Standard_Real aForward = aStart.IsSame(anEnd) ? 0.0 : gap(aStart, anEnd);
      // The first candidate may lie exactly at the precision, later ones must be strictly nearer.
      // Ties thus keep the earlier edge, and the forward sense over the reversed one.
      if (aForward <= aBestGap && (aBest == aLeft.size() || aForward < aBestGap))
      {
        aBest = k;
        aBestGap = aForward;
        aBestReversed = Standard_False;
      }
      const TopoDS_Vertex aLast = endOf(aLeft[k]);
      const Standard_Real aBackward = aLast.IsSame(anEnd) ? 0.0 : gap(aLast, anEnd);
      if (aBackward <= aBestGap && (aBest == aLeft.size() || aBackward < aBestGap))
      {
        aBest = k;
        aBestGap = aBackward;
        aBestReversed = Standard_True;
      }
    }
    if (aBest == aLeft.size())
      break;
    aChain.push_back(aBestReversed ? TopoDS::Edge(aLeft[aBest].Reversed()) : aLeft[aBest]);
    aLeft.erase(aLeft.begin() + static_cast<std::ptrdiff_t>(aBest));
  }
  // Edges that could not be chained follow in their former order, so none is lost.
  aChain.insert(aChain.end(), aLeft.begin(), aLeft.end());
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const TopoDS_Edge& aNew = aChain[static_cast<std::size_t>(i - 1)];
    if (!aNew.IsEqual(myData->Edge(i)))
    {
      ++myNbReordered;
      myData->Set(aNew, i);
    }
  }
  return myNbReordered > 0;
}

Standard_Boolean ShapeFix_Wire::FixConnected(const Standard_Integer theNum, const Standard_Real thePrec)
{
  const Standard_Integer aNb = myData->NbEdges();
  // The first edge has a neighbour before it, the last edge, only when the wire is closed.
  if (theNum < 1 || theNum > aNb || aNb < 1 || (theNum == 1 && !myClosedMode))
    return Standard_False;
  const Standard_Real aPrec  = thePrec < 0.0 ? myPrecision : thePrec;
  const TopoDS_Edge   aPrev  = myData->Edge(theNum == 1 ? aNb : theNum - 1);
  const TopoDS_Edge   anEdge = myData->Edge(theNum);
  const TopoDS_Vertex aKept  = endOf(aPrev);
  const TopoDS_Vertex anOld  = startOf(anEdge);
  if (aKept.IsNull() || anOld.IsNull() || aKept.IsSame(anOld))
    return Standard_False;
  const Standard_Real aGap = gap(aKept, anOld);
  if (aGap > aPrec)
    return Standard_False;

  // The stored vertex of the edge (in the edge's own orientation) that is
  // the wire-direction start: FORWARD for a forward edge, REVERSED otherwise.
  const TopAbs_Orientation aRole = anEdge.Orientation() == TopAbs_REVERSED ? TopAbs_REVERSED : TopAbs_FORWARD;
  // The forward copy shares its data with the edge, so changes made through it reach the edge,
  // with vertices in their stored roles.
  TopoDS_Shape  anOwn = anEdge.Oriented(TopAbs_FORWARD);
  TopoDS_Shape  aStored;
  for (TopoDS_Iterator anIt(anOwn, Standard_False, Standard_False); anIt.More(); anIt.Next())
    if (anIt.Value().Orientation() == aRole && anIt.Value().IsPartner(anOld))
    {
      aStored = anIt.Value();
      break;
    }
  if (aStored.IsNull())
    return Standard_False;
  // Read before the old vertex is removed, since its parameter on the edge goes with it.
  const Standard_Real aParam = BRep_Tool::Parameter(TopoDS::Vertex(anOld), anEdge);

  BRep_Builder aBuilder;
  // The kept vertex must still cover the old one. With a gap of 0.01 and both tolerances 0.001, it
  // grows to 0.011.
  const Standard_Real aTol = std::max(BRep_Tool::Tolerance(aKept), aGap + BRep_Tool::Tolerance(anOld));
  aBuilder.UpdateVertex(aKept, aTol);
  aBuilder.Remove(anOwn, aStored);
  aBuilder.Add(anOwn, aKept.Oriented(aRole));
  aBuilder.UpdateVertex(aKept, aParam, TopoDS::Edge(anOwn), aTol);
  ++myNbConnected;
  return Standard_True;
}

Standard_Boolean ShapeFix_Wire::FixConnected(const Standard_Real thePrec)
{
  myNbConnected = 0;
  for (Standard_Integer i = 2; i <= myData->NbEdges(); ++i)
    FixConnected(i, thePrec);
  // The closing joint comes last; a wire of one edge is left alone.
  if (myClosedMode && myData->NbEdges() > 1)
    FixConnected(1, thePrec);
  return myNbConnected > 0;
}

Standard_Boolean ShapeFix_Wire::Perform()
{
  const Standard_Boolean aReordered = FixReorder();
  const Standard_Boolean aConnected = FixConnected(-1.0);
  // Both results were computed beforehand, so a change in the order does not skip the connecting.
  return aReordered || aConnected;
}
