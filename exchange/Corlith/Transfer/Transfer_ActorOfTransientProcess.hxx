// The actor of a Transfer_TransientProcess: derived actors override the
// Transfer taking the TransientProcess, which the process-level Transfer calls.
#ifndef Transfer_ActorOfTransientProcess_HeaderFile
#define Transfer_ActorOfTransientProcess_HeaderFile

#include <Transfer_TransientProcess.hxx>


DEFINE_STANDARD_HANDLE(Transfer_ActorOfTransientProcess, Transfer_ActorOfProcessForTransient)

class Transfer_ActorOfTransientProcess : public Transfer_ActorOfProcessForTransient
{
public:
  Standard_EXPORT Handle(Transfer_Binder) Transfer(const Handle(Standard_Transient)&                    theStart,
                                                   const Handle(Transfer_ProcessForTransient)& theProcess) override;
  // The base transfers nothing.
  Standard_EXPORT virtual Handle(Transfer_Binder) Transfer(const Handle(Standard_Transient)&         theStart,
                                                           const Handle(Transfer_TransientProcess)& theProcess);


  DEFINE_STANDARD_RTTI(Transfer_ActorOfTransientProcess)

};

#endif
