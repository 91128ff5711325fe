/*
 * Expands the implementation macro for the class its header defines over TColStd_Array1OfReal.
 */
#include <TColStd_HArray1OfReal.hxx>
IMPLEMENT_HARRAY1(TColStd_HArray1OfReal)
