// A node of the process-wide registry of Interface_GeneralLib: one
// (module, protocol) pair and the next node.
#ifndef Interface_GlobalNodeOfGeneralLib_HeaderFile
#define Interface_GlobalNodeOfGeneralLib_HeaderFile

#include <Interface_ModuleLibrary.hxx>
#include <Interface_GeneralModule.hxx>
#include <Interface_Protocol.hxx>

DEFINE_STANDARD_HANDLE(Interface_GlobalNodeOfGeneralLib, Standard_Transient)

// Add(module, protocol), Module(), Protocol(), Next(): see
// Interface_ModuleRegistryNode.
class Interface_GlobalNodeOfGeneralLib
    : public Interface_ModuleRegistryNode<Interface_GeneralModule, Interface_Protocol, Interface_GlobalNodeOfGeneralLib>
{
public:
  // An empty node: no module, no protocol, no next node.
  Interface_GlobalNodeOfGeneralLib() {}

  DEFINE_STANDARD_RTTI(Interface_GlobalNodeOfGeneralLib)
};

#endif
