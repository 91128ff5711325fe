// A node of the process-wide registry of IGESData_SpecificLib: one
// (module, protocol) pair and the next node.
#ifndef IGESData_GlobalNodeOfSpecificLib_HeaderFile
#define IGESData_GlobalNodeOfSpecificLib_HeaderFile

#include <IGESData_Protocol.hxx>
#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESData_GlobalNodeOfSpecificLib, Standard_Transient)

class IGESData_GlobalNodeOfSpecificLib : public Standard_Transient
{
public:
  // An empty node: no module, no protocol, no next node.
  Standard_EXPORT IGESData_GlobalNodeOfSpecificLib();

  // Records the pair in the chain that starts at this node, comparing
  // modules and protocols by identity: a node that already holds theModule
  // changes nothing (whatever its protocol); a node that holds theProtocol
  // takes theModule in place of its module; otherwise the pair goes in the
  // empty head node or in a new last node.
  Standard_EXPORT void Add(const Handle(IGESData_SpecificModule)& theModule,
                           const Handle(IGESData_Protocol)&       theProtocol);

  const Handle(IGESData_SpecificModule)&          Module() const noexcept { return myModule; }
  const Handle(IGESData_Protocol)&                Protocol() const noexcept { return myProtocol; }
  const Handle(IGESData_GlobalNodeOfSpecificLib)& Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(IGESData_GlobalNodeOfSpecificLib)

private:
  Handle(IGESData_SpecificModule)          myModule;
  Handle(IGESData_Protocol)                myProtocol;
  Handle(IGESData_GlobalNodeOfSpecificLib) myNext;
};

#endif
