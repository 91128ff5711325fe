/*
 * Expands the implementation macro for the class its header defines over TColStd_Array1OfBoolean.
 */
#include <TColStd_HArray1OfBoolean.hxx>
IMPLEMENT_HARRAY1(TColStd_HArray1OfBoolean)
