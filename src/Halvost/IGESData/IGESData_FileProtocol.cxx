#include <IGESData_FileProtocol.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_FileProtocol, IGESData_Protocol)

IGESData_FileProtocol::IGESData_FileProtocol() {}

void IGESData_FileProtocol::Add(const Handle(IGESData_Protocol)& theProtocol)
{
  if (theProtocol.IsNull())
    return;
  // Walked link by link, not recursively: a chain may be long.
  IGESData_FileProtocol* aLink = this;
  for (;;)
  {
    if (aLink->myResource.IsNull())
    {
      aLink->myResource = theProtocol;
      return;
    }
    if (aLink->myResource->IsInstance(theProtocol->DynamicType()))
      return;
    if (aLink->myNext.IsNull())
      aLink->myNext = new IGESData_FileProtocol();
    aLink = aLink->myNext.get();
  }
}

Standard_Integer IGESData_FileProtocol::NbResources() const
{
  Standard_Integer aNb = 0;
  for (const IGESData_FileProtocol* aLink = this; aLink != nullptr; aLink = aLink->myNext.get())
    if (!aLink->myResource.IsNull())
      ++aNb;
  return aNb;
}

Handle(Interface_Protocol) IGESData_FileProtocol::Resource(const Standard_Integer theNum) const
{
  Standard_Integer aNum = theNum;
  for (const IGESData_FileProtocol* aLink = this; aLink != nullptr; aLink = aLink->myNext.get())
  {
    if (aNum < 1)
      return Handle(Interface_Protocol)();
    if (aNum == 1)
      return aLink->myResource;
    --aNum;
  }
  return Handle(Interface_Protocol)();
}
