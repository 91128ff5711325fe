// The shared part of a compound solid: solids.
#ifndef TopoDS_TCompSolid_HeaderFile
#define TopoDS_TCompSolid_HeaderFile

#include <TopoDS_Shape.hxx>

DEFINE_STANDARD_HANDLE(TopoDS_TCompSolid, TopoDS_TShape)

class TopoDS_TCompSolid : public TopoDS_TShape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_TCompSolid() {}
  // TopoDS_Builder::Add reads this kind to decide which children fit.
  Standard_EXPORT TopAbs_ShapeEnum      ShapeType() const override;
  // The flags of this object are not carried over to the new one.
  Standard_EXPORT Handle(TopoDS_TShape) EmptyCopy() const override;

  DEFINE_STANDARD_RTTI(TopoDS_TCompSolid)
};

#endif
