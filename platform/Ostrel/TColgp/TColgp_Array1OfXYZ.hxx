/*
 * Names the one-dimensional array of plain coordinate triples, over TCollection_Array1.
 */
#ifndef TColgp_Array1OfXYZ_HeaderFile
#define TColgp_Array1OfXYZ_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_XYZ.hxx>
typedef TCollection_Array1<gp_XYZ> TColgp_Array1OfXYZ;
#endif
