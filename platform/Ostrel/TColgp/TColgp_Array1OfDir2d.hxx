/*
 * Names the one-dimensional array of 2D unit directions, over TCollection_Array1.
 */
#ifndef TColgp_Array1OfDir2d_HeaderFile
#define TColgp_Array1OfDir2d_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Dir2d.hxx>
typedef TCollection_Array1<gp_Dir2d> TColgp_Array1OfDir2d;
#endif
