// The actor of a Transfer_FinderProcess: derived actors override the
// Transfer taking the FinderProcess, which the process-level Transfer calls.
#ifndef Transfer_ActorOfFinderProcess_HeaderFile
#define Transfer_ActorOfFinderProcess_HeaderFile

#include <Transfer_FinderProcess.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>

DEFINE_STANDARD_HANDLE(Transfer_ActorOfFinderProcess, Transfer_ActorOfProcessForFinder)

class Transfer_ActorOfFinderProcess : public Transfer_ActorOfProcessForFinder
{
public:
  Standard_EXPORT Handle(Transfer_Binder) Transfer(const Handle(Transfer_Finder)&                    theStart,
                                                   const Handle(Transfer_ProcessForFinder)& theProcess) override;
  // The base transfers nothing.
  Standard_EXPORT virtual Handle(Transfer_Binder) Transfer(const Handle(Transfer_Finder)&         theStart,
                                                           const Handle(Transfer_FinderProcess)& theProcess);

  // The write mode, set by the caller before each Transfer; 0 at first.
  Standard_Integer& ModeTrans() noexcept { return myModeTrans; }
  // A binder holding theEntity as result.
  Standard_EXPORT Handle(Transfer_SimpleBinderOfTransient) TransientResult(const Handle(Standard_Transient)& theEntity) const;

  DEFINE_STANDARD_RTTI(Transfer_ActorOfFinderProcess)

private:
  Standard_Integer myModeTrans = 0;
};

#endif
