// A protocol made of a chain of IGES protocols, in the order they were
// added; a protocol of a class already in the chain is ignored.  As a
// protocol it recognises the undefined entities itself (IGESData_Protocol)
// and gives the chained protocols as its resources.
#ifndef IGESData_FileProtocol_HeaderFile
#define IGESData_FileProtocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESData_FileProtocol, IGESData_Protocol)

class IGESData_FileProtocol : public IGESData_Protocol
{
public:
  // An empty chain.
  Standard_EXPORT IGESData_FileProtocol();

  // Appends theProtocol, unless a protocol of exactly its class is in the
  // chain already (a null protocol adds nothing).
  Standard_EXPORT void Add(const Handle(IGESData_Protocol)& theProtocol);

  Standard_EXPORT Standard_Integer           NbResources() const override;
  // Protocol theNum of the chain, null outside 1..NbResources.
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  DEFINE_STANDARD_RTTI(IGESData_FileProtocol)

private:
  Handle(IGESData_Protocol)     myResource;
  Handle(IGESData_FileProtocol) myNext;
};

#endif
