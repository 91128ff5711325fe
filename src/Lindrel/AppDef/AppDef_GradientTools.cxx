#include <AppDef_GradientTools.hxx>
