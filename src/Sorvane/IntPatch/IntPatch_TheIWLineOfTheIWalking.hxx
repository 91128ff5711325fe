// The line under construction of the implicit marching on a parametric
// surface, shared through a handle.  Only its identity and type are known
// here; the marching gives it its content.
#ifndef IntPatch_TheIWLineOfTheIWalking_HeaderFile
#define IntPatch_TheIWLineOfTheIWalking_HeaderFile

#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(IntPatch_TheIWLineOfTheIWalking, MMgt_TShared)

class IntPatch_TheIWLineOfTheIWalking : public MMgt_TShared
{
public:
  IntPatch_TheIWLineOfTheIWalking() noexcept {}

  DEFINE_STANDARD_RTTI(IntPatch_TheIWLineOfTheIWalking)
};

#endif
