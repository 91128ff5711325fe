// A shape of kind FACE (or the null shape): the typed form of
// TopoDS_Shape that TopoDS::Face gives and that the builders fill.
#ifndef TopoDS_Face_HeaderFile
#define TopoDS_Face_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_Face : public TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Face() {}
};

#endif
