/*
 * Names the two-dimensional array of plain coordinate pairs, over TCollection_Array2.
 */
#ifndef TColgp_Array2OfXY_HeaderFile
#define TColgp_Array2OfXY_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_XY.hxx>
typedef TCollection_Array2<gp_XY> TColgp_Array2OfXY;
#endif
