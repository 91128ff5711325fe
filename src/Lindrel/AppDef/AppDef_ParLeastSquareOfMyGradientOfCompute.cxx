#include <AppDef_ParLeastSquareOfMyGradientOfCompute.hxx>
