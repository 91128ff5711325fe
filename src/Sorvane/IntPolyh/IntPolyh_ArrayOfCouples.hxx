/*
 * Names the array type for couples of triangles, an instance of IntPolyh_Array.
 */
#ifndef IntPolyh_ArrayOfCouples_HeaderFile
#define IntPolyh_ArrayOfCouples_HeaderFile
#include <IntPolyh_Array.hxx>
#include <IntPolyh_Couple.hxx>
typedef IntPolyh_Array<IntPolyh_Couple> IntPolyh_ArrayOfCouples;
#endif
