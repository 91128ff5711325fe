/*
 * Supplies the base answers of an IGES protocol, all resting on IGESData_UndefinedEntity: what
 * UnknownEntity creates is accepted by IsUnknownEntity and numbered 1 by TypeNumber.
 */
#include <IGESData_Protocol.hxx>

#include <IGESData_IGESModel.hxx>
#include <IGESData_UndefinedEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_Protocol, Interface_Protocol)

IGESData_Protocol::IGESData_Protocol() {}

Standard_Integer IGESData_Protocol::NbResources() const
{
  return 0;
}

Handle(Interface_Protocol) IGESData_Protocol::Resource(const Standard_Integer) const
{
  // A null handle for every index, in step with NbResources giving 0.
  return Handle(Interface_Protocol)();
}

Standard_Integer IGESData_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  // SubType also accepts derived types, unlike the identity comparison in
  // IGESData_ToolTable::TypeNumber; the null test comes first because theType is dereferenced.
  return !theType.IsNull() && theType->SubType(STANDARD_TYPE(IGESData_UndefinedEntity)) ? 1 : 0;
}

Handle(Interface_InterfaceModel) IGESData_Protocol::NewModel() const
{
  return new IGESData_IGESModel();
}

Standard_Boolean IGESData_Protocol::IsSuitableModel(const Handle(Interface_InterfaceModel)& theModel) const
{
  return !theModel.IsNull() && theModel->IsKind(STANDARD_TYPE(IGESData_IGESModel));
}

Handle(Standard_Transient) IGESData_Protocol::UnknownEntity() const
{
  return new IGESData_UndefinedEntity();
}

Standard_Boolean IGESData_Protocol::IsUnknownEntity(const Handle(Standard_Transient)& theEnt) const
{
  return !theEnt.IsNull() && theEnt->IsKind(STANDARD_TYPE(IGESData_UndefinedEntity));
}
