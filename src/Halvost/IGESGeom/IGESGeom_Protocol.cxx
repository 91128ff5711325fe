#include <IGESGeom_Protocol.hxx>

#include <IGESBasic.hxx>
#include <IGESGeom_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_Protocol, IGESData_Protocol)

IGESGeom_Protocol::IGESGeom_Protocol()
{
  // Builds the type table once, before any lookup.
  IGESGeom_ToolTable::TypeNumber(Handle(Standard_Type)());
}

Standard_Integer IGESGeom_Protocol::NbResources() const { return 1; }

Handle(Interface_Protocol) IGESGeom_Protocol::Resource(const Standard_Integer) const { return IGESBasic::Protocol(); }

Standard_Integer IGESGeom_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  return IGESGeom_ToolTable::TypeNumber(theType);
}
