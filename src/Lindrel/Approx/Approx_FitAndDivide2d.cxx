#include <Approx_FitAndDivide2d.hxx>
