/*
 * Names the one-dimensional array of 2D lines, a TCollection_Array1 instance.
 */
#ifndef TColgp_Array1OfLin2d_HeaderFile
#define TColgp_Array1OfLin2d_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Lin2d.hxx>
typedef TCollection_Array1<gp_Lin2d> TColgp_Array1OfLin2d;
#endif
