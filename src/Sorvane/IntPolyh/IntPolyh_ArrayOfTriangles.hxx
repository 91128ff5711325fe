#ifndef IntPolyh_ArrayOfTriangles_HeaderFile
#define IntPolyh_ArrayOfTriangles_HeaderFile
#include <IntPolyh_Array.hxx>
#include <IntPolyh_Triangle.hxx>
#endif
