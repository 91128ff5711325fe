/*
 * Declares, through a macro, the handle-managed array class over Bnd_Array1OfBox.
 */
#ifndef Bnd_HArray1OfBox_HeaderFile
#define Bnd_HArray1OfBox_HeaderFile
#include <TCollection_HArray1.hxx>
#include <Bnd_Array1OfBox.hxx>
DEFINE_HARRAY1(Bnd_HArray1OfBox, Bnd_Array1OfBox)
#endif
