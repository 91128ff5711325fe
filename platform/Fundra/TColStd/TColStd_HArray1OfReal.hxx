/*
 * Defines TColStd_HArray1OfReal by macro on top of the plain array TColStd_Array1OfReal.
 */
#ifndef TColStd_HArray1OfReal_HeaderFile
#define TColStd_HArray1OfReal_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColStd_Array1OfReal.hxx>
DEFINE_HARRAY1(TColStd_HArray1OfReal, TColStd_Array1OfReal)
#endif
