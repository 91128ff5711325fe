/*
 * Names the one-dimensional array of 3D unit directions, over TCollection_Array1.
 */
#ifndef TColgp_Array1OfDir_HeaderFile
#define TColgp_Array1OfDir_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Dir.hxx>
typedef TCollection_Array1<gp_Dir> TColgp_Array1OfDir;
#endif
