/*
 * Converts between binders and shapes. Reading goes from a start to its binder through Find, then
 * to a shape according to the binder's type; writing wraps the shape in a new binder and binds it.
 */
#include <TransferBRep.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeListBinder.hxx>

TopoDS_Shape TransferBRep::ShapeResult(const Handle(Transfer_Binder)& theBinder)
{
  const Handle(TransferBRep_ShapeBinder) aShape = Handle(TransferBRep_ShapeBinder)::DownCast(theBinder);
  if (!aShape.IsNull())
    return aShape->Result();
  // A null binder fails both casts, so a start that is not bound ends with a null shape below.
  const Handle(TransferBRep_ShapeListBinder) aList = Handle(TransferBRep_ShapeListBinder)::DownCast(theBinder);
  if (aList.IsNull() || aList->NbShapes() == 0)
    return TopoDS_Shape();
  if (aList->NbShapes() == 1)
    return aList->Shape(1);
  // Reached with two shapes or more. The compound is built anew on each call, so two calls on the
  // same binder give compounds that are not the same shape, though their contents are.
  BRep_Builder    aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  for (Standard_Integer i = 1; i <= aList->NbShapes(); ++i)
    aBuilder.Add(aCompound, aList->Shape(i));
  return aCompound;
}

TopoDS_Shape TransferBRep::ShapeResult(const Handle(Transfer_TransientProcess)& theProcess,
                                       const Handle(Standard_Transient)&        theStart)
{
  return theProcess.IsNull() ? TopoDS_Shape() : ShapeResult(theProcess->Find(theStart));
}

void TransferBRep::SetShapeResult(const Handle(Transfer_TransientProcess)& theProcess,
                                  const Handle(Standard_Transient)&        theStart,
                                  const TopoDS_Shape&                      theShape)
{
  // Needs a process that is not null, unlike ShapeResult.
  theProcess->Bind(theStart, new TransferBRep_ShapeBinder(theShape));
}
