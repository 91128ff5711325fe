// The shared part of a solid: shells (and internal edges or vertices).
#ifndef TopoDS_TSolid_HeaderFile
#define TopoDS_TSolid_HeaderFile

#include <TopoDS_Shape.hxx>

DEFINE_STANDARD_HANDLE(TopoDS_TSolid, TopoDS_TShape)

class TopoDS_TSolid : public TopoDS_TShape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_TSolid() {}
  Standard_EXPORT TopAbs_ShapeEnum      ShapeType() const override;
  Standard_EXPORT Handle(TopoDS_TShape) EmptyCopy() const override;

  DEFINE_STANDARD_RTTI(TopoDS_TSolid)
};

#endif
