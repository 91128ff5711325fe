// A node of the process-wide registry of Interface_GeneralLib: one
// (module, protocol) pair and the next node.
#ifndef Interface_GlobalNodeOfGeneralLib_HeaderFile
#define Interface_GlobalNodeOfGeneralLib_HeaderFile

#include <Interface_GeneralModule.hxx>
#include <Interface_Protocol.hxx>

DEFINE_STANDARD_HANDLE(Interface_GlobalNodeOfGeneralLib, Standard_Transient)

class Interface_GlobalNodeOfGeneralLib : public Standard_Transient
{
public:
  // An empty node: no module, no protocol, no next node.
  Standard_EXPORT Interface_GlobalNodeOfGeneralLib();

  // Records the pair in the chain that starts at this node, comparing
  // modules and protocols by identity:
  // - a node that already holds theModule: nothing changes (whatever its
  //   protocol);
  // - a node that holds theProtocol: its module becomes theModule;
  // - otherwise the pair goes in the empty head, or in a new last node.
  Standard_EXPORT void Add(const Handle(Interface_GeneralModule)& theModule,
                           const Handle(Interface_Protocol)&      theProtocol);

  const Handle(Interface_GeneralModule)&          Module() const noexcept { return myModule; }
  const Handle(Interface_Protocol)&               Protocol() const noexcept { return myProtocol; }
  const Handle(Interface_GlobalNodeOfGeneralLib)& Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(Interface_GlobalNodeOfGeneralLib)

private:
  Handle(Interface_GeneralModule)          myModule;
  Handle(Interface_Protocol)               myProtocol;
  Handle(Interface_GlobalNodeOfGeneralLib) myNext;
};

#endif
