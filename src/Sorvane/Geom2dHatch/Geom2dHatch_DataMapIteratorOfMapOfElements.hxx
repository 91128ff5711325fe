#ifndef Geom2dHatch_DataMapIteratorOfMapOfElements_HeaderFile
#define Geom2dHatch_DataMapIteratorOfMapOfElements_HeaderFile
// Declared with its map.
#include <Geom2dHatch_MapOfElements.hxx>
#endif
