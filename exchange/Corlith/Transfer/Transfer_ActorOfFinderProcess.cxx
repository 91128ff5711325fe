/*
 * Routes a write-side transfer from the general process handle to the overload typed on
 * Transfer_FinderProcess, and wraps a finished entity in a binder.
 */
#include <Transfer_ActorOfFinderProcess.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_ActorOfFinderProcess, Transfer_ActorOfProcessForFinder)

Handle(Transfer_Binder) Transfer_ActorOfFinderProcess::Transfer(const Handle(Transfer_Finder)& theStart,
                                                     const Handle(Transfer_ProcessForFinder)& theProcess)
{
  const Handle(Transfer_FinderProcess) aProcess = Handle(Transfer_FinderProcess)::DownCast(theProcess);
  // The static type of aProcess selects the virtual overload below; passing theProcess instead
  // would call this method again without end. A process of another kind gives the null binder.
  return aProcess.IsNull() ? NullResult() : Transfer(theStart, aProcess);
}

Handle(Transfer_Binder) Transfer_ActorOfFinderProcess::Transfer(const Handle(Transfer_Finder)& /*theStart*/,
                                                     const Handle(Transfer_FinderProcess)& /*theProcess*/)
{
  return NullResult();
}

Handle(Transfer_SimpleBinderOfTransient) Transfer_ActorOfFinderProcess::TransientResult(
  const Handle(Standard_Transient)& theEntity) const
{
  Handle(Transfer_SimpleBinderOfTransient) aBinder = new Transfer_SimpleBinderOfTransient();
  aBinder->SetResult(theEntity);
  return aBinder;
}
