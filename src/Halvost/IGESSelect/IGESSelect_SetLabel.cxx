/*
 * Walks the selected entities and gives each a kept label, a new one built from its number in the
 * target model, or none. A null label carries the decision: it means "to be built" inside the mode
 * test and "clear" after it.
 */
#include <IGESSelect_SetLabel.hxx>

#include <IFSelect_ContextModif.hxx>
#include <IGESData_IGESModel.hxx>

#include <cstdlib>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SetLabel, IGESSelect_ModelModifier)

namespace
{
// "DE" followed by a positive number: a directory-entry label, stale once
// entities are renumbered.
bool isEntryLabel(const Handle(TCollection_HAsciiString)& theLabel)
{
  // At least one character must follow "DE".
  if (theLabel.IsNull() || theLabel->Length() <= 2)
    return false;
  const char* const aText = theLabel->ToCString();
  // atoi stops at the first character that is not a digit, so "DE12X" counts as an entry label,
  // while "DE0" and "DEPTH" give 0 and do not.
  return aText[0] == 'D' && aText[1] == 'E' && std::atoi(aText + 2) > 0;
}
} // namespace

IGESSelect_SetLabel::IGESSelect_SetLabel(const Standard_Integer theMode, const Standard_Boolean theEnforce)
    : IGESSelect_ModelModifier(Standard_False),
      myMode(theMode),
      myEnforce(theEnforce)
{
}

void IGESSelect_SetLabel::Performing(IFSelect_ContextModif&            theCtx,
                                     const Handle(IGESData_IGESModel)& theTarget,
                                     Interface_CopyTool&) const
{
  for (theCtx.Start(); theCtx.More(); theCtx.Next())
  {
    const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theCtx.ValueResult());
    if (anEnt.IsNull())
      continue;
    Handle(TCollection_HAsciiString) aLabel;
    if (myMode != 0)
    {
      // When enforced, the old label is not read, and the null handle leads to a new one.
      if (!myEnforce)
        aLabel = anEnt->ShortLabel();
      if (isEntryLabel(aLabel))
        aLabel.Nullify();
      if (aLabel.IsNull())
      {
        TCollection_AsciiString aText("DE");
        // A directory entry takes two lines, so entity 1 gives DE1 and entity 5 gives DE9.
        aText += TCollection_AsciiString(2 * theTarget->Number(anEnt) - 1);
        aLabel = new TCollection_HAsciiString(aText);
      }
    }
    anEnt->SetLabel(aLabel, -1);
  }
}

TCollection_AsciiString IGESSelect_SetLabel::Label() const
{
  TCollection_AsciiString aLabel;
  if (myMode == 0)
    aLabel = "Clear Short Label";
  else if (myMode == 1)
    aLabel = "Set Short Label to DE Number";
  if (myEnforce)
    aLabel += " (enforced)";
  return aLabel;
}
