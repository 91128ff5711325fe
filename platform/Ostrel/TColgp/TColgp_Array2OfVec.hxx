/*
 * Names the two-dimensional array of 3D vectors, a TCollection_Array2 instance.
 */
#ifndef TColgp_Array2OfVec_HeaderFile
#define TColgp_Array2OfVec_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_Vec.hxx>
typedef TCollection_Array2<gp_Vec> TColgp_Array2OfVec;
#endif
