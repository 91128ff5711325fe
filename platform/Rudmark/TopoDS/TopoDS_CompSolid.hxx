// A shape of kind COMPSOLID (or the null shape): the typed form of
// TopoDS_Shape that TopoDS::CompSolid gives and that the builders fill.
#ifndef TopoDS_CompSolid_HeaderFile
#define TopoDS_CompSolid_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_CompSolid : public TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_CompSolid() {}
};

#endif
