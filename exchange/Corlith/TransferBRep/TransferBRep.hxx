// Shapes as transfer results.  ShapeResult gives the shape bound to a start:
// the result of a shape binder, or, for a list binder, a compound of its
// shapes (the only shape when there is one); a null shape when the start has
// no shape result.  SetShapeResult binds a new shape binder to the start.
#ifndef TransferBRep_HeaderFile
#define TransferBRep_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Transfer_TransientProcess.hxx>

class TransferBRep
{
public:
  Standard_EXPORT static TopoDS_Shape ShapeResult(const Handle(Transfer_Binder)& theBinder);
  Standard_EXPORT static TopoDS_Shape ShapeResult(const Handle(Transfer_TransientProcess)& theProcess,
                                                  const Handle(Standard_Transient)&        theStart);
  Standard_EXPORT static void SetShapeResult(const Handle(Transfer_TransientProcess)& theProcess,
                                             const Handle(Standard_Transient)&        theStart,
                                             const TopoDS_Shape&                      theShape);
};

#endif
