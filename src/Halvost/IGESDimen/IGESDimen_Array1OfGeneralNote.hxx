/*
 * Names the fixed-size array of general note handles, its bounds chosen at construction.
 */
#ifndef IGESDimen_Array1OfGeneralNote_HeaderFile
#define IGESDimen_Array1OfGeneralNote_HeaderFile
#include <IGESDimen_GeneralNote.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESDimen_GeneralNote)> IGESDimen_Array1OfGeneralNote;
#endif
