// Kinds of shapes with compounds looked into.
//
// ShapeType(shape, compound): the kind of the shape; with compound true, a
// compound answers the kind shared by all the shapes it holds at any depth
// of nested compounds.  Decisions where the answer is not obvious:
//   - a null shape gives TopAbs_SHAPE (any kind);
//   - a compound holding nothing (or only empty compounds) gives
//     TopAbs_SHAPE, so that callers that drop results of no kind drop it;
//   - a compound holding shapes of different kinds gives TopAbs_COMPOUND.
// With compound false a compound answers TopAbs_COMPOUND.
#ifndef ShapeExtend_Explorer_HeaderFile
#define ShapeExtend_Explorer_HeaderFile

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

class ShapeExtend_Explorer
{
public:
  DEFINE_STANDARD_ALLOC

  ShapeExtend_Explorer() = default;

  Standard_EXPORT TopAbs_ShapeEnum ShapeType(const TopoDS_Shape& theShape, const Standard_Boolean theCompound) const;
};

#endif
