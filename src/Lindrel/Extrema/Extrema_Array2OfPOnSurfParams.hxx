/*
 * Names a two-index grid of Extrema_POnSurfParams; being a typedef, it adds no distinct type.
 */
#ifndef Extrema_Array2OfPOnSurfParams_HeaderFile
#define Extrema_Array2OfPOnSurfParams_HeaderFile
#include <TCollection_Array2.hxx>
#include <Extrema_POnSurfParams.hxx>
typedef TCollection_Array2<Extrema_POnSurfParams> Extrema_Array2OfPOnSurfParams;
#endif
