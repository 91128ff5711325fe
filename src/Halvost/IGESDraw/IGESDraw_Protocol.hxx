// The protocol of the IGES drawing and view entities: the list of the
// package's 14 entity classes (the case numbers, IGESDraw_ToolTable),
// resting on the protocol of the dimension and annotation entities.
#ifndef IGESDraw_Protocol_HeaderFile
#define IGESDraw_Protocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_Protocol, IGESData_Protocol)

class IGESDraw_Protocol : public IGESData_Protocol
{
public:
  Standard_EXPORT IGESDraw_Protocol();

  // One resource, the dimension and annotation protocol, whatever theNum.
  Standard_EXPORT Standard_Integer           NbResources() const override;
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  // The case of exactly theType (1 to 14), 0 for any other type, a class
  // derived from one of the package included.
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  DEFINE_STANDARD_RTTI(IGESDraw_Protocol)
};

#endif
