// The protocol of the IGES application entities: the list of the package's
// 19 entity classes (the case numbers, IGESAppli_ToolTable), resting on the
// protocols of the definition and of the drawing entities.
#ifndef IGESAppli_Protocol_HeaderFile
#define IGESAppli_Protocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_Protocol, IGESData_Protocol)

class IGESAppli_Protocol : public IGESData_Protocol
{
public:
  Standard_EXPORT IGESAppli_Protocol();

  // Two resources: 1 the definition protocol, 2 the drawing protocol; a
  // null handle for any other number.
  Standard_EXPORT Standard_Integer           NbResources() const override;
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  // The case of exactly theType (1 to 19), 0 for any other type, a class
  // derived from one of the package included.
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  DEFINE_STANDARD_RTTI(IGESAppli_Protocol)
};

#endif
