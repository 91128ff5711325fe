// A node of the list of an Interface_GeneralLib: it designates a registry
// node, whose module and protocol it gives, so that a module replaced in the
// registry is seen at once by every list that designates that node.
#ifndef Interface_NodeOfGeneralLib_HeaderFile
#define Interface_NodeOfGeneralLib_HeaderFile

#include <Interface_GlobalNodeOfGeneralLib.hxx>

DEFINE_STANDARD_HANDLE(Interface_NodeOfGeneralLib, MMgt_TShared)

// AddNode(registry node), IsEmpty(), Global(), Module(), Protocol(), Next():
// see Interface_ModuleListNode.
class Interface_NodeOfGeneralLib
    : public Interface_ModuleListNode<Interface_GeneralModule,
                                      Interface_Protocol,
                                      Interface_GlobalNodeOfGeneralLib,
                                      Interface_NodeOfGeneralLib>
{
public:
  // An empty node.
  Interface_NodeOfGeneralLib() {}

  DEFINE_STANDARD_RTTI(Interface_NodeOfGeneralLib)
};

#endif
