/*
 * Defines construction and destruction where TopoDS_Shape is complete, as the sub-shape vector
 * needs.
 */
#include <TopoDS_Shape.hxx>

IMPLEMENT_STANDARD_RTTI(TopoDS_TShape, MMgt_TShared)

TopoDS_TShape::TopoDS_TShape() : myFlags(FreeBit | ModifiedBit | OrientableBit) {}

TopoDS_TShape::~TopoDS_TShape() = default;
