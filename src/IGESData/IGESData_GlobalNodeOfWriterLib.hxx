// A node of the process-wide registry of IGESData_WriterLib: one
// (module, protocol) pair and the next node.
#ifndef IGESData_GlobalNodeOfWriterLib_HeaderFile
#define IGESData_GlobalNodeOfWriterLib_HeaderFile

#include <IGESData_Protocol.hxx>
#include <IGESData_ReadWriteModule.hxx>

DEFINE_STANDARD_HANDLE(IGESData_GlobalNodeOfWriterLib, Standard_Transient)

class IGESData_GlobalNodeOfWriterLib : public Standard_Transient
{
public:
  // An empty node: no module, no protocol, no next node.
  Standard_EXPORT IGESData_GlobalNodeOfWriterLib();

  // Records the pair in the chain that starts at this node, comparing
  // modules and protocols by identity: a node that already holds theModule
  // changes nothing (whatever its protocol); a node that holds theProtocol
  // takes theModule in place of its module; otherwise the pair goes in the
  // empty head node or in a new last node.
  Standard_EXPORT void Add(const Handle(IGESData_ReadWriteModule)& theModule,
                           const Handle(IGESData_Protocol)&       theProtocol);

  const Handle(IGESData_ReadWriteModule)&          Module() const noexcept { return myModule; }
  const Handle(IGESData_Protocol)&                Protocol() const noexcept { return myProtocol; }
  const Handle(IGESData_GlobalNodeOfWriterLib)& Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(IGESData_GlobalNodeOfWriterLib)

private:
  Handle(IGESData_ReadWriteModule)          myModule;
  Handle(IGESData_Protocol)                myProtocol;
  Handle(IGESData_GlobalNodeOfWriterLib) myNext;
};

#endif
