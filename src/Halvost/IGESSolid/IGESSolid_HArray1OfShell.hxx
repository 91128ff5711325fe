/*
 * Declares an array of shells held by handle; a manifold solid stores its void shells in one.
 */
#ifndef IGESSolid_HArray1OfShell_HeaderFile
#define IGESSolid_HArray1OfShell_HeaderFile
#include <IGESSolid_Array1OfShell.hxx>
#include <TCollection_HArray1.hxx>
DEFINE_HARRAY1(IGESSolid_HArray1OfShell, IGESSolid_Array1OfShell)
#endif
