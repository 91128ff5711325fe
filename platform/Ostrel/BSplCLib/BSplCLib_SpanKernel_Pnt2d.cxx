// The span kernels of the curves of the plane (BSplCLib_SpanKernel::Combine
// and DeBoor for gp_Pnt2d poles), made here once for the library.
#include <BSplCLib_SpanKernel.hxx>

BSPLCLIB_SPAN_ORDERS(, gp_Pnt2d)
