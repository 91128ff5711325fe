// A node of the list of an IGESData_WriterLib.  It designates a registry
// node and gives that node's module and protocol, so that a module that
// replaces another in the registry is seen at once by every list that
// designates the node.
#ifndef IGESData_NodeOfWriterLib_HeaderFile
#define IGESData_NodeOfWriterLib_HeaderFile

#include <IGESData_GlobalNodeOfWriterLib.hxx>

DEFINE_STANDARD_HANDLE(IGESData_NodeOfWriterLib, MMgt_TShared)

class IGESData_NodeOfWriterLib : public MMgt_TShared
{
public:
  // An empty node.
  Standard_EXPORT IGESData_NodeOfWriterLib();

  // Adds theNode at the end of the list that starts here, unless a node of
  // the list already designates it; an empty node takes it in place.
  Standard_EXPORT void AddNode(const Handle(IGESData_GlobalNodeOfWriterLib)& theNode);

  Standard_Boolean IsEmpty() const noexcept { return myGlobal.IsNull(); }
  const Handle(IGESData_GlobalNodeOfWriterLib)& Global() const noexcept { return myGlobal; }
  // The module and protocol of the designated node (null for an empty node).
  Standard_EXPORT const Handle(IGESData_ReadWriteModule)& Module() const;
  Standard_EXPORT const Handle(IGESData_Protocol)&       Protocol() const;
  const Handle(IGESData_NodeOfWriterLib)&              Next() const noexcept { return myNext; }

  DEFINE_STANDARD_RTTI(IGESData_NodeOfWriterLib)

private:
  Handle(IGESData_GlobalNodeOfWriterLib) myGlobal;
  Handle(IGESData_NodeOfWriterLib)       myNext;
};

#endif
