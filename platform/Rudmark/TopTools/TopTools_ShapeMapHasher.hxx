// Hasher of shapes for the maps: shapes are equal when they are the same
// (TopoDS_Shape::IsSame: the same TShape and location, orientation ignored).
#ifndef TopTools_ShapeMapHasher_HeaderFile
#define TopTools_ShapeMapHasher_HeaderFile

#include <TopoDS_Shape.hxx>

struct TopTools_ShapeMapHasher
{
  static Standard_Integer HashCode(const TopoDS_Shape& theS, const Standard_Integer theUpper)
  {
    return theS.HashCode(theUpper);
  }
  static Standard_Boolean IsEqual(const TopoDS_Shape& theS1, const TopoDS_Shape& theS2)
  {
    return theS1.IsSame(theS2);
  }
};

#endif
