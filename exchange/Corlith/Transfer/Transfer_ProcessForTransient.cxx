/*
 * Forwards a transient object to the inherited transferWith, passing this process along as a
 * handle of its concrete type.
 */
#include <Transfer_ProcessForTransient.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_ProcessForTransient, MMgt_TShared)

Handle(Transfer_Binder) Transfer_ProcessForTransient::Transfer(const Handle(Standard_Transient)& theStart)
{
  return transferWith(theStart, Handle(Transfer_ProcessForTransient)(this));
}
