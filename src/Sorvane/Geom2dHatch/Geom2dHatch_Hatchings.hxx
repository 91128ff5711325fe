/*
 * Declares the map that finds a hatching by its integer key, along with its node and iterator
 * types.
 */
#ifndef Geom2dHatch_Hatchings_HeaderFile
#define Geom2dHatch_Hatchings_HeaderFile
#include <Geom2dHatch_Hatching.hxx>
#include <TColStd_MapIntegerHasher.hxx>
#include <TCollection_DataMap.hxx>
DEFINE_DATAMAP(Geom2dHatch_Hatchings, Geom2dHatch_DataMapNodeOfHatchings, Geom2dHatch_DataMapIteratorOfHatchings, Standard_Integer, Geom2dHatch_Hatching, TColStd_MapIntegerHasher)
#endif
