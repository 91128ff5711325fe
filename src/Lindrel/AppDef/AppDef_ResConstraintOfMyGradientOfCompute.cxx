#include <AppDef_ResConstraintOfMyGradientOfCompute.hxx>
