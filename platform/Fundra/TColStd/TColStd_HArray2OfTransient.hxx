/*
 * Defines TColStd_HArray2OfTransient by macro on top of TColStd_Array2OfTransient, whose items are
 * handles.
 */
#ifndef TColStd_HArray2OfTransient_HeaderFile
#define TColStd_HArray2OfTransient_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColStd_Array2OfTransient.hxx>
DEFINE_HARRAY2(TColStd_HArray2OfTransient, TColStd_Array2OfTransient)
#endif
