#include <IntPatch_Result.hxx>
