// A node of the process-wide registry of Interface_ReaderLib: one
// (module, protocol) pair and the next node.
#ifndef Interface_GlobalNodeOfReaderLib_HeaderFile
#define Interface_GlobalNodeOfReaderLib_HeaderFile

#include <Interface_ReaderModule.hxx>
#include <Interface_Protocol.hxx>

DEFINE_STANDARD_HANDLE(Interface_GlobalNodeOfReaderLib, Standard_Transient)

class Interface_GlobalNodeOfReaderLib : public Standard_Transient
{
public:
  // An empty node: no module, no protocol, no next node.
  Standard_EXPORT Interface_GlobalNodeOfReaderLib();

  // Records the pair in the chain that starts at this node, comparing
  // modules and protocols by identity:
  // - a node that already holds theModule: nothing changes (whatever its
  //   protocol);
  // - a node that holds theProtocol: its module becomes theModule;
  // - otherwise the pair goes in the empty head, or in a new last node.
  Standard_EXPORT void Add(const Handle(Interface_ReaderModule)& theModule,
                           const Handle(Interface_Protocol)&      theProtocol);

  const Handle(Interface_ReaderModule)&          Module() const noexcept { return myModule; }
  const Handle(Interface_Protocol)&               Protocol() const noexcept { return myProtocol; }
  const Handle(Interface_GlobalNodeOfReaderLib)& Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(Interface_GlobalNodeOfReaderLib)

private:
  Handle(Interface_ReaderModule)          myModule;
  Handle(Interface_Protocol)               myProtocol;
  Handle(Interface_GlobalNodeOfReaderLib) myNext;
};

#endif
