// The reader modules that serve the entities of a protocol and of the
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
#ifndef Interface_ReaderLib_HeaderFile
#define Interface_ReaderLib_HeaderFile

#include <Interface_NodeOfReaderLib.hxx>

// The public operations come from Interface_ModuleLibrary:
// - static SetGlobal(module, protocol): registers the pair;
// - Interface_ReaderLib(protocol): a library for the protocol and its
//   resources (empty for a null protocol); Interface_ReaderLib(): an empty
//   library; a copy has the same entries, and its changes do not reach the
//   original;
// - AddProtocol(transient): adds the entries of the protocol and of its
//   resources; nothing when it is not a protocol;
// - Clear(): empties the library; SetComplete(): fills it with every
//   registered pair, in registration order;
// - Select(theObj, module, case): the module serving theObj and its case
//   number; false (null module, case 0) when no listed protocol recognises
//   it;
// - Start(), More(), Next(), Module(), Protocol(): iteration; Module and
//   Protocol raise Standard_NoSuchObject ("Interface_ReaderLib : no current
//   module") when More() is false.
class Interface_ReaderLib : public Interface_ModuleLibrary<Interface_ReaderModule,
                                                           Interface_Protocol,
                                                           Standard_Transient,
                                                           Interface_GlobalNodeOfReaderLib,
                                                           Interface_NodeOfReaderLib,
                                                           Interface_ReaderLib>
{
public:
  DEFINE_STANDARD_ALLOC

  using Interface_ModuleLibrary::Interface_ModuleLibrary;

private:
  friend Interface_ModuleLibrary;

  // The registry and the cache of this library, for the whole process.
  static Registry&   registry();
  static const char* noCurrentMessage() noexcept;
};

extern template class Interface_ModuleLibrary<Interface_ReaderModule,
                                              Interface_Protocol,
                                              Standard_Transient,
                                              Interface_GlobalNodeOfReaderLib,
                                              Interface_NodeOfReaderLib,
                                              Interface_ReaderLib>;

#endif
