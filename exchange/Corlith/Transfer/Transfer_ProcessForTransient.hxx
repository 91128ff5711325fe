// The transfer process keyed by transient start objects (by identity).  See Transfer_Process.
#ifndef Transfer_ProcessForTransient_HeaderFile
#define Transfer_ProcessForTransient_HeaderFile

#include <Transfer_ActorOfProcessForTransient.hxx>
#include <Transfer_Process.hxx>

#include <functional>

// Two distinct objects with the same contents are two starts, since both the hash and the
// comparison look at the address alone.
struct Transfer_TransientKeyTraits
{
  // The address is a stable key because the core's item keeps a handle on the start: the object
  // cannot be freed, and its address reused, while it is mapped.
  static std::size_t      Hash(const Handle(Standard_Transient)& theStart) { return std::hash<const void*>()(theStart.get()); }
  static Standard_Boolean Equal(const Handle(Standard_Transient)& theA, const Handle(Standard_Transient)& theB) { return theA == theB; }
  // The check refers to the start itself, which lets CheckList look up its number in the model.
  static Handle(Standard_Transient) Entity(const Handle(Standard_Transient)& theStart) { return theStart; }
};

class Transfer_ProcessForTransient
    : public Transfer_Process<Handle(Standard_Transient), Transfer_TransientKeyTraits, Transfer_ActorOfProcessForTransient>
{
public:
  explicit Transfer_ProcessForTransient(const Standard_Integer theNb = 10000)
      : Transfer_Process<Handle(Standard_Transient), Transfer_TransientKeyTraits, Transfer_ActorOfProcessForTransient>(theNb)
  {
  }

  // Transfers theStart through the actor (see Transfer_Process).
  Standard_EXPORT Handle(Transfer_Binder) Transfer(const Handle(Standard_Transient)& theStart);

  DEFINE_STANDARD_RTTI(Transfer_ProcessForTransient)
};

#endif
