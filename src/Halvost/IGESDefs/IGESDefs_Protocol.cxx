/*
 * Ties the package's type table to the protocol chain: constructing it runs one lookup with a null
 * type, which gets the table built, and later lookups go straight to that table.
 */
#include <IGESDefs_Protocol.hxx>

#include <IGESDefs_ToolTable.hxx>
#include <IGESGraph.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_Protocol, IGESData_Protocol)

IGESDefs_Protocol::IGESDefs_Protocol()
{
  // Builds the type table once, before any lookup.
  IGESDefs_ToolTable::TypeNumber(Handle(Standard_Type)());
}

Standard_Integer IGESDefs_Protocol::NbResources() const { return 1; }

Handle(Interface_Protocol) IGESDefs_Protocol::Resource(const Standard_Integer) const
{
  return IGESGraph::Protocol();
}

Standard_Integer IGESDefs_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  return IGESDefs_ToolTable::TypeNumber(theType);
}
