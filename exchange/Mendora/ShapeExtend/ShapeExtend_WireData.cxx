/*
 * Holds a wire's edges in a vector that can be reordered, replaced and flipped without touching
 * the source wire's own list, then builds a new wire from it. Wires and other shapes are loaded
 * through the single-edge Add, while another list is copied in one go. Reverse with a face reaches
 * beyond the list: it rewrites curves stored in the edges themselves, which other shapes may
 * share.
 */
#include <ShapeExtend_WireData.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(ShapeExtend_WireData, MMgt_TShared)

ShapeExtend_WireData::ShapeExtend_WireData(const TopoDS_Wire& theWire)
{
  Init(theWire);
}

void ShapeExtend_WireData::Init(const TopoDS_Wire& theWire, const Standard_Boolean, const Standard_Boolean)
{
  myEdges.clear();
  Add(theWire);
}

void ShapeExtend_WireData::Add(const TopoDS_Edge& theEdge)
{
  if (!theEdge.IsNull())
    myEdges.push_back(theEdge);
}

void ShapeExtend_WireData::Add(const TopoDS_Wire& theWire)
{
  if (theWire.IsNull())
    return;
  // The iterator applies the wire's orientation to its edges but keeps the stored order, so a
  // reversed wire gives flipped edges in an unflipped sequence.
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    if (anIt.Value().ShapeType() == TopAbs_EDGE)
      Add(TopoDS::Edge(anIt.Value()));
}

void ShapeExtend_WireData::Add(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return;
  switch (theShape.ShapeType())
  {
    case TopAbs_EDGE: Add(TopoDS::Edge(theShape)); return;
    case TopAbs_WIRE: Add(TopoDS::Wire(theShape)); return;
    default:
      // The explorer visits occurrences, not distinct edges: a box gives 24 entries, its 12 edges
      // twice each.
      for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
        Add(TopoDS::Edge(anExp.Current()));
  }
}

void ShapeExtend_WireData::Add(const Handle(ShapeExtend_WireData)& theOther)
{
  // A vector cannot insert a range of its own elements, since growing may move them during the
  // copy.
  if (theOther.IsNull() || theOther.get() == this)
    return;
  myEdges.insert(myEdges.end(), theOther->myEdges.begin(), theOther->myEdges.end());
}

const TopoDS_Edge& ShapeExtend_WireData::Edge(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbEdges())
    throw Standard_OutOfRange("ShapeExtend_WireData::Edge");
  // The reference points into the vector, so adding or removing edges can invalidate it.
  return myEdges[static_cast<std::size_t>(theNum - 1)];
}

void ShapeExtend_WireData::Set(const TopoDS_Edge& theEdge, const Standard_Integer theNum)
{
  if (theNum < 1 || theNum > NbEdges())
    throw Standard_OutOfRange("ShapeExtend_WireData::Set");
  myEdges[static_cast<std::size_t>(theNum - 1)] = theEdge;
}

void ShapeExtend_WireData::Remove(const Standard_Integer theNum)
{
  if (theNum < 1 || theNum > NbEdges())
    throw Standard_OutOfRange("ShapeExtend_WireData::Remove");
  // Later edges move down by one number, which matters to a loop that removes as it goes.
  myEdges.erase(myEdges.begin() + (theNum - 1));
}

Standard_Integer ShapeExtend_WireData::Index(const TopoDS_Edge& theEdge) const
{
  // A seam held twice answers with its lower number, whichever use is asked for.
  for (std::size_t i = 0; i < myEdges.size(); ++i)
    if (myEdges[i].IsSame(theEdge))
      return static_cast<Standard_Integer>(i) + 1;
  return 0;
}

void ShapeExtend_WireData::Reverse()
{
  std::reverse(myEdges.begin(), myEdges.end());
  // Flipping each edge keeps the chain head to tail: A, B, C becomes C, B, A, each run backwards.
  for (TopoDS_Edge& anEdge : myEdges)
    anEdge = TopoDS::Edge(anEdge.Reversed());
}

void ShapeExtend_WireData::Reverse(const TopoDS_Face& theFace)
{
  Reverse();
  if (theFace.IsNull())
    return;
  // A seam used twice: the use that ran forward (first curve) now runs
  // reversed (second curve) at the same place, so the curves change places.
  const TopoDS_Face  aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  const BRep_Builder aBuilder;
  for (std::size_t i = 0; i < myEdges.size(); ++i)
  {
    const TopoDS_Edge& anEdge    = myEdges[i];
    Standard_Boolean   isTwice   = Standard_False;
    Standard_Boolean   isFirstUse = Standard_True;
    // Only the earlier use of a pair goes on to the exchange, because a second exchange would undo
    // the first.
    for (std::size_t j = 0; j < myEdges.size(); ++j)
      if (j != i && myEdges[j].IsSame(anEdge) && myEdges[j].Orientation() != anEdge.Orientation())
      {
        isTwice    = Standard_True;
        isFirstUse = i < j;
        break;
      }
    if (!isTwice || !isFirstUse || !BRep_Tool::IsClosed(anEdge, aFace))
      continue;
    Standard_Real              aF = 0.0, aL = 0.0;
    // On a closed edge the orientation selects the curve, forward the first and reversed the
    // second; the face was set forward above so that its own orientation cannot affect this
    // choice.
    const TopoDS_Edge          aForward = TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD));
    const Handle(Geom2d_Curve) aC1 = BRep_Tool::CurveOnSurface(aForward, aFace, aF, aL);
    const Handle(Geom2d_Curve) aC2 =
      BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Oriented(TopAbs_REVERSED)), aFace, aF, aL);
    aBuilder.UpdateEdge(aForward, aC2, aC1, aFace, BRep_Tool::Tolerance(aForward));
  }
}

TopoDS_Wire ShapeExtend_WireData::Wire() const
{
  BRep_Builder aBuilder;
  TopoDS_Wire  aWire;
  aBuilder.MakeWire(aWire);
  for (const TopoDS_Edge& anEdge : myEdges)
    aBuilder.Add(aWire, anEdge);
  return aWire;
}
