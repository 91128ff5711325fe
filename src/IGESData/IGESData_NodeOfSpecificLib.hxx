// A node of the list of an IGESData_SpecificLib.  It designates a registry
// node and gives that node's module and protocol, so that a module that
// replaces another in the registry is seen at once by every list that
// designates the node.
#ifndef IGESData_NodeOfSpecificLib_HeaderFile
#define IGESData_NodeOfSpecificLib_HeaderFile

#include <IGESData_GlobalNodeOfSpecificLib.hxx>

DEFINE_STANDARD_HANDLE(IGESData_NodeOfSpecificLib, MMgt_TShared)

class IGESData_NodeOfSpecificLib : public MMgt_TShared
{
public:
  // An empty node.
  Standard_EXPORT IGESData_NodeOfSpecificLib();

  // Adds theNode at the end of the list that starts here, unless a node of
  // the list already designates it; an empty node takes it in place.
  Standard_EXPORT void AddNode(const Handle(IGESData_GlobalNodeOfSpecificLib)& theNode);

  Standard_Boolean IsEmpty() const noexcept { return myGlobal.IsNull(); }
  const Handle(IGESData_GlobalNodeOfSpecificLib)& Global() const noexcept { return myGlobal; }
  // The module and protocol of the designated node (null for an empty node).
  Standard_EXPORT const Handle(IGESData_SpecificModule)& Module() const;
  Standard_EXPORT const Handle(IGESData_Protocol)&       Protocol() const;
  const Handle(IGESData_NodeOfSpecificLib)&              Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(IGESData_NodeOfSpecificLib)

private:
  Handle(IGESData_GlobalNodeOfSpecificLib) myGlobal;
  Handle(IGESData_NodeOfSpecificLib)       myNext;
};

#endif
