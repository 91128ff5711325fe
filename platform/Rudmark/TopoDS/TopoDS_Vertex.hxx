// A shape of kind VERTEX (or the null shape): the typed form of
// TopoDS_Shape that TopoDS::Vertex gives and that the builders fill.
#ifndef TopoDS_Vertex_HeaderFile
#define TopoDS_Vertex_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_Vertex : public TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Vertex() {}
};

#endif
