// The protocol of the IGES curve and surface entities: the list of the
// package's 23 entity classes (the case numbers, IGESGeom_ToolTable),
// resting on the protocol of the structural entities.
#ifndef IGESGeom_Protocol_HeaderFile
#define IGESGeom_Protocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_Protocol, IGESData_Protocol)

class IGESGeom_Protocol : public IGESData_Protocol
{
public:
  Standard_EXPORT IGESGeom_Protocol();

  // One resource: the protocol of IGESBasic, whatever theNum.
  Standard_EXPORT Standard_Integer           NbResources() const override;
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  // The case of exactly theType (1 to 23), 0 for any other type, a class
  // derived from one of the package included.
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  DEFINE_STANDARD_RTTI(IGESGeom_Protocol)
};

#endif
