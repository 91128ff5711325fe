/*
 * Names the array type that stores gp_GTrsf2d transformations by value.
 */
#ifndef Approx_Array1OfGTrsf2d_HeaderFile
#define Approx_Array1OfGTrsf2d_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_GTrsf2d.hxx>
typedef TCollection_Array1<gp_GTrsf2d> Approx_Array1OfGTrsf2d;
#endif
