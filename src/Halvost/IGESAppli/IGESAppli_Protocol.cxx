/*
 * Answers type lookups through IGESAppli_ToolTable and names the two protocols this one rests on.
 */
#include <IGESAppli_Protocol.hxx>

#include <IGESAppli_ToolTable.hxx>
#include <IGESDefs.hxx>
#include <IGESDraw.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_Protocol, IGESData_Protocol)

IGESAppli_Protocol::IGESAppli_Protocol()
{
  // Builds the type table once, before any lookup.
  IGESAppli_ToolTable::TypeNumber(Handle(Standard_Type)());
}

// Must agree with the numbers Resource answers, here 1 and 2, as a caller may loop up to this
// count.
Standard_Integer IGESAppli_Protocol::NbResources() const { return 2; }

Handle(Interface_Protocol) IGESAppli_Protocol::Resource(const Standard_Integer theNum) const
{
  if (theNum == 1)
    return IGESDefs::Protocol();
  if (theNum == 2)
    return IGESDraw::Protocol();
  return Handle(Interface_Protocol)();
}

Standard_Integer IGESAppli_Protocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  // The same table serves the read-write module, so both use one case numbering.
  return IGESAppli_ToolTable::TypeNumber(theType);
}
