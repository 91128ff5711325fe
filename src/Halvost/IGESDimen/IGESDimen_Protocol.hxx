// The protocol of the IGES dimension and annotation entities: the list of
// the package's 23 entity classes (the case numbers, IGESDimen_ToolTable),
// resting on the protocols of the graphics and of the curve and surface
// entities.
#ifndef IGESDimen_Protocol_HeaderFile
#define IGESDimen_Protocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_Protocol, IGESData_Protocol)

class IGESDimen_Protocol : public IGESData_Protocol
{
public:
  Standard_EXPORT IGESDimen_Protocol();

  // Two resources: 1 the graphics protocol, 2 the curve and surface
  // protocol; null for any other number.
  Standard_EXPORT Standard_Integer           NbResources() const override;
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  // The case of exactly theType (1 to 23), 0 for any other type, a class
  // derived from one of the package included.
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  DEFINE_STANDARD_RTTI(IGESDimen_Protocol)
};

#endif
