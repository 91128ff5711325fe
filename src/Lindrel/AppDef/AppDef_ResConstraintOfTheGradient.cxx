#include <AppDef_ResConstraintOfTheGradient.hxx>
