// The specific modules (dump, correction) that serve the entities of an
// IGES protocol and of the protocols it builds on.
//
// Registration (SetGlobal) is for the whole process and compares by
// identity: registering a module object already registered changes nothing,
// even with another protocol; registering a new module with a protocol
// object already registered replaces the former module for every library
// that lists that protocol, including libraries built before.  Pairs keep
// their first-registration order.
//
// A library built for a protocol lists, depth first, the registration of
// the protocol's own class (the first registered protocol of exactly that
// dynamic type: another instance of the class matches, a derived class does
// not), then those of its resources in index order, each entry once; a
// protocol met again in its own chain of resources is not followed again.
// Select asks each listed protocol in turn for CaseNumber and answers the
// module of the first positive answer, with that case number.
//
// Libraries built one after the other for the same protocol object share
// one list (a one-entry cache for the whole process).  A new registration
// empties the cache, so that a library built afterwards sees it; changing a
// library (AddProtocol, Clear, SetComplete) never changes another, a shared
// list being copied before AddProtocol extends it.
//
// The registry and the cache are process-wide and not guarded: registration
// belongs to the package initialisations, libraries are used on the
// caller's thread.
#ifndef IGESData_SpecificLib_HeaderFile
#define IGESData_SpecificLib_HeaderFile

#include <IGESData_NodeOfSpecificLib.hxx>

#include <vector>

class IGESData_SpecificLib
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void SetGlobal(const Handle(IGESData_SpecificModule)& theModule,
                                        const Handle(IGESData_Protocol)&       theProtocol);

  // A library for theProtocol and the protocols it builds on (empty for a
  // null protocol).
  Standard_EXPORT explicit IGESData_SpecificLib(const Handle(IGESData_Protocol)& theProtocol);
  // An empty library.
  Standard_EXPORT IGESData_SpecificLib();
  // A library with the same entries, whose changes do not reach theOther.
  Standard_EXPORT IGESData_SpecificLib(const IGESData_SpecificLib& theOther);
  Standard_EXPORT IGESData_SpecificLib& operator=(const IGESData_SpecificLib& theOther);

  // Adds the entries of theProtocol and of the protocols it builds on;
  // nothing when it is not an IGES protocol.
  Standard_EXPORT void AddProtocol(const Handle(Standard_Transient)& theProtocol);

  // Empties the library.
  Standard_EXPORT void Clear();
  // Fills the library with every registered pair, in registration order.
  Standard_EXPORT void SetComplete();

  // The module serving theEnt and its case number; false (null module,
  // case 0) when no listed protocol recognises it.
  Standard_EXPORT Standard_Boolean Select(const Handle(IGESData_IGESEntity)& theEnt,
                                          Handle(IGESData_SpecificModule)&   theModule,
                                          Standard_Integer&                  theCase) const;

  Standard_EXPORT void Start();
  Standard_Boolean     More() const noexcept { return !myCurrent.IsNull(); }
  Standard_EXPORT void Next();
  // Standard_NoSuchObject ("Library from LibCtl") when More() is false.
  Standard_EXPORT const Handle(IGESData_SpecificModule)& Module() const;
  Standard_EXPORT const Handle(IGESData_Protocol)&       Protocol() const;

private:
  static Handle(IGESData_NodeOfSpecificLib) copyList(const Handle(IGESData_NodeOfSpecificLib)& theList);
  void addProtocol(const Handle(IGESData_Protocol)& theProtocol, std::vector<const Standard_Transient*>& theVisited);

  Handle(IGESData_NodeOfSpecificLib) myList;
  Handle(IGESData_NodeOfSpecificLib) myCurrent;
  Standard_Boolean                   myIsShared = Standard_False; // myList is also the cache's
};

#endif
