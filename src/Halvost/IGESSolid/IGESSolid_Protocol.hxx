// The protocol of the IGES solid entities: the list of the
// package's 24 entity classes (the case numbers, IGESSolid_ToolTable),
// resting on the protocol of the curve and surface entities.
#ifndef IGESSolid_Protocol_HeaderFile
#define IGESSolid_Protocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Protocol, IGESData_Protocol)

class IGESSolid_Protocol : public IGESData_Protocol
{
public:
  Standard_EXPORT IGESSolid_Protocol();

  // One resource: the protocol of IGESGeom, whatever theNum.
  Standard_EXPORT Standard_Integer           NbResources() const override;
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  // The case of exactly theType (1 to 24), 0 for any other type, a class
  // derived from one of the package included.
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  DEFINE_STANDARD_RTTI(IGESSolid_Protocol)
};

#endif
