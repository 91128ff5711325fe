/*
 * Walks a singly linked list from its head node to append registry nodes without duplicates, and
 * forwards module and protocol queries to the registry node that a list node designates.
 */
#include <IGESData_NodeOfWriterLib.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_NodeOfWriterLib, MMgt_TShared)

IGESData_NodeOfWriterLib::IGESData_NodeOfWriterLib() {}

void IGESData_NodeOfWriterLib::AddNode(const Handle(IGESData_GlobalNodeOfWriterLib)& theNode)
{
  if (theNode.IsNull())
    return;
  IGESData_NodeOfWriterLib* aNode = this;
  for (;;)
  {
    if (aNode->myGlobal == theNode)
      return;
    if (aNode->myNext.IsNull())
    {
      if (aNode->myGlobal.IsNull())
        aNode->myGlobal = theNode;
      else
      {
        Handle(IGESData_NodeOfWriterLib) aNew = new IGESData_NodeOfWriterLib();
        aNew->myGlobal = theNode;
        aNode->myNext  = aNew;
      }
      return;
    }
    aNode = aNode->myNext.get();
  }
}

const Handle(IGESData_ReadWriteModule)& IGESData_NodeOfWriterLib::Module() const
{
  // The getter returns a reference, so an empty node needs a null handle that outlives the call; a
  // local one would dangle.
  static const Handle(IGESData_ReadWriteModule) THE_NONE;
  return myGlobal.IsNull() ? THE_NONE : myGlobal->Module();
}

const Handle(IGESData_Protocol)& IGESData_NodeOfWriterLib::Protocol() const
{
  static const Handle(IGESData_Protocol) THE_NONE;
  return myGlobal.IsNull() ? THE_NONE : myGlobal->Protocol();
}
