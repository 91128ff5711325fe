/*
 * Walks the registry chain from the head to record a pair, stopping at the first node that settles
 * the matter.
 */
#include <Interface_GlobalNodeOfGeneralLib.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_GlobalNodeOfGeneralLib, Standard_Transient)

Interface_GlobalNodeOfGeneralLib::Interface_GlobalNodeOfGeneralLib() {}

void Interface_GlobalNodeOfGeneralLib::Add(const Handle(Interface_GeneralModule)& theModule,
                                           const Handle(Interface_Protocol)&      theProtocol)
{
  Interface_GlobalNodeOfGeneralLib* aNode = this;
  for (;;)
  {
    if (aNode->myModule == theModule)
      return;
    if (aNode->myProtocol == theProtocol)
    {
      // The node keeps its place, so the order of registrations does not change.
      aNode->myModule = theModule;
      return;
    }
    if (aNode->myNext.IsNull())
    {
      // An empty head takes the first pair itself; the second registration is the first to
      // allocate a node.
      if (aNode->myModule.IsNull())
      {
        aNode->myModule   = theModule;
        aNode->myProtocol = theProtocol;
      }
      else
      {
        Handle(Interface_GlobalNodeOfGeneralLib) aNew = new Interface_GlobalNodeOfGeneralLib();
        aNew->myModule   = theModule;
        aNew->myProtocol = theProtocol;
        aNode->myNext    = aNew;
      }
      return;
    }
    // A plain pointer is enough, since each node is held by the one before it.
    aNode = aNode->myNext.get();
  }
}
