/*
 * Names the two-dimensional array of 2D circles, a TCollection_Array2 instance.
 */
#ifndef TColgp_Array2OfCirc2d_HeaderFile
#define TColgp_Array2OfCirc2d_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_Circ2d.hxx>
typedef TCollection_Array2<gp_Circ2d> TColgp_Array2OfCirc2d;
#endif
