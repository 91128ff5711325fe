// The shared part of a wire: edges (and isolated vertices).
#ifndef TopoDS_TWire_HeaderFile
#define TopoDS_TWire_HeaderFile

#include <TopoDS_Shape.hxx>

DEFINE_STANDARD_HANDLE(TopoDS_TWire, TopoDS_TShape)

class TopoDS_TWire : public TopoDS_TShape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_TWire() {}
  Standard_EXPORT TopAbs_ShapeEnum      ShapeType() const override;
  Standard_EXPORT Handle(TopoDS_TShape) EmptyCopy() const override;

  DEFINE_STANDARD_RTTI(TopoDS_TWire)
};

#endif
