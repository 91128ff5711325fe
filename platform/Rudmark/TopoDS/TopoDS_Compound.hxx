// A shape of kind COMPOUND (or the null shape): the typed form of
// TopoDS_Shape that TopoDS::Compound gives and that the builders fill.
#ifndef TopoDS_Compound_HeaderFile
#define TopoDS_Compound_HeaderFile

#include <TopoDS_Shape.hxx>

class TopoDS_Compound : public TopoDS_Shape
{
public:
  DEFINE_STANDARD_ALLOC

  TopoDS_Compound() {}
};

#endif
