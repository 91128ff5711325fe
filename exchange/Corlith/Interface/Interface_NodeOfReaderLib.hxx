// A node of the list of an Interface_ReaderLib: it designates a registry
// node, whose module and protocol it gives, so that a module replaced in the
// registry is seen at once by every list that designates that node.
#ifndef Interface_NodeOfReaderLib_HeaderFile
#define Interface_NodeOfReaderLib_HeaderFile

#include <Interface_GlobalNodeOfReaderLib.hxx>

DEFINE_STANDARD_HANDLE(Interface_NodeOfReaderLib, MMgt_TShared)

// AddNode(registry node), IsEmpty(), Global(), Module(), Protocol(), Next():
// see Interface_ModuleListNode.
class Interface_NodeOfReaderLib
    : public Interface_ModuleListNode<Interface_ReaderModule,
                                      Interface_Protocol,
                                      Interface_GlobalNodeOfReaderLib,
                                      Interface_NodeOfReaderLib>
{
public:
  // An empty node.
  Interface_NodeOfReaderLib() {}

  DEFINE_STANDARD_RTTI(Interface_NodeOfReaderLib)
};

#endif
