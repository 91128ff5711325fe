/*
 * Defines TColStd_HArray1OfTransient by macro on top of TColStd_Array1OfTransient, whose items are
 * handles.
 */
#ifndef TColStd_HArray1OfTransient_HeaderFile
#define TColStd_HArray1OfTransient_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColStd_Array1OfTransient.hxx>
DEFINE_HARRAY1(TColStd_HArray1OfTransient, TColStd_Array1OfTransient)
#endif
