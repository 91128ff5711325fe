/*
 * Defines TColStd_HArray2OfInteger by macro on top of the plain array TColStd_Array2OfInteger.
 */
#ifndef TColStd_HArray2OfInteger_HeaderFile
#define TColStd_HArray2OfInteger_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColStd_Array2OfInteger.hxx>
DEFINE_HARRAY2(TColStd_HArray2OfInteger, TColStd_Array2OfInteger)
#endif
