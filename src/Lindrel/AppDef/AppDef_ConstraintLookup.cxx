#include <AppDef_ConstraintLookup.hxx>
