/*
 * Names the TCollection_Array1 instance that holds qualifiers under one index range.
 */
#ifndef GccEnt_Array1OfPosition_HeaderFile
#define GccEnt_Array1OfPosition_HeaderFile
#include <GccEnt_Position.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<GccEnt_Position> GccEnt_Array1OfPosition;
#endif
