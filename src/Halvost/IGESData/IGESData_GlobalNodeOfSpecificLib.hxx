// A node of the process-wide registry of IGESData_SpecificLib: one
// (module, protocol) pair and the next node.
#ifndef IGESData_GlobalNodeOfSpecificLib_HeaderFile
#define IGESData_GlobalNodeOfSpecificLib_HeaderFile

#include <Interface_ModuleLibrary.hxx>
#include <IGESData_Protocol.hxx>
#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESData_GlobalNodeOfSpecificLib, Standard_Transient)

// Add(module, protocol), Module(), Protocol(), Next(): see
// Interface_ModuleRegistryNode.
class IGESData_GlobalNodeOfSpecificLib
    : public Interface_ModuleRegistryNode<IGESData_SpecificModule, IGESData_Protocol, IGESData_GlobalNodeOfSpecificLib>
{
public:
  // An empty node: no module, no protocol, no next node.
  IGESData_GlobalNodeOfSpecificLib() {}

  DEFINE_STANDARD_RTTI(IGESData_GlobalNodeOfSpecificLib)
};

#endif
