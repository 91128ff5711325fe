/*
 * Routes a read-side transfer from the general process handle to the overload typed on
 * Transfer_TransientProcess.
 */
#include <Transfer_ActorOfTransientProcess.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_ActorOfTransientProcess, Transfer_ActorOfProcessForTransient)

Handle(Transfer_Binder) Transfer_ActorOfTransientProcess::Transfer(const Handle(Standard_Transient)& theStart,
                                                     const Handle(Transfer_ProcessForTransient)& theProcess)
{
  const Handle(Transfer_TransientProcess) aProcess = Handle(Transfer_TransientProcess)::DownCast(theProcess);
  // The downcast handle picks the other overload, a virtual call that reaches a derived actor; a
  // process of another kind stops here with the null binder.
  return aProcess.IsNull() ? NullResult() : Transfer(theStart, aProcess);
}

Handle(Transfer_Binder) Transfer_ActorOfTransientProcess::Transfer(const Handle(Standard_Transient)& /*theStart*/,
                                                     const Handle(Transfer_TransientProcess)& /*theProcess*/)
{
  return NullResult();
}
