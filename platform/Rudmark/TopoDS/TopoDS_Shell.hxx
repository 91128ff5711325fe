// A shape of kind SHELL (or the null shape): the typed form of
// TopoDS_Shape that TopoDS::Shell gives and that the builders fill.
#ifndef TopoDS_Shell_HeaderFile
#define TopoDS_Shell_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_Shell : public TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Shell() {}
};

#endif
