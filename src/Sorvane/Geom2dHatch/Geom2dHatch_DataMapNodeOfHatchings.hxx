#ifndef Geom2dHatch_DataMapNodeOfHatchings_HeaderFile
#define Geom2dHatch_DataMapNodeOfHatchings_HeaderFile
// Declared with its map.
#include <Geom2dHatch_Hatchings.hxx>
#endif
