// The patch kernel of the other orders (BSplSLib_PatchKernel::PatchFor<3>,
// <-1> and <-2>: the third derivatives, any order, and the rectangle of
// the degrees that the caches are built from), made here once for the
// library.
#include <BSplSLib_PatchKernel.hxx>

BSPLSLIB_PATCH_ORDER(, 3)
BSPLSLIB_PATCH_ORDER(, -1)
BSPLSLIB_PATCH_ORDER(, -2)
