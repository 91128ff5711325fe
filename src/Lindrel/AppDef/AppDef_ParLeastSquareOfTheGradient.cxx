#include <AppDef_ParLeastSquareOfTheGradient.hxx>
