/*
 * An array of shared handles to section laws, with bounds chosen at construction.
 */
#ifndef GeomFill_Array1OfSectionLaw_HeaderFile
#define GeomFill_Array1OfSectionLaw_HeaderFile
#include <GeomFill_SectionLaw.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(GeomFill_SectionLaw)> GeomFill_Array1OfSectionLaw;
#endif
