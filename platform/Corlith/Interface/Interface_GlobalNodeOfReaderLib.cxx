/*
 * Records a reader module and its protocol in a linked chain, by a loop rather than recursion,
 * ending at the first node that matches or at the tail.
 */
#include <Interface_GlobalNodeOfReaderLib.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_GlobalNodeOfReaderLib, Standard_Transient)

Interface_GlobalNodeOfReaderLib::Interface_GlobalNodeOfReaderLib() {}

void Interface_GlobalNodeOfReaderLib::Add(const Handle(Interface_ReaderModule)& theModule,
                                           const Handle(Interface_Protocol)&      theProtocol)
{
  Interface_GlobalNodeOfReaderLib* aNode = this;
  for (;;)
  {
    if (aNode->myModule == theModule)
      return;
    if (aNode->myProtocol == theProtocol)
    {
      // Only the module is swapped; the node's position and its link to the next stay.
      aNode->myModule = theModule;
      return;
    }
    if (aNode->myNext.IsNull())
    {
      // This holds for a head not yet filled, which avoids leaving an empty node in front of the
      // first pair.
      if (aNode->myModule.IsNull())
      {
        aNode->myModule   = theModule;
        aNode->myProtocol = theProtocol;
      }
      else
      {
        Handle(Interface_GlobalNodeOfReaderLib) aNew = new Interface_GlobalNodeOfReaderLib();
        aNew->myModule   = theModule;
        aNew->myProtocol = theProtocol;
        aNode->myNext    = aNew;
      }
      return;
    }
    aNode = aNode->myNext.get();
  }
}
