// An actor of the read side: it says whether it recognises a start
// object and turns it into a binder.  The base recognises everything and
// transfers nothing (NullResult, the null binder).
#ifndef Transfer_ActorOfProcessForTransient_HeaderFile
#define Transfer_ActorOfProcessForTransient_HeaderFile

#include <MMgt_TShared.hxx>
#include <Transfer_Binder.hxx>


DEFINE_STANDARD_HANDLE(Transfer_ProcessForTransient, MMgt_TShared)
DEFINE_STANDARD_HANDLE(Transfer_ActorOfProcessForTransient, Standard_Transient)

class Transfer_ActorOfProcessForTransient : public Standard_Transient
{
public:
  virtual Standard_Boolean Recognize(const Handle(Standard_Transient)& /*theStart*/) { return Standard_True; }
  Standard_EXPORT virtual Handle(Transfer_Binder) Transfer(const Handle(Standard_Transient)&                    theStart,
                                                           const Handle(Transfer_ProcessForTransient)& theProcess);
  Handle(Transfer_Binder) NullResult() const { return Handle(Transfer_Binder)(); }

  DEFINE_STANDARD_RTTI(Transfer_ActorOfProcessForTransient)
};

#endif
