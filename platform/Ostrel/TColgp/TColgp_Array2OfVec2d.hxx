/*
 * Names the two-dimensional array of 2D vectors, a TCollection_Array2 instance.
 */
#ifndef TColgp_Array2OfVec2d_HeaderFile
#define TColgp_Array2OfVec2d_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_Vec2d.hxx>
typedef TCollection_Array2<gp_Vec2d> TColgp_Array2OfVec2d;
#endif
