/*
 * Names the array type for mesh points, an instance of IntPolyh_Array.
 */
#ifndef IntPolyh_ArrayOfPoints_HeaderFile
#define IntPolyh_ArrayOfPoints_HeaderFile
#include <IntPolyh_Array.hxx>
#include <IntPolyh_Point.hxx>
typedef IntPolyh_Array<IntPolyh_Point> IntPolyh_ArrayOfPoints;
#endif
