#include <AppDef_TheResol.hxx>
