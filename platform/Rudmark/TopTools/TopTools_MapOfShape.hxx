// A set of shapes; Add tells whether the shape was new.
// Shapes compare as TopoDS_Shape::IsSame does (TopTools_ShapeMapHasher).
#ifndef TopTools_MapOfShape_HeaderFile
#define TopTools_MapOfShape_HeaderFile

#include <NCollection_Map.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> TopTools_MapOfShape;

#endif
