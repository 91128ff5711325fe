// The shared part of a compound: shapes of any kind.
#ifndef TopoDS_TCompound_HeaderFile
#define TopoDS_TCompound_HeaderFile

#include <TopoDS_Shape.hxx>

DEFINE_STANDARD_HANDLE(TopoDS_TCompound, TopoDS_TShape)

class TopoDS_TCompound : public TopoDS_TShape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_TCompound() {}
  Standard_EXPORT TopAbs_ShapeEnum      ShapeType() const override;
  Standard_EXPORT Handle(TopoDS_TShape) EmptyCopy() const override;

  DEFINE_STANDARD_RTTI(TopoDS_TCompound)
};

#endif
