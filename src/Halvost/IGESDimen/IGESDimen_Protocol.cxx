#include <IGESDimen_Protocol.hxx>

#include <IGESDimen_ToolTable.hxx>
#include <IGESGeom.hxx>
#include <IGESGraph.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_Protocol, IGESData_Protocol)

IGESDimen_Protocol::IGESDimen_Protocol()
{
  // Builds the type table once, before any lookup.
  IGESDimen_ToolTable::TypeNumber(Handle(Standard_Type)());
}

Standard_Integer IGESDimen_Protocol::NbResources() const { return 2; }

Handle(Interface_Protocol) IGESDimen_Protocol::Resource(const Standard_Integer theNum) const
{
  if (theNum == 1)
    return IGESGraph::Protocol();
  if (theNum == 2)
    return IGESGeom::Protocol();
  return Handle(Interface_Protocol)();
}

Standard_Integer IGESDimen_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  return IGESDimen_ToolTable::TypeNumber(theType);
}
