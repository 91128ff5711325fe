/*
 * Names the one-dimensional array of 2D points, a TCollection_Array1 instance.
 */
#ifndef TColgp_Array1OfPnt2d_HeaderFile
#define TColgp_Array1OfPnt2d_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Pnt2d.hxx>
typedef TCollection_Array1<gp_Pnt2d> TColgp_Array1OfPnt2d;
#endif
