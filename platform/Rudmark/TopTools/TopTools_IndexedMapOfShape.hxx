// Shapes numbered 1..Extent() in the order of their first addition; a shape used forward and reversed has one position.
// Shapes compare as TopoDS_Shape::IsSame does (TopTools_ShapeMapHasher).
#ifndef TopTools_IndexedMapOfShape_HeaderFile
#define TopTools_IndexedMapOfShape_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_IndexedMap<TopoDS_Shape, TopTools_ShapeMapHasher> TopTools_IndexedMapOfShape;

#endif
