// Sets or limits the tolerances of the sub-shapes of a shape, in place (the
// change is seen by every shape that shares the sub-shapes).  The kinds are
// those of ShapeAnalysis_ShapeTolerance: vertices, edges or faces, any
// other kind (TopAbs_SHAPE) meaning all three.
//
// LimitTolerance(shape, tmin, tmax, kind) brings each tolerance into
// [tmin, tmax]: a tolerance below tmin is raised to it, then one above tmax
// lowered to it (so tmax wins when tmax < tmin).  A tmax of 0 or less
// leaves the tolerances above tmin as they are.  True when a tolerance
// changed.  SetTolerance(shape, tol, kind) gives every such sub-shape the
// tolerance tol.
//
// FixHierarchy(shape) raises tolerances so that each edge's covers those of
// the faces that hold it, and each vertex's those of the edges that hold it
// (its own tolerance included in each case, so nothing is lowered).  True
// when a tolerance changed.  Limiting all tolerances into one interval
// afterwards keeps that order.
#ifndef ShapeFix_ShapeTolerance_HeaderFile
#define ShapeFix_ShapeTolerance_HeaderFile

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

class ShapeFix_ShapeTolerance
{
public:
  DEFINE_STANDARD_ALLOC

  ShapeFix_ShapeTolerance() = default;

  Standard_EXPORT Standard_Boolean LimitTolerance(const TopoDS_Shape& theShape, const Standard_Real theTMin,
                                                  const Standard_Real    theTMax = 0.0,
                                                  const TopAbs_ShapeEnum theKind = TopAbs_SHAPE) const;
  Standard_EXPORT void SetTolerance(const TopoDS_Shape& theShape, const Standard_Real theTol,
                                    const TopAbs_ShapeEnum theKind = TopAbs_SHAPE) const;
  Standard_EXPORT Standard_Boolean FixHierarchy(const TopoDS_Shape& theShape) const;
};

#endif
