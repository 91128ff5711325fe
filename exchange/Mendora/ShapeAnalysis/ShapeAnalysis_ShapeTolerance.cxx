/*
 * Gathers the smallest, largest and summed tolerance in one walk over the vertices, edges and
 * faces of a shape, then lets the mode pick the figure to return. The walk is the public
 * ForEachTolerant, so other callers can visit the same sub-shapes.
 */
#include <ShapeAnalysis_ShapeTolerance.hxx>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>

void ShapeAnalysis_ShapeTolerance::ForEachTolerant(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theKind,
                                                   const std::function<void(const TopoDS_Shape&)>& theVisit)
{
  if (theShape.IsNull())
    return;
  const TopAbs_ShapeEnum aKinds[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};
  const Standard_Boolean anAll = theKind != TopAbs_VERTEX && theKind != TopAbs_EDGE && theKind != TopAbs_FACE;
  for (const TopAbs_ShapeEnum aKind : aKinds)
  {
    if (!anAll && aKind != theKind)
      continue;
    // The map compares shapes without their orientation, so an edge shared by two faces, forward
    // in one and reversed in the other, is visited once and weighs once in the average.
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, aKind, aMap);
    for (Standard_Integer i = 1; i <= aMap.Extent(); ++i)
      theVisit(aMap(i));
  }
}

Standard_Real ShapeAnalysis_ShapeTolerance::Tolerance(const TopoDS_Shape& theShape, const Standard_Integer theMode,
                                                      const TopAbs_ShapeEnum theKind) const
{
  Standard_Real    aMin = 0.0, aMax = 0.0, aSum = 0.0;
  Standard_Integer aNb  = 0;
  ForEachTolerant(theShape, theKind, [&](const TopoDS_Shape& theSub) {
    Standard_Real aTol = 0.0;
    switch (theSub.ShapeType())
    {
      case TopAbs_VERTEX: aTol = BRep_Tool::Tolerance(TopoDS::Vertex(theSub)); break;
      case TopAbs_EDGE: aTol = BRep_Tool::Tolerance(TopoDS::Edge(theSub)); break;
      default: aTol = BRep_Tool::Tolerance(TopoDS::Face(theSub)); break;
    }
    // The first tolerance seeds both extremes; otherwise the initial 0 would win the minimum.
    aMin = aNb == 0 ? aTol : std::min(aMin, aTol);
    aMax = aNb == 0 ? aTol : std::max(aMax, aTol);
    aSum += aTol;
    ++aNb;
  });
  if (aNb == 0)
    return 0.0;
  if (theMode < 0)
    return aMin;
  if (theMode == 0)
    return aSum / aNb;
  return aMax;
}
