/*
 * Names the array type whose elements are handles to shared loops.
 */
#ifndef IGESSolid_Array1OfLoop_HeaderFile
#define IGESSolid_Array1OfLoop_HeaderFile
#include <IGESSolid_Loop.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESSolid_Loop)> IGESSolid_Array1OfLoop;
#endif
