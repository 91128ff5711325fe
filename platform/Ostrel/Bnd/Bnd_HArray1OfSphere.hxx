/*
 * Declares, through a macro, the handle-managed array class over Bnd_Array1OfSphere.
 */
#ifndef Bnd_HArray1OfSphere_HeaderFile
#define Bnd_HArray1OfSphere_HeaderFile
#include <TCollection_HArray1.hxx>
#include <Bnd_Array1OfSphere.hxx>
DEFINE_HARRAY1(Bnd_HArray1OfSphere, Bnd_Array1OfSphere)
#endif
