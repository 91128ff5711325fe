/*
 * Names the one-dimensional array of 2D circles, a TCollection_Array1 instance.
 */
#ifndef TColgp_Array1OfCirc2d_HeaderFile
#define TColgp_Array1OfCirc2d_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Circ2d.hxx>
typedef TCollection_Array1<gp_Circ2d> TColgp_Array1OfCirc2d;
#endif
