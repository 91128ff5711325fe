/*
 * Registers read/write modules by protocol in a linked chain, where one walk both looks for a
 * match and finds the place to append.
 */
#include <IGESData_GlobalNodeOfWriterLib.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_GlobalNodeOfWriterLib, Standard_Transient)

IGESData_GlobalNodeOfWriterLib::IGESData_GlobalNodeOfWriterLib() {}

void IGESData_GlobalNodeOfWriterLib::Add(const Handle(IGESData_ReadWriteModule)& theModule,
                                           const Handle(IGESData_Protocol)&       theProtocol)
{
  IGESData_GlobalNodeOfWriterLib* aNode = this;
  for (;;)
  {
    if (aNode->myModule == theModule)
      return;
    // An empty head holds a null protocol, so a null theProtocol matches here and only the module
    // is set.
    if (aNode->myProtocol == theProtocol)
    {
      aNode->myModule = theModule;
      return;
    }
    if (aNode->myNext.IsNull())
    {
      if (aNode->myModule.IsNull())
      {
        aNode->myModule   = theModule;
        aNode->myProtocol = theProtocol;
      }
      else
      {
        // The new node is filled before it is linked, so the chain never shows it half set.
        Handle(IGESData_GlobalNodeOfWriterLib) aNew = new IGESData_GlobalNodeOfWriterLib();
        aNew->myModule   = theModule;
        aNew->myProtocol = theProtocol;
        aNode->myNext    = aNew;
      }
      return;
    }
    aNode = aNode->myNext.get();
  }
}
