/*
 * Names the one-dimensional array of plain coordinate pairs, over TCollection_Array1.
 */
#ifndef TColgp_Array1OfXY_HeaderFile
#define TColgp_Array1OfXY_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_XY.hxx>
typedef TCollection_Array1<gp_XY> TColgp_Array1OfXY;
#endif
