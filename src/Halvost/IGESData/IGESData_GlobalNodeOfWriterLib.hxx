// A node of the process-wide registry of IGESData_WriterLib: one
// (module, protocol) pair and the next node.
#ifndef IGESData_GlobalNodeOfWriterLib_HeaderFile
#define IGESData_GlobalNodeOfWriterLib_HeaderFile

#include <Interface_ModuleLibrary.hxx>
#include <IGESData_Protocol.hxx>
#include <IGESData_ReadWriteModule.hxx>

DEFINE_STANDARD_HANDLE(IGESData_GlobalNodeOfWriterLib, Standard_Transient)

// Add(module, protocol), Module(), Protocol(), Next(): see
// Interface_ModuleRegistryNode.
class IGESData_GlobalNodeOfWriterLib
    : public Interface_ModuleRegistryNode<IGESData_ReadWriteModule, IGESData_Protocol, IGESData_GlobalNodeOfWriterLib>
{
public:
  // An empty node: no module, no protocol, no next node.
  IGESData_GlobalNodeOfWriterLib() {}

  DEFINE_STANDARD_RTTI(IGESData_GlobalNodeOfWriterLib)
};

#endif
