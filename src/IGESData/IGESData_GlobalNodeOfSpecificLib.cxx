/*
 * Keeps a singly linked registry chain that is searched and extended in one walk from the head.
 */
#include <IGESData_GlobalNodeOfSpecificLib.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_GlobalNodeOfSpecificLib, Standard_Transient)

IGESData_GlobalNodeOfSpecificLib::IGESData_GlobalNodeOfSpecificLib() {}

void IGESData_GlobalNodeOfSpecificLib::Add(const Handle(IGESData_SpecificModule)& theModule,
                                           const Handle(IGESData_Protocol)&       theProtocol)
{
  IGESData_GlobalNodeOfSpecificLib* aNode = this;
  for (;;)
  {
    // The first node matching either test ends the walk: with (A, P) then (B, Q), adding (A, Q)
    // stops here at the first node and Q keeps B.
    if (aNode->myModule == theModule)
      return;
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
        Handle(IGESData_GlobalNodeOfSpecificLib) aNew = new IGESData_GlobalNodeOfSpecificLib();
        aNew->myModule   = theModule;
        aNew->myProtocol = theProtocol;
        aNode->myNext    = aNew;
      }
      return;
    }
    // A plain pointer is enough, since each node is held by the handle of the one before.
    aNode = aNode->myNext.get();
  }
}
