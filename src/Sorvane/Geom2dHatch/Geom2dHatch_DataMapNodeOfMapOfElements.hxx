#ifndef Geom2dHatch_DataMapNodeOfMapOfElements_HeaderFile
#define Geom2dHatch_DataMapNodeOfMapOfElements_HeaderFile
// Declared with its map.
#include <Geom2dHatch_MapOfElements.hxx>
#endif
