/*
 * Names the two-dimensional array of 2D unit directions, over TCollection_Array2.
 */
#ifndef TColgp_Array2OfDir2d_HeaderFile
#define TColgp_Array2OfDir2d_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_Dir2d.hxx>
typedef TCollection_Array2<gp_Dir2d> TColgp_Array2OfDir2d;
#endif
