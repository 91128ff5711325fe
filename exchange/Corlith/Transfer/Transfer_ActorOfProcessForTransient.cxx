/*
 * Gives the default read-side transfer; transferWith does not bind its null binder, though the
 * start can still become a root.
 */
#include <Transfer_ActorOfProcessForTransient.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_ActorOfProcessForTransient, Standard_Transient)

Handle(Transfer_Binder) Transfer_ActorOfProcessForTransient::Transfer(const Handle(Standard_Transient)& /*theStart*/,
                                                               const Handle(Transfer_ProcessForTransient)& /*theProcess*/)
{
  return NullResult();
}
