#ifndef Geom2dHatch_DataMapIteratorOfHatchings_HeaderFile
#define Geom2dHatch_DataMapIteratorOfHatchings_HeaderFile
// Declared with its map.
#include <Geom2dHatch_Hatchings.hxx>
#endif
