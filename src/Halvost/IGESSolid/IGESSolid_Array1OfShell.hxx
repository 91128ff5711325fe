/*
 * Names the array type whose elements are handles to shared shells, not copies.
 */
#ifndef IGESSolid_Array1OfShell_HeaderFile
#define IGESSolid_Array1OfShell_HeaderFile
#include <IGESSolid_Shell.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESSolid_Shell)> IGESSolid_Array1OfShell;
#endif
