/*
 * Names the two-dimensional array of 3D unit directions, over TCollection_Array2.
 */
#ifndef TColgp_Array2OfDir_HeaderFile
#define TColgp_Array2OfDir_HeaderFile
#include <TCollection_Array2.hxx>
#include <gp_Dir.hxx>
typedef TCollection_Array2<gp_Dir> TColgp_Array2OfDir;
#endif
