/*
 * An array of shared handles to location laws, with bounds chosen at construction.
 */
#ifndef GeomFill_Array1OfLocationLaw_HeaderFile
#define GeomFill_Array1OfLocationLaw_HeaderFile
#include <GeomFill_LocationLaw.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(GeomFill_LocationLaw)> GeomFill_Array1OfLocationLaw;
#endif
