/*
 * Names the two-dimensional array of 2D lines, a TCollection_Array2 instance.
 */
#ifndef TColgp_Array2OfLin2d_HeaderFile
#define TColgp_Array2OfLin2d_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_Lin2d.hxx>
typedef TCollection_Array2<gp_Lin2d> TColgp_Array2OfLin2d;
#endif
