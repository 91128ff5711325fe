// A node of the list of an IGESData_SpecificLib.  It designates a registry
// node and gives that node's module and protocol, so that a module that
// replaces another in the registry is seen at once by every list that
// designates the node.
#ifndef IGESData_NodeOfSpecificLib_HeaderFile
#define IGESData_NodeOfSpecificLib_HeaderFile

#include <IGESData_GlobalNodeOfSpecificLib.hxx>

DEFINE_STANDARD_HANDLE(IGESData_NodeOfSpecificLib, MMgt_TShared)

// AddNode(registry node), IsEmpty(), Global(), Module(), Protocol(), Next():
// see Interface_ModuleListNode.
class IGESData_NodeOfSpecificLib
    : public Interface_ModuleListNode<IGESData_SpecificModule,
                                      IGESData_Protocol,
                                      IGESData_GlobalNodeOfSpecificLib,
                                      IGESData_NodeOfSpecificLib>
{
public:
  // An empty node.
  IGESData_NodeOfSpecificLib() {}

  DEFINE_STANDARD_RTTI(IGESData_NodeOfSpecificLib)
};

#endif
