// A finder around a shape.  Two mappers equate when their shapes are the
// same shape (same TShape and location) with the same orientation, so a new
// mapper made on a shape finds the binding made through an earlier one.
#ifndef TransferBRep_ShapeMapper_HeaderFile
#define TransferBRep_ShapeMapper_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Transfer_Finder.hxx>

DEFINE_STANDARD_HANDLE(TransferBRep_ShapeMapper, Transfer_Finder)

class TransferBRep_ShapeMapper : public Transfer_Finder
{
public:
  explicit TransferBRep_ShapeMapper(const TopoDS_Shape& theShape) : myShape(theShape) {}

  const TopoDS_Shape& Value() const noexcept { return myShape; }

  Standard_EXPORT std::size_t      GetHashCode() const override;
  Standard_EXPORT Standard_Boolean Equates(const Handle(Transfer_Finder)& theOther) const override;
  Standard_CString                 ValueTypeName() const override { return "TopoDS_Shape"; }

  DEFINE_STANDARD_RTTI(TransferBRep_ShapeMapper)

private:
  TopoDS_Shape myShape;
};

#endif
