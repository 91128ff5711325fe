// The patch kernel of the values (BSplSLib_PatchKernel::PatchFor<0>), made
// here once for the library.
#include <BSplSLib_PatchKernel.hxx>

BSPLSLIB_PATCH_ORDER(, 0)
