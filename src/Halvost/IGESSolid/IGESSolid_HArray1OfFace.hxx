/*
 * Declares an array of faces held by handle, so holders can share it.
 */
#ifndef IGESSolid_HArray1OfFace_HeaderFile
#define IGESSolid_HArray1OfFace_HeaderFile
#include <IGESSolid_Array1OfFace.hxx>
#include <TCollection_HArray1.hxx>
DEFINE_HARRAY1(IGESSolid_HArray1OfFace, IGESSolid_Array1OfFace)
#endif
