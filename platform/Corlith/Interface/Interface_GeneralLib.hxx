// The general modules that serve the entities of a protocol and of the
// protocols it builds on.
//
// Registration (SetGlobal) is for the whole process: a package registers its
// module with its protocol once, from its initialisation.  Comparisons are by
// identity: registering a module object already registered changes nothing,
// even with another protocol (the first registration stays); registering a
// new module with a protocol object already registered replaces the former
// module for every library that lists that protocol, including libraries
// built before.  Registrations keep their first order.
//
// A library built for a protocol lists, depth first, the registration of the
// protocol's own class (the first registered protocol of exactly that dynamic
// type), then those of its resources in index order, each once; a protocol
// that appears again in its own chain of resources is not followed again.
// Select asks each listed protocol in turn for CaseNumber and answers the
// module of the first positive answer, with that case number.
//
// Libraries built one after the other for the same protocol object share one
// list (a one-entry cache, for the whole process).  A new registration clears
// that cache, so that a library built afterwards sees it.  Changing a library
// (AddProtocol, Clear, SetComplete) never changes another: a shared list is
// copied before AddProtocol extends it.
//
// The registry and the cache are process-wide and not guarded: registration
// is meant for the initialisation of the packages, libraries are used on the
// caller's thread.
#ifndef Interface_GeneralLib_HeaderFile
#define Interface_GeneralLib_HeaderFile

#include <Interface_NodeOfGeneralLib.hxx>

#include <vector>

class Interface_GeneralLib
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void SetGlobal(const Handle(Interface_GeneralModule)& theModule,
                                        const Handle(Interface_Protocol)&      theProtocol);

  // A library for theProtocol and its resources (empty for a null protocol).
  Standard_EXPORT explicit Interface_GeneralLib(const Handle(Interface_Protocol)& theProtocol);
  // An empty library.
  Standard_EXPORT Interface_GeneralLib();
  // A library with the same entries, whose changes do not reach theOther.
  Standard_EXPORT Interface_GeneralLib(const Interface_GeneralLib& theOther);
  Standard_EXPORT Interface_GeneralLib& operator=(const Interface_GeneralLib& theOther);

  // Adds the entries of theProtocol and of its resources; nothing when it is
  // not a protocol.
  Standard_EXPORT void AddProtocol(const Handle(Standard_Transient)& theProtocol);

  // Empties the library.
  Standard_EXPORT void Clear();
  // Fills the library with every registered pair.
  Standard_EXPORT void SetComplete();

  // The module serving theObj and its case number; false (null module, case
  // 0) when no listed protocol recognises it.
  Standard_EXPORT Standard_Boolean Select(const Handle(Standard_Transient)& theObj,
                                          Handle(Interface_GeneralModule)&  theModule,
                                          Standard_Integer&                 theCase) const;

  Standard_EXPORT void             Start();
  Standard_Boolean                 More() const noexcept { return !myCurrent.IsNull(); }
  Standard_EXPORT void             Next();
  // Standard_NoSuchObject when More() is false.
  Standard_EXPORT const Handle(Interface_GeneralModule)& Module() const;
  Standard_EXPORT const Handle(Interface_Protocol)&      Protocol() const;

private:
  static Handle(Interface_NodeOfGeneralLib) copyList(const Handle(Interface_NodeOfGeneralLib)& theList);
  void addProtocol(const Handle(Interface_Protocol)& theProtocol,
                   std::vector<const Standard_Transient*>& theVisited);

  Handle(Interface_NodeOfGeneralLib) myList;
  Handle(Interface_NodeOfGeneralLib) myCurrent;
  Standard_Boolean                   myIsShared = Standard_False; // myList is also the cache's
};

#endif
