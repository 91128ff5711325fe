/*
 * Declares an array of loops held by handle; a face stores its loops in one.
 */
#ifndef IGESSolid_HArray1OfLoop_HeaderFile
#define IGESSolid_HArray1OfLoop_HeaderFile
#include <IGESSolid_Array1OfLoop.hxx>
#include <TCollection_HArray1.hxx>
DEFINE_HARRAY1(IGESSolid_HArray1OfLoop, IGESSolid_Array1OfLoop)
#endif
