/*
 * Names the one-dimensional array of 3D vectors, a TCollection_Array1 instance.
 */
#ifndef TColgp_Array1OfVec_HeaderFile
#define TColgp_Array1OfVec_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Vec.hxx>
typedef TCollection_Array1<gp_Vec> TColgp_Array1OfVec;
#endif
