// The span kernels of the curves of real poles (BSplCLib_SpanKernel::Combine
// and DeBoor for Standard_Real poles), made here once for the library.
#include <BSplCLib_SpanKernel.hxx>

BSPLCLIB_SPAN_ORDERS(, Standard_Real)
