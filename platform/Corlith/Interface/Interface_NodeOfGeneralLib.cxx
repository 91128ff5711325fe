/*
 * Walks and extends a chain of nodes linked by myNext, each holding one registry node to which
 * Module and Protocol defer.
 */
#include <Interface_NodeOfGeneralLib.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_NodeOfGeneralLib, MMgt_TShared)

Interface_NodeOfGeneralLib::Interface_NodeOfGeneralLib() {}

void Interface_NodeOfGeneralLib::AddNode(const Handle(Interface_GlobalNodeOfGeneralLib)& theNode)
{
  // An empty node also holds a null myGlobal, so past this test the equality below can match a
  // real registry node alone.
  if (theNode.IsNull())
    return;
  Interface_NodeOfGeneralLib* aNode = this;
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
        Handle(Interface_NodeOfGeneralLib) aNew = new Interface_NodeOfGeneralLib();
        aNew->myGlobal = theNode;
        aNode->myNext  = aNew;
      }
      return;
    }
    aNode = aNode->myNext.get();
  }
}

const Handle(Interface_GeneralModule)& Interface_NodeOfGeneralLib::Module() const
{
  // The result is a reference, so the null handle must outlive the call.
  static const Handle(Interface_GeneralModule) THE_NONE;
  return myGlobal.IsNull() ? THE_NONE : myGlobal->Module();
}

const Handle(Interface_Protocol)& Interface_NodeOfGeneralLib::Protocol() const
{
  static const Handle(Interface_Protocol) THE_NONE;
  return myGlobal.IsNull() ? THE_NONE : myGlobal->Protocol();
}
