/*
 * Expands the implementation macro for the class its header defines over TColStd_Array2OfInteger.
 */
#include <TColStd_HArray2OfInteger.hxx>
IMPLEMENT_HARRAY2(TColStd_HArray2OfInteger)
