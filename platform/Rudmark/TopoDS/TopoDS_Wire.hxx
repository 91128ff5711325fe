// A shape of kind WIRE (or the null shape): the typed form of
// TopoDS_Shape that TopoDS::Wire gives and that the builders fill.
#ifndef TopoDS_Wire_HeaderFile
#define TopoDS_Wire_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_Wire : public TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Wire() {}
};

#endif
