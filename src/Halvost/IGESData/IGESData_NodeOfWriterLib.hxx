// A node of the list of an IGESData_WriterLib.  It designates a registry
// node and gives that node's module and protocol, so that a module that
// replaces another in the registry is seen at once by every list that
// designates the node.
#ifndef IGESData_NodeOfWriterLib_HeaderFile
#define IGESData_NodeOfWriterLib_HeaderFile

#include <IGESData_GlobalNodeOfWriterLib.hxx>

DEFINE_STANDARD_HANDLE(IGESData_NodeOfWriterLib, MMgt_TShared)

// AddNode(registry node), IsEmpty(), Global(), Module(), Protocol(), Next():
// see Interface_ModuleListNode.
class IGESData_NodeOfWriterLib
    : public Interface_ModuleListNode<IGESData_ReadWriteModule,
                                      IGESData_Protocol,
                                      IGESData_GlobalNodeOfWriterLib,
                                      IGESData_NodeOfWriterLib>
{
public:
  // An empty node.
  IGESData_NodeOfWriterLib() {}

  DEFINE_STANDARD_RTTI(IGESData_NodeOfWriterLib)
};

#endif
