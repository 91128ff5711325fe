/*
 * Defines TColStd_HArray2OfReal by macro on top of the plain array TColStd_Array2OfReal.
 */
#ifndef TColStd_HArray2OfReal_HeaderFile
#define TColStd_HArray2OfReal_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColStd_Array2OfReal.hxx>
DEFINE_HARRAY2(TColStd_HArray2OfReal, TColStd_Array2OfReal)
#endif
