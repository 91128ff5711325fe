// A list of shapes (values, sharing their TShapes).
#ifndef TopTools_ListOfShape_HeaderFile
#define TopTools_ListOfShape_HeaderFile

#include <NCollection_List.hxx>
#include <TopoDS_Shape.hxx>

typedef NCollection_List<TopoDS_Shape> TopTools_ListOfShape;

#endif
