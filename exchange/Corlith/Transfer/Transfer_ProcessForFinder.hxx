// The transfer process keyed by finders (two finders that Equate are one start).  See Transfer_Process.
#ifndef Transfer_ProcessForFinder_HeaderFile
#define Transfer_ProcessForFinder_HeaderFile

#include <Transfer_ActorOfProcessForFinder.hxx>
#include <Transfer_Process.hxx>

#include <functional>

// These functions dereference the start without testing it: MapIndex and Map of the core return 0
// for a null start before they call them.
struct Transfer_FinderKeyTraits
{
  // Must agree with Equal. The core compares only starts stored under the same hash, so two
  // finders that equate but hash differently would get two numbers and two binders.
  static std::size_t      Hash(const Handle(Transfer_Finder)& theStart) { return theStart->GetHashCode(); }
  static Standard_Boolean Equal(const Handle(Transfer_Finder)& theA, const Handle(Transfer_Finder)& theB) { return theA->Equates(theB); }
  // The finder itself is the object its check is about.
  static Handle(Standard_Transient) Entity(const Handle(Transfer_Finder)& theStart) { return theStart; }
};

class Transfer_ProcessForFinder
    : public Transfer_Process<Handle(Transfer_Finder), Transfer_FinderKeyTraits, Transfer_ActorOfProcessForFinder>
{
public:
  explicit Transfer_ProcessForFinder(const Standard_Integer theNb = 10000)
      : Transfer_Process<Handle(Transfer_Finder), Transfer_FinderKeyTraits, Transfer_ActorOfProcessForFinder>(theNb)
  {
  }

  // Transfers theStart through the actor (see Transfer_Process).
  Standard_EXPORT Handle(Transfer_Binder) Transfer(const Handle(Transfer_Finder)& theStart);

  DEFINE_STANDARD_RTTI(Transfer_ProcessForFinder)
};

#endif
