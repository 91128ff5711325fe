/*
 * Forwards a finder to the inherited transferWith, passing this process along as a handle of its
 * concrete type.
 */
#include <Transfer_ProcessForFinder.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_ProcessForFinder, MMgt_TShared)

Handle(Transfer_Binder) Transfer_ProcessForFinder::Transfer(const Handle(Transfer_Finder)& theStart)
{
  return transferWith(theStart, Handle(Transfer_ProcessForFinder)(this));
}
