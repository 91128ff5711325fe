// A node of the process-wide registry of Interface_ReaderLib: one
// (module, protocol) pair and the next node.
#ifndef Interface_GlobalNodeOfReaderLib_HeaderFile
#define Interface_GlobalNodeOfReaderLib_HeaderFile

#include <Interface_ModuleLibrary.hxx>
#include <Interface_Protocol.hxx>
#include <Interface_ReaderModule.hxx>

DEFINE_STANDARD_HANDLE(Interface_GlobalNodeOfReaderLib, Standard_Transient)

// Add(module, protocol), Module(), Protocol(), Next(): see
// Interface_ModuleRegistryNode.
class Interface_GlobalNodeOfReaderLib
    : public Interface_ModuleRegistryNode<Interface_ReaderModule, Interface_Protocol, Interface_GlobalNodeOfReaderLib>
{
public:
  // An empty node: no module, no protocol, no next node.
  Interface_GlobalNodeOfReaderLib() {}

  DEFINE_STANDARD_RTTI(Interface_GlobalNodeOfReaderLib)
};

#endif
