/*
 * Declares a reference-counted array built on Approx_Array1OfAdHSurface, shared through handles.
 */
#ifndef Approx_HArray1OfAdHSurface_HeaderFile
#define Approx_HArray1OfAdHSurface_HeaderFile
#include <TCollection_HArray1.hxx>
#include <Approx_Array1OfAdHSurface.hxx>
DEFINE_HARRAY1(Approx_HArray1OfAdHSurface, Approx_Array1OfAdHSurface)
#endif
