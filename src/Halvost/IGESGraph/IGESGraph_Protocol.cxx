/*
 * Answers type lookups for the package by passing them to IGESGraph_ToolTable, and names IGESBasic
 * as the protocol it rests on.
 */
#include <IGESGraph_Protocol.hxx>

#include <IGESBasic.hxx>
#include <IGESGraph_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_Protocol, IGESData_Protocol)

IGESGraph_Protocol::IGESGraph_Protocol()
{
  // Builds the type table once, before any lookup.
  IGESGraph_ToolTable::TypeNumber(Handle(Standard_Type)());
}

Standard_Integer IGESGraph_Protocol::NbResources() const
{
  return 1;
}

Handle(Interface_Protocol) IGESGraph_Protocol::Resource(const Standard_Integer) const
{
  // The index is ignored, since NbResources announces a single resource.
  return IGESBasic::Protocol();
}

Standard_Integer IGESGraph_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  return IGESGraph_ToolTable::TypeNumber(theType);
}
