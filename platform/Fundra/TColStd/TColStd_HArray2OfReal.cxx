/*
 * Expands the implementation macro for the class its header defines over TColStd_Array2OfReal.
 */
#include <TColStd_HArray2OfReal.hxx>
IMPLEMENT_HARRAY2(TColStd_HArray2OfReal)
