/*
 * Changes the tolerances stored in the vertices, edges and faces of a shape, in place.
 * LimitTolerance and SetTolerance visit the sub-shapes through ForEachTolerant and hand a rule to
 * retolerance, which applies it to the stored data. FixHierarchy instead raises tolerances so that
 * an edge is at least as loose as its faces and a vertex at least as loose as its edges. The data
 * is shared, so other shapes holding the same sub-shapes see the change.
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
#include <TopoDS_Iterator.hxx>

#include <algorithm>

namespace
{
// Gives theSub (a vertex, an edge or a face) the tolerance that theNew
// makes of its present one; true when it changed.
template <class Rule>
Standard_Boolean retolerance(const TopoDS_Shape& theSub, Rule theNew)
{
  const char* const aWho = "ShapeFix_ShapeTolerance";
  // Generic so that one body serves the three stored types, which have no common tolerance
  // interface here.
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
    aChanged |= retolerance(theSub, [&](Standard_Real theTol) {
      // The lower limit is applied first, so the upper one wins when they conflict. An upper limit
      // of zero or less means none. With limits 0.001 and 0.1, a tolerance of 0.5 becomes 0.1.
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
    // The present tolerance is ignored, so this may lower one as well as raise it.
    retolerance(theSub, [&](Standard_Real) { return theTol; });
  });
}

Standard_Boolean ShapeFix_ShapeTolerance::FixHierarchy(const TopoDS_Shape& theShape) const
{
  if (theShape.IsNull())
    return Standard_False;
  const char* const aWho     = "ShapeFix_ShapeTolerance";
  Standard_Boolean  aChanged = Standard_False;
  // Faces first, so that the edges raised for them pass it on to their
  // vertices.
  TopTools_IndexedMapOfShape aFaces;
  // The map holds a shared face once, so it is not treated again for each of its uses.
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  for (Standard_Integer i = 1; i <= aFaces.Extent(); ++i)
  {
    const Standard_Real aTol = BRep_Tool::TShapeOf<BRep_TFace>(aFaces(i), TopAbs_FACE, aWho)->Tolerance();
    for (TopExp_Explorer anE(aFaces(i), TopAbs_EDGE); anE.More(); anE.Next())
    {
      BRep_TEdge* aT = BRep_Tool::TShapeOf<BRep_TEdge>(anE.Current(), TopAbs_EDGE, aWho);
      if (aT->Tolerance() < aTol)
      {
        aT->Tolerance(aTol);
        aChanged = Standard_True;
      }
    }
  }
  // The edges are taken from the whole shape, so those without a face also pass their tolerance
  // on.
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  for (Standard_Integer i = 1; i <= anEdges.Extent(); ++i)
  {
    const Standard_Real aTol = BRep_Tool::TShapeOf<BRep_TEdge>(anEdges(i), TopAbs_EDGE, aWho)->Tolerance();
    // Orientation and location are not composed, since the tolerance belongs to the shared vertex
    // data.
    for (TopoDS_Iterator aV(anEdges(i), Standard_False, Standard_False); aV.More(); aV.Next())
    {
      if (aV.Value().ShapeType() != TopAbs_VERTEX)
        continue;
      BRep_TVertex* aT = BRep_Tool::TShapeOf<BRep_TVertex>(aV.Value(), TopAbs_VERTEX, aWho);
      if (aT->Tolerance() < aTol)
      {
        aT->Tolerance(aTol);
        aChanged = Standard_True;
      }
    }
  }
  return aChanged;
}
