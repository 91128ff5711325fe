/*
 * Names the two-dimensional array of 3D points, a TCollection_Array2 instance.
 */
#ifndef TColgp_Array2OfPnt_HeaderFile
#define TColgp_Array2OfPnt_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_Pnt.hxx>
typedef TCollection_Array2<gp_Pnt> TColgp_Array2OfPnt;
#endif
