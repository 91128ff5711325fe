/*
 * Names the two-dimensional array of 2D points, a TCollection_Array2 instance.
 */
#ifndef TColgp_Array2OfPnt2d_HeaderFile
#define TColgp_Array2OfPnt2d_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_Pnt2d.hxx>
typedef TCollection_Array2<gp_Pnt2d> TColgp_Array2OfPnt2d;
#endif
