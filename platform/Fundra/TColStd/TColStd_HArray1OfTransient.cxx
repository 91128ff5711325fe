/*
 * Expands the implementation macro for the class its header defines over
 * TColStd_Array1OfTransient.
 */
#include <TColStd_HArray1OfTransient.hxx>
IMPLEMENT_HARRAY1(TColStd_HArray1OfTransient)
