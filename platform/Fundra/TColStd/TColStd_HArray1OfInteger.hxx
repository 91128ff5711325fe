/*
 * Defines TColStd_HArray1OfInteger by macro on top of the plain array TColStd_Array1OfInteger.
 */
#ifndef TColStd_HArray1OfInteger_HeaderFile
#define TColStd_HArray1OfInteger_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColStd_Array1OfInteger.hxx>
DEFINE_HARRAY1(TColStd_HArray1OfInteger, TColStd_Array1OfInteger)
#endif
