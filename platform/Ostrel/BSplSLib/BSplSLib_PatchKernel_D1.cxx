// The patch kernel of the first derivatives (BSplSLib_PatchKernel::
// PatchFor<1>), made here once for the library.
#include <BSplSLib_PatchKernel.hxx>

BSPLSLIB_PATCH_ORDER(, 1)
