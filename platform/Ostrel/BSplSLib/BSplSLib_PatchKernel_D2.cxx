// The patch kernel of the second derivatives (BSplSLib_PatchKernel::
// PatchFor<2>), made here once for the library.
#include <BSplSLib_PatchKernel.hxx>

BSPLSLIB_PATCH_ORDER(, 2)
