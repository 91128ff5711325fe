#include <IGESDraw_Protocol.hxx>

#include <IGESDimen.hxx>
#include <IGESDraw_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_Protocol, IGESData_Protocol)

IGESDraw_Protocol::IGESDraw_Protocol()
{
  // Builds the type table once, before any lookup.
  IGESDraw_ToolTable::TypeNumber(Handle(Standard_Type)());
}

Standard_Integer IGESDraw_Protocol::NbResources() const { return 1; }

Handle(Interface_Protocol) IGESDraw_Protocol::Resource(const Standard_Integer) const
{
  return IGESDimen::Protocol();
}

Standard_Integer IGESDraw_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  return IGESDraw_ToolTable::TypeNumber(theType);
}
