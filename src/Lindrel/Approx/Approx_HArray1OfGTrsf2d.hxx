/*
 * Wraps Approx_Array1OfGTrsf2d in a reference-counted class that handles can share.
 */
#ifndef Approx_HArray1OfGTrsf2d_HeaderFile
#define Approx_HArray1OfGTrsf2d_HeaderFile
#include <TCollection_HArray1.hxx>
#include <Approx_Array1OfGTrsf2d.hxx>
DEFINE_HARRAY1(Approx_HArray1OfGTrsf2d, Approx_Array1OfGTrsf2d)
#endif
