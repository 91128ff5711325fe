/*
 * Passes type lookups to the tool table and names the IGES data protocol as its one resource, so
 * the case numbers given here are those the table defines.
 */
#include <IGESBasic_Protocol.hxx>

#include <IGESBasic_ToolTable.hxx>
#include <IGESData.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_Protocol, IGESData_Protocol)

IGESBasic_Protocol::IGESBasic_Protocol()
{
  // Builds the type table once, before any lookup.
  IGESBasic_ToolTable::TypeNumber(Handle(Standard_Type)());
}

Standard_Integer IGESBasic_Protocol::NbResources() const
{
  return 1;
}

Handle(Interface_Protocol) IGESBasic_Protocol::Resource(const Standard_Integer) const
{
  // The number is ignored, as NbResources announces a single resource.
  return IGESData::Protocol();
}

Standard_Integer IGESBasic_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  return IGESBasic_ToolTable::TypeNumber(theType);
}
