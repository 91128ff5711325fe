/*
 * Finds the kind that a compound's contents share by a recursive walk folding the non-compound
 * shapes into one running kind.
 */
#include <ShapeExtend_Explorer.hxx>

#include <TopoDS_Iterator.hxx>

namespace
{
// Folds the kinds found in theShape into theKind: TopAbs_SHAPE while none
// was found, TopAbs_COMPOUND once two differ.
void collectKind(const TopoDS_Shape& theShape, TopAbs_ShapeEnum& theKind)
{
  // A mixed result is final, so the walk stops there at each depth. For a face beside a nested
  // compound of a face and an edge, the kind goes SHAPE, FACE, FACE, COMPOUND.
  for (TopoDS_Iterator anIt(theShape); anIt.More() && theKind != TopAbs_COMPOUND; anIt.Next())
  {
    const TopoDS_Shape& aSub = anIt.Value();
    if (aSub.IsNull())
      continue;
    if (aSub.ShapeType() == TopAbs_COMPOUND)
    {
      collectKind(aSub, theKind);
      continue;
    }
    if (theKind == TopAbs_SHAPE)
      theKind = aSub.ShapeType();
    else if (theKind != aSub.ShapeType())
      theKind = TopAbs_COMPOUND;
  }
}
} // namespace

TopAbs_ShapeEnum ShapeExtend_Explorer::ShapeType(const TopoDS_Shape& theShape, const Standard_Boolean theCompound) const
{
  if (theShape.IsNull())
    return TopAbs_SHAPE;
  if (theShape.ShapeType() != TopAbs_COMPOUND || !theCompound)
    return theShape.ShapeType();
  TopAbs_ShapeEnum aKind = TopAbs_SHAPE;
  collectKind(theShape, aKind);
  return aKind;
}
