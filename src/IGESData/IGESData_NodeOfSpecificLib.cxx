/*
 * Builds an ordered list of references to registry nodes and reads modules and protocols through
 * them, storing neither itself.
 */
#include <IGESData_NodeOfSpecificLib.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_NodeOfSpecificLib, MMgt_TShared)

IGESData_NodeOfSpecificLib::IGESData_NodeOfSpecificLib() {}

void IGESData_NodeOfSpecificLib::AddNode(const Handle(IGESData_GlobalNodeOfSpecificLib)& theNode)
{
  // Without this test a null node would add an empty entry to the end of a filled list.
  if (theNode.IsNull())
    return;
  IGESData_NodeOfSpecificLib* aNode = this;
  for (;;)
  {
    if (aNode->myGlobal == theNode)
      return;
    if (aNode->myNext.IsNull())
    {
      // Only the head can be empty: adding X, Y, X fills the head, appends Y, then stops at the
      // head.
      if (aNode->myGlobal.IsNull())
        aNode->myGlobal = theNode;
      else
      {
        Handle(IGESData_NodeOfSpecificLib) aNew = new IGESData_NodeOfSpecificLib();
        aNew->myGlobal = theNode;
        aNode->myNext  = aNew;
      }
      return;
    }
    aNode = aNode->myNext.get();
  }
}

const Handle(IGESData_SpecificModule)& IGESData_NodeOfSpecificLib::Module() const
{
  // The result is a reference, so the null handle must outlive the call.
  static const Handle(IGESData_SpecificModule) THE_NONE;
  return myGlobal.IsNull() ? THE_NONE : myGlobal->Module();
}

const Handle(IGESData_Protocol)& IGESData_NodeOfSpecificLib::Protocol() const
{
  static const Handle(IGESData_Protocol) THE_NONE;
  return myGlobal.IsNull() ? THE_NONE : myGlobal->Protocol();
}
