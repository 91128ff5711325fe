/*
 * Stamps the header of an IGES model with the current date as its creation date. Performing takes
 * a copy of the global section, changes the date there and hands the copy to the shared helper
 * that stores and checks it.
 */
#include <IGESSelect_UpdateCreationDate.hxx>

#include <IGESSelect_HeaderHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_UpdateCreationDate, IGESSelect_ModelModifier)

IGESSelect_UpdateCreationDate::IGESSelect_UpdateCreationDate() : IGESSelect_ModelModifier(Standard_False) {}

void IGESSelect_UpdateCreationDate::Performing(IFSelect_ContextModif&            theCtx,
                                               const Handle(IGESData_IGESModel)& theTarget,
                                               Interface_CopyTool&) const
{
  const Handle(TCollection_HAsciiString) aDate    = IGESSelect_HeaderHelpers::CurrentDate();
  IGESData_GlobalSection                 aSection = theTarget->GlobalSection();
  // This changes only the local section, so the change depends on the StoreAndVerify call that
  // follows.
  aSection.SetDate(aDate);
  IGESSelect_HeaderHelpers::StoreAndVerify(theCtx, theTarget, aSection);
}

TCollection_AsciiString IGESSelect_UpdateCreationDate::Label() const
{
  return TCollection_AsciiString("Update Creation Date in IGES Global Section");
}
