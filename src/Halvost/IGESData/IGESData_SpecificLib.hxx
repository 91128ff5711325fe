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

// The public operations come from Interface_ModuleLibrary:
// - static SetGlobal(module, protocol): registers the pair;
// - IGESData_SpecificLib(protocol): a library for the protocol and the
//   protocols it builds on (empty for a null protocol);
//   IGESData_SpecificLib(): an empty library; a copy has the same entries,
//   and its changes do not reach the original;
// - AddProtocol(transient): adds the entries of the protocol and of the
//   protocols it builds on; nothing when it is not an IGES protocol;
// - Clear(): empties the library; SetComplete(): fills it with every
//   registered pair, in registration order;
// - Select(theEnt, module, case): the module serving theEnt and its case
//   number; false (null module, case 0) when no listed protocol recognises
//   it;
// - Start(), More(), Next(), Module(), Protocol(): iteration; Module and
//   Protocol raise Standard_NoSuchObject ("Library from LibCtl") when
//   More() is false.
class IGESData_SpecificLib : public Interface_ModuleLibrary<IGESData_SpecificModule,
                                                            IGESData_Protocol,
                                                            IGESData_IGESEntity,
                                                            IGESData_GlobalNodeOfSpecificLib,
                                                            IGESData_NodeOfSpecificLib,
                                                            IGESData_SpecificLib>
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

extern template class Interface_ModuleLibrary<IGESData_SpecificModule,
                                              IGESData_Protocol,
                                              IGESData_IGESEntity,
                                              IGESData_GlobalNodeOfSpecificLib,
                                              IGESData_NodeOfSpecificLib,
                                              IGESData_SpecificLib>;

#endif
