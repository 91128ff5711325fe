/*
 * Changes tolerances by writing into the TShape behind each vertex, edge or face, so no shape is
 * rebuilt. The methods differ in how they reach the sub-shapes and in the rule, a function from
 * old tolerance to new, that they hand to retolerance. LimitTolerance and SetTolerance leave the
 * walk to ForEachTolerant, while FixHierarchy goes from holders to what they hold, in two passes
 * whose order matters.
 */
#include <ShapeFix_ShapeTolerance.hxx>

#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace
{
// Gives theSub (a vertex, an edge or a face) the tolerance that theNew
// makes of its present one; true when it changed.
template <class Rule>
Standard_Boolean retolerance(const TopoDS_Shape& theSub, Rule theNew)
{
  const char* const aWho = "ShapeFix_ShapeTolerance";
  // Generic because the three TShape classes are distinct types; the comparison is exact, so the
  // smallest difference counts as a change.
  auto apply = [&](auto* theT) {
    const Standard_Real anOld = theT->Tolerance();
    const Standard_Real aNew  = theNew(anOld);
    theT->Tolerance(aNew);
    return aNew != anOld;
  };
  switch (theSub.ShapeType())
  {
    case TopAbs_VERTEX: return apply(BRep_Tool::TShapeOf<BRep_TVertex>(theSub, TopAbs_VERTEX, aWho));
    case TopAbs_EDGE: return apply(BRep_Tool::TShapeOf<BRep_TEdge>(theSub, TopAbs_EDGE, aWho));
    // Any kind but vertex or edge lands here and is taken as a face, so callers must pass no other
    // kind.
    default: return apply(BRep_Tool::TShapeOf<BRep_TFace>(theSub, TopAbs_FACE, aWho));
  }
}
} // namespace

Standard_Boolean ShapeFix_ShapeTolerance::LimitTolerance(const TopoDS_Shape& theShape, const Standard_Real theTMin,
                                                         const Standard_Real    theTMax,
                                                         const TopAbs_ShapeEnum theKind) const
{
  Standard_Boolean aChanged = Standard_False;
  ShapeAnalysis_ShapeTolerance::ForEachTolerant(theShape, theKind, [&](const TopoDS_Shape& theSub) {
    // The |= evaluates its right side even once aChanged is true; a short-circuiting || would skip
    // the remaining sub-shapes.
    aChanged |= retolerance(theSub, [&](Standard_Real theTol) {
      if (theTol < theTMin)
        theTol = theTMin;
      if (theTMax > 0.0 && theTol > theTMax)
        theTol = theTMax;
      return theTol;
    });
  });
  return aChanged;
}

void ShapeFix_ShapeTolerance::SetTolerance(const TopoDS_Shape& theShape, const Standard_Real theTol,
                                           const TopAbs_ShapeEnum theKind) const
{
  ShapeAnalysis_ShapeTolerance::ForEachTolerant(theShape, theKind, [&](const TopoDS_Shape& theSub) {
    retolerance(theSub, [&](Standard_Real) { return theTol; });
  });
}

Standard_Boolean ShapeFix_ShapeTolerance::FixHierarchy(const TopoDS_Shape& theShape) const
{
  if (theShape.IsNull())
    return Standard_False;
  Standard_Boolean aChanged = Standard_False;
  // Each theSub of each theHolder raised to the holder's tolerance.
  const auto raiseWithin = [&](const TopAbs_ShapeEnum theHolder, const TopAbs_ShapeEnum theSub,
                               const auto& theToleranceOf) {
    // The map lists a shared holder once. The explorer may still meet a sub-shape twice, which is
    // harmless, since a second max with the same aTol changes nothing.
    TopTools_IndexedMapOfShape aHolders;
    TopExp::MapShapes(theShape, theHolder, aHolders);
    for (Standard_Integer i = 1; i <= aHolders.Extent(); ++i)
    {
      const Standard_Real aTol = theToleranceOf(aHolders(i));
      for (TopExp_Explorer aSub(aHolders(i), theSub); aSub.More(); aSub.Next())
        aChanged |= retolerance(aSub.Current(), [aTol](const Standard_Real theTol) { return std::max(theTol, aTol); });
    }
  };
  // Faces first, so that the edges raised for them pass it on to their
  // vertices.
  raiseWithin(TopAbs_FACE, TopAbs_EDGE, [](const TopoDS_Shape& theF) { return BRep_Tool::Tolerance(TopoDS::Face(theF)); });
  // With face 0.01, edge 0.001 and vertex 0.0001, the edge is already 0.01 here, so the vertex
  // becomes 0.01; run first, this pass would leave it at 0.001.
  raiseWithin(TopAbs_EDGE, TopAbs_VERTEX, [](const TopoDS_Shape& theE) { return BRep_Tool::Tolerance(TopoDS::Edge(theE)); });
  return aChanged;
}
