/*
 * Links the package's type table to the IGES protocol mechanism: class lookups go to
 * IGESSolid_ToolTable, while the curve and surface protocol is given as the one resource, its
 * index being ignored.
 */
#include <IGESSolid_Protocol.hxx>

#include <IGESGeom.hxx>
#include <IGESSolid_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Protocol, IGESData_Protocol)

IGESSolid_Protocol::IGESSolid_Protocol()
{
  // Builds the type table once, before any lookup.
  IGESSolid_ToolTable::TypeNumber(Handle(Standard_Type)());
}

Standard_Integer IGESSolid_Protocol::NbResources() const { return 1; }

Handle(Interface_Protocol) IGESSolid_Protocol::Resource(const Standard_Integer) const { return IGESGeom::Protocol(); }

Standard_Integer IGESSolid_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  return IGESSolid_ToolTable::TypeNumber(theType);
}
