// The shared part of a face: its sub-shapes are its wires (and isolated vertices); the surface is given by the boundary-representation face (BRep_TFace).
#ifndef TopoDS_TFace_HeaderFile
#define TopoDS_TFace_HeaderFile

#include <TopoDS_Shape.hxx>

DEFINE_STANDARD_HANDLE(TopoDS_TFace, TopoDS_TShape)

class TopoDS_TFace : public TopoDS_TShape
{
public:
  Standard_EXPORT TopAbs_ShapeEnum ShapeType() const override;

  DEFINE_STANDARD_RTTI(TopoDS_TFace)

protected:
  TopoDS_TFace() {}
};

#endif
