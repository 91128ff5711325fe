/*
 * Names the one-dimensional array of 2D vectors, a TCollection_Array1 instance.
 */
#ifndef TColgp_Array1OfVec2d_HeaderFile
#define TColgp_Array1OfVec2d_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Vec2d.hxx>
typedef TCollection_Array1<gp_Vec2d> TColgp_Array1OfVec2d;
#endif
