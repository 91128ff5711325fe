/*
 * Keeps a symbol's note, geometry and leaders, with the form number held by the base entity. Init
 * checks both lists before storing anything and passes the current form on, so it can come before
 * or after SetFormNumber. Each list has its own count, and the two lengths are independent.
 */
#include <IGESDimen_GeneralSymbol.hxx>

#include <IGESDimen_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_GeneralSymbol, IGESData_IGESEntity)

IGESDimen_GeneralSymbol::IGESDimen_GeneralSymbol() {}

void IGESDimen_GeneralSymbol::Init(const Handle(IGESDimen_GeneralNote)&          theNote,
                                   const Handle(IGESData_HArray1OfIGESEntity)&   theGeoms,
                                   const Handle(IGESDimen_HArray1OfLeaderArrow)& theLeaders)
{
  if (!theGeoms.IsNull() && theGeoms->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDimen_GeneralSymbol : Init");
  // Stands before the assignments too, so bad leaders do not leave new geometry behind.
  if (!theLeaders.IsNull() && theLeaders->Lower() != 1)
    throw Standard_DimensionMismatch("$");
  myNote    = theNote;
  myGeoms   = theGeoms;
  myLeaders = theLeaders;
  InitTypeAndForm(228, FormNumber());
}

void IGESDimen_GeneralSymbol::SetFormNumber(const Standard_Integer theForm)
{
  // Refuses negative forms and 4 to 4999. For example, 4 is above 3 and below 5000 and raises;
  // 5000 fails the second part and is accepted, with no upper limit.
  if ((theForm < 0 || theForm > 3) && theForm < 5000)
    throw Standard_OutOfRange("IGESDimen_GeneralSymbol : SetFormNumber");
  InitTypeAndForm(228, theForm);
}

Standard_Integer IGESDimen_GeneralSymbol::NbGeomEntities() const { return IGESData_ToolHelpers::Length(myGeoms); }

Handle(IGESData_IGESEntity) IGESDimen_GeneralSymbol::GeomEntity(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myGeoms, theIndex);
}

Standard_Integer IGESDimen_GeneralSymbol::NbLeaders() const { return IGESData_ToolHelpers::Length(myLeaders); }

Handle(IGESDimen_LeaderArrow) IGESDimen_GeneralSymbol::LeaderArrow(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myLeaders, theIndex);
}
