// The protocol of the IGES norm, base of the protocol of every IGES entity
// package.  By itself it knows the undefined entities (case 1, free-format
// entities included), creates IGES models and gives an undefined entity for
// a record that nothing recognises; the package protocols keep these and
// give their own case numbers and resources.
#ifndef IGESData_Protocol_HeaderFile
#define IGESData_Protocol_HeaderFile

#include <Interface_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESData_Protocol, Interface_Protocol)

class IGESData_Protocol : public Interface_Protocol
{
public:
  Standard_EXPORT IGESData_Protocol();

  // No resource.
  Standard_EXPORT Standard_Integer           NbResources() const override;
  Standard_EXPORT Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const override;

  // 1 for IGESData_UndefinedEntity and the types derived from it, else 0.
  Standard_EXPORT Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const override;

  // A new empty IGESData_IGESModel.
  Standard_EXPORT Handle(Interface_InterfaceModel) NewModel() const override;
  Standard_EXPORT Standard_Boolean IsSuitableModel(const Handle(Interface_InterfaceModel)& theModel) const override;
  // A new IGESData_UndefinedEntity.
  Standard_EXPORT Handle(Standard_Transient) UnknownEntity() const override;
  Standard_EXPORT Standard_Boolean           IsUnknownEntity(const Handle(Standard_Transient)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESData_Protocol)
};

#endif
