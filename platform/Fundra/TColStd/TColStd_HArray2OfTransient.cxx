/*
 * Expands the implementation macro for the class its header defines over
 * TColStd_Array2OfTransient.
 */
#include <TColStd_HArray2OfTransient.hxx>
IMPLEMENT_HARRAY2(TColStd_HArray2OfTransient)
