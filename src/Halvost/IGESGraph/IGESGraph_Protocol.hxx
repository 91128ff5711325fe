// The protocol of the IGES graphics-attribute entities: the list of the
// package's fourteen entity classes (the case numbers, IGESGraph_ToolTable),
// resting on the protocol of the structural entities.
#ifndef IGESGraph_Protocol_HeaderFile
#define IGESGraph_Protocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_Protocol, IGESData_Protocol)

class IGESGraph_Protocol : public IGESData_Protocol
{
public:
  Standard_EXPORT IGESGraph_Protocol();

  // One resource: the protocol of IGESBasic.
  Standard_EXPORT Standard_Integer           NbResources() const override;
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  // The case of exactly theType (1 to 14), 0 for any other type, a class
  // derived from one of the package included.
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  DEFINE_STANDARD_RTTI(IGESGraph_Protocol)
};

#endif
