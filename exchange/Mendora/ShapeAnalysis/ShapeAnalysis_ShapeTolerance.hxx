// Tolerances of the sub-shapes of a shape.
//
// Tolerance(shape, mode, kind) looks at each distinct sub-shape (the shape
// itself included) of the kind: TopAbs_VERTEX, TopAbs_EDGE or TopAbs_FACE,
// any other kind (TopAbs_SHAPE) meaning all three.  A negative mode gives
// the smallest tolerance, 0 their average, a positive mode the largest.  A
// shape without such sub-shapes (or a null shape) gives 0.
#ifndef ShapeAnalysis_ShapeTolerance_HeaderFile
#define ShapeAnalysis_ShapeTolerance_HeaderFile

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

#include <functional>

class ShapeAnalysis_ShapeTolerance
{
public:
  DEFINE_STANDARD_ALLOC

  ShapeAnalysis_ShapeTolerance() = default;

  Standard_EXPORT Standard_Real Tolerance(const TopoDS_Shape& theShape, const Standard_Integer theMode,
                                          const TopAbs_ShapeEnum theKind = TopAbs_SHAPE) const;

  // Calls theVisit once for each distinct vertex, edge or face of theShape
  // of the kind (as for Tolerance), vertices first, then edges, then faces.
  Standard_EXPORT static void ForEachTolerant(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theKind,
                                              const std::function<void(const TopoDS_Shape&)>& theVisit);
};

#endif
