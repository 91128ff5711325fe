/*
 * Names a two-dimensional array of orientations, indexed by row and column.
 */
#ifndef TopTrans_Array2OfOrientation_HeaderFile
#define TopTrans_Array2OfOrientation_HeaderFile
#include <TCollection_Array2.hxx>
#include <TopAbs_Orientation.hxx>
typedef TCollection_Array2<TopAbs_Orientation> TopTrans_Array2OfOrientation;
#endif
