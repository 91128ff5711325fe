// A binder holding one shape as result (a null shape: no result).
#ifndef TransferBRep_ShapeBinder_HeaderFile
#define TransferBRep_ShapeBinder_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Transfer_Binder.hxx>

DEFINE_STANDARD_HANDLE(TransferBRep_ShapeBinder, Transfer_Binder)

class TransferBRep_ShapeBinder : public Transfer_Binder
{
public:
  // Starts with a null shape, so HasResult is false until SetResult gives a shape.
  TransferBRep_ShapeBinder() = default;
  explicit TransferBRep_ShapeBinder(const TopoDS_Shape& theShape) : myShape(theShape) {}

  void                SetResult(const TopoDS_Shape& theShape) { myShape = theShape; }
  // Refers to the member itself, so a later SetResult changes what the caller sees.
  const TopoDS_Shape& Result() const noexcept { return myShape; }

  Standard_Boolean HasResult() const override { return !myShape.IsNull(); }
  // The name is fixed, even without a result, whereas Transfer_SimpleBinderOfTransient gives
  // "(null)" in that case.
  Standard_CString ResultTypeName() const override { return "TopoDS_Shape"; }

  DEFINE_STANDARD_RTTI(TransferBRep_ShapeBinder)

private:
  TopoDS_Shape myShape;
};

#endif
