// The protocol of the IGES definition entities: the list of the package's
// 7 entity classes (the case numbers, IGESDefs_ToolTable), resting on the
// protocol of the graphics entities.
#ifndef IGESDefs_Protocol_HeaderFile
#define IGESDefs_Protocol_HeaderFile

#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_Protocol, IGESData_Protocol)

class IGESDefs_Protocol : public IGESData_Protocol
{
public:
  Standard_EXPORT IGESDefs_Protocol();

  // One resource, the graphics protocol, whatever theNum.
  Standard_EXPORT Standard_Integer           NbResources() const override;
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  // The case of exactly theType (1 to 7), 0 for any other type, a class
  // derived from one of the package included.
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  DEFINE_STANDARD_RTTI(IGESDefs_Protocol)
};

#endif
