// A shape of kind EDGE (or the null shape): the typed form of
// TopoDS_Shape that TopoDS::Edge gives and that the builders fill.
#ifndef TopoDS_Edge_HeaderFile
#define TopoDS_Edge_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_Edge : public TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Edge() {}
};

#endif
