// A shape of kind SOLID (or the null shape): the typed form of
// TopoDS_Shape that TopoDS::Solid gives and that the builders fill.
#ifndef TopoDS_Solid_HeaderFile
#define TopoDS_Solid_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_Solid : public TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Solid() {}
};

#endif
