/*
 * Names the one-dimensional array of 3D points, a TCollection_Array1 instance.
 */
#ifndef TColgp_Array1OfPnt_HeaderFile
#define TColgp_Array1OfPnt_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Pnt.hxx>
typedef TCollection_Array1<gp_Pnt> TColgp_Array1OfPnt;
#endif
