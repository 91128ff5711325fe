/*
 * Expands the implementation macro for the class its header defines over TColStd_Array1OfInteger.
 */
#include <TColStd_HArray1OfInteger.hxx>
IMPLEMENT_HARRAY1(TColStd_HArray1OfInteger)
