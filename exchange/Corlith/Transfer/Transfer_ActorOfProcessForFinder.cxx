/*
 * Gives the default write-side transfer, whose null binder leaves the start unbound, so
 * transferWith asks the actor again next time.
 */
#include <Transfer_ActorOfProcessForFinder.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_ActorOfProcessForFinder, Standard_Transient)

Handle(Transfer_Binder) Transfer_ActorOfProcessForFinder::Transfer(const Handle(Transfer_Finder)& /*theStart*/,
                                                               const Handle(Transfer_ProcessForFinder)& /*theProcess*/)
{
  return NullResult();
}
