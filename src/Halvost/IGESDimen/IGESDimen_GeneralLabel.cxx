/*
 * Keeps a general note together with its list of leaders. Init checks the numbering of the list
 * before it stores anything, and the accessors leave null and range handling to the shared list
 * helpers.
 */
#include <IGESDimen_GeneralLabel.hxx>

#include <IGESDimen_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_GeneralLabel, IGESData_IGESEntity)

IGESDimen_GeneralLabel::IGESDimen_GeneralLabel() {}

void IGESDimen_GeneralLabel::Init(const Handle(IGESDimen_GeneralNote)&          theNote,
                                  const Handle(IGESDimen_HArray1OfLeaderArrow)& theLeaders)
{
  // Leader passes its index straight to the list, so the list has to be numbered from 1.
  if (!theLeaders.IsNull() && theLeaders->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDimen_GeneralLabel : Init");
  myNote    = theNote;
  myLeaders = theLeaders;
  InitTypeAndForm(210, 0);
}

Standard_Integer IGESDimen_GeneralLabel::NbLeaders() const { return IGESData_ToolHelpers::Length(myLeaders); }

Handle(IGESDimen_LeaderArrow) IGESDimen_GeneralLabel::Leader(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myLeaders, theIndex);
}
