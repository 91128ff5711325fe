// An actor of the write side: it says whether it recognises a start
// object and turns it into a binder.  The base recognises everything and
// transfers nothing (NullResult, the null binder).
#ifndef Transfer_ActorOfProcessForFinder_HeaderFile
#define Transfer_ActorOfProcessForFinder_HeaderFile

#include <MMgt_TShared.hxx>
#include <Transfer_Binder.hxx>
#include <Transfer_Finder.hxx>

DEFINE_STANDARD_HANDLE(Transfer_ProcessForFinder, MMgt_TShared)
DEFINE_STANDARD_HANDLE(Transfer_ActorOfProcessForFinder, Standard_Transient)

class Transfer_ActorOfProcessForFinder : public Standard_Transient
{
public:
  virtual Standard_Boolean Recognize(const Handle(Transfer_Finder)& /*theStart*/) { return Standard_True; }
  Standard_EXPORT virtual Handle(Transfer_Binder) Transfer(const Handle(Transfer_Finder)&                    theStart,
                                                           const Handle(Transfer_ProcessForFinder)& theProcess);
  Handle(Transfer_Binder) NullResult() const { return Handle(Transfer_Binder)(); }

  DEFINE_STANDARD_RTTI(Transfer_ActorOfProcessForFinder)
};

#endif
