/*
 * Gives checked access to the shapes of the list by number.
 */
#include <TransferBRep_ShapeListBinder.hxx>

#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(TransferBRep_ShapeListBinder, Transfer_Binder)

const TopoDS_Shape& TransferBRep_ShapeListBinder::Shape(const Standard_Integer theNum) const
{
  // With three shapes, number 3 reads index 2, while 0 and 4 throw; an empty list refuses every
  // number.
  if (theNum < 1 || theNum > NbShapes())
    throw Standard_OutOfRange("TransferBRep_ShapeListBinder::Shape");
  return myShapes[static_cast<std::size_t>(theNum - 1)];
}
