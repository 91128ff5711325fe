// A node of the list of an Interface_GeneralLib: it designates a registry
// node, whose module and protocol it gives, so that a module replaced in the
// registry is seen at once by every list that designates that node.
#ifndef Interface_NodeOfGeneralLib_HeaderFile
#define Interface_NodeOfGeneralLib_HeaderFile

#include <Interface_GlobalNodeOfGeneralLib.hxx>

DEFINE_STANDARD_HANDLE(Interface_NodeOfGeneralLib, MMgt_TShared)

class Interface_NodeOfGeneralLib : public MMgt_TShared
{
public:
  // An empty node.
  Standard_EXPORT Interface_NodeOfGeneralLib();

  // Adds theNode at the end of the list that starts here, unless a node of
  // the list already designates it; an empty node takes it in place.
  Standard_EXPORT void AddNode(const Handle(Interface_GlobalNodeOfGeneralLib)& theNode);

  Standard_Boolean IsEmpty() const noexcept { return myGlobal.IsNull(); }
  const Handle(Interface_GlobalNodeOfGeneralLib)& Global() const noexcept { return myGlobal; }
  // The module and protocol of the designated node (null for an empty node).
  Standard_EXPORT const Handle(Interface_GeneralModule)& Module() const;
  Standard_EXPORT const Handle(Interface_Protocol)&      Protocol() const;
  const Handle(Interface_NodeOfGeneralLib)&              Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(Interface_NodeOfGeneralLib)

private:
  Handle(Interface_GlobalNodeOfGeneralLib) myGlobal;
  Handle(Interface_NodeOfGeneralLib)       myNext;
};

#endif
