// The shared part of a shell: faces.
#ifndef TopoDS_TShell_HeaderFile
#define TopoDS_TShell_HeaderFile

#include <TopoDS_Shape.hxx>

DEFINE_STANDARD_HANDLE(TopoDS_TShell, TopoDS_TShape)

class TopoDS_TShell : public TopoDS_TShape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_TShell() {}
  // TopoDS::Shell compares this kind before it casts a shape.
  Standard_EXPORT TopAbs_ShapeEnum      ShapeType() const override;
  // The faces and flags of this shell stay behind.
  Standard_EXPORT Handle(TopoDS_TShape) EmptyCopy() const override;

  DEFINE_STANDARD_RTTI(TopoDS_TShell)
};

#endif
