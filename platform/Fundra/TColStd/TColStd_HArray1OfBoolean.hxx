/*
 * Defines TColStd_HArray1OfBoolean by macro on top of the plain array TColStd_Array1OfBoolean.
 */
#ifndef TColStd_HArray1OfBoolean_HeaderFile
#define TColStd_HArray1OfBoolean_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColStd_Array1OfBoolean.hxx>
DEFINE_HARRAY1(TColStd_HArray1OfBoolean, TColStd_Array1OfBoolean)
#endif
