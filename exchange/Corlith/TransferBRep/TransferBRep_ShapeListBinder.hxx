// A binder holding a list of shapes, in the order they were added; shapes
// are numbered 1..NbShapes and Shape(i) raises Standard_OutOfRange outside.
#ifndef TransferBRep_ShapeListBinder_HeaderFile
#define TransferBRep_ShapeListBinder_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Transfer_Binder.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(TransferBRep_ShapeListBinder, Transfer_Binder)

class TransferBRep_ShapeListBinder : public Transfer_Binder
{
public:
  TransferBRep_ShapeListBinder() = default;

  void             AddResult(const TopoDS_Shape& theShape) { myShapes.push_back(theShape); }
  Standard_Integer NbShapes() const noexcept { return static_cast<Standard_Integer>(myShapes.size()); }
  Standard_EXPORT const TopoDS_Shape& Shape(const Standard_Integer theNum) const;

  Standard_Boolean HasResult() const override { return !myShapes.empty(); }
  Standard_CString ResultTypeName() const override { return "list of TopoDS_Shape"; }

  DEFINE_STANDARD_RTTI(TransferBRep_ShapeListBinder)

private:
  std::vector<TopoDS_Shape> myShapes;
};

#endif
