/*
 * Names the array type for start points, an instance of IntPolyh_Array.
 */
#ifndef IntPolyh_ArrayOfStartPoints_HeaderFile
#define IntPolyh_ArrayOfStartPoints_HeaderFile
#include <IntPolyh_Array.hxx>
#include <IntPolyh_StartPoint.hxx>
typedef IntPolyh_Array<IntPolyh_StartPoint> IntPolyh_ArrayOfStartPoints;
#endif
