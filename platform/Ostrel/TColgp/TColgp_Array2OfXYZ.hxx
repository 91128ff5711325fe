/*
 * Names the two-dimensional array of plain coordinate triples, over TCollection_Array2.
 */
#ifndef TColgp_Array2OfXYZ_HeaderFile
#define TColgp_Array2OfXYZ_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_XYZ.hxx>
typedef TCollection_Array2<gp_XYZ> TColgp_Array2OfXYZ;
#endif
