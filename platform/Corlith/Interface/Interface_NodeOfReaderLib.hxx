// A node of the list of an Interface_ReaderLib: it designates a registry
// node, whose module and protocol it gives, so that a module replaced in the
// registry is seen at once by every list that designates that node.
#ifndef Interface_NodeOfReaderLib_HeaderFile
#define Interface_NodeOfReaderLib_HeaderFile

#include <Interface_GlobalNodeOfReaderLib.hxx>

DEFINE_STANDARD_HANDLE(Interface_NodeOfReaderLib, MMgt_TShared)

class Interface_NodeOfReaderLib : public MMgt_TShared
{
public:
  // An empty node.
  Standard_EXPORT Interface_NodeOfReaderLib();

  // Adds theNode at the end of the list that starts here, unless a node of
  // the list already designates it; an empty node takes it in place.
  Standard_EXPORT void AddNode(const Handle(Interface_GlobalNodeOfReaderLib)& theNode);

  Standard_Boolean IsEmpty() const noexcept { return myGlobal.IsNull(); }
  const Handle(Interface_GlobalNodeOfReaderLib)& Global() const noexcept { return myGlobal; }
  // The module and protocol of the designated node (null for an empty node).
  Standard_EXPORT const Handle(Interface_ReaderModule)& Module() const;
  Standard_EXPORT const Handle(Interface_Protocol)&      Protocol() const;
  const Handle(Interface_NodeOfReaderLib)&              Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(Interface_NodeOfReaderLib)

private:
  Handle(Interface_GlobalNodeOfReaderLib) myGlobal;
  Handle(Interface_NodeOfReaderLib)       myNext;
};

#endif
